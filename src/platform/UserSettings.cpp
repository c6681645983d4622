#include "UserSettings.h"

#include <QFileInfo>

std::unique_ptr<QSettings> UserSettings::open()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Hollowmere"), QStringLiteral("Hollowmere"));
}

QString UserSettings::directory()
{
    return QFileInfo(open()->fileName()).absolutePath();
}
