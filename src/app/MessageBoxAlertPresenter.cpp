#include "MessageBoxAlertPresenter.h"

#include <QMessageBox>

namespace {

QString detailOf(const AlertPresenter::Alert &alert)
{
    QStringList lines{MessageBoxAlertPresenter::tr("Share: %1").arg(alert.shareName)};
    if (!alert.reason.isEmpty())
        lines << MessageBoxAlertPresenter::tr("Reason: %1").arg(alert.reason);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void MessageBoxAlertPresenter::present(const Alert &alert, std::function<void()> dismissed)
{
    if (QMessageBox *old = shownFor(alert.shareId))
        old->done(QMessageBox::Accepted); // its own dismissal runs now
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Hollowmere"), alert.messageText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(alert.informativeText + QStringLiteral("\n\n") + detailOf(alert));
    box->addButton(alert.buttonTitle, QMessageBox::AcceptRole);
    QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] { dismissed(); });
    if (!alert.shareId.isNull())
        m_shown.insert(alert.shareId, box);
    box->open();
}

QMessageBox *MessageBoxAlertPresenter::shownFor(const QUuid &shareId) const
{
    const QPointer<QMessageBox> box = m_shown.value(shareId);
    return box && box->isVisible() ? box.data() : nullptr;
}
