#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Shows a folder in the user's file manager: asked over its D-Bus interface
// (org.freedesktop.FileManager1), so the one already running opens it, else through xdg-open.
class FolderOpener
{
public:
    struct Outcome {
        enum class Failure {
            none,
            // No file manager answered on the bus, and xdg-open (xdg-utils) is not there.
            noOpener,
            // xdg-open ran and found nothing to open it with.
            openerFailed,
        };
        Failure failure = Failure::none;
        // What xdg-open said, or why it did not start.
        QString detail{};

        bool opened() const { return failure == Failure::none; }
    };

    // done comes later on the thread of context, unless context is gone by then.
    static void open(const QString &folder, const QObject *context,
                     std::function<void(const Outcome &)> done);
};
