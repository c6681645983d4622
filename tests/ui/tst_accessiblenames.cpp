#include "AtSpiClient.h"
#include "PreferencesProgram.h"
#include "VirtualDisplay.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareStore.h"
#include "model/SshConfigFile.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The preferences window, the share editor and the SSH hosts list as a screen reader finds them: a
// real X server, the session's accessibility bus and Qt's AT-SPI bridge in a program of their own.
class TestAccessibleNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyControlHasAName();
    void hostAddedFromTheSshConfigurationByKeyboard();
    void checkBoxTogglesItsSetting_data();
    void checkBoxTogglesItsSetting();

private:
    QStringList unnamedControls(const AtSpiClient::Object &window) const;

    VirtualDisplay m_display;
    AtSpiClient m_atSpi;
};

void TestAccessibleNames::initTestCase()
{
    if (const QStringList missing = VirtualDisplay::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing.join(u", "_s) + u" not installed"_s));
    QVERIFY2(m_display.start(), qPrintable(m_display.errorString()));
    QVERIFY2(m_atSpi.connect(), qPrintable(m_atSpi.errorString()));
}

QStringList TestAccessibleNames::unnamedControls(const AtSpiClient::Object &window) const
{
    QStringList unnamed;
    // Hidden controls too: what one platform hides, another shows.
    for (const AtSpiClient::Object &object : m_atSpi.subtree(window)) {
        if (AtSpiClient::controlRoles.contains(m_atSpi.roleName(object)) &&
            m_atSpi.hasState(object, AtSpiClient::State::Focusable) &&
            m_atSpi.name(object).trimmed().isEmpty())
            unnamed << m_atSpi.describe(object);
    }
    return unnamed;
}

void TestAccessibleNames::everyControlHasAName()
{
    TestEnvironment env;
    // A row, so that the table has cells and the share buttons are enabled.
    writeShares({makeShare(u"Projects"_s)});
    PreferencesProgram program(m_display, m_atSpi, env.configHome());
    QVERIFY2(program.start(), qPrintable(program.errorString()));
    QVERIFY(m_display.key({u"alt+a"_s}));
    const auto editor = program.waitForWindow(u"New Share"_s);
    QVERIFY2(editor, qPrintable(program.output()));

    const QStringList unnamed = unnamedControls(program.window()) + unnamedControls(*editor);
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(u"controls without an accessible name: "_s + unnamed.join(u"; "_s)));
}

// Typing a host's name and Return adds it: the keyboard alone, as a user without a mouse works.
void TestAccessibleNames::hostAddedFromTheSshConfigurationByKeyboard()
{
    TestEnvironment env;
    const QString configPath = QDir(env.root()).filePath(u"ssh_config"_s);
    QFile config(configPath);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("Host first-box\n  HostName 10.1.2.3\nHost second-box\n  HostName 10.4.5.6\n  User una\n");
    config.close();
    qputenv(SshConfigFile::overrideVariable, configPath.toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv(SshConfigFile::overrideVariable); });
    PreferencesProgram program(m_display, m_atSpi, env.configHome());
    QVERIFY2(program.start(), qPrintable(program.output()));

    QVERIFY(m_display.key({u"alt+c"_s}));
    const auto dialog = program.waitForWindow(u"Add from SSH Configuration"_s);
    QVERIFY2(dialog, qPrintable(program.output()));
    const QStringList unnamed = unnamedControls(*dialog);
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(u"controls without an accessible name: "_s + unnamed.join(u"; "_s)));
    QVERIFY(m_display.type(u"second"_s));
    QVERIFY(m_display.key({u"Return"_s}));
    QVERIFY(program.waitUntilGone(*dialog));

    QList<SSHFSShare> shares;
    QTRY_COMPARE_WITH_TIMEOUT((shares = ShareStore::shared().loadShares()).size(), 1, 20'000);
    QCOMPARE(shares[0].host, u"second-box"_s);
    QCOMPARE(shares[0].user, u"una"_s);
}

void TestAccessibleNames::checkBoxTogglesItsSetting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("unmount before sleep") << u"Unmount shares before sleep"_s << u"UnmountBeforeSleep"_s;
    QTest::newRow("reconnect") << u"Reconnect automatically"_s << u"ReconnectAutomatically"_s;
}

// Found by its accessible name and toggled as a screen reader's user does; the settings file says so.
void TestAccessibleNames::checkBoxTogglesItsSetting()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    TestEnvironment env;
    PreferencesProgram program(m_display, m_atSpi, env.configHome());
    QVERIFY2(program.start(), qPrintable(program.errorString()));
    const auto box = m_atSpi.find(program.window(), u"check box"_s, name);
    QVERIFY2(box, qPrintable(program.output()));
    // Both are on until the user says otherwise.
    QVERIFY(m_atSpi.hasState(*box, AtSpiClient::State::Checked));
    const auto stored = [&] {
        return QSettings(env.settingsFile(), QSettings::IniFormat).value(key).toString();
    };
    QVERIFY(m_atSpi.doAction(*box, u"Toggle"_s));
    QTRY_COMPARE(stored(), u"false"_s);
    QTRY_VERIFY(!m_atSpi.hasState(*box, AtSpiClient::State::Checked));
    QVERIFY(m_atSpi.doAction(*box, u"Toggle"_s));
    QTRY_COMPARE(stored(), u"true"_s);
    QTRY_VERIFY(m_atSpi.hasState(*box, AtSpiClient::State::Checked));
}

QTEST_GUILESS_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
