#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Loads the program's texts for a locale from the translations folder of the resource directory.
class Translations
{
public:
    // Null when there is no catalogue for the locale; the source texts then stand.
    static std::unique_ptr<QTranslator> load(const QLocale &locale = QLocale());
};
