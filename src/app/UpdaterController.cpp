/*
 * Fetches the update feed, judges it and shows the outcome in a message box. checkForUpdates
 * starts the request and returns; finish later gets the reply, has readFeed turn the document into
 * a Result, shows it through present and emits checkFinished. A Result starts as failed and
 * changes kind only after every check of the feed has passed, so an early return needs to set just
 * the error text.
 */
#include "UpdaterController.h"

#include "model/BoundedJson.h"
#include "platform/Setting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>
#include <QVersionNumber>

namespace {

bool isWebAddress(const QUrl &url)
{
    return url.isValid() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}

} // namespace

UpdaterController::UpdaterController(QObject *parent)
    : QObject(parent)
{}

QUrl UpdaterController::feedAddress()
{
    return QUrl(Settings::updateFeedUrl.value().toString());
}

bool UpdaterController::canCheckForUpdates() const
{
    return isWebAddress(feedAddress());
}

void UpdaterController::checkForUpdates()
{
    const QUrl feed = feedAddress();
    // Tested again here, as a caller may not have asked canCheckForUpdates, or the setting may
    // have changed since.
    if (!isWebAddress(feed))
        return;
    QNetworkRequest request(feed);
    // In milliseconds. A stalled transfer is aborted after 15 seconds and reaches finish as an
    // ordinary network error.
    request.setTransferTimeout(15'000);
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void UpdaterController::finish(QNetworkReply *reply)
{
    // Deferred, because this runs inside the reply's own finished signal. The reply can still be
    // read below.
    reply->deleteLater();
    Result result;
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else {
        result = readFeed(reply->readAll());
        // Recorded once an answer has arrived, even if it turns out unreadable; a network error
        // leaves the old time in place.
        Settings::lastUpdateCheck.setValue(QDateTime::currentDateTime());
    }
    present(result);
    Q_EMIT checkFinished(result);
}

UpdaterController::Result UpdaterController::readFeed(const QByteArray &document)
{
    Result result;
    const auto feed = BoundedJson::parse<nlohmann::json>(document);
    const auto version = feed.is_object() ? feed.find("version") : feed.end();
    const auto url = feed.is_object() ? feed.find("url") : feed.end();
    // The order matters: both iterators are compared with end() before they are dereferenced.
    if (!feed.is_object() || version == feed.end() || url == feed.end() || !version->is_string() ||
        !url->is_string()) {
        result.error = UpdaterController::tr("The update information could not be read.");
        return result;
    }
    result.version = QString::fromStdString(version->get<std::string>());
    const QVersionNumber latest = QVersionNumber::fromString(result.version);
    // Only a web page is ever opened from what the feed says.
    result.page = QUrl(QString::fromStdString(url->get<std::string>()));
    // A version that does not begin with a number, such as "v1.2", gives a null version number and
    // is refused.
    if (latest.isNull() || !isWebAddress(result.page)) {
        result.error = UpdaterController::tr("The update information could not be read.");
        return result;
    }
    // Compared number by number, not as text, so 1.10 is newer than 1.9. A feed older than the
    // running program counts as up to date.
    const bool newer = latest > QVersionNumber::fromString(QCoreApplication::applicationVersion());
    result.kind = newer ? Result::Kind::newerVersion : Result::Kind::upToDate;
    return result;
}

void UpdaterController::present(const Result &result)
{
    // Has no parent and deletes itself when closed.
    auto *alert = new QMessageBox();
    alert->setAttribute(Qt::WA_DeleteOnClose);
    switch (result.kind) {
    case Result::Kind::newerVersion: {
        alert->setIcon(QMessageBox::Information);
        alert->setText(tr("Hollowmere %1 is available.").arg(result.version));
        alert->setInformativeText(tr("You have version %1.").arg(QCoreApplication::applicationVersion()));
        QPushButton *open = alert->addButton(tr("Open Download Page"), QMessageBox::AcceptRole);
        alert->addButton(tr("Later"), QMessageBox::RejectRole);
        // The page is copied, since the result is gone by the time the button is clicked.
        connect(open, &QPushButton::clicked, this, [page = result.page] { QDesktopServices::openUrl(page); });
        break;
    }
    case Result::Kind::upToDate:
        alert->setIcon(QMessageBox::Information);
        alert->setText(tr("Hollowmere is up to date."));
        alert->setInformativeText(
            tr("Version %1 is the newest version available.").arg(QCoreApplication::applicationVersion()));
        break;
    case Result::Kind::failed:
        alert->setIcon(QMessageBox::Warning);
        alert->setText(tr("Checking for updates failed."));
        alert->setInformativeText(result.error);
        break;
    }
    // Returns at once, so checkFinished is emitted while the box is still open.
    alert->open();
}
