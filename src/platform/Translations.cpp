#include "Translations.h"

#include "SystemProfile.h"

#include <QTranslator>

#include <memory>

std::unique_ptr<QTranslator> Translations::load(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("hollowmere"), QStringLiteral("_"),
                          SystemProfile::defaultResourceDir() + QStringLiteral("/translations")))
        return nullptr;
    return translator;
}
