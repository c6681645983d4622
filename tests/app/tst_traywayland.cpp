#include "app/DBusImage.h"
#include "app/DBusMenuExporter.h"
#include "app/DBusMenuLayoutItem.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "fixtures/WaylandDesktop.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "platform/SingleInstance.h"
#include "ui/preferences/StateDot.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString preferencesTitle = u"Hollowmere Preferences"_s;

} // namespace

// The tray program on a Wayland desktop, sway with waybar's tray, as a panel sees it: over the
// session bus, with the calls the panel itself makes (Activate, ContextMenu, GetLayout, Event),
// and the compositor's own list of windows.
class TestTrayWayland : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void latePanelGetsTheIcon();
    void clicksShowTheWindowAndNoStrayOne_data();
    void clicksShowTheWindowAndNoStrayOne();
    void exportedMenuReadsWell();
    void exportedMenuFollowsTheShares();

private:
    bool startApp();
    QString itemName() const;
    QDBusMessage callItem(const QString &method, const QVariantList &arguments) const;
    QVariant itemProperty(const QString &name) const;
    DBusMenuLayoutItem layout(uint *revision = nullptr) const;
    static QStringList labels(const DBusMenuLayoutItem &layout);
    bool ourItemRegistered() const;
    static bool iconDrawn(const QImage &screen);

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<WaylandDesktop> m_desktop;
    std::unique_ptr<QProcess> m_app;
};

void TestTrayWayland::initTestCase()
{
    const QString reason = WaylandDesktop::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusImage>();
    qDBusRegisterMetaType<QList<DBusImage>>();
}

void TestTrayWayland::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_desktop = std::make_unique<WaylandDesktop>();
    QVERIFY2(m_desktop->start(), qPrintable(m_desktop->errorString()));
}

