/*
 * Picks one of two catalogues by the locale's language and loads it from the resource directory.
 * install() builds on load() and hands the translator to the application, while the caller keeps
 * owning it.
 */
#include "Translations.h"

#include "Log.h"
#include "SystemProfile.h"

#include <QCoreApplication>

std::unique_ptr<QTranslator> Translations::load(const QLocale &locale)
{
    // Only the language counts, so Austrian and Swiss German get the German catalogue too.
    const QString name = locale.language() == QLocale::German ? QStringLiteral("hollowmere_de")
                                                              : QStringLiteral("hollowmere_en");
    const QString folder = SystemProfile::defaultResourceDir() + QStringLiteral("/translations");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) {
        logLine(LogCategory::platform(),
                QStringLiteral("No texts in %1 from %2; the built-in texts are shown.").arg(name, folder));
        return nullptr;
    }
    return translator;
}

std::unique_ptr<QTranslator> Translations::install(const QLocale &locale)
{
    auto translator = load(locale);
    // Qt does not take ownership, and a destroyed translator removes itself, so dropping the
    // result undoes the installation.
    if (translator)
        QCoreApplication::installTranslator(translator.get());
    return translator;
}
