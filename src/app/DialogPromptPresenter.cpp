/*
 * Turns a question into one of two dialogs, chosen by whether it is about a host key, and returns
 * while the dialog is still open. The answer comes through the callback when the dialog finishes,
 * with an empty optional for a cancelled question. The dialogs have no parent and delete
 * themselves on closing.
 */
#include "DialogPromptPresenter.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

void askAboutHostKey(const PromptPresenter::Question &question,
                     std::function<void(std::optional<QString>)> answered)
{
    auto *box = new QMessageBox(QMessageBox::Question,
                                QMessageBox::tr("New server for %1").arg(question.shareName), question.text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(box->windowTitle());
    QPushButton *remember = box->addButton(QMessageBox::tr("Accept and Remember"), QMessageBox::AcceptRole);
    QPushButton *once = box->addButton(QMessageBox::tr("Accept Once"), QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(QMessageBox::Cancel);
    for (QPushButton *button : {remember, once, cancel})
        button->setAccessibleName(button->text());
    // Pressing Enter straight away declines the key; accepting it takes a deliberate choice.
    box->setDefaultButton(cancel);
    // Both accepting buttons share one role, so the clicked button tells the answers apart.
    // Everything else, Escape included, counts as cancelled.
    QObject::connect(box, &QMessageBox::finished, box, [box, remember, once, answered = std::move(answered)] {
        if (box->clickedButton() == remember)
            answered(PromptPresenter::acceptAndRemember());
        else if (box->clickedButton() == once)
            answered(PromptPresenter::acceptOnce());
        else
            answered(std::nullopt);
    });
    box->open();
}

void askForText(const PromptPresenter::Question &question,
                std::function<void(std::optional<QString>)> answered)
{
    auto *dialog = new QInputDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QInputDialog::tr("%1 asks").arg(question.shareName));
    dialog->setAccessibleName(dialog->windowTitle());
    dialog->setLabelText(question.text);
    dialog->setTextEchoMode(QLineEdit::Password);
    QObject::connect(dialog, &QInputDialog::finished, dialog,
                     [dialog, answered = std::move(answered)](int result) {
                         // Accepting an empty field still answers, with an empty string; only a
                         // dialog that was not accepted gives no value. The text is read here,
                         // before the dialog deletes itself.
                         answered(result == QDialog::Accepted ? std::optional<QString>(dialog->textValue())
                                                              : std::nullopt);
                     });
    dialog->open();
}

} // namespace

void DialogPromptPresenter::ask(const Question &question,
                                std::function<void(std::optional<QString>)> answered)
{
    if (question.aboutHostKey)
        askAboutHostKey(question, std::move(answered));
    else
        askForText(question, std::move(answered));
}
