/*
 * Runs SidebarBookmarks on real GTK and KDE list files in a temporary folder and compares their
 * bytes before a place is shown, while it is there and after it is hidden. Data rows pair the
 * starting contents of a list with whether our place may be added to it. Almost each call goes
 * through a newly built object, so what one call knows of an earlier one has to come from the
 * lists and the record on disk. The folder is new for each test, while the share is made once and
 * kept. One test goes past all this and calls ReplacedFile directly.
 */
#include "fixtures/LogRecorder.h"
#include "fixtures/Shares.h"
#include "mount/sidebar/SidebarBookmarks.h"
#include "platform/GtkBookmarks.h"
#include "platform/KdePlaces.h"
#include "platform/ReplacedFile.h"

#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using Contents = std::optional<QByteArray>; // nullopt: no file

namespace {

// Keeps a missing file apart from an empty one, since some tests require that an absent list stays
// absent. A file that cannot be opened yields a marker text, so the comparison fails and shows
// why.
Contents readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// The old file is removed first, so nullopt really leaves none, and a link at the path is replaced
// and not written through. A failed check in here returns from this helper alone: the failure is
// recorded, but the calling test runs on.
void writeFile(const QString &path, const Contents &contents)
{
    QFile::remove(path);
    if (!contents)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(*contents), contents->size());
}

// Holds "</xbel>" exactly once, which lets a test find the place for another bookmark with
// indexOf.
const QByteArray kdeDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE xbel>\n"
    "<xbel xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
    "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\" "
    "xmlns:kdepriv=\"http://www.kde.org/kdepriv\">\n"
    " <info>\n"
    "  <metadata owner=\"http://www.kde.org\">\n"
    "   <kde_places_version>4</kde_places_version>\n"
    "  </metadata>\n"
    " </info>\n"
    " <bookmark href=\"file:///home/someone\">\n"
    "  <title>Home</title>\n"
    "  <info>\n"
    "   <metadata owner=\"http://freedesktop.org\">\n"
    "    <bookmark:icon name=\"user-home\"/>\n"
    "   </metadata>\n"
    "   <metadata owner=\"http://www.kde.org\">\n"
    "    <ID>1700000000/0</ID>\n"
    "    <isSystemItem>true</isSystemItem>\n"
    "   </metadata>\n"
    "  </info>\n"
    " </bookmark>\n"
    " <separator/>\n"
    "</xbel>\n"_ba;

} // namespace

// The file managers' lists as real files: our place goes in and comes out again, and the user's
// bytes around it are never changed, whatever they are.
class TestSidebarBookmarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void gtkKeepsTheUsersBytes_data();
    void gtkKeepsTheUsersBytes();
    void kdeKeepsTheUsersBytes_data();
    void kdeKeepsTheUsersBytes();
    void usersBookmarkForTheSameFolderAddedLaterStays();
    void renamedShareRenewsItsPlace();
    void nextStartTakesOutWhatACrashLeft();
    void lockedListIsLeftAlone_data();
    void lockedListIsLeftAlone();
    void linkedListKeepsItsLinkAndMode();
    void changeMeanwhileIsNotWrittenOver();
    void hostileFileIsLeftAlone_data();
    void hostileFileIsLeftAlone();

private:
    std::unique_ptr<SidebarBookmarks> bookmarks() const;
    // The percent-encoded form, as the lists hold it: the folder "my share" ends in "my%20share".
    QString folderUrl() const
    {
        return QString::fromLatin1(QUrl::fromLocalFile(m_share.localMountPoint).toEncoded());
    }
    QStringList titlesOf(const QByteArray &document, QString *error) const;
    // Built from m_share at the time of the call, so expected lines follow a changed name.
    SidebarPlaces::Place place() const { return {m_share.id, m_share.localMountPoint, m_share.name}; }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_gtk;
    QString m_kde;
    QString m_record;
    // Not reset by init(): the name that renamedShareRenewsItsPlace() sets stays for the tests
    // after it, so expected values there must come from m_share and not from a literal.
    SSHFSShare m_share;
};

void TestSidebarBookmarks::initTestCase()
{
    // Before the first table is made, which names its folder.
    m_share = makeShare();
    // The umlaut, the ampersand and the angle brackets need right encoding and escaping in the XML
    // list, and the space in the folder below needs percent-encoding in the URL.
    m_share.name = u"Büro & <Co>"_s;
    // A name only: the lists never look at the folder.
    m_share.localMountPoint = u"/home/someone/Remote/my share"_s;
}

