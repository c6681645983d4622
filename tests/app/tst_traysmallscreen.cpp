#include "app/AppDelegate.h"
#include "app/DBusMenuExporter.h"
#include "fixtures/Engine.h"
#include "fixtures/Shares.h"
#include "fixtures/StoredShares.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "ui/preferences/PreferencesWindowController.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// Many shares on a screen 360 pixels high: the tray menu and the menu exported to panels stay
// on the screen, the shares that do not fit in a "More Shares" submenu.
class TestTraySmallScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sharesPastTheScreenGoToASubmenu();

private:
    SystemProfile profile() const;
    void mount(const QList<SSHFSShare> &mounted, SSHFSController &controller);
    static QStringList titles(const QMenu *menu);
    static QStringList exported(const DBusMenuLayoutItem &item);
    static QStringList tree(DBusMenuExporter &exporter);

    std::unique_ptr<TestEnvironment> m_env;
    QString m_mountInfo;
};

void TestTraySmallScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 360));
}

void TestTraySmallScreen::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_mountInfo = QDir(m_env->root()).filePath(u"mountinfo"_s);
}

void TestTraySmallScreen::cleanup()
{
    m_env.reset();
}

SystemProfile TestTraySmallScreen::profile() const
{
    SystemProfile linux = SystemProfile::forLinux(SystemProfile::defaultResourceDir());
    linux.mountInfoPath = m_mountInfo;
    linux.fuseRequiredPaths = {};
    return linux;
}

// The mount table as the kernel would list those shares, read by a scan.
void TestTraySmallScreen::mount(const QList<SSHFSShare> &mounted, SSHFSController &controller)
{
    QFile file(m_mountInfo);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("25 1 8:1 / / rw - ext4 /dev/vda1 rw\n");
    for (const SSHFSShare &share : mounted)
        file.write("120 25 0:52 / " + share.localMountPoint.toUtf8() + " rw - fuse.sshfs " +
                   share.processTag().toUtf8() + " rw\n");
    file.close();
    bool done = false;
    controller.refreshRunningProcesses([&done] { done = true; });
    QTRY_VERIFY(done);
}

// The visible items, "---" for a separator.
QStringList TestTraySmallScreen::titles(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible())
            result << (action->isSeparator() ? u"---"_s : action->text());
    }
    return result;
}

QStringList TestTraySmallScreen::exported(const DBusMenuLayoutItem &item)
{
    QStringList result;
    for (const DBusMenuLayoutItem &child : item.children)
        result << child.properties.value(u"label"_s).toString();
    return result;
}

// Every item the host would draw, submenus' items indented, with its properties.
QStringList TestTraySmallScreen::tree(DBusMenuExporter &exporter)
{
    DBusMenuLayoutItem root;
    exporter.GetLayout(0, -1, {}, root);
    QStringList lines;
    const std::function<void(const DBusMenuLayoutItem &, const QString &)> add =
        [&](const DBusMenuLayoutItem &item, const QString &indent) {
            for (const DBusMenuLayoutItem &child : item.children) {
                QStringList properties;
                for (auto property = child.properties.cbegin(); property != child.properties.cend();
                     ++property)
                    properties << property.key() + u'=' +
                                      (property.value().typeId() == QMetaType::QByteArray
                                           ? QString::number(qHash(property.value().toByteArray()))
                                           : property.value().toString());
                lines << indent + properties.join(u", "_s);
                add(child, indent + u"  "_s);
            }
        };
    add(root, QString());
    return lines;
}

void TestTraySmallScreen::sharesPastTheScreenGoToASubmenu()
{
    QList<SSHFSShare> shares;
    for (int number = 1; number <= 20; ++number)
        shares << makeShare(u"Share%1"_s.arg(number));
    writeShares(shares);
    Engine engine(profile(), ShareList::shared());
    SSHFSController &controller = engine.controller;
    mount({}, controller);
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    DBusMenuExporter exporter(*app.menu(), QDBusConnection(u"none"_s), u"/MenuBar"_s);
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();

    // Nothing mounted, then some in the menu and some in the submenu, then all, then one: each
    // share is there once, in order, and the fixed items stay on the screen.
    const QList<QList<SSHFSShare>> mountings{{}, {shares[0], shares[1], shares[17]}, shares, {shares[1]}};
    for (const QList<SSHFSShare> &mounted : mountings) {
        mount(mounted, controller);
        const QStringList menu = titles(app.menu());
        QVERIFY2(app.menu()->sizeHint().height() <= screenHeight, qPrintable(menu.join(u", "_s)));
        for (const QString &fixed : {u"More Shares"_s, u"Add Share…"_s, u"Preferences…"_s, u"Quit"_s})
            QVERIFY2(menu.contains(fixed), qPrintable(menu.join(u", "_s)));
        QAction *more = app.menu()->actions().at(app.menu()->actions().indexOf(
            *std::find_if(app.menu()->actions().cbegin(), app.menu()->actions().cend(),
                          [](const QAction *action) { return action->text() == u"More Shares"_s; })));
        QVERIFY(more->menu());
        const QStringList submenu = titles(more->menu());
        QStringList names;
        for (const QString &title : menu + submenu) {
            if (title.startsWith(u"Share"_s))
                names << title.section(u' ', 0, 0);
        }
        QStringList expected;
        for (const SSHFSShare &share : shares)
            expected << share.name;
        QCOMPARE(names, expected);
        // A mounted share's folder items stand with it, in the menu or the submenu.
        for (const SSHFSShare &share : mounted) {
            const QString open = u"Open “%1” Folder"_s.arg(share.name);
            QVERIFY(menu.contains(open) != submenu.contains(open));
            QVERIFY2(menu.contains(open) == !menu.filter(share.name + u" ("_s).isEmpty(),
                     qPrintable(menu.join(u", "_s)));
        }

        // The panel draws the same: as many rows at the top level, the rest in the submenu.
        QTRY_COMPARE(exported([&] {
                         DBusMenuLayoutItem root;
                         exporter.GetLayout(0, 1, {}, root);
                         return root;
                     }())
                         .filter(u"Share"_s)
                         .size(),
                     menu.filter(u"Share"_s).size());
        DBusMenuLayoutItem root;
        exporter.GetLayout(0, -1, {}, root);
        const auto submenuItem =
            std::find_if(root.children.cbegin(), root.children.cend(), [](const auto &item) {
                return item.properties.value(u"label"_s) == u"More Shares"_s;
            });
        QVERIFY(submenuItem != root.children.cend());
        QCOMPARE(submenuItem->properties.value(u"children-display"_s).toString(), u"submenu"_s);
        QCOMPARE(exported(*submenuItem).filter(u"Share"_s).size(), submenu.filter(u"Share"_s).size());
        // waybar's rows are 23 pixels high: the menu it draws from the export fits as well.
        QVERIFY2(root.children.size() * 23 <= screenHeight, qPrintable(exported(root).join(u", "_s)));
        // Kept up to date change by change, the export reads as one made of the menu now.
        DBusMenuExporter fresh(*app.menu(), QDBusConnection(u"none"_s), u"/Fresh"_s);
        QCOMPARE(tree(exporter), tree(fresh));
    }

    // An item of the submenu does what it does in the menu; the fixed ones as well.
    QAction *preferences =
        *std::find_if(app.menu()->actions().cbegin(), app.menu()->actions().cend(),
                      [](const QAction *action) { return action->text() == u"Preferences…"_s; });
    preferences->trigger();
    QVERIFY(app.preferencesWindowController() && app.preferencesWindowController()->isVisible());
}

QTEST_MAIN(TestTraySmallScreen)
#include "tst_traysmallscreen.moc"
