#include "AtSpiClient.h"
#include "PreferencesProgram.h"
#include "VirtualDisplay.h"
#include "fixtures/MountGuard.h"
#include "fixtures/SshMountTest.h"
#include "fixtures/SshServer.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareStore.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// A keyboard-only user, no mouse: adds a share in the preferences window, types it into the
// editor by Tab, is stopped by a wrong port, saves, keeps the share at the delete question,
// mounts it on the test server and closes the window. Every step is read back through AT-SPI.
class TestKeyboardWalk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void addMountAndCloseByKeyboard();

private:
    std::optional<AtSpiClient::Object> focused(const AtSpiClient::Object &window) const;
    QString focusedName(const AtSpiClient::Object &window) const;
    bool waitForFocus(const AtSpiClient::Object &window, const QString &name) const;
    // Presses key and waits until the focus has moved.
    bool moveFocus(const AtSpiClient::Object &window, const QString &key) const;
    // Presses key until the control named name has the focus, at most a round through the window.
    bool moveFocusTo(const AtSpiClient::Object &window, const QString &name,
                     const QString &key = u"Tab"_s) const;
    bool typeInto(const AtSpiClient::Object &window, const QString &field, const QString &text) const;
    // The names of the controls that Tab visits, once round from the focused one.
    QStringList tabRound(const AtSpiClient::Object &window) const;
    QStringList reachableControls(const AtSpiClient::Object &window) const;
    // The controls a round of Tab leaves out, and where it stops on something else.
    QString tabProblems(const AtSpiClient::Object &window) const;

    SshServer m_server;
    VirtualDisplay m_display;
    AtSpiClient m_atSpi;
};

namespace {

constexpr int mountTimeoutMs = 30'000;
// More than either window has, so that a round always ends.
constexpr int maximumTabStops = 60;

} // namespace

void TestKeyboardWalk::initTestCase()
{
    if (const QStringList missing = VirtualDisplay::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing.join(u", "_s) + u" not installed"_s));
    if (!SshMountTest::requireFuse())
        return;
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.makeRemoteDir(u"data"_s));
    QVERIFY2(m_display.start(), qPrintable(m_display.errorString()));
    QVERIFY2(m_atSpi.connect(), qPrintable(m_atSpi.errorString()));
}

std::optional<AtSpiClient::Object> TestKeyboardWalk::focused(const AtSpiClient::Object &window) const
{
    // Controls only: a button box counts as focused with its button, a table with its current cell.
    return m_atSpi.find(window, [this](const AtSpiClient::Object &object) {
        return AtSpiClient::controlRoles.contains(m_atSpi.roleName(object)) &&
               m_atSpi.hasState(object, AtSpiClient::State::Focused);
    });
}

QString TestKeyboardWalk::focusedName(const AtSpiClient::Object &window) const
{
    const std::optional<AtSpiClient::Object> object = focused(window);
    return object ? m_atSpi.name(*object) : QString();
}

