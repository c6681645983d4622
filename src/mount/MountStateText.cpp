/*
 * Chooses the words for a share's mount state in three forms: two translated ones and a fixed
 * English word. wordsFor() picks the row of words from the entry, and text() picks the form from
 * that row.
 */
#include "MountStateText.h"

namespace {

struct Words {
    const char *inItem;
    const char *inCell;
    const char *word;
};

// Must equal the context in the QT_TRANSLATE_NOOP marks below, which only mark strings for
// extraction; the lookup happens in text().
const char *const context = "MountStateText";

const Words connecting{QT_TRANSLATE_NOOP("MountStateText", "connecting"),
                       QT_TRANSLATE_NOOP("MountStateText", "Mounting…"), "connecting"};
// Reads a field of connecting, so it has to be defined after it. Only the cell text tells
// unmounting from mounting.
const Words disconnecting{connecting.inItem, QT_TRANSLATE_NOOP("MountStateText", "Unmounting…"),
                          "connecting"};
const Words notMounted{QT_TRANSLATE_NOOP("MountStateText", "not mounted"),
                       QT_TRANSLATE_NOOP("MountStateText", "Not mounted"), "not mounted"};
const Words lost{QT_TRANSLATE_NOOP("MountStateText", "connection lost"),
                 QT_TRANSLATE_NOOP("MountStateText", "Connection lost"), "lost"};
const Words notResponding{QT_TRANSLATE_NOOP("MountStateText", "not responding"),
                          QT_TRANSLATE_NOOP("MountStateText", "Not responding"), "not responding"};
const Words mounted{QT_TRANSLATE_NOOP("MountStateText", "mounted"),
                    QT_TRANSLATE_NOOP("MountStateText", "Mounted"), "mounted"};

// The health condition counts only for a connected share: connected and lost gives lost, but
// disconnected gives not mounted whatever the condition says.
const Words &wordsFor(const MountState::Entry &entry, bool unmounting)
{
    switch (entry.connection) {
    case MountState::Connection::connecting:
        return unmounting ? disconnecting : connecting;
    case MountState::Connection::disconnected:
        return notMounted;
    case MountState::Connection::connected:
        break;
    }
    switch (entry.condition) {
    case ConnectionHealth::Condition::lost:
        return lost;
    case ConnectionHealth::Condition::notResponding:
        return notResponding;
    case ConnectionHealth::Condition::healthy:
        break;
    }
    return mounted;
}

} // namespace

QString MountStateText::text(const MountState::Entry &entry, Form form, bool unmounting)
{
    const Words &words = wordsFor(entry, unmounting);
    switch (form) {
    case Form::inItem:
        return QCoreApplication::translate(context, words.inItem);
    case Form::inCell:
        return QCoreApplication::translate(context, words.inCell);
    case Form::word:
        break;
    }
    // Left untranslated, so this form reads the same in every language.
    return QString::fromLatin1(words.word);
}
