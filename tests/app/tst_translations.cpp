/*
 * Checks the catalogues that Translations::load returns, at two levels. Single texts are looked up
 * straight in the translator for several locales, without installing it. The tray menu is then
 * built by a real AppDelegate with the German translator installed, which also covers the contexts
 * and source strings the program itself uses.
 */
#include "app/AppDelegate.h"
#include "fixtures/Engine.h"
#include "fixtures/TestEnvironment.h"
#include "model/ShareList.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/Translations.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The shipped catalogues: German for every text, English for the few German source texts.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void menuInGerman();
};

void TestTranslations::texts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // The folder panel's title is German in the source: other desktops get it in English.
    const QString panel = u"Ordner auswählen"_s;
    const QString english = u"Choose Folder"_s;
    const QString editor = u"ShareDetailWindowController"_s;
    QTest::newRow("English text, German desktop")
        << u"de_DE"_s << u"AppDelegate"_s << u"Preferences…"_s << u"Einstellungen…"_s;
    QTest::newRow("German text, C locale") << u"C"_s << editor << panel << english;
    QTest::newRow("German text, French desktop") << u"fr_FR"_s << editor << panel << english;
    // The region differs from the de_DE row, yet the German source text must come out unchanged.
    QTest::newRow("German text, German desktop") << u"de_AT"_s << editor << panel << panel;
    QTest::newRow("German panel title, English desktop")
        << u"en_GB"_s << u"ShareDetailWindowController"_s << u"Ordner auswählen"_s << u"Choose Folder"_s;
}

void TestTranslations::texts()
{
    QFETCH(QString, locale);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    const auto translator = Translations::load(QLocale(locale));
    QVERIFY(translator);
    const QString translated =
        translator->translate(context.toUtf8().constData(), source.toUtf8().constData());
    // QTranslator answers with an empty string when it has no entry, and Qt then shows the source
    // text. The same fallback is applied here because the translator is asked directly.
    QCOMPARE(translated.isEmpty() ? source : translated, shown);
}

void TestTranslations::menuInGerman()
{
    TestEnvironment env;
    const auto translator = Translations::load(QLocale(u"de_DE"_s));
    QVERIFY(translator);
    // Installed before the app and its menu exist, so that texts fetched while they are built are
    // already German.
    QCoreApplication::installTranslator(translator.get());
    SystemProfile profile = SystemProfile::current();
    // Emptied in a local copy of the profile, so this engine has no required FUSE paths to look
    // for on the machine that runs the test.
    profile.fuseRequiredPaths = {};
    Engine engine(profile, ShareList::shared());
    SSHFSController &controller = engine.controller;
    AppDelegate app(ShareList::shared(), controller, engine.state);
    app.rebuildMenu();
    QStringList titles;
    for (const QAction *action : app.menu()->actions()) {
        if (action->isVisible())
            titles << action->text();
    }
    // Hidden actions were left out above. The empty string is the separator, which has no text but
    // still counts as a visible action.
    QCOMPARE(titles, (QStringList{u"Freigabe hinzufügen…"_s, u"Aus SSH-Konfiguration hinzufügen…"_s,
                                  u"Einstellungen…"_s, QString(), u"Über Hollowmere"_s, u"Beenden"_s}));
    // Installing did not hand over ownership: the unique_ptr still deletes the translator when the
    // method returns.
    QCoreApplication::removeTranslator(translator.get());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
