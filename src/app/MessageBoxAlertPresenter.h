#pragma once

#include "mount/outcome/AlertPresenter.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QUuid>

#include <functional>

class QMessageBox;

// The mount engine's failures as warning message boxes that say what happened and what to do,
// name the share and the reason, and offer "Edit Share…", "Try Again" and "Close".
// One box per share: a new alert for a share replaces the one still on screen.
class MessageBoxAlertPresenter : public AlertPresenter
{
    Q_DECLARE_TR_FUNCTIONS(MessageBoxAlertPresenter)
public:
    // Opens the share editor of the share on the control of the given name (empty: none).
    using EditShare = std::function<void(const QUuid &shareId, const QString &field)>;

    void present(const Alert &alert, std::function<void(Choice)> dismissed) override;
    // The box shown for the share, or null.
    QMessageBox *shownFor(const QUuid &shareId) const;
    // Without it, alerts offer no "Edit Share…".
    void setEditShare(EditShare editShare) { m_editShare = std::move(editShare); }

private:
    QHash<QUuid, QPointer<QMessageBox>> m_shown;
    EditShare m_editShare;
};
