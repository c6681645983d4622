#include "ShareDetailWindowController.h"

#include "model/KeychainService.h"
#include "model/NewShareDefaults.h"
#include "model/ShareFieldRules.h"
#include "model/ShareFields.h"
#include "model/ShareList.h"
#include "mount/ssh/SshResolution.h"
#include "mount/trust/RefusedPassword.h"
#include "platform/Log.h"
#include "ui/ScreenFit.h"
#include "ui_ShareDetailWindowController.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <utility>

namespace {

// The controls of the fields whose member has type Value, found by their names in the table.
template <typename Value, typename Control>
QList<ShareFieldBinding<Control, Value>> bindControls(const QWidget &form)
{
    // Each call picks only the fields of its own type; memberOf() yields nothing for the others,
    // so four calls with different types divide the table among them.
    QList<ShareFieldBinding<Control, Value>> bindings;
    for (const ShareField &field : ShareFields::all()) {
        const auto member = field.memberOf<Value>();
        if (!field.editorControl || !member)
            continue;
        // The class has to match too: a control with the right name but another class counts as
        // missing.
        auto *control = form.findChild<Control *>(QLatin1String(field.editorControl));
        if (!control) {
            logLine(LogCategory::ui(),
                    QStringLiteral("The share editor has no control ") + QLatin1String(field.editorControl));
            // The form works on without this field, and editedShare() leaves its stored value as
            // it is.
            continue;
        }
        bindings.append({control, member});
    }
    return bindings;
}

// A control still showing what it was filled with shows the new value instead.
void follow(QLineEdit *field, const QString &before, const QString &now)
{
    // With 22 stored and shown, a change to 2222 appears in the field; if the user has typed 2200
    // meanwhile, that stays.
    if (field->text() == before)
        field->setText(now);
}

void follow(QCheckBox *checkBox, bool before, bool now)
{
    if (checkBox->isChecked() == before)
        checkBox->setChecked(now);
}

// Tinted, not framed: a frame of a style sheet changes the field's height, and the form below
// it would move as the problem comes and goes.
void markProblem(QLineEdit *field, bool problem)
{
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : QPalette();
    if (problem)
        palette.setColor(QPalette::Base, QColor(0xfd, 0xe2, 0xe1));
    field->setPalette(palette);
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
    scrollGroups();
    m_textFields = bindControls<QString, QLineEdit>(*this);
    m_optionalTextFields = bindControls<std::optional<QString>, QLineEdit>(*this);
    m_numberFields = bindControls<qint64, QLineEdit>(*this);
    m_checkBoxes = bindControls<bool, QCheckBox>(*this);
    m_ui->buttonBox->button(QDialogButtonBox::Save)->setText(tr("Sa&ve"));
    hideUnusedOptions(dialect);
    // Checked as the user types; a switch decides whether its number is checked at all.
    const auto checkOnChange = [this](QLineEdit *field) {
        connect(field, &QLineEdit::textChanged, this, &ShareDetailWindowController::checkFields);
    };
    for (const auto &field : m_textFields)
        checkOnChange(field.control);
    for (const auto &field : m_optionalTextFields)
        checkOnChange(field.control);
    for (const auto &field : m_numberFields)
        checkOnChange(field.control);
    for (const auto &checkBox : m_checkBoxes)
        connect(checkBox.control, &QCheckBox::stateChanged, this, &ShareDetailWindowController::checkFields);
    checkFields();
    // What the cache costs, with the seconds the user gives it.
    connect(m_ui->cacheTimeout, &QLineEdit::textChanged, this, [this](const QString &seconds) {
        m_ui->cacheTimeoutCheck->setToolTip(
            tr("Cache listings for %1 s: changes on the server show up to %1 s late").arg(seconds.trimmed()));
    });
    connect(m_ui->chooseIdentityFileButton, &QPushButton::clicked, this,
            &ShareDetailWindowController::chooseIdentityFile);
    connect(m_ui->chooseLocalPathButton, &QPushButton::clicked, this,
            &ShareDetailWindowController::chooseLocalPath);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &ShareDetailWindowController::save);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &ShareDetailWindowController::cancel);
}