void TestSidebarBookmarks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // These are names only. Neither the files nor their folders exist yet, so a test that writes
    // no list starts without one.
    m_gtk = m_dir->filePath(u"config/gtk-3.0/bookmarks"_s);
    m_kde = m_dir->filePath(u"data/user-places.xbel"_s);
    m_record = m_dir->filePath(u"data/Hollowmere/sidebar-places.json"_s);
}

// Each call gives a new object on the same three paths. Showing with one and hiding with another
// is like two runs of the program: the second knows of our places only what the first left on
// disk.
std::unique_ptr<SidebarBookmarks> TestSidebarBookmarks::bookmarks() const
{
    std::vector<std::unique_ptr<SidebarPlaces>> places;
    places.push_back(std::make_unique<GtkBookmarks>(m_gtk));
    places.push_back(std::make_unique<KdePlaces>(m_kde));
    return std::make_unique<SidebarBookmarks>(std::move(places), m_record);
}

void TestSidebarBookmarks::gtkKeepsTheUsersBytes_data()
{
    QTest::addColumn<Contents>("before");
    QTest::addColumn<bool>("added");
    // The line comes without a line break, so the rows and checks add their own.
    const QByteArray ours = GtkBookmarks::line(place());
    QTest::newRow("no file") << Contents() << true;
    QTest::newRow("empty") << Contents(""_ba) << true;
    QTest::newRow("user's entries") << Contents("file:///srv/music Music\nsftp://host/x\n"_ba) << true;
    // The break we add after the user's last line is taken out with ours.
    QTest::newRow("no last line break") << Contents("file:///srv/music Music"_ba) << true;
    // A lone 0xE9, 0xFF 0xFE and an embedded NUL are not valid text in UTF-8 or end a C string, so
    // the list survives this row only if it is handled as bytes throughout.
    QTest::newRow("odd bytes") << Contents("file:///caf%E9 Caf\xe9\n\xff\xfe\x00junk\r\n\n  \n"_ba) << true;
    QTest::newRow("user has the folder")
        << Contents("file:///a A\n" + folderUrl().toUtf8() + " Theirs\n") << false;
    // A trailing slash still names the same folder, so no second entry is added.
    QTest::newRow("user has the folder, slash") << Contents(folderUrl().toUtf8() + "/\n") << false;
    // The user's line equals ours byte for byte. Hiding must still leave it, so finding the text
    // in the list is not enough to show that it is ours.
    QTest::newRow("user has our very line") << Contents(ours + '\n') << false;
}

void TestSidebarBookmarks::gtkKeepsTheUsersBytes()
{
    QFETCH(Contents, before);
    QFETCH(bool, added);
    writeFile(m_gtk, before);
    // True also where the user already has the folder: adding nothing is no failure.
    QVERIFY(bookmarks()->show(m_share));
    const QByteArray old = before.value_or(QByteArray());
    const QByteArray ours = GtkBookmarks::line(place());
    QVERIFY(ours.startsWith(folderUrl().toUtf8() + ' '));
    // The break goes wherever the user's bytes lack one. A list ending in "Music" gets a break and
    // then our line with none after it; a list that is empty or ends in a break gets our line and
    // a break after it.
    if (added)
        QCOMPARE(readFile(m_gtk),
                 old.isEmpty() || old.endsWith('\n') ? old + ours + '\n' : old + '\n' + ours);
    else
        QCOMPARE(readFile(m_gtk), before);
    // Shown twice changes nothing.
    QVERIFY(bookmarks()->show(m_share));
    // Rows that add have no line of ours beforehand, so the count is 1. The row with our very line
    // stays at the user's single copy, and the other rows at 0.
    QCOMPARE(readFile(m_gtk)->count(ours), added ? 1 + old.count(ours) : old.count(ours));

    QVERIFY(bookmarks()->hide(m_share.id));
    // For the row without a file, a list that is gone and one left behind empty both pass.
    QCOMPARE(readFile(m_gtk).value_or(QByteArray()), old);
}

