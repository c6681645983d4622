#include "ShareDetailWindowController.h"

#include "model/KeychainService.h"
#include "model/ShareFieldRules.h"
#include "platform/Log.h"
#include "ui_ShareDetailWindowController.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Form = Ui::ShareDetailWindowController;

// Which control edits which field of the share.
const std::array textFields = {
    std::pair{&Form::nameField, &SSHFSShare::name},
    std::pair{&Form::hostField, &SSHFSShare::host},
    std::pair{&Form::loginField, &SSHFSShare::user},
    std::pair{&Form::remotePathField, &SSHFSShare::remotePath},
    std::pair{&Form::localPathField, &SSHFSShare::localMountPoint},
    std::pair{&Form::volumeNameField, &SSHFSShare::volumeName},
};

const std::array numberFields = {
    std::pair{&Form::portField, &SSHFSShare::port},
    std::pair{&Form::serverAliveInterval, &SSHFSShare::serverAliveInterval},
    std::pair{&Form::serverAliveCountMax, &SSHFSShare::serverAliveCountMax},
    std::pair{&Form::cacheTimeout, &SSHFSShare::cacheTimeout},
};

const std::array checkBoxes = {
    std::pair{&Form::reconnectCheck, &SSHFSShare::reconnect},
    std::pair{&Form::autoCacheCheck, &SSHFSShare::autoCache},
    std::pair{&Form::noReadaheadCheck, &SSHFSShare::noReadahead},
    std::pair{&Form::directIOCheck, &SSHFSShare::directIO},
    std::pair{&Form::followSymlinksCheck, &SSHFSShare::followSymlinks},
    std::pair{&Form::disableHardlinkCheck, &SSHFSShare::disableHardlink},
    std::pair{&Form::strictHostKeyCheckingCheck, &SSHFSShare::strictHostKeyChecking},
    std::pair{&Form::noAppleDoubleCheck, &SSHFSShare::noAppleDouble},
    std::pair{&Form::kernelCacheCheck, &SSHFSShare::kernelCache},
    std::pair{&Form::serverAliveIntervalCheck, &SSHFSShare::serverAliveIntervalUse},
    std::pair{&Form::serverAliveCountMaxCheck, &SSHFSShare::serverAliveCountMaxUse},
    std::pair{&Form::cacheTimeoutCheck, &SSHFSShare::cacheTimeoutUse},
    std::pair{&Form::deferPermissions, &SSHFSShare::deferPermissions},
    std::pair{&Form::autoMountCheck, &SSHFSShare::autoMount},
};

// What each typed field must hold before the share can be saved.
struct CheckedField {
    QLineEdit *Form::*field;
    const char *name;
    QString (*problem)(const QString &);
};

const std::array checkedFields = {
    CheckedField{&Form::hostField, QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server"),
                 &ShareFieldRules::hostProblem},
    CheckedField{&Form::portField, QT_TRANSLATE_NOOP("ShareDetailWindowController", "Port"),
                 &ShareFieldRules::portProblem},
    CheckedField{&Form::serverAliveInterval,
                 QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server alive interval"),
                 &ShareFieldRules::numberProblem},
    CheckedField{&Form::serverAliveCountMax,
                 QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server alive count max"),
                 &ShareFieldRules::numberProblem},
    CheckedField{&Form::cacheTimeout, QT_TRANSLATE_NOOP("ShareDetailWindowController", "Cache timeout"),
                 &ShareFieldRules::numberProblem},
};

// A control still showing what it was filled with shows the new value instead.
void follow(QLineEdit *field, const QString &before, const QString &now)
{
    if (field->text() == before)
        field->setText(now);
}

void follow(QCheckBox *checkBox, bool before, bool now)
{
    if (checkBox->isChecked() == before)
        checkBox->setChecked(now);
}

// The first of ~/.sshfs and ~/.ssh that exists; empty leaves the dialog's own default.
QString identityFileFolder()
{
    const QDir home = QDir::home();
    for (const QString &name : {QStringLiteral(".sshfs"), QStringLiteral(".ssh")}) {
        if (QFileInfo::exists(home.filePath(name)))
            return home.filePath(name);
    }
    return {};
}

} // namespace

ShareDetailWindowController::ShareDetailWindowController(SshfsDialect dialect, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ShareDetailWindowController>())
{
    m_ui->setupUi(this);
    m_ui->buttonBox->button(QDialogButtonBox::Save)->setText(tr("Sa&ve"));
    hideUnusedOptions(dialect);
    for (const CheckedField &checked : checkedFields)
        connect(m_ui.get()->*checked.field, &QLineEdit::textChanged, this,
                &ShareDetailWindowController::checkFields);
    checkFields();
    connect(m_ui->chooseIdentityFileButton, &QPushButton::clicked, this,
            &ShareDetailWindowController::chooseIdentityFile);
    connect(m_ui->chooseLocalPathButton, &QPushButton::clicked, this,
            &ShareDetailWindowController::chooseLocalPath);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &ShareDetailWindowController::save);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &ShareDetailWindowController::cancel);
}

ShareDetailWindowController::~ShareDetailWindowController() = default;

void ShareDetailWindowController::hideUnusedOptions(SshfsDialect dialect)
{
    // libfuse's sshfs refuses these options, so the Linux profile never passes them.
    const bool macOnly = dialect == SshfsDialect::macFuse;
    m_ui->noAppleDoubleCheck->setVisible(macOnly);
    m_ui->deferPermissions->setVisible(macOnly);
    m_ui->connectionLayout->setRowVisible(m_ui->volumeNameField, macOnly);
}

