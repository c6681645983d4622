#include "MessageBoxAlertPresenter.h"

#include <QMessageBox>

void MessageBoxAlertPresenter::present(const Alert &alert, std::function<void()> dismissed)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), alert.messageText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(alert.informativeText);
    box->addButton(alert.buttonTitle, QMessageBox::AcceptRole);
    QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)] { dismissed(); });
    box->open();
}
