#include "model/NewShareDefaults.h"
#include "model/ShareFields.h"
#include "ui/editor/ShareDetailWindowController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The table of share fields against what reads it: names that must not repeat, the editor's
// controls it names, and the fields whose change unmounts a mounted share.
class TestShareFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedNamesAreUnique();
    void optionNamesAreUnique();
    void editorControlsExist_data();
    void editorControlsExist();
    void everyEditorSwitchIsInTheTable();
    void remountFields();
    void newShareValues();
};

void TestShareFields::storedNamesAreUnique()
{
    QSet<QString> names;
    for (const ShareField &field : ShareFields::all()) {
        const QString name = QLatin1String(field.storedName);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    // What toJson writes, every member once.
    SSHFSShare share = NewShareDefaults::forLinux(u"/home/a"_s).makeShare();
    share.identityFilePath = share.options = u"set"_s;
    QCOMPARE(qsizetype(share.toJson().size()), names.size());
}

void TestShareFields::optionNamesAreUnique()
{
    // --no-NAME exists for every switch and every number with a switch: it must not be taken either.
    QSet<QString> options;
    for (const ShareField &field : ShareFields::all()) {
        if (!field.option.name)
            continue;
        const QString name = QLatin1String(field.option.name);
        QStringList forms{name};
        if (!field.option.valueName || field.use)
            forms << u"no-"_s + name;
        for (const QString &form : std::as_const(forms)) {
            QVERIFY2(!options.contains(form), qPrintable(form));
            options << form;
        }
        QVERIFY2(field.option.help && *field.option.help, qPrintable(name));
        // A switch takes no value; a text or number does.
        QCOMPARE(field.option.valueName == nullptr, field.memberOf<bool>() != nullptr);
    }
}

void TestShareFields::editorControlsExist_data()
{
    QTest::addColumn<SshfsDialect>("dialect");
    QTest::newRow("libfuse") << SshfsDialect::libfuse3;
    QTest::newRow("macFUSE") << SshfsDialect::macFuse;
}

// The editor as its .ui builds it: every named control is there, of the kind its member needs,
// and visible exactly on the platforms the table says.
void TestShareFields::editorControlsExist()
{
    QFETCH(SshfsDialect, dialect);
    ShareDetailWindowController editor(dialect);
    editor.setShare(NewShareDefaults::forLinux(u"/home/a"_s).makeShare());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (const ShareField &field : ShareFields::all()) {
        if (!field.editorControl)
            continue;
        const QString name = QLatin1String(field.editorControl);
        QWidget *control = field.memberOf<bool>()
                               ? static_cast<QWidget *>(editor.findChild<QCheckBox *>(name))
                               : static_cast<QWidget *>(editor.findChild<QLineEdit *>(name));
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->isVisibleTo(&editor), field.shownIn(dialect));
        // A text or a number is named in the list of problems.
        if (field.memberOf<QString>() || field.memberOf<qint64>())
            QVERIFY2(!control->property("fieldName").toString().isEmpty(), qPrintable(name));
    }
}

// A check box added to the .ui without a row in the table would be neither filled nor saved.
void TestShareFields::everyEditorSwitchIsInTheTable()
{
    ShareDetailWindowController editor(SshfsDialect::macFuse);
    QSet<QString> named;
    for (const ShareField &field : ShareFields::all()) {
        if (field.editorControl)
            named << QLatin1String(field.editorControl);
    }
    for (const QCheckBox *box : editor.findChildren<QCheckBox *>())
        QVERIFY2(named.contains(box->objectName()), qPrintable(box->objectName()));
}

void TestShareFields::remountFields()
{
    QStringList remount;
    for (const ShareField &field : ShareFields::all()) {
        if (field.needsRemount)
            remount << QLatin1String(field.storedName);
    }
    QCOMPARE(remount, (QStringList{u"host"_s, u"user"_s, u"remotePath"_s, u"localMountPoint"_s, u"port"_s}));

    const SSHFSShare share = NewShareDefaults::forLinux(u"/home/a"_s).makeShare();
    SSHFSShare moved = share;
    moved.port = 2222;
    QVERIFY(ShareFields::needRemount(share, moved));
    SSHFSShare hidden = share;
    hidden.showInFileManager = false;
    hidden.name = u"renamed"_s;
    QVERIFY(!ShareFields::needRemount(share, hidden));
}

// Every value has its member's type (a wrong one would throw), and a new share reads back as it is.
void TestShareFields::newShareValues()
{
    const SSHFSShare share = NewShareDefaults::forLinux(u"/home/a"_s).makeShare();
    QVERIFY(share.showInFileManager);
    QCOMPARE(share.localMountPoint, u"/home/a/Remote/NewShare"_s);
    QCOMPARE(SSHFSShare::fromJson(share.toJson(), nullptr), std::optional(share));
    // On Linux a new share follows no links, keeps no file contents in the kernel and leaves
    // sshfs's own cache timeout; macOS keeps what it had.
    QVERIFY(!share.followSymlinks && !share.kernelCache && !share.cacheTimeoutUse);
    const SSHFSShare mac = NewShareDefaults::forMacOS().makeShare();
    QVERIFY(mac.followSymlinks && mac.kernelCache && mac.cacheTimeoutUse);

    // A field a stored share may lack reads as its table value: one left to NewShareDefaults
    // would read as whatever the record starts with.
    for (const ShareField &field : ShareFields::all())
        QVERIFY2(!field.mayBeAbsent || field.newShareValue, field.storedName);
}

QTEST_MAIN(TestShareFields)
#include "tst_sharefields.moc"
