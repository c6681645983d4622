/*
 * Builds one non-blocking message box for each alert and returns at once; the user's choice comes
 * back through the dismissed callback when the box finishes. m_shown holds a weak pointer to the
 * latest box of each share. Through it shownFor() finds a box still on screen, which present()
 * ends before it opens the next.
 */
#include "MessageBoxAlertPresenter.h"

#include <QMessageBox>
#include <QPushButton>

void MessageBoxAlertPresenter::present(const Alert &alert, std::function<void(Choice)> dismissed)
{
    if (QMessageBox *old = shownFor(alert.shareId))
        old->done(QMessageBox::Rejected); // its own dismissal runs now
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Hollowmere"), alert.messageText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(alert.informativeText + QStringLiteral("\n\n") +
                            tr("Share: %1").arg(alert.shareName));
    // The programs' own words stay behind "Show Details…": the text above gives the one reason.
    if (!alert.reason.isEmpty())
        box->setDetailedText(tr("Reason: %1").arg(alert.reason));
    QPushButton *edit = nullptr;
    if (m_editShare && !alert.shareId.isNull()) {
        // A wrong password is mended in one place: the editor opens on its field.
        edit = box->addButton(alert.field == QLatin1String("passwordField") ? tr("Enter Password…")
                                                                            : tr("Edit Share…"),
                              QMessageBox::ActionRole);
    }
    QPushButton *tryAgain = box->addButton(tr("Try Again"), QMessageBox::AcceptRole);
    QPushButton *close = box->addButton(tr("Close"), QMessageBox::RejectRole);
    box->setDefaultButton(tryAgain);
    box->setEscapeButton(close);
    QObject::connect(box, &QMessageBox::finished, box,
                     [this, box, edit, tryAgain, alert, dismissed = std::move(dismissed)] {
                         // Null when done() ended the box instead of a button, as for a replaced
                         // box; that reports close. Edit Share… reports close too, after the
                         // editor was asked for.
                         const QAbstractButton *clicked = box->clickedButton();
                         if (edit && clicked == edit)
                             m_editShare(alert.shareId, alert.field);
                         dismissed(clicked == tryAgain ? Choice::tryAgain : Choice::close);
                     });
    // An alert without a share is not remembered, so no later alert replaces it.
    if (!alert.shareId.isNull())
        m_shown.insert(alert.shareId, box);
    box->open();
}

QMessageBox *MessageBoxAlertPresenter::shownFor(const QUuid &shareId) const
{
    // The pointer clears itself when the box is deleted; a box already closed but not yet deleted
    // is hidden, so it does not count either.
    const QPointer<QMessageBox> box = m_shown.value(shareId);
    return box && box->isVisible() ? box.data() : nullptr;
}
