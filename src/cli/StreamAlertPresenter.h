#pragma once

#include "mount/outcome/AlertPresenter.h"

class QTextStream;

// Shows the engine's alerts as one line each on a text stream, and dismisses them at once.
class StreamAlertPresenter : public AlertPresenter
{
public:
    explicit StreamAlertPresenter(QTextStream &stream);

    void present(const Alert &alert, std::function<void(Choice)> dismissed) override;

private:
    QTextStream &m_stream;
};
