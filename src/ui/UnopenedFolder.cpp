/*
 * Words the failure to open a folder for the user and copies the folder's path to the clipboard.
 */
#include "UnopenedFolder.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString reason(const QString &folder, const FolderOpener::Outcome &outcome)
{
    if (outcome.failure == FolderOpener::Outcome::Failure::noOpener)
        return UnopenedFolder::tr("The folder %1 could not be opened: no file manager answered, and xdg-open "
                                  "(package xdg-utils) is not installed.")
            .arg(folder);
    if (outcome.detail.isEmpty())
        return UnopenedFolder::tr("The folder %1 could not be opened: no program is set up to open folders.")
            .arg(folder);
    // Both values go into one arg() call: in a chain of two, a folder named with %2 would have the
    // detail put into its name.
    return UnopenedFolder::tr("The folder %1 could not be opened: no program is set up to open folders (%2).")
        .arg(folder, outcome.detail);
}

} // namespace

QString UnopenedFolder::report(const QString &folder, const FolderOpener::Outcome &outcome)
{
    // Replaces whatever was on the clipboard.
    QGuiApplication::clipboard()->setText(folder);
    return reason(folder, outcome) + u' ' + tr("Its path is on the clipboard.");
}