void TestSidebarBookmarks::kdeKeepsTheUsersBytes_data()
{
    QTest::addColumn<Contents>("before");
    QTest::addColumn<bool>("added");
    QTest::newRow("no file: KDE writes its own places first") << Contents() << false;
    QTest::newRow("empty: no document") << Contents(""_ba) << false;
    QTest::newRow("KDE's places") << Contents(kdeDocument) << true;
    QTest::newRow("one line, no line break")
        << Contents(
               "<?xml version=\"1.0\"?><xbel><bookmark href=\"file:///x\"><title>x</title></bookmark></xbel>"_ba)
        << true;
    // Markup in comments, character data and attributes is no element; Latin-1 in a comment.
    QTest::newRow("odd markup and bytes")
        << Contents("<?xml version=\"1.0\"?>\r\n<xbel a=\"1 > 0\">\r\n"
                    " <!-- </xbel> <bookmark href=\"x\"> caf\xe9 -->\r\n"
                    " <bookmark href=\"file:///y\"><title><![CDATA[</xbel>]]>"
                    "</title></bookmark>\r\n</xbel>\r\n"_ba)
        << true;
    // The last 10 bytes are the closing tag with its break, the break before it and the ">" of the
    // separator, so the text stops inside a tag.
    QTest::newRow("cut off") << Contents(kdeDocument.left(kdeDocument.size() - 10)) << false;
    QTest::newRow("user has the folder") << Contents("<xbel>\n <bookmark href=\"" + folderUrl().toUtf8() +
                                                     "\">\n  <title>Theirs</title>\n"
                                                     " </bookmark>\n</xbel>\n")
                                         << false;
}

// The titles of the bookmarks of the share's folder.
QStringList TestSidebarBookmarks::titlesOf(const QByteArray &document, QString *error) const
{
    QXmlStreamReader reader(document);
    // With namespaces off, a prefix that the document does not declare is no parse error.
    reader.setNamespaceProcessing(false);
    QStringList titles;
    // Holds the address of the bookmark started last, so that a title further down can be matched
    // to its folder.
    QString href;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"bookmark")
            href = reader.attributes().value(u"href"_s).toString();
        else if (reader.name() == u"title" && href == folderUrl())
            titles << reader.readElementText();
    }
    *error = reader.errorString();
    // Titles read before a parse error are returned too, so a caller has to look at the error as
    // well.
    return titles;
}

