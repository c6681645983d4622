/*
 * Turns an entry into words in two steps: wordsFor() picks one Words constant, then text() takes
 * the spelling for the form asked and fills in the seconds left where the phrase has a place for
 * them. A run under way decides first, then what the share waits for, then whether it is mounted,
 * and last the health of a mounted one. text() recognises the phrase with the countdown by its
 * address, so the helpers must hand out the constants themselves, not copies.
 */
#include "MountStateText.h"

#include <QDateTime>

#include <algorithm>

namespace {

// inItem and inCell are source texts that still go through the translator; word is used as it
// stands.
struct Words {
    const char *inItem;
    const char *inCell;
    const char *word;
};

// QT_TRANSLATE_NOOP only marks a text for extraction, so the lookup in text() must name this same
// context or it finds no translation.
const char *const context = "MountStateText";

const Words connecting{QT_TRANSLATE_NOOP("MountStateText", "connecting"),
                       QT_TRANSLATE_NOOP("MountStateText", "Mounting…"), "connecting"};
// Only the cell tells an unmount from a mount; the other two forms say connecting for both.
const Words disconnecting{connecting.inItem, QT_TRANSLATE_NOOP("MountStateText", "Unmounting…"),
                          "connecting"};
// A lost or unresponsive share whose stale mount is cleaned, then mounted again.
const Words reconnectingNow{QT_TRANSLATE_NOOP("MountStateText", "reconnecting"),
                            QT_TRANSLATE_NOOP("MountStateText", "Reconnecting…"), "reconnecting"};
const Words notMounted{QT_TRANSLATE_NOOP("MountStateText", "not mounted"),
                       QT_TRANSLATE_NOOP("MountStateText", "Not mounted"), "not mounted"};
const Words lost{QT_TRANSLATE_NOOP("MountStateText", "connection lost"),
                 QT_TRANSLATE_NOOP("MountStateText", "Connection lost"), "lost"};
const Words notResponding{QT_TRANSLATE_NOOP("MountStateText", "not responding"),
                          QT_TRANSLATE_NOOP("MountStateText", "Not responding"), "not responding"};
const Words mounted{QT_TRANSLATE_NOOP("MountStateText", "mounted"),
                    QT_TRANSLATE_NOOP("MountStateText", "Mounted"), "mounted"};

const Words waitingForNetwork{QT_TRANSLATE_NOOP("MountStateText", "waiting for the network"),
                              QT_TRANSLATE_NOOP("MountStateText", "Waiting for the network"),
                              "waiting for the network"};
const Words needsYou{QT_TRANSLATE_NOOP("MountStateText", "needs you"),
                     QT_TRANSLATE_NOOP("MountStateText", "Needs you"), "needs you"};
const Words reconnecting{QT_TRANSLATE_NOOP("MountStateText", "reconnecting (next try in %1 s)"),
                         QT_TRANSLATE_NOOP("MountStateText", "Reconnecting (next try in %1 s)"),
                         "reconnecting (next try in %1 s)"};

const Words *waitingWords(MountState::Waiting waiting)
{
    switch (waiting) {
    case MountState::Waiting::nextTry:
        return &reconnecting;
    case MountState::Waiting::network:
        return &waitingForNetwork;
    case MountState::Waiting::user:
        return &needsYou;
    case MountState::Waiting::no:
        break;
    }
    return nullptr;
}

// Run::none shares the words of a mount, so a connecting entry gets words whatever its run.
const Words &runWords(MountState::Run run)
{
    switch (run) {
    case MountState::Run::unmount:
        return disconnecting;
    case MountState::Run::reconnect:
        return reconnectingNow;
    case MountState::Run::mount:
    case MountState::Run::none:
        break;
    }
    return connecting;
}

const Words &wordsFor(const MountState::Entry &entry)
{
    // Without a run, waiting wins over the mount and its condition: a disconnected share with
    // Waiting::network reads as waiting for the network, not as not mounted.
    if (entry.connection != MountState::Connection::connecting) {
        if (const Words *waiting = waitingWords(entry.waiting))
            return *waiting;
    }
    switch (entry.connection) {
    case MountState::Connection::connecting:
        return runWords(entry.run);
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

QString MountStateText::text(const MountState::Entry &entry, Form form, qint64 now)
{
    const Words &words = wordsFor(entry);
    QString text = QString::fromLatin1(words.word);
    if (form == Form::inItem)
        text = QCoreApplication::translate(context, words.inItem);
    else if (form == Form::inCell)
        text = QCoreApplication::translate(context, words.inCell);
    if (&words != &reconnecting)
        return text;
    if (now == 0)
        now = QDateTime::currentMSecsSinceEpoch();
    // Rounded up: "in 0 s" only once the try is due.
    const qint64 seconds = std::max<qint64>(0, (entry.nextTryAt - now + 999) / 1000);
    // With 1500 ms left, 2499 / 1000 gives 2; with 1 ms left it gives 1; a try 5 s overdue gives
    // -4, which the lower bound turns into 0.
    return text.arg(seconds);
}
