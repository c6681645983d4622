#pragma once

#include "AtSpiClient.h"

#include <QProcess>
#include <QString>

#include <functional>
#include <optional>

class VirtualDisplay;

// The preferences window as a program of its own on a virtual display, with Qt's AT-SPI bridge
// on, and its windows as a screen reader finds them.
class PreferencesProgram
{
public:
    static inline const QString windowTitle = QStringLiteral("Hollowmere Preferences");

    PreferencesProgram(const VirtualDisplay &display, const AtSpiClient &atSpi, const QString &configHome);
    ~PreferencesProgram();
    PreferencesProgram(const PreferencesProgram &) = delete;
    PreferencesProgram &operator=(const PreferencesProgram &) = delete;

    // Starts the program and waits until its window is shown on the accessibility bus.
    bool start();
    QString errorString() const { return m_error; }
    QProcess &process() { return m_process; }
    // The preferences window, once start() has found it.
    AtSpiClient::Object window() const { return m_window.value_or(AtSpiClient::Object{}); }
    // Everything it wrote, for failure messages.
    QString output();

    // The shown top-level window with that accessible name, waiting for it a while.
    std::optional<AtSpiClient::Object> waitForWindow(const QString &name) const;
    // The shown top-level window that holds a control with that role and name.
    std::optional<AtSpiClient::Object> waitForWindowWith(const QString &roleName, const QString &name) const;
    bool waitUntilGone(const AtSpiClient::Object &window) const;

private:
    std::optional<AtSpiClient::Object>
    waitForShownWindow(const std::function<bool(const AtSpiClient::Object &)> &matches) const;

    const VirtualDisplay &m_display;
    const AtSpiClient &m_atSpi;
    QString m_configHome;
    QProcess m_process;
    std::optional<AtSpiClient::Object> m_application;
    std::optional<AtSpiClient::Object> m_window;
    QString m_error;
    QString m_output;
};