void TestSidebarBookmarks::kdeKeepsTheUsersBytes()
{
    QFETCH(Contents, before);
    QFETCH(bool, added);
    writeFile(m_kde, before);
    QVERIFY(bookmarks()->show(m_share));
    const Contents shown = readFile(m_kde);
    if (!added) {
        QCOMPARE(shown, before);
    } else {
        // Trimmed, so the blanks around our element are not part of this check; the comparison
        // after hiding covers them.
        QVERIFY(shown && shown->contains(KdePlaces::element(place()).trimmed()));
        // A document before is one after, with our place in it under the share's name.
        QString error;
        // Some rows hold bytes that the reader rejects even without our place, such as a Latin-1
        // letter in a document taken as UTF-8. The titles say nothing there, and the byte
        // comparisons alone decide.
        if (titlesOf(*before, &error); error.isEmpty()) {
            QCOMPARE(titlesOf(*shown, &error), QStringList{m_share.name});
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
    QVERIFY(bookmarks()->show(m_share));
    QCOMPARE(readFile(m_kde), shown);

    QVERIFY(bookmarks()->hide(m_share.id));
    // Stricter than for GTK: a KDE list that was absent must still be absent, not empty.
    QCOMPARE(readFile(m_kde), before);
}

void TestSidebarBookmarks::usersBookmarkForTheSameFolderAddedLaterStays()
{
    writeFile(m_gtk, "file:///a A\n"_ba);
    writeFile(m_kde, kdeDocument);
    QVERIFY(bookmarks()->show(m_share));
    // The user bookmarks the mounted folder too, in the file manager, after ours.
    const QByteArray theirLine = folderUrl().toUtf8() + " Mine\n";
    // Our line is no longer the last one, so hiding has to cut it out of the middle.
    writeFile(m_gtk, *readFile(m_gtk) + theirLine);
    const QByteArray theirPlace =
        " <bookmark href=\"" + folderUrl().toUtf8() + "\"><title>Mine</title></bookmark>\n";
    QByteArray kde = *readFile(m_kde);
    kde.insert(kde.indexOf("</xbel>"), theirPlace);
    writeFile(m_kde, kde);

    QVERIFY(bookmarks()->hide(m_share.id));
    // Both entries have the same address and differ in their title, so taking out whatever points
    // to the folder would lose the user's own.
    QCOMPARE(readFile(m_gtk), "file:///a A\n" + theirLine);
    QByteArray expected = kdeDocument;
    expected.insert(expected.indexOf("</xbel>"), theirPlace);
    QCOMPARE(readFile(m_kde), expected);
}

void TestSidebarBookmarks::renamedShareRenewsItsPlace()
{
    writeFile(m_gtk, "file:///a A\n"_ba);
    writeFile(m_kde, kdeDocument);
    QVERIFY(bookmarks()->show(m_share));
    const QString oldName = m_share.name;
    m_share.name = u"Renamed"_s;
    // Same id, new name: the old entry has to be replaced, as a second one beside it would fail
    // the exact comparison below.
    QVERIFY(bookmarks()->show(m_share));
    QCOMPARE(readFile(m_gtk), "file:///a A\n" + folderUrl().toUtf8() + " Renamed\n");
    QVERIFY(readFile(m_kde)->contains("<title>Renamed</title>"));
    QVERIFY(!readFile(m_kde)->contains("Büro"_ba));
    QVERIFY(bookmarks()->hide(m_share.id));
    QCOMPARE(readFile(m_gtk), "file:///a A\n"_ba);
    QCOMPARE(readFile(m_kde), kdeDocument);
}

void TestSidebarBookmarks::nextStartTakesOutWhatACrashLeft()
{
    // No last line break, so two places go in after a break that was not the user's, and all of it
    // has to come out again.
    writeFile(m_gtk, "file:///a A"_ba);
    writeFile(m_kde, kdeDocument);
    SSHFSShare other = makeShare();
    other.name = u"Other"_s;
    other.localMountPoint = m_dir->filePath(u"Remote/other"_s);
    {
        // A run that ends without taking its places out.
        auto crashed = bookmarks();
        QVERIFY(crashed->show(m_share));
        QVERIFY(crashed->show(other));
    }
    // Makes sure that something was left behind; otherwise hideAll() would have nothing to prove.
    QVERIFY(readFile(m_gtk)->contains("Other"));
    // This new object was never told of the two shares, so it has to learn of them from disk.
    QVERIFY(bookmarks()->hideAll());
    QCOMPARE(readFile(m_gtk), "file:///a A"_ba);
    QCOMPARE(readFile(m_kde), kdeDocument);
    QCOMPARE(readFile(m_record).value_or(QByteArray()), QByteArray());
}

void TestSidebarBookmarks::lockedListIsLeftAlone_data()
{
    QTest::addColumn<bool>("lockFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

void TestSidebarBookmarks::lockedListIsLeftAlone()
{
    QFETCH(bool, lockFolder);
    // The read-only file is still checked as root, whom mode 0444 does not stop from writing. The
    // refusal cannot come from a failed open there.
    if (lockFolder && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder; the normal user's run checks it");
    const QByteArray before = "file:///a A\n"_ba;
    writeFile(m_gtk, before);
    const QString locked = lockFolder ? QFileInfo(m_gtk).absolutePath() : m_gtk;
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), lockFolder ? 0555 : 0444) == 0);
    // Runs on an early return too; without it, a normal user could not empty the locked folder
    // when the temporary directory is removed.
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(locked).constData(), 0755); });
    // KDE's list does not exist here, which is no failure by itself, so the false comes from the
    // locked GTK list.
    QVERIFY(!bookmarks()->show(m_share));
    QCOMPARE(readFile(m_gtk), before);
    // Hidden files are listed as well, so a temporary file left beside the list would show.
    QCOMPARE(QDir(QFileInfo(m_gtk).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"bookmarks"_s});
    // Nothing of ours is recorded for a list that did not take it.
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    QVERIFY(bookmarks()->hideAll());
    QCOMPARE(readFile(m_gtk), before);
}

void TestSidebarBookmarks::linkedListKeepsItsLinkAndMode()
{
    // Kept in a folder of dotfiles and linked into place.
    const QString target = m_dir->filePath(u"dotfiles/gtk-bookmarks"_s);
    writeFile(target, "file:///a A\n"_ba);
    // A mode that a newly created file would hardly get by default, so it survives a replacement
    // only if it is carried over.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QDir().mkpath(QFileInfo(m_gtk).absolutePath());
    // The link is relative to its own folder: two steps up from config/gtk-3.0 is the temporary
    // folder, where dotfiles lies.
    QVERIFY(QFile::link(u"../../dotfiles/gtk-bookmarks"_s, m_gtk));
    QVERIFY(bookmarks()->show(m_share));
    QVERIFY(QFileInfo(m_gtk).isSymLink());
    QVERIFY(readFile(target)->contains(GtkBookmarks::line(place())));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, 0640u);
    QVERIFY(bookmarks()->hide(m_share.id));
    QCOMPARE(readFile(target), "file:///a A\n"_ba);
}

