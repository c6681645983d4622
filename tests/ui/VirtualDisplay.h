#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// An X server of the test's own (Xvfb on a display number it picks free itself) with a window
// manager, which gives the focus back to a window when its dialog closes, as on any desktop,
// and a keyboard: keys are pressed through the XTEST extension, as a user's keyboard would.
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    static QStringList missingTools();

    bool start();
    QString errorString() const { return m_error; }
    // ":N"
    QString name() const { return m_name; }
    // The environment of a program shown here.
    QProcessEnvironment environment() const;

    // Key combinations in xdotool's names ("alt+a", "Tab", "shift+Tab"), one after the other.
    bool key(const QStringList &keys) const;
    bool type(const QString &text) const;

private:
    bool startWindowManager();
    // What the tool printed, or nothing when it failed.
    std::optional<QString> run(const QString &program, const QStringList &arguments) const;

    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
    QString m_error;
};
