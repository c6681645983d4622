#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

// A small self-update check: fetches a JSON feed ({"version": "1.1", "url": "https://…"}) from
// the address in the settings, tells the user whether a newer version exists, and records the
// time of the check. No address is built in; without one the command is unavailable.
class UpdaterController : public QObject
{
    Q_OBJECT
public:
    struct Result {
        enum class Kind { newerVersion, upToDate, failed };
        Kind kind = Kind::failed;
        QString version;
        QUrl page;
        QString error;
    };

    explicit UpdaterController(QObject *parent = nullptr);

    static QUrl feedAddress();
    bool canCheckForUpdates() const;
    void checkForUpdates();

Q_SIGNALS:
    void checkFinished(const UpdaterController::Result &result);

private:
    void finish(QNetworkReply *reply);
    static Result readFeed(const QByteArray &document);
    void present(const Result &result);

    QNetworkAccessManager m_network;
};
Q_DECLARE_METATYPE(UpdaterController::Result)
