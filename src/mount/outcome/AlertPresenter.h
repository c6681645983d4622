#pragma once

#include <QString>
#include <QUuid>

#include <functional>

// How the mount engine shows a failed mount without knowing about widgets: the tray app answers
// with a message box, the command-line companion with a line on standard error.
class AlertPresenter
{
public:
    struct Alert {
        QString messageText;
        QString informativeText;
        // The share it is about (a new alert for the same share replaces the one shown), what
        // failed, for the alert's detail, and the share editor's control of the field at fault.
        QUuid shareId;
        QString shareName;
        QString reason;
        QString field;
    };
    // What the person chose: tryAgain mounts the share once more. Editing the share is the
    // presenter's own business; the run then ends as after close.
    enum class Choice { close, tryAgain };

    virtual ~AlertPresenter() = default;

    // Shows the alert and calls dismissed exactly once, on the main thread, when it is gone.
    virtual void present(const Alert &alert, std::function<void(Choice)> dismissed) = 0;
};
