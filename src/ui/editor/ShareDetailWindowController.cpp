#include "ShareDetailWindowController.h"

#include "model/KeychainService.h"
#include "model/ShareFieldRules.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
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

// Which control edits which field of the share; the label names the field where it is refused.
template <typename Value> struct Field {
    QLineEdit *Form::*control;
    Value SSHFSShare::*member;
    const char *label;
};

const std::array textFields = {
    Field<QString>{&Form::nameField, &SSHFSShare::name,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Name")},
    Field<QString>{&Form::hostField, &SSHFSShare::host,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server")},
    Field<QString>{&Form::loginField, &SSHFSShare::user,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Login")},
    Field<QString>{&Form::remotePathField, &SSHFSShare::remotePath,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Remote path")},
    Field<QString>{&Form::localPathField, &SSHFSShare::localMountPoint,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Mount point")},
    Field<QString>{&Form::volumeNameField, &SSHFSShare::volumeName,
                   QT_TRANSLATE_NOOP("ShareDetailWindowController", "Volume name")},
};

const std::array numberFields = {
    Field<qint64>{&Form::portField, &SSHFSShare::port,
                  QT_TRANSLATE_NOOP("ShareDetailWindowController", "Port")},
    Field<qint64>{&Form::serverAliveInterval, &SSHFSShare::serverAliveInterval,
                  QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server alive interval")},
    Field<qint64>{&Form::serverAliveCountMax, &SSHFSShare::serverAliveCountMax,
                  QT_TRANSLATE_NOOP("ShareDetailWindowController", "Server alive count max")},
    Field<qint64>{&Form::cacheTimeout, &SSHFSShare::cacheTimeout,
                  QT_TRANSLATE_NOOP("ShareDetailWindowController", "Cache timeout")},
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
    // Checked as the user types; a switch decides whether its number is checked at all.
    const auto checkOnChange = [this](QLineEdit *field) {
        connect(field, &QLineEdit::textChanged, this, &ShareDetailWindowController::checkFields);
    };
    for (const auto &field : textFields)
        checkOnChange(m_ui.get()->*field.control);
    for (const auto &field : numberFields)
        checkOnChange(m_ui.get()->*field.control);
    for (const auto &[checkBox, member] : checkBoxes)
        connect(m_ui.get()->*checkBox, &QCheckBox::stateChanged, this,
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

QList<ShareDetailWindowController::FieldCheck> ShareDetailWindowController::fieldChecks() const
{
    const SSHFSShare edited = editedShare();
    QList<FieldCheck> checks;
    for (const auto &field : textFields)
        checks.append(
            {m_ui.get()->*field.control, field.label, ShareFieldRules::problem(edited, field.member)});
    for (const auto &field : numberFields) {
        QLineEdit *control = m_ui.get()->*field.control;
        checks.append(
            {control, field.label, ShareFieldRules::textProblem(edited, field.member, control->text())});
    }
    return checks;
}

void ShareDetailWindowController::checkFields()
{
    QStringList problems;
    for (const FieldCheck &check : fieldChecks()) {
        check.field->setToolTip(check.problem);
        check.field->setAccessibleDescription(check.problem);
        check.field->setStyleSheet(
            check.problem.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 1px solid #d0312d; }"));
        if (!check.problem.isEmpty())
            problems << tr(check.label) + QStringLiteral(": ") + check.problem;
    }
    m_ui->problemLabel->setText(problems.join(u'\n'));
    m_ui->problemLabel->setVisible(!problems.isEmpty());
    m_ui->buttonBox->button(QDialogButtonBox::Save)->setEnabled(problems.isEmpty() && !m_checking);
}

bool ShareDetailWindowController::isFormValid() const
{
    const QList<FieldCheck> checks = fieldChecks();
    return std::all_of(checks.cbegin(), checks.cend(),
                       [](const FieldCheck &check) { return check.problem.isEmpty(); });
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
    for (const auto &field : textFields)
        (m_ui.get()->*field.control)->setText((*m_share).*field.member);
    m_ui->identityFilePathField->setText(m_share->identityFilePath.value_or(QString()));
    for (const auto &field : numberFields)
        (m_ui.get()->*field.control)->setText(QString::number((*m_share).*field.member));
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
    for (const auto &field : textFields)
        follow(m_ui.get()->*field.control, before.*field.member, current.*field.member);
    follow(m_ui->identityFilePathField, before.identityFilePath.value_or(QString()),
           current.identityFilePath.value_or(QString()));
    for (const auto &field : numberFields)
        follow(m_ui.get()->*field.control, QString::number(before.*field.member),
               QString::number(current.*field.member));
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
    // Without a share, the form is still checked as it stands.
    SSHFSShare share = m_share.value_or(SSHFSShare{});
    for (const auto &field : textFields)
        share.*field.member = (m_ui.get()->*field.control)->text();
    const QString identityFile = m_ui->identityFilePathField->text();
    share.identityFilePath = identityFile.isEmpty() ? std::nullopt : std::optional(identityFile);
    for (const auto &field : numberFields)
        share.*field.member =
            ShareFieldRules::digitsValue((m_ui.get()->*field.control)->text()).value_or(share.*field.member);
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
    NotificationCenter::defaultCenter().post(NotificationCenter::sshfsSharesDidChange);
    if (m_onSave)
        m_onSave(share);
    accept();
}

void ShareDetailWindowController::cancel()
{
    reject();
}
