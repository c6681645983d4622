#pragma once

#include <QObject>

class QSocketNotifier;

// Watches SIGTERM and SIGINT (a session logging out, Ctrl+C) and tells which came, on the
// event loop's thread; what follows is the program's to decide.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void received(int signal);

private:
    static void handle(int signal);
    static int s_fds[2];
    QSocketNotifier *m_notifier = nullptr;
};
