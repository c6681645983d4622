#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/ReconnectSchedule.h"
#include "mount/state/MountState.h"
#include "mount/state/MountStateText.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Connection = MountState::Connection;
using Condition = ConnectionHealth::Condition;

// The one record of what is mounted: a change is announced once, and only when it is one.
class TestMountState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changedOnlyOnRealChange();
    void removedShareIsForgotten();
    void waitingInWords_data();
    void waitingInWords();
    void waitsGrowAndStartAgain();
};

void TestMountState::changedOnlyOnRealChange()
{
    MountState state;
    const QUuid id = QUuid::createUuid();
    QSignalSpy changed(&state, &MountState::changed);
    state.setMounted(id, false);             // as unknown: disconnected already
    state.setCondition(id, Condition::lost); // no marker on a share that is not mounted
    QCOMPARE(changed.size(), 0);

    state.setRun(id, MountState::Run::mount);
    state.setMounted(id, true); // the table while the run is under way: still connecting
    QCOMPARE(changed.size(), 1);
    QCOMPARE(state.connection(id), Connection::connecting);
    // The end of a run is one change, with no flicker through the state before it.
    state.finishRun(id, true);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(state.entry(id), (MountState::Entry{Connection::connected, Condition::lost}));
    state.setCondition(id, Condition::lost);
    state.setMounted(id, true);
    QCOMPARE(changed.size(), 2);

    state.setCondition(id, Condition::notResponding, QStringLiteral("no answer"));
    state.setCondition(id, Condition::notResponding, QStringLiteral("Input/output error"));
    QCOMPARE(changed.size(), 4);
    QCOMPARE(state.detail(id), QStringLiteral("Input/output error"));
    state.setCondition(id, Condition::healthy);
    QCOMPARE(changed.size(), 5);
    QCOMPARE(state.detail(id), QString());
    state.forget(id);
    QCOMPARE(changed.size(), 6);
    QCOMPARE(state.ids(), QSet<QUuid>());
    QCOMPARE(changed.last().first().value<QUuid>(), id);
}

void TestMountState::removedShareIsForgotten()
{
    TestEnvironment env;
    const SSHFSShare kept = makeShare(QStringLiteral("kept"));
    const SSHFSShare removed = makeShare(QStringLiteral("removed"));
    QVERIFY(writeShares({kept, removed}));
    Engine engine(SystemProfile::current(), ShareList::shared());
    engine.state.setMounted(kept.id, true);
    engine.state.setMounted(removed.id, true);
    QSignalSpy changed(&engine.state, &MountState::changed);
    // As the list says it when another program removed the share; through ShareList::remove it
    // would also go out on the session bus, where the other tests of the session listen.
    QVERIFY(writeShares({kept}));
    Q_EMIT ShareList::shared().changed();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().value<QUuid>(), removed.id);
    QCOMPARE(engine.state.ids(), QSet<QUuid>{kept.id});
}

void TestMountState::waitingInWords_data()
{
    QTest::addColumn<MountState::Run>("run");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<MountState::Waiting>("waiting");
    QTest::addColumn<qint64>("inMs");
    QTest::addColumn<QString>("word");
    using Waiting = MountState::Waiting;
    QTest::newRow("next try") << MountState::Run::none << false << Waiting::nextTry << qint64(30'000)
                              << u"reconnecting (next try in 30 s)"_s;
    // Counted up, so that "0 s" shows only once the try is due.
    QTest::newRow("part of a second") << MountState::Run::none << false << Waiting::nextTry << qint64(29'001)
                                      << u"reconnecting (next try in 30 s)"_s;
    QTest::newRow("due") << MountState::Run::none << false << Waiting::nextTry << qint64(-5000)
                         << u"reconnecting (next try in 0 s)"_s;
    QTest::newRow("broken mount") << MountState::Run::none << true << Waiting::nextTry << qint64(2000)
                                  << u"reconnecting (next try in 2 s)"_s;
    QTest::newRow("network") << MountState::Run::none << false << Waiting::network << qint64(0)
                             << u"waiting for the network"_s;
    QTest::newRow("user") << MountState::Run::none << false << Waiting::user << qint64(0) << u"needs you"_s;
    // A run under way says what it does.
    QTest::newRow("trying") << MountState::Run::mount << false << Waiting::nextTry << qint64(2000)
                            << u"connecting"_s;
    // A lost share's stale mount cleaned, then mounted again.
    QTest::newRow("reconnecting") << MountState::Run::reconnect << true << Waiting::nextTry << qint64(2000)
                                  << u"reconnecting"_s;
}

void TestMountState::waitingInWords()
{
    QFETCH(MountState::Run, run);
    QFETCH(bool, mounted);
    QFETCH(MountState::Waiting, waiting);
    QFETCH(qint64, inMs);
    QFETCH(QString, word);
    MountState state;
    const QUuid id = QUuid::createUuid();
    constexpr qint64 now = 1'000'000'000;
    state.setMounted(id, mounted);
    state.setCondition(id, Condition::lost);
    state.setRun(id, run);
    const bool busy = run != MountState::Run::none;
    QSignalSpy changed(&state, &MountState::changed);
    state.setWaiting(id, waiting, now + inMs);
    state.setWaiting(id, waiting, now + inMs);
    QCOMPARE(changed.size(), busy ? 0 : 1);
    QCOMPARE(MountStateText::text(state.entry(id), MountStateText::Form::word, now), word);
    state.setWaiting(id, MountState::Waiting::no);
    QCOMPARE(state.entry(id).waiting, MountState::Waiting::no);
}

void TestMountState::waitsGrowAndStartAgain()
{
    ReconnectSchedule schedule;
    const QUuid id = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    QList<int> waits;
    for (int i = 0; i < 7; ++i)
        waits << schedule.nextWait(id);
    QCOMPARE(waits, (QList<int>{2000, 10'000, 30'000, 120'000, 300'000, 300'000, 300'000}));
    QCOMPARE(schedule.nextWait(other), 2000);
    schedule.reset();
    QCOMPARE(schedule.nextWait(id), 2000);
    schedule.forget(id);
    QCOMPARE(schedule.nextWait(id), 2000);
}

QTEST_GUILESS_MAIN(TestMountState)
#include "tst_mountstate.moc"