// Defined here because the unique_ptr needs the complete generated Ui class to delete it.
ShareDetailWindowController::~ShareDetailWindowController() = default;

void ShareDetailWindowController::scrollGroups()
{
    // The groups scroll where the screen is too small for them (a large scale); the problems and
    // the buttons below stay in view.
    QList<QWidget *> tabOrder;
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        tabOrder << widget;
    auto *groups = new QWidget;
    m_ui->mainLayout->removeItem(m_ui->groupsLayout);
    m_ui->groupsLayout->setParent(nullptr);
    groups->setLayout(m_ui->groupsLayout);
    m_ui->groupsLayout->setContentsMargins({});
    m_ui->mainLayout->insertWidget(0, ScreenFit::scrolling(groups));
    // Moving the groups changed the focus chain: the .ui's tab order is put back.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void ShareDetailWindowController::hideUnusedOptions(SshfsDialect dialect)
{
    // libfuse's sshfs refuses some options, so the Linux profile never passes them.
    for (const ShareField &field : ShareFields::all()) {
        // Searched as a plain QWidget, so line edits and check boxes are both found. A field
        // without a control is skipped.
        auto *control =
            field.editorControl ? findChild<QWidget *>(QLatin1String(field.editorControl)) : nullptr;
        if (!control || field.shownIn(dialect))
            continue;
        // A field of the form goes with its label.
        if (m_ui->connectionLayout->indexOf(control) >= 0)
            m_ui->connectionLayout->setRowVisible(control, false);
        else
            control->setVisible(false);
    }
}

QList<ShareDetailWindowController::FieldCheck> ShareDetailWindowController::fieldChecks() const
{
    const SSHFSShare edited = editedShare();
    QList<FieldCheck> checks;
    for (const auto &field : m_textFields)
        checks.append({field.control, ShareFieldRules::problem(edited, field.member)});
    for (const auto &field : m_optionalTextFields)
        checks.append({field.control, ShareFieldRules::problem(edited, field.member)});
    for (const auto &field : m_numberFields) {
        const QString text = field.control->text();
        const bool asStored = m_share && text == QString::number((*m_share).*field.member);
        checks.append({field.control, ShareFieldRules::textProblem(edited, field.member, text), !asStored});
    }
    return checks;
}

void ShareDetailWindowController::checkFields()
{
    QStringList problems;
    for (const FieldCheck &check : fieldChecks()) {
        check.field->setToolTip(check.problem);
        check.field->setAccessibleDescription(check.problem);
        markProblem(check.field, !check.problem.isEmpty());
        if (!check.problem.isEmpty())
            // The .ui names each field as the list of problems does.
            problems << check.field->property("fieldName").toString() + QStringLiteral(": ") + check.problem;
    }
    showPortInUse(problems.isEmpty());
    m_ui->problemLabel->setText(problems.join(u'\n'));
    m_ui->problemLabel->setVisible(!problems.isEmpty());
    m_ui->buttonBox->button(QDialogButtonBox::Save)->setEnabled(isFormValid() && !m_checking);
}

void ShareDetailWindowController::showPortInUse(bool fieldsValid)
{
    const SSHFSShare edited = editedShare();
    // Only a valid share is handed to ssh, whose configuration may choose another port; the
    // field shows the share's, so the note names only the one ssh uses.
    const SshResolution resolution = fieldsValid ? SshResolution::of(edited) : SshResolution();
    const QString note = fieldsValid && !resolution.portNote(edited.port).isEmpty()
                             ? tr("SSH uses port %1, from the SSH configuration").arg(resolution.port)
                             : QString();
    m_ui->portNoteLabel->setText(note);
    m_ui->portNoteLabel->setVisible(!note.isEmpty());
}

bool ShareDetailWindowController::isFormValid() const
{
    const QList<FieldCheck> checks = fieldChecks();
    return std::all_of(checks.cbegin(), checks.cend(),
                       [](const FieldCheck &check) { return check.problem.isEmpty() || !check.blocksSave; });
}

void ShareDetailWindowController::setNewShare(std::function<QString(const QString &)> mountPointFor)
{
    m_mountPointFor = std::move(mountPointFor);
    setWindowTitle(tr("New Share"));
    connect(m_ui->nameField, &QLineEdit::textEdited, this, [this](const QString &name) {
        m_nameSet = true;
        followName(name);
    });
    connect(m_ui->hostField, &QLineEdit::textEdited, this, &ShareDetailWindowController::followHost);
    connect(m_ui->localPathField, &QLineEdit::textEdited, this, [this] { m_mountPointSet = true; });
}

void ShareDetailWindowController::followHost(const QString &host)
{
    // A name the user typed stays; until then the share is called after its server.
    if (m_nameSet)
        return;
    const QString name = NewShareDefaults::nameFor(host);
    m_ui->nameField->setText(name);
    followName(name);
}

void ShareDetailWindowController::followName(const QString &name)
{
    // A mount point the user typed or chose stays.
    if (!m_mountPointSet)
        m_ui->localPathField->setText(m_mountPointFor(name));
}

void ShareDetailWindowController::showEvent(QShowEvent *event)
{
    if (!m_loaded) {
        m_loaded = true;
        ScreenFit::stackWhereNarrow(this, m_ui->groupsLayout);
        resize(ScreenFit::within(this, sizeHint()));
        windowDidLoad();
        focusField();
    }
    QDialog::showEvent(event);
}

void ShareDetailWindowController::windowDidLoad()
{
    if (!m_share)
        return;
    for (const auto &field : m_textFields)
        field.control->setText((*m_share).*field.member);
    for (const auto &field : m_optionalTextFields)
        field.control->setText(((*m_share).*field.member).value_or(QString()));
    for (const auto &field : m_numberFields)
        field.control->setText(QString::number((*m_share).*field.member));
    for (const auto &checkBox : m_checkBoxes)
        checkBox.control->setChecked((*m_share).*checkBox.member);
    try {
        m_ui->passwordField->setText(
            KeychainService::loadPassword(m_share->keychainAccount()).value_or(QString()));
    } catch (const KeychainError &) {
        // Shown as empty, without a message; savePassword() then keeps the stored one.
        m_storedPasswordUnreadable = true;
    }
    if (m_share->isManaged())
        showManaged();
}

void ShareDetailWindowController::showManaged()
{
    for (auto *field : findChildren<QLineEdit *>()) {
        if (field != m_ui->passwordField)
            field->setReadOnly(true);
    }
    for (auto *control : findChildren<QAbstractButton *>()) {
        if (!m_ui->buttonBox->isAncestorOf(control))
            control->setEnabled(false);
    }
    auto *note = new QLabel(
        ShareList::managedReason(*m_share) + u' ' + tr("Only its password is yours to set."), this);
    note->setObjectName(QStringLiteral("managedLabel"));
    note->setAccessibleName(tr("Managed Share"));
    note->setWordWrap(true);
    m_ui->mainLayout->insertWidget(0, note);
}

void ShareDetailWindowController::focusField()
{
    // The first field unless another is at fault.
    auto *control = m_focusField.isEmpty() ? m_ui->nameField : findChild<QWidget *>(m_focusField);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->selectAll();
}

// Takes over a share that was changed elsewhere without losing what the user has typed. The
// password field is not touched.
void ShareDetailWindowController::followStoredShare(const SSHFSShare &current)
{
    // Before the first show there is nothing on screen to update; windowDidLoad() will fill the
    // form from this share.
    if (!m_loaded || !m_share) {
        m_share = current;
        return;
    }
    // The new share is in place before any control changes, because each change runs
    // checkFields(), which compares the numbers with m_share. The old one is kept to tell
    // untouched fields from edited ones.
    const SSHFSShare before = *std::exchange(m_share, current);
    for (const auto &field : m_textFields)
        follow(field.control, before.*field.member, current.*field.member);
    for (const auto &field : m_optionalTextFields)
        follow(field.control, (before.*field.member).value_or(QString()),
               (current.*field.member).value_or(QString()));
    for (const auto &field : m_numberFields)
        follow(field.control, QString::number(before.*field.member), QString::number(current.*field.member));
    for (const auto &checkBox : m_checkBoxes)
        follow(checkBox.control, before.*checkBox.member, current.*checkBox.member);
}

void ShareDetailWindowController::chooseIdentityFile()
{
    // A fixed title, not translated.
    auto *dialog = new QFileDialog(this, QStringLiteral("Identity File auswählen"), identityFileFolder());
    // The dialog deletes itself when closed, since open() returns at once and nothing here waits
    // for it. Cancelling emits no fileSelected, so the path stays as it was.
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
    // Shown with show() and not open(), which would make it window-modal again.
    dialog->setWindowModality(Qt::NonModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        // Queued with this as context: dropped if the editor is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                // setText() does not emit textEdited, so the choice is recorded by hand; otherwise
                // the next letter typed in the name would overwrite it.
                m_mountPointSet = true;
                m_ui->localPathField->setText(path);
            },
            Qt::QueuedConnection);
    });
    dialog->show();
}

