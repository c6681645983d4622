#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Shows a folder in the user's file manager: asked over its D-Bus interface
// (org.freedesktop.FileManager1), so the one already running opens it, else through xdg-open.
class FolderOpener
{
public:
    // done(opened) comes later on the thread of context, unless context is gone by then.
    static void open(const QString &folder, const QObject *context, std::function<void(bool)> done);
};
