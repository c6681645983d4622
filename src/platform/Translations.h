#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// The program's texts for a locale, from the translations folder of the resource directory.
// German desktops get the German catalogue; every other locale, "C" included, the English one,
// which turns the few German source texts into English.
class Translations
{
public:
    // Null when the catalogue cannot be read; the source texts then stand.
    static std::unique_ptr<QTranslator> load(const QLocale &locale = QLocale());
    // Loads and installs it for the whole application; it stays installed while it lives.
    static std::unique_ptr<QTranslator> install(const QLocale &locale = QLocale());
};