// Starts from the stored share, so members without a control keep their values, and lays the
// form's contents over it. The stored share itself is not changed.
SSHFSShare ShareDetailWindowController::editedShare() const
{
    // Without a share, the form is still checked as it stands.
    SSHFSShare share = m_share.value_or(SSHFSShare{});
    for (const auto &field : m_textFields)
        share.*field.member = field.control->text();
    // An empty field means none.
    for (const auto &field : m_optionalTextFields) {
        const QString text = field.control->text();
        share.*field.member = text.isEmpty() ? std::nullopt : std::optional(text);
    }
    // Text that is not a usable number leaves the stored value: with 22 stored, an emptied field
    // still gives 22 here, and fieldChecks() judges the text itself.
    for (const auto &field : m_numberFields)
        share.*field.member =
            ShareFieldRules::digitsValue(field.control->text()).value_or(share.*field.member);
    // The mixed state counts as off.
    for (const auto &checkBox : m_checkBoxes)
        share.*checkBox.member = checkBox.control->checkState() == Qt::Checked;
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
        // Typed anew: a password the server refused may go out again.
        if (m_ui->passwordField->isModified())
            RefusedPassword::forget(account);
    } catch (const KeychainError &error) {
        logLine(LogCategory::ui(), QStringLiteral("Keychain error: ") + error.description());
    }
}

