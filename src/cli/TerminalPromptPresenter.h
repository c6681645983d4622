#pragma once

#include "mount/outcome/PromptPresenter.h"

#include <QCoreApplication>

// Puts ssh's questions to the person at the controlling terminal; without one the question is
// refused, and the mount fails with ssh's own reason.
class TerminalPromptPresenter : public PromptPresenter
{
    Q_DECLARE_TR_FUNCTIONS(TerminalPromptPresenter)
public:
    void ask(const Question &question, std::function<void(std::optional<QString>)> answered) override;
    // A controlling terminal is there to ask at.
    bool canAsk() const override;
    // The line typed at the controlling terminal after text, shown as it is typed; nullopt
    // without a terminal.
    static std::optional<QString> askLine(const QString &text);
};
