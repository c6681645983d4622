#include "UserSettings.h"

#include <QFileInfo>

std::unique_ptr<QSettings> UserSettings::open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Hollowmere"), QStringLiteral("Hollowmere"));
}

QString UserSettings::fileName()
{
    return open()->fileName();
}

QString UserSettings::directory()
{
    return QFileInfo(fileName()).absolutePath();
}