void ShareDetailWindowController::save()
{
    // Tested again here, so the rules hold however save() was reached and a second check cannot
    // start beside a pending one.
    if (!m_share || m_checking || !isFormValid())
        return;
    const SSHFSShare share = editedShare();
    if (!m_saveCheck) {
        finishSave(share);
        return;
    }
    // Save stays disabled until the check has answered.
    m_checking = true;
    // Run for its last step, which disables Save now that m_checking is set.
    checkFields();
    // The answer may come after the dialog is gone, hence the guarded pointer. The share is
    // captured by value, so the one that was checked is the one saved, even if the user types on
    // meanwhile.
    m_saveCheck(share, [self = QPointer(this), share](bool proceed) {
        if (!self)
            return;
        // Cleared before checkFields() runs, which would otherwise leave Save disabled. After a
        // refusal the dialog stays open with the user's input.
        self->m_checking = false;
        self->checkFields();
        if (proceed)
            self->finishSave(share);
    });
}

void ShareDetailWindowController::finishSave(const SSHFSShare &share)
{
    // Nothing of a managed share is stored in the user's list.
    if (share.isManaged() || !m_onSave || m_onSave(share))
        savePassword(share.keychainAccount());
    accept();
}

void ShareDetailWindowController::cancel()
{
    // Neither m_onSave nor the keychain is called on this path.
    reject();
}
