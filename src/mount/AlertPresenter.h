#pragma once

#include <QString>
#include <QUuid>

#include <functional>

// How the mount engine shows a refusal without knowing about widgets: the tray app answers with
// a message box, the command-line companion with a line on standard error.
class AlertPresenter
{
public:
    struct Alert {
        QString messageText;
        QString informativeText;
        QString buttonTitle;
        // The share it is about (a new alert for the same share replaces the one shown) and
        // what failed, for the alert's detail.
        QUuid shareId;
        QString shareName;
        QString reason;
    };

    virtual ~AlertPresenter() = default;

    // Shows the alert and calls dismissed exactly once, on the main thread, when it is gone.
    virtual void present(const Alert &alert, std::function<void()> dismissed) = 0;
};
