#pragma once

#include <QObject>

// Turns SIGTERM and SIGINT (a session logging out, Ctrl+C) into an orderly quit of the event
// loop, so the program's own termination sequence runs.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    static void handle(int signal);
    static int s_fds[2];
};
