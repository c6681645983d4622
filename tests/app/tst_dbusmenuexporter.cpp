/*
 * Builds QMenus, hands them to a DBusMenuExporter on an unconnected bus and calls the exporter's
 * bus methods directly. What the menu holds is read back through GetLayout, and later changes are
 * caught by spies on ItemsPropertiesUpdated and LayoutUpdated. Those signals, and the triggering
 * of a clicked item, come only once the event loop runs, so the tests wait with QTRY_COMPARE
 * before they look at contents. In each test the exporter is declared after the menus it reads and
 * is therefore destroyed before them.
 */
#include "app/DBusMenuExporter.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The exported menu as a host reads it, called as the bus would call it; the wire itself is
// exercised with a real panel in tst_traywayland.
class TestDBusMenuExporter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labels_data();
    void labels();
    void layoutReadsWell_data();
    void layoutReadsWell();
    void changesReachTheHost();
    void layoutChangeAlsoSendsChangedItems();
    void submenusAreExported();
    void clickedTriggersTheItem();

private:
    static QStringList shown(DBusMenuExporter &exporter);
    static int idOf(DBusMenuExporter &exporter, const QString &label);
    // No connection of this name is opened here, so Qt gives back a disconnected object and the
    // tests need no bus daemon.
    static QDBusConnection noBus() { return QDBusConnection(u"none"_s); }
};

// "---" for a separator, else the label.
QStringList TestDBusMenuExporter::shown(DBusMenuExporter &exporter)
{
    DBusMenuLayoutItem root;
    // Id 0 is the root and depth -1 sets no limit; the empty name list asks for all properties.
    // Only the root's direct children are listed below, so a submenu shows up as its own label.
    exporter.GetLayout(0, -1, {}, root);
    QStringList result;
    for (const DBusMenuLayoutItem &item : std::as_const(root.children)) {
        result << (item.properties.value(u"type"_s) == u"separator"_s
                       ? u"---"_s
                       : item.properties.value(u"label"_s).toString());
    }
    return result;
}

// Looks among the root's direct children for the exported label, not the QAction text: "&Quit"
// would have to be asked for as "_Quit". The first match wins, and -1 means that no item has the
// label.
int TestDBusMenuExporter::idOf(DBusMenuExporter &exporter, const QString &label)
{
    DBusMenuLayoutItem root;
    exporter.GetLayout(0, -1, {}, root);
    for (const DBusMenuLayoutItem &item : std::as_const(root.children)) {
        if (item.properties.value(u"label"_s) == label)
            return item.id;
    }
    return -1;
}

void TestDBusMenuExporter::labels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << u"Quit"_s << u"Quit"_s;
    QTest::newRow("mnemonic") << u"&Quit"_s << u"_Quit"_s;
    QTest::newRow("ampersand") << u"Photos && more"_s << u"Photos & more"_s;
    QTest::newRow("underscore") << u"old_photos"_s << u"old__photos"_s;
    // Read from the left, the first two ampersands make one literal "&" and the third marks x,
    // which gives "&_x".
    QTest::newRow("ampersand before a mnemonic") << u"&&&x"_s << u"&_x"_s;
    // One underscore marks the mnemonic and the literal underscore is doubled, so three stand
    // before the x.
    QTest::newRow("mnemonic on an underscore") << u"&_x"_s << u"___x"_s;
    // An ampersand with no character after it has nothing to mark and is dropped.
    QTest::newRow("lone ampersand at the end") << u"x&"_s << u"x"_s;
}

void TestDBusMenuExporter::labels()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(DBusMenuExporter::label(text), label);
}

void TestDBusMenuExporter::layoutReadsWell_data()
{
    // Items by name, "-" a separator, "(x)" a hidden item.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("exported");
    QTest::newRow("two separators in a row")
        << QStringList{u"a"_s, u"-"_s, u"-"_s, u"b"_s} << QStringList{u"a"_s, u"---"_s, u"b"_s};
    // Once the hidden item is left out its two separators become neighbours, and they must merge
    // just as in the row above.
    QTest::newRow("hidden item between separators")
        << QStringList{u"a"_s, u"-"_s, u"(h)"_s, u"-"_s, u"b"_s} << QStringList{u"a"_s, u"---"_s, u"b"_s};
    QTest::newRow("separators at the ends") << QStringList{u"-"_s, u"a"_s, u"-"_s} << QStringList{u"a"_s};
    QTest::newRow("only hidden items and separators")
        << QStringList{u"-"_s, u"(h)"_s, u"-"_s} << QStringList{};
}

void TestDBusMenuExporter::layoutReadsWell()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, exported);
    QMenu menu;
    for (const QString &item : std::as_const(items)) {
        if (item == u"-") {
            menu.addSeparator();
            continue;
        }
        const bool hidden = item.startsWith(u'(');
        // For "(h)" this takes one character from index 1, so the action is called "h" and is
        // hidden.
        menu.addAction(hidden ? item.mid(1, item.size() - 2) : item)->setVisible(!hidden);
    }
    DBusMenuExporter exporter(menu, noBus(), u"/MenuBar"_s);
    QCOMPARE(shown(exporter), exported);
}