void ShareDetailWindowController::checkFields()
{
    QStringList problems;
    for (const CheckedField &checked : checkedFields) {
        QLineEdit *field = m_ui.get()->*checked.field;
        const QString problem = checked.problem(field->text());
        field->setToolTip(problem);
        field->setAccessibleDescription(problem);
        field->setStyleSheet(problem.isEmpty() ? QString()
                                               : QStringLiteral("QLineEdit { border: 1px solid #d0312d; }"));
        if (!problem.isEmpty())
            problems << tr(checked.name) + QStringLiteral(": ") + problem;
    }
    m_ui->problemLabel->setText(problems.join(u'\n'));
    m_ui->problemLabel->setVisible(!problems.isEmpty());
    m_ui->buttonBox->button(QDialogButtonBox::Save)->setEnabled(problems.isEmpty() && !m_checking);
}

bool ShareDetailWindowController::isFormValid() const
{
    return std::all_of(checkedFields.cbegin(), checkedFields.cend(), [this](const CheckedField &checked) {
        return checked.problem((m_ui.get()->*checked.field)->text()).isEmpty();
    });
}

void ShareDetailWindowController::showEvent(QShowEvent *event)
{
    if (!m_loaded) {
        m_loaded = true;
        windowDidLoad();
    }
    QDialog::showEvent(event);
}

void ShareDetailWindowController::windowDidLoad()
{
    if (!m_share)
        return;
    for (const auto &[field, member] : textFields)
        (m_ui.get()->*field)->setText((*m_share).*member);
    m_ui->identityFilePathField->setText(m_share->identityFilePath.value_or(QString()));
    for (const auto &[field, member] : numberFields)
        (m_ui.get()->*field)->setText(QString::number((*m_share).*member));
    for (const auto &[checkBox, member] : checkBoxes)
        (m_ui.get()->*checkBox)->setChecked((*m_share).*member);
    try {
        m_ui->passwordField->setText(
            KeychainService::loadPassword(m_share->keychainAccount()).value_or(QString()));
    } catch (const KeychainError &) {
        // Shown as empty, without a message; savePassword() then keeps the stored one.
        m_storedPasswordUnreadable = true;
    }
}

void ShareDetailWindowController::followStoredShare(const SSHFSShare &current)
{
    if (!m_loaded || !m_share) {
        m_share = current;
        return;
    }
    const SSHFSShare before = *std::exchange(m_share, current);
    for (const auto &[field, member] : textFields)
        follow(m_ui.get()->*field, before.*member, current.*member);
    follow(m_ui->identityFilePathField, before.identityFilePath.value_or(QString()),
           current.identityFilePath.value_or(QString()));
    for (const auto &[field, member] : numberFields)
        follow(m_ui.get()->*field, QString::number(before.*member), QString::number(current.*member));
    for (const auto &[checkBox, member] : checkBoxes)
        follow(m_ui.get()->*checkBox, before.*member, current.*member);
}

void ShareDetailWindowController::chooseIdentityFile()
{
    // A fixed title, not translated.
    auto *dialog = new QFileDialog(this, QStringLiteral("Identity File auswählen"), identityFileFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString &path) { m_ui->identityFilePathField->setText(path); });
    dialog->open();
}

void ShareDetailWindowController::chooseLocalPath()
{
    auto *dialog = new QFileDialog(this, tr("Ordner auswählen", "Titel des Open Panels"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowModality(Qt::NonModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // Queued with this as context: dropped if the editor is gone by then.
        QMetaObject::invokeMethod(
            this, [this, path] { m_ui->localPathField->setText(path); }, Qt::QueuedConnection);
    });
    dialog->show();
}

SSHFSShare ShareDetailWindowController::editedShare() const
{
    SSHFSShare share = *m_share;
    for (const auto &[field, member] : textFields)
        share.*member = (m_ui.get()->*field)->text();
    const QString identityFile = m_ui->identityFilePathField->text();
    share.identityFilePath = identityFile.isEmpty() ? std::nullopt : std::optional(identityFile);
    for (const auto &[field, member] : numberFields)
        share.*member = ShareFieldRules::digitsValue((m_ui.get()->*field)->text()).value_or(share.*member);
    // The mixed state counts as off.
    for (const auto &[checkBox, member] : checkBoxes)
        share.*member = (m_ui.get()->*checkBox)->checkState() == Qt::Checked;
    return share;
}

void ShareDetailWindowController::savePassword(const QString &account) const
{
    const QString password = m_ui->passwordField->text();
    // Never delete what could not be read: the empty field then says nothing about it.
    if (password.isEmpty() && m_storedPasswordUnreadable)
        return;
    try {
        if (password.isEmpty())
            KeychainService::deletePassword(account);
        else
            KeychainService::storePassword(password, account);
    } catch (const KeychainError &error) {
        logLine(QStringLiteral("Keychain error: ") + error.description());
    }
}

void ShareDetailWindowController::save()
{
    if (!m_share || m_checking || !isFormValid())
        return;
    const SSHFSShare share = editedShare();
    if (!m_saveCheck) {
        finishSave(share);
        return;
    }
    // Save stays disabled until the check has answered.
    m_checking = true;
    checkFields();
    m_saveCheck(share, [self = QPointer(this), share](bool proceed) {
        if (!self)
            return;
        self->m_checking = false;
        self->checkFields();
        if (proceed)
            self->finishSave(share);
    });
}

void ShareDetailWindowController::finishSave(const SSHFSShare &share)
{
    savePassword(share.keychainAccount());
    if (m_onSave)
        m_onSave(share);
    accept();
}

void ShareDetailWindowController::cancel()
{
    reject();
}
