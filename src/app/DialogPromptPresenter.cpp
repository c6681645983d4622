/*
 * Puts a question to the person in one of three dialogs and hands the answer to a callback. The
 * dialogs are opened without waiting, so ask returns at once and the callback runs later, when the
 * dialog finishes. It gets the text or the chosen acceptance, or nullopt when the person cancels.
 * Each dialog lives on the heap and deletes itself on closing.
 */
#include "DialogPromptPresenter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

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
    // Enter pressed without reading refuses the server's key.
    box->setDefaultButton(cancel);
    // Both accepting buttons share a role, so the clicked button decides and not the result code.
    // Escape or closing the window ends in the last branch, as a refusal.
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
                         // An empty text confirmed with OK is still an answer and differs from
                         // nullopt, which stands for cancelling.
                         answered(result == QDialog::Accepted ? std::optional<QString>(dialog->textValue())
                                                              : std::nullopt);
                     });
    dialog->open();
}

// The share's password, which the keyring lacks: typed hidden, and kept there if the person likes.
void askForPassword(const PromptPresenter::Question &question,
                    std::function<void(std::optional<QString>)> answered)
{
    auto *dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QInputDialog::tr("%1 asks").arg(question.shareName));
    dialog->setAccessibleName(dialog->windowTitle());
    auto *label = new QLabel(question.text, dialog);
    auto *field = new QLineEdit(dialog);
    field->setEchoMode(QLineEdit::Password);
    field->setAccessibleName(QInputDialog::tr("Password"));
    label->setBuddy(field);
    auto *remember = new QCheckBox(QInputDialog::tr("&Remember in the keyring"), dialog);
    // Needs question.remember to be set, which ask checks before it comes here. The box starts
    // with the value found there.
    remember->setChecked(*question.remember);
    remember->setAccessibleName(QInputDialog::tr("Remember in the keyring"));
    remember->setAccessibleDescription(
        QInputDialog::tr("Kept once the server has taken it, so the next mount asks nothing"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The button text may carry a mnemonic mark, which has no place in a spoken name: "&OK" is
    // announced as "OK".
    for (QAbstractButton *button : buttons->buttons())
        button->setAccessibleName(button->text().remove(u'&'));
    auto *layout = new QVBoxLayout(dialog);
    // The type is spelled out because the four pointers differ in type and a bare list would not
    // compile. Their order is that on screen, from top to bottom.
    for (QWidget *widget : std::initializer_list<QWidget *>{label, field, remember, buttons})
        layout->addWidget(widget);
    field->setFocus();
    // The button box only emits signals; without these two connections its buttons would not close
    // the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The tick is stored before the callback runs, so the receiver can already read it there. It
    // is stored on cancelling too.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [field, remember, kept = question.remember, answered = std::move(answered)](int result) {
                         *kept = remember->isChecked();
                         answered(result == QDialog::Accepted ? std::optional<QString>(field->text())
                                                              : std::nullopt);
                     });
    dialog->open();
}

} // namespace

void DialogPromptPresenter::ask(const Question &question,
                                std::function<void(std::optional<QString>)> answered)
{
    // The order matters: a question about a host key gets the key dialog even if remember is set
    // as well. Only a question with neither falls through to the plain text dialog, which offers
    // no choice to keep the answer.
    if (question.aboutHostKey)
        askAboutHostKey(question, std::move(answered));
    else if (question.remember)
        askForPassword(question, std::move(answered));
    else
        askForText(question, std::move(answered));
}
