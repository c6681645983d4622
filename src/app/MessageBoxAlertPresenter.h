#pragma once

#include "mount/AlertPresenter.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QUuid>

class QMessageBox;

// The mount engine's refusals as warning message boxes that name the share and the reason.
// One box per share: a new alert for a share replaces the one still on screen.
class MessageBoxAlertPresenter : public AlertPresenter
{
    Q_DECLARE_TR_FUNCTIONS(MessageBoxAlertPresenter)
public:
    void present(const Alert &alert, std::function<void()> dismissed) override;
    // The box shown for the share, or null.
    QMessageBox *shownFor(const QUuid &shareId) const;

private:
    QHash<QUuid, QPointer<QMessageBox>> m_shown;
};
