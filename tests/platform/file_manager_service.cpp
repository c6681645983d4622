// A file manager's D-Bus face and nothing else: each ShowFolders call it gets is one line in the
// file named by its argument (the URIs, a tab, the startup id). Prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <cstdio>

class FileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManager(const QString &record)
        : m_record(record)
    {}

public Q_SLOTS:
    Q_SCRIPTABLE void ShowFolders(const QStringList &uris, const QString &startupId)
    {
        QFile file(m_record);
        if (file.open(QIODevice::Append))
            file.write((uris.join(u' ') + u'\t' + startupId + u'\n').toUtf8());
    }

private:
    QString m_record;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FileManager manager(QCoreApplication::arguments().value(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                            QDBusConnection::ExportScriptableSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "file_manager_service.moc"