void TestSidebarBookmarks::changeMeanwhileIsNotWrittenOver()
{
    writeFile(m_gtk, "written by the file manager just now\n"_ba);
    QString error;
    // The second argument is what the caller believes the file holds, the third what it wants
    // there. The file holds something else, so the replacement has to be given up.
    QCOMPARE(ReplacedFile::replace(m_gtk, "as we read it\n"_ba, "ours\n"_ba, &error),
             ReplacedFile::Outcome::changedMeanwhile);
    QCOMPARE(readFile(m_gtk), "written by the file manager just now\n"_ba);
    QCOMPARE(QDir(QFileInfo(m_gtk).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"bookmarks"_s});
}

void TestSidebarBookmarks::hostileFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("kind");
    QTest::newRow("GTK's, a FIFO") << u"gtk"_s << u"fifo"_s;
    QTest::newRow("GTK's, a link to /dev/zero") << u"gtk"_s << u"zero"_s;
    // The test fills it with 2 << 20 bytes, 2 MiB, after one valid line, well past the limit in
    // the row's name.
    QTest::newRow("GTK's, over 1 MiB") << u"gtk"_s << u"large"_s;
    QTest::newRow("GTK's, a folder") << u"gtk"_s << u"folder"_s;
    QTest::newRow("KDE's, a FIFO") << u"kde"_s << u"fifo"_s;
    QTest::newRow("our record, a FIFO") << u"record"_s << u"fifo"_s;
}

// Someone else's file in the list's place: neither waited for nor read without end, nor written.
void TestSidebarBookmarks::hostileFileIsLeftAlone()
{
    QFETCH(QString, which);
    QFETCH(QString, kind);
    const QString path = which == u"gtk" ? m_gtk : which == u"kde" ? m_kde : m_record;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    else if (kind == u"large")
        writeFile(path, "file:///a A\n" + QByteArray(2 << 20, 'x'));
    else
        QVERIFY(QDir().mkpath(path));
    // The lists not under test get ordinary contents, so the refusal can be put down to the one
    // odd path.
    if (which != u"gtk")
        writeFile(m_gtk, "file:///a A\n"_ba);
    if (which != u"kde")
        writeFile(m_kde, kdeDocument);
    // lstat neither opens the path nor follows a link, so it cannot block on the FIFO and it
    // describes the link, not /dev/zero. A file renamed into place would show as another inode, a
    // write in place as a new size or time.
    const auto status = [&] {
        struct stat info = {};
        ::lstat(encoded.constData(), &info);
        return std::tuple(info.st_ino, info.st_mode, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    };
    const auto before = status();
    // No new file beside it, but for the lock of our record.
    const auto besides = [&] {
        // Looks for names that begin with the file's own name and a dot, such as "bookmarks.x".
        // The System filter brings in entries that are not regular files, FIFOs among them.
        QStringList names = QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + u".*"_s},
                                                            QDir::AllEntries | QDir::Hidden | QDir::System);
        names.removeAll(QFileInfo(path).fileName() + u".flock"_s);
        return names;
    };

    const QString left = u"The file manager's places were left as they are: "_s;
    // Hiding must fail as well, although nothing could be shown before it. The recorder is new in
    // each round, so each call has to log its own single line that names the path.
    for (const bool shown : {true, false}) {
        LogRecorder log;
        QVERIFY(!(shown ? bookmarks()->show(m_share) : bookmarks()->hide(m_share.id)));
        QCOMPARE(log.linesStartingWith(left).size(), 1);
        QVERIFY2(log.linesStartingWith(left).first().contains(path), qPrintable(log.lines().join(u'\n')));
        QVERIFY(status() == before);
        QCOMPARE(besides(), QStringList());
    }
    // The checks above look at the path and its neighbours; this one looks inside the folder,
    // where a file might have been put.
    if (kind == u"folder")
        QVERIFY(QDir(path).isEmpty());
}

QTEST_GUILESS_MAIN(TestSidebarBookmarks)
#include "tst_sidebarbookmarks.moc"
