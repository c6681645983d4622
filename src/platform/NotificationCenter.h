#pragma once

#include <QObject>

// The process-wide notification centre: one signal per notification name, emitted on the
// thread that posts (always the main thread).
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    // Posted by ShareList alone, once per change of the list; views follow ShareList::changed().
    static inline const QString sshfsSharesDidChange = QStringLiteral("SSHFSSharesDidChangeNotification");
    static inline const QString connectionIntervalChanged =
        QStringLiteral("ConnectionIntervalChangedNotification");

    static NotificationCenter &defaultCenter();

    // Posts by name, as a peer on the bus names it; unknown names are ignored.
    void post(const QString &name);

Q_SIGNALS:
    void sharesDidChange();
    void intervalChanged();

private:
    NotificationCenter() = default;
};