// Follows one menu through edits, an arrival and a deletion. The steps build on each other: the
// spies are never cleared, so each expected count includes the signals of the steps before.
void TestDBusMenuExporter::changesReachTheHost()
{
    QMenu menu;
    QAction *share = menu.addAction(u"Projects (not mounted)"_s);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    share->setIcon(QIcon(red));
    QAction *hidden = menu.addAction(u"Add Share…"_s);
    // Hidden before the exporter is built, so that showing it later counts as an item that
    // arrives.
    hidden->setVisible(false);
    menu.addAction(u"Quit"_s);
    DBusMenuExporter exporter(menu, noBus(), u"/MenuBar"_s);
    QSignalSpy properties(&exporter, &DBusMenuExporter::ItemsPropertiesUpdated);
    QSignalSpy layout(&exporter, &DBusMenuExporter::LayoutUpdated);
    DBusMenuLayoutItem root;
    // The revision at the start, kept to be compared with the one LayoutUpdated carries later.
    const uint first = exporter.GetLayout(0, -1, {}, root);
    const int id = idOf(exporter, u"Projects (not mounted)"_s);
    // The property holds an encoded image, which is decoded here to measure it: the 10 by 10
    // pixmap must come out with iconSide as both width and height.
    const QImage icon =
        QImage::fromData(root.children.first().properties.value(u"icon-data"_s).toByteArray());
    QCOMPARE(icon.size(), QSize(DBusMenuExporter::iconSide, DBusMenuExporter::iconSide));

    // Changes of one item, made one after the other, reach the host together and in place.
    share->setText(u"Projects (connecting)"_s);
    share->setEnabled(false);
    QTRY_COMPARE(properties.size(), 1);
    const auto updated = properties.first().at(0).value<QList<DBusMenuItem>>();
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().id, id);
    QCOMPARE(updated.first().properties.value(u"label"_s).toString(), u"Projects (connecting)"_s);
    // No tooltip was set, and QAction then derives one from its text. That adds nothing to the
    // label, so the description is the label alone.
    QCOMPARE(updated.first().properties.value(u"accessible-desc"_s).toString(), u"Projects (connecting)"_s);
    QCOMPARE(updated.first().properties.value(u"enabled"_s).toBool(), false);
    // A new label or enabled state leaves the set of items as it was, so the host is not told to
    // read the layout again.
    QVERIFY(layout.isEmpty());

    // A property the item lost is named as removed.
    share->setIcon(QIcon());
    QTRY_COMPARE(properties.size(), 2);
    // The signal's second argument lists lost properties by item; the first, used above, carries
    // new values.
    const auto removed = properties.last().at(1).value<QList<DBusMenuItemKeys>>();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().properties, QStringList{u"icon-data"_s});

    // A tooltip that says more than the label (what choosing it does) reaches screen readers too.
    share->setToolTip(u"Unmounts “Projects” when chosen"_s);
    QTRY_COMPARE(properties.size(), 3);
    const auto described = properties.last().at(0).value<QList<DBusMenuItem>>();
    QCOMPARE(described.first().properties.value(u"accessible-desc"_s).toString(),
             u"Projects (connecting). Unmounts “Projects” when chosen"_s);

    // Items that come, go or are deleted change the layout and its revision.
    hidden->setVisible(true);
    QTRY_COMPARE(layout.size(), 1);
    // Just one above the start, so the three property updates in between did not raise the
    // revision.
    QCOMPARE(layout.first().at(0).toUInt(), first + 1);
    QCOMPARE(shown(exporter), (QStringList{u"Projects (connecting)"_s, u"Add Share…"_s, u"Quit"_s}));
    delete share;
    QTRY_COMPARE(layout.size(), 2);
    QCOMPARE(shown(exporter), (QStringList{u"Add Share…"_s, u"Quit"_s}));
    // The id of a deleted item gives no entry at all, not one with empty properties.
    QVERIFY(exporter.GetGroupProperties({id}, {}).isEmpty());
}

// An item whose label changes in the same turn as the menu gains an item: both reach the host.
void TestDBusMenuExporter::layoutChangeAlsoSendsChangedItems()
{
    QMenu menu;
    QAction *share = menu.addAction(u"Projects (connecting)"_s);
    QAction *open = menu.addAction(u"Open Folder"_s);
    open->setVisible(false);
    DBusMenuExporter exporter(menu, noBus(), u"/MenuBar"_s);
    QSignalSpy properties(&exporter, &DBusMenuExporter::ItemsPropertiesUpdated);
    QSignalSpy layout(&exporter, &DBusMenuExporter::LayoutUpdated);
    const int id = idOf(exporter, u"Projects (connecting)"_s);
    share->setText(u"Projects (mounted)"_s);
    // Control has not gone back to the event loop since setText, so the exporter meets both
    // changes in the same turn.
    open->setVisible(true);
    QTRY_COMPARE(layout.size(), 1);
    // A plain QCOMPARE, with no further waiting: the property update has to be out by the time
    // LayoutUpdated is seen.
    QCOMPARE(properties.size(), 1);
    const auto updated = properties.first().at(0).value<QList<DBusMenuItem>>();
    // Open Folder is not in this list; the host learns of it through the layout.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.first().id, id);
    QCOMPARE(updated.first().properties.value(u"label"_s).toString(), u"Projects (mounted)"_s);

    // Hidden and shown again, an item has a new id: no host keeps an old picture of it.
    const int openId = idOf(exporter, u"Open Folder"_s);
    open->setVisible(false);
    // Waiting here makes sure the item has left the exported menu before it is shown again;
    // otherwise both changes would fall into one turn.
    QTRY_COMPARE(layout.size(), 2);
    open->setVisible(true);
    QTRY_COMPARE(layout.size(), 3);
    QVERIFY(idOf(exporter, u"Open Folder"_s) != openId);
}