void TestTrayWayland::cleanup()
{
    if (m_app) {
        ::kill(pid_t(m_app->processId()), SIGTERM);
        m_app->waitForFinished(15'000);
        m_app.reset();
    }
    m_desktop.reset();
    m_env.reset();
}

bool TestTrayWayland::startApp()
{
    m_app = std::make_unique<QProcess>();
    QProcessEnvironment env = m_desktop->environment();
    env.insert(u"XDG_CONFIG_HOME"_s, m_env->configHome());
    m_app->setProcessEnvironment(env);
    m_app->setProcessChannelMode(QProcess::ForwardedChannels);
    m_app->start(QStringLiteral(HOLLOWMERE_APP), {});
    return m_app->waitForStarted() &&
           QTest::qWaitFor(
               [this] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(itemName()); },
               15'000);
}

QString TestTrayWayland::itemName() const
{
    return u"org.kde.StatusNotifierItem-%1-1"_s.arg(m_app->processId());
}

bool TestTrayWayland::ourItemRegistered() const
{
    return WaylandDesktop::registeredItems().filter(itemName()).size() == 1;
}

QDBusMessage TestTrayWayland::callItem(const QString &method, const QVariantList &arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(itemName(), u"/StatusNotifierItem"_s,
                                                       u"org.kde.StatusNotifierItem"_s, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

QVariant TestTrayWayland::itemProperty(const QString &name) const
{
    QDBusMessage get = QDBusMessage::createMethodCall(itemName(), u"/StatusNotifierItem"_s,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << u"org.kde.StatusNotifierItem"_s << name;
    const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get);
    return reply.value().variant();
}

DBusMenuLayoutItem TestTrayWayland::layout(uint *revision) const
{
    const QString menu = itemProperty(u"Menu"_s).value<QDBusObjectPath>().path();
    QDBusMessage call =
        QDBusMessage::createMethodCall(itemName(), menu, u"com.canonical.dbusmenu"_s, u"GetLayout"_s);
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {};
    if (revision)
        *revision = reply.arguments().at(0).toUInt();
    return qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));
}

// The menu as the panel draws it: "---" for a separator.
QStringList TestTrayWayland::labels(const DBusMenuLayoutItem &layout)
{
    QStringList result;
    for (const DBusMenuLayoutItem &item : layout.children) {
        result << (item.properties.value(u"type"_s) == u"separator"_s
                       ? u"---"_s
                       : item.properties.value(u"label"_s).toString());
    }
    return result;
}

bool TestTrayWayland::iconDrawn(const QImage &screen)
{
    const QImage corner = screen.copy(screen.width() - WaylandDesktop::panelHeight, 0,
                                      WaylandDesktop::panelHeight, WaylandDesktop::panelHeight);
    const QRgb panel = QColor(WaylandDesktop::panelColor).rgb();
    int drawn = 0;
    for (int y = 0; y < corner.height(); ++y) {
        for (int x = 0; x < corner.width(); ++x)
            drawn += corner.pixelColor(x, y).rgb() != panel ? 1 : 0;
    }
    return drawn * 10 >= corner.width() * corner.height();
}

void TestTrayWayland::latePanelGetsTheIcon()
{
    QVERIFY(startApp());
    QVERIFY(WaylandDesktop::registeredItems().isEmpty());
    // The panel comes after the program, as at a login where the program starts first.
    QVERIFY2(m_desktop->startPanel(), qPrintable(m_desktop->errorString()));
    QElapsedTimer sincePanel;
    sincePanel.start();
    QTRY_VERIFY_WITH_TIMEOUT(ourItemRegistered(), 10'000);
    qInfo("registered %lld ms after the panel came", sincePanel.elapsed());
    // Drawn by the panel, at its right end.
    const QString shot = QDir(m_env->root()).filePath(u"tray-on-waybar.png"_s);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->screenshot(shot) && iconDrawn(QImage(shot)), 10'000);
    QDir().mkpath(QStringLiteral(HOLLOWMERE_ARTIFACTS));
    QFile::copy(shot,
                QStringLiteral(HOLLOWMERE_ARTIFACTS "/tray-on-waybar.png")); // where the build lets us write

    // The panel restarts: the new one gets the icon too.
    QVERIFY(m_desktop->stopPanel());
    QVERIFY2(m_desktop->startPanel(), qPrintable(m_desktop->errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(ourItemRegistered(), 10'000);
}

void TestTrayWayland::clicksShowTheWindowAndNoStrayOne_data()
{
    QTest::addColumn<QString>("method");
    // A panel that ignores ItemIsMenu sends Activate on a left click; one that cannot draw the
    // exported menu sends ContextMenu. Neither can have a menu at the icon from the program: on
    // Wayland a program cannot place a popup at a point of the screen. A middle click asks for
    // the window.
    QTest::newRow("left click") << u"Activate"_s;
    QTest::newRow("menu the panel cannot draw") << u"ContextMenu"_s;
    QTest::newRow("middle click") << u"SecondaryActivate"_s;
}

void TestTrayWayland::clicksShowTheWindowAndNoStrayOne()
{
    QFETCH(QString, method);
    QVERIFY2(m_desktop->startPanel(), qPrintable(m_desktop->errorString()));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(ourItemRegistered(), 10'000);
    // Hosts that honour it show the exported menu at the icon on a left click too.
    QCOMPARE(itemProperty(u"ItemIsMenu"_s).toBool(), true);
    QCOMPARE(itemProperty(u"Menu"_s).value<QDBusObjectPath>().path(), u"/MenuBar"_s);
    QCOMPARE(m_desktop->windowsOf(m_app->processId()), QStringList());

    // Coordinates as waybar sends them: inside its own button, not on the screen.
    QCOMPARE(callItem(method, {10, 12}).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!m_desktop->windowsOf(m_app->processId()).isEmpty(), 10'000);
    // A menu would have come in the same turn as the window, before it.
    QCOMPARE(m_desktop->windowsOf(m_app->processId()), QStringList{preferencesTitle});

    // Closed and asked again: the window comes back, still alone.
    QVERIFY(m_desktop->closeWindowsOf(m_app->processId()));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->windowsOf(m_app->processId()).isEmpty(), 10'000);
    QCOMPARE(callItem(method, {10, 12}).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!m_desktop->windowsOf(m_app->processId()).isEmpty(), 10'000);
    QCOMPARE(m_desktop->windowsOf(m_app->processId()), QStringList{preferencesTitle});
}

void TestTrayWayland::exportedMenuReadsWell()
{
    writeShares({makeShare(u"Projects"_s), makeShare(u"Photos & more"_s)});
    QVERIFY2(m_desktop->startPanel(), qPrintable(m_desktop->errorString()));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(ourItemRegistered(), 10'000);
    const DBusMenuLayoutItem menu = layout();
    // One separator between sections, none at either end; the state on the item's one line.
    QCOMPARE(labels(menu),
             (QStringList{u"Projects (not mounted)"_s, u"Photos & more (not mounted)"_s, u"---"_s,
                          u"Add Share…"_s, u"Preferences…"_s, u"---"_s, u"About Hollowmere"_s, u"Quit"_s}));
    const QVariantMap share = menu.children.first().properties;
    // What choosing it does, after the label.
    QCOMPARE(share.value(u"accessible-desc"_s).toString(),
             u"Projects (not mounted). Mounts “Projects” when chosen"_s);
    QCOMPARE(share.value(u"enabled"_s).toBool(), true);
    const QImage dot = QImage::fromData(share.value(u"icon-data"_s).toByteArray(), "PNG");
    QCOMPARE(dot.size(), QSize(DBusMenuExporter::iconSide, DBusMenuExporter::iconSide));
    QCOMPARE(dot.pixelColor(dot.rect().center()).rgb(),
             StateDot::color(MountState::Connection::disconnected).rgb());

    // The tray icon at the sizes panels show, 22 px and up, and twice that for a screen at scale 2.
    const auto pixmaps = qdbus_cast<QList<DBusImage>>(itemProperty(u"IconPixmap"_s));
    QList<int> sides;
    for (const DBusImage &image : pixmaps) {
        QCOMPARE(image.pixels.size(), image.width * image.height * 4);
        sides << image.width;
    }
    QVERIFY2(sides.contains(22) && sides.contains(44), qPrintable(QString::number(sides.size())));

    // Chosen in the panel's menu: "Preferences…" opens the window.
    QDBusMessage click =
        QDBusMessage::createMethodCall(itemName(), u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, u"Event"_s);
    click << menu.children.at(4).id << u"clicked"_s << QVariant::fromValue(QDBusVariant(0)) << 0u;
    QCOMPARE(QDBusConnection::sessionBus().call(click).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->windowsOf(m_app->processId()), QStringList{preferencesTitle},
                              10'000);
}

void TestTrayWayland::exportedMenuFollowsTheShares()
{
    const SSHFSShare projects = makeShare(u"Projects"_s);
    writeShares({projects});
    QVERIFY2(m_desktop->startPanel(), qPrintable(m_desktop->errorString()));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(ourItemRegistered(), 10'000);
    uint before = 0;
    const DBusMenuLayoutItem first = layout(&before);

    // Renamed: the same item with a new label, the layout as it was.
    SSHFSShare renamed = projects;
    renamed.name = u"Work"_s;
    QVERIFY(ShareList::shared().update(renamed));
    QTRY_COMPARE_WITH_TIMEOUT(labels(layout()).first(), u"Work (not mounted)"_s, 10'000);
    uint after = 0;
    const DBusMenuLayoutItem second = layout(&after);
    QCOMPARE(after, before);
    QCOMPARE(second.children.first().id, first.children.first().id);

    // Removed: no share, and no separator left over before "Add Share…".
    QVERIFY(ShareList::shared().remove(projects.id));
    QTRY_COMPARE_WITH_TIMEOUT(labels(layout()),
                              (QStringList{u"Add Share…"_s, u"Add from SSH Configuration…"_s,
                                           u"Preferences…"_s, u"---"_s, u"About Hollowmere"_s, u"Quit"_s}),
                              10'000);
    layout(&after);
    QVERIFY(after > before);
}

QTEST_GUILESS_MAIN(TestTrayWayland)
#include "tst_traywayland.moc"
