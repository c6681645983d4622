#include "fixtures/TestEnvironment.h"
#include "platform/Setting.h"
#include "platform/SettingChanges.h"

#include <QDir>
#include <QtTest>

#include <memory>

// What a listener of SettingChanges hears when this process writes a setting.
class TestSettingChanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aWriteTellsItsSettingOnceStored();
    void aFailedWriteTellsNothing();

private:
    struct Heard {
        const Setting *setting;
        QVariant valueThen;
    };
    std::unique_ptr<TestEnvironment> m_environment;
    QList<Heard> m_heard;
    QMetaObject::Connection m_listening;
};

void TestSettingChanges::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_heard.clear();
    m_listening =
        connect(&SettingChanges::instance(), &SettingChanges::changed, this, [this](const Setting &setting) {
            m_heard.append({&setting, setting.value()});
        });
}

void TestSettingChanges::cleanup()
{
    disconnect(m_listening);
    m_environment.reset();
}

// The listener reads the new value, and tells the settings apart by the Setting itself.
void TestSettingChanges::aWriteTellsItsSettingOnceStored()
{
    QVERIFY(Settings::connectionInterval.setValue(7));
    QVERIFY(Settings::hideDockIcon.setValue(true));
    QCOMPARE(m_heard.size(), 2);
    QCOMPARE(m_heard[0].setting, &Settings::connectionInterval);
    QCOMPARE(m_heard[0].valueThen.toInt(), 7);
    QCOMPARE(m_heard[1].setting, &Settings::hideDockIcon);
    QCOMPARE(m_heard[1].valueThen.toBool(), true);
}

void TestSettingChanges::aFailedWriteTellsNothing()
{
    // A folder where the file should be: no one, root included, writes it.
    QVERIFY(QDir().mkpath(m_environment->settingsFile()));
    QVERIFY(!Settings::connectionInterval.setValue(7));
    QVERIFY(m_heard.isEmpty());
}

QTEST_GUILESS_MAIN(TestSettingChanges)
#include "tst_settingchanges.moc"