void TestDBusMenuExporter::submenusAreExported()
{
    QMenu menu;
    menu.addAction(u"First"_s);
    QMenu more(u"More Shares"_s);
    QAction *second = more.addAction(u"Second"_s);
    // addMenu does not take ownership, so the submenu stays a local that has to outlive the
    // exporter.
    menu.addMenu(&more);
    menu.addAction(u"Quit"_s);
    DBusMenuExporter exporter(menu, noBus(), u"/MenuBar"_s);
    DBusMenuLayoutItem root;
    exporter.GetLayout(0, -1, {}, root);
    QCOMPARE(root.children.size(), 3);
    // A copy, because root is filled anew further down while the ids in here are needed until the
    // end.
    const DBusMenuLayoutItem submenu = root.children.at(1);
    QCOMPARE(submenu.properties.value(u"label"_s).toString(), u"More Shares"_s);
    QCOMPARE(submenu.properties.value(u"children-display"_s).toString(), u"submenu"_s);
    QCOMPARE(submenu.children.size(), 1);
    QCOMPARE(submenu.children.first().properties.value(u"label"_s).toString(), u"Second"_s);
    // Depth 1 stops at the root's items; the submenu on its own gives its items.
    exporter.GetLayout(0, 1, {}, root);
    QVERIFY(root.children.at(1).children.isEmpty());
    DBusMenuLayoutItem below;
    exporter.GetLayout(submenu.id, -1, {}, below);
    QCOMPARE(below.children.size(), 1);

    // A change inside the submenu reaches the host; its items are clicked like the others.
    QSignalSpy properties(&exporter, &DBusMenuExporter::ItemsPropertiesUpdated);
    second->setText(u"Second (mounted)"_s);
    QTRY_COMPARE(properties.size(), 1);
    // The child still has the id from the first layout, although the layout was read twice more in
    // between.
    QCOMPARE(properties.first().at(0).value<QList<DBusMenuItem>>().first().id, submenu.children.first().id);
    QSignalSpy triggered(second, &QAction::triggered);
    exporter.Event(submenu.children.first().id, u"clicked"_s, QDBusVariant(0), 0);
    QTRY_COMPARE(triggered.size(), 1);
}

// Sends three events, of which one may trigger something: hovering is no click, and a disabled
// item ignores its click.
void TestDBusMenuExporter::clickedTriggersTheItem()
{
    QMenu menu;
    QAction *quit = menu.addAction(u"Quit"_s);
    QAction *missing = menu.addAction(u"FUSE is missing"_s);
    missing->setEnabled(false);
    DBusMenuExporter exporter(menu, noBus(), u"/MenuBar"_s);
    QSignalSpy quitTriggered(quit, &QAction::triggered);
    QSignalSpy missingTriggered(missing, &QAction::triggered);
    const int quitId = idOf(exporter, u"Quit"_s);
    const int missingId = idOf(exporter, u"FUSE is missing"_s);
    exporter.Event(quitId, u"hovered"_s, QDBusVariant(0), 0);
    exporter.Event(missingId, u"clicked"_s, QDBusVariant(0), 0);
    exporter.Event(quitId, u"clicked"_s, QDBusVariant(0), 0);
    QVERIFY(quitTriggered.isEmpty()); // after the reply, not during the call
    // One, not two: the hovered event did not count.
    QTRY_COMPARE(quitTriggered.size(), 1);
    // Looked at after the wait, since the click on the disabled item was sent before the one on
    // Quit and has had its turn.
    QVERIFY(missingTriggered.isEmpty());
    // Of a group, the ids the menu does not know come back.
    const QList<int> unknown = exporter.EventGroup({DBusMenuEvent{quitId, u"clicked"_s, QDBusVariant(0), 0},
                                                    DBusMenuEvent{4242, u"clicked"_s, QDBusVariant(0), 0}});
    QCOMPARE(unknown, QList<int>{4242});
    // The unknown id in the group does not keep the known item from being triggered.
    QTRY_COMPARE(quitTriggered.size(), 2);
}

// QMenu is a widget, so this needs the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(TestDBusMenuExporter)
#include "tst_dbusmenuexporter.moc"
