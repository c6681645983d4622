#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/MountState.h"
#include "mount/SSHFSController.h"

#include <QtTest>

using Connection = MountState::Connection;
using Condition = ConnectionHealth::Condition;

// The one record of what is mounted: a change is announced once, and only when it is one.
class TestMountState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changedOnlyOnRealChange();
    void removedShareIsForgotten();
};

void TestMountState::changedOnlyOnRealChange()
{
    MountState state;
    const QUuid id = QUuid::createUuid();
    QSignalSpy changed(&state, &MountState::changed);
    state.setMounted(id, false);             // as unknown: disconnected already
    state.setCondition(id, Condition::lost); // no marker on a share that is not mounted
    QCOMPARE(changed.size(), 0);

    state.setBusy(id, true);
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
    SSHFSController controller(SystemProfile::current(), ShareList::shared());
    controller.state().setMounted(kept.id, true);
    controller.state().setMounted(removed.id, true);
    QSignalSpy changed(&controller.state(), &MountState::changed);
    // As the list says it when another program removed the share; through ShareList::remove it
    // would also go out on the session bus, where the other tests of the session listen.
    QVERIFY(writeShares({kept}));
    Q_EMIT ShareList::shared().changed();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().value<QUuid>(), removed.id);
    QCOMPARE(controller.state().ids(), QSet<QUuid>{kept.id});
}

QTEST_GUILESS_MAIN(TestMountState)
#include "tst_mountstate.moc"
