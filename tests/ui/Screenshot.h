#pragma once

#include <QDir>
#include <QWidget>
#include <QtTest>

// Keeps a picture of a window as a test artifact under the build tree's artifacts folder.
inline void saveScreenshot(QWidget *window, const QString &fileName)
{
    const QDir folder(QStringLiteral(HOLLOWMERE_ARTIFACT_DIR));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->grab().save(folder.filePath(fileName)));
}