bool TestKeyboardWalk::waitForFocus(const AtSpiClient::Object &window, const QString &name) const
{
    return QTest::qWaitFor([&] { return focusedName(window) == name; }, 10'000);
}

bool TestKeyboardWalk::moveFocus(const AtSpiClient::Object &window, const QString &key) const
{
    const QString before = focusedName(window);
    // On the way from one control to the next, a busy window may for a moment have none focused.
    const auto moved = [&] {
        const std::optional<AtSpiClient::Object> now = focused(window);
        return now && m_atSpi.name(*now) != before;
    };
    return m_display.key({key}) && QTest::qWaitFor(moved, 10'000);
}

bool TestKeyboardWalk::moveFocusTo(const AtSpiClient::Object &window, const QString &name,
                                   const QString &key) const
{
    for (int step = 0; step < maximumTabStops; ++step) {
        if (focusedName(window) == name)
            return true;
        if (!moveFocus(window, key))
            return false;
    }
    return false;
}

bool TestKeyboardWalk::typeInto(const AtSpiClient::Object &window, const QString &field,
                                const QString &text) const
{
    // Tab selects the whole text of the field it enters, so typing replaces it.
    if (!moveFocusTo(window, field) || !m_display.type(text))
        return false;
    return QTest::qWaitFor(
        [&] {
            const std::optional<AtSpiClient::Object> shown = focused(window);
            return shown && m_atSpi.text(*shown) == text;
        },
        10'000);
}

QStringList TestKeyboardWalk::tabRound(const AtSpiClient::Object &window) const
{
    // A window just shown on a busy machine may not have given any control the focus yet.
    (void)QTest::qWaitFor([&] { return !focusedName(window).isEmpty(); }, 10'000);
    const QString first = focusedName(window);
    QStringList visited{first};
    while (visited.size() < maximumTabStops && moveFocus(window, u"Tab"_s)) {
        const QString now = focusedName(window);
        if (now == first)
            break;
        visited << now;
    }
    return visited;
}

QStringList TestKeyboardWalk::reachableControls(const AtSpiClient::Object &window) const
{
    QStringList names;
    for (const AtSpiClient::Object &object : m_atSpi.subtree(window)) {
        if (AtSpiClient::controlRoles.contains(m_atSpi.roleName(object)) &&
            m_atSpi.hasState(object, AtSpiClient::State::Focusable) &&
            m_atSpi.hasState(object, AtSpiClient::State::Showing) &&
            m_atSpi.hasState(object, AtSpiClient::State::Enabled))
            names << m_atSpi.name(object);
    }
    return names;
}

QString TestKeyboardWalk::tabProblems(const AtSpiClient::Object &window) const
{
    const QStringList visited = tabRound(window);
    const QStringList controls = reachableControls(window);
    QStringList problems;
    for (const QString &name : controls) {
        if (!visited.contains(name))
            problems << u"Tab never reaches “"_s + name + u"”"_s;
    }
    for (const QString &name : visited) {
        if (!controls.contains(name))
            problems << u"Tab stops at “"_s + name + u"”"_s;
    }
    return problems.join(u"; "_s);
}

void TestKeyboardWalk::addMountAndCloseByKeyboard()
{
    TestEnvironment env;
    const QString mountPoint = QDir(env.root()).filePath(u"mounted"_s);
    MountGuard guard(mountPoint);
    PreferencesProgram program(m_display, m_atSpi, env.configHome());
    QVERIFY2(program.start(), qPrintable(program.errorString()));
    const AtSpiClient::Object window = program.window();
    QString problems = tabProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    // The editor of a new share opens on its first field.
    QVERIFY(m_display.key({u"alt+a"_s}));
    const auto editor = program.waitForWindow(u"New Share"_s);
    QVERIFY2(editor, qPrintable(program.output()));
    QVERIFY2(waitForFocus(*editor, u"Name:"_s), qPrintable(focusedName(*editor)));
    problems = tabProblems(*editor);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));

    // Nothing to undo: typing the server names the share after it, and its mount point after that.
    QVERIFY(typeInto(*editor, u"Server:"_s, m_server.host()));
    const auto name = m_atSpi.find(*editor, u"text"_s, u"Name:"_s);
    const auto defaultMountPoint = m_atSpi.find(*editor, u"text"_s, u"Mount point:"_s);
    const auto remotePath = m_atSpi.find(*editor, u"text"_s, u"Remote path:"_s);
    QVERIFY(name && defaultMountPoint && remotePath);
    QTRY_COMPARE(m_atSpi.text(*name), m_server.host());
    QCOMPARE(m_atSpi.text(*defaultMountPoint), QDir::homePath() + u"/Remote/"_s + m_server.host());
    QCOMPARE(m_atSpi.text(*remotePath), u"~"_s);
    QVERIFY(typeInto(*editor, u"Port:"_s, u"99999"_s));
    const auto save = m_atSpi.find(*editor, u"push button"_s, u"Save"_s);
    const auto port = m_atSpi.find(*editor, u"text"_s, u"Port:"_s);
    QVERIFY(save && port);
    QTRY_VERIFY(!m_atSpi.hasState(*save, AtSpiClient::State::Enabled));
    QCOMPARE(m_atSpi.description(*port), u"The port is a number from 1 to 65535."_s);
    QVERIFY(m_display.key({u"ctrl+a"_s}));
    QVERIFY(m_display.type(QString::number(m_server.port())));
    QTRY_VERIFY(m_atSpi.hasState(*save, AtSpiClient::State::Enabled));
    QCOMPARE(m_atSpi.description(*port), QString());

    QVERIFY(typeInto(*editor, u"Login:"_s, m_server.user()));
    QVERIFY(typeInto(*editor, u"Identity file:"_s, m_server.identityFile()));
    QVERIFY(typeInto(*editor, u"Remote path:"_s, m_server.remotePath(u"data"_s)));
    QVERIFY(typeInto(*editor, u"Mount point:"_s, mountPoint));
    QVERIFY(m_display.key({u"Return"_s}));
    QVERIFY(program.waitUntilGone(*editor));

    // The new row, as the table shows it and as it is stored.
    QTRY_VERIFY(m_atSpi.find(window, u"cell"_s, m_server.host()));
    const QList<SSHFSShare> stored = ShareStore::shared().loadShares();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].host, m_server.host());
    QCOMPARE(stored[0].port, m_server.port());
    QCOMPARE(stored[0].user, m_server.user());
    QCOMPARE(stored[0].identityFilePath, m_server.identityFile());
    QCOMPARE(stored[0].remotePath, m_server.remotePath(u"data"_s));
    QCOMPARE(stored[0].localMountPoint, mountPoint);

    // Delete asks; a hasty Return keeps the share.
    QVERIFY(moveFocusTo(window, u"Shares"_s, u"shift+Tab"_s));
    QVERIFY(m_display.key({u"Delete"_s}));
    const auto question = program.waitForWindowWith(u"push button"_s, u"Delete"_s);
    QVERIFY2(question, qPrintable(program.output()));
    QVERIFY(m_atSpi.find(*question, u"label"_s, u"Delete the share “"_s + m_server.host() + u"”?"_s));
    QVERIFY(m_display.key({u"Return"_s}));
    QVERIFY(program.waitUntilGone(*question));
    QCOMPARE(ShareStore::shared().loadShares().size(), 1);
    QVERIFY(m_atSpi.find(window, u"cell"_s, m_server.host()));

    // Mounted on the real server, by the Mount button's mnemonic.
    QVERIFY(m_display.key({u"alt+m"_s}));
    const auto status = m_atSpi.find(window, u"label"_s, u"Status"_s);
    QVERIFY(status);
    QTRY_VERIFY2_WITH_TIMEOUT(m_atSpi.find(window, u"cell"_s, u"Mounted"_s),
                              qPrintable(m_atSpi.text(*status) + program.output()), mountTimeoutMs);
    QVERIFY(MountGuard::isMounted(mountPoint));
    QVERIFY(m_display.key({u"alt+u"_s}));
    QTRY_VERIFY_WITH_TIMEOUT(m_atSpi.find(window, u"cell"_s, u"Not mounted"_s), mountTimeoutMs);
    QVERIFY(!MountGuard::isMounted(mountPoint));

    // Escape closes the window, which ends the program.
    QVERIFY(m_display.key({u"Escape"_s}));
    QVERIFY(program.process().waitForFinished(15'000));
    QCOMPARE(program.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
