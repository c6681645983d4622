/*
 * Shows the share list and the general settings, and turns buttons, keys and menu entries into
 * changes of the list, mounts and unmounts. Changes of the list come back through
 * ShareList::changed to reloadTable(), which refills the table, restores the selection and passes
 * the stored share to an open editor; mount states come back through MountState::changed to the
 * buttons. Dialogs, mounts and unmounts answer later, so the steps after them sit in callbacks,
 * and those given to the controller check a QPointer first. One status line serves all of this,
 * and m_statusShare remembers which share it speaks of. Settings are stored as soon as their
 * control changes.
 */
#include "PreferencesViewController.h"

#include "ShareTableModel.h"
#include "SshHostsDialog.h"
#include "model/ExportedShares.h"
#include "model/NewShareDefaults.h"
#include "model/ShareFields.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/keeper/ShareRefresh.h"
#include "mount/runs/ClosedMountPoint.h"
#include "platform/ActivationPolicy.h"
#include "platform/FolderOpener.h"
#include "platform/Log.h"
#include "platform/LoginItems.h"
#include "platform/Setting.h"
#include "ui/UnopenedFolder.h"
#include "ui_PreferencesViewController.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Nine digits, so that every interval fits the stepper.
constexpr int maximumInterval = 999'999'999;

// Qt has no medium date style. The locale's long date without the weekday and with abbreviated
// month names comes closest to it ("Jan 5, 2024" in American English, "5. Jan. 2024" in German).
QString mediumDateShortTime(const QDateTime &dateTime, const QLocale &locale)
{
    // The weekday goes with the commas and spaces after it, or before it where it comes last:
    // "dddd, MMMM d, yyyy" leaves "MMMM d, yyyy", and "d MMMM yyyy, dddd" leaves "d MMMM yyyy".
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*|[,\\s]*dddd"));
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    // Both calls change dateFormat in place: "MMMM d, yyyy" ends as "MMM d, yyyy".
    dateFormat.remove(weekday).replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return locale.toString(dateTime, dateFormat.trimmed() + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

} // namespace

// The mount state is observed, not owned, so it must outlive this widget.
PreferencesViewController::PreferencesViewController(SSHFSController &controller, const MountState &state,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PreferencesViewController>())
    , m_controller(controller)
    , m_state(state)
    , m_list(ShareList::shared())
    , m_model(new ShareTableModel(state, controller.profile().dialect, this))
    , m_contextMenu(new QMenu(this))
    , m_launcherPath(LoginItems::defaultLauncherPath())
{
    // The controls exist only from here on, and viewDidLoad() uses them throughout.
    m_ui->setupUi(this);
    viewDidLoad();
}

// Defined here, where the generated Ui class is complete: the unique_ptr could not delete it from
// a place that only knows its forward declaration.
PreferencesViewController::~PreferencesViewController() = default;

// Refers to the model's own list, whose content changes with the next reloadTable(); copy it to
// keep a state.
const QList<SSHFSShare> &PreferencesViewController::shares() const
{
    return m_model->shares();
}

void PreferencesViewController::viewDidLoad()
{
    setUpTable();
    connectListActions();
    setUpGeneralSettings();
    // Where the package manager updates the program, no check of ours ever runs.
    m_ui->generalLayout->setRowVisible(m_ui->lastUpdateCheck, m_controller.profile().checksForUpdates);
    updateLastUpdateCheckField();
    showVersion();
}

// Fills the table and connects what keeps it current. The order matters: the view has no selection
// model until setModel(), and both the selection signal and selectedShare() need one.
void PreferencesViewController::setUpTable()
{
    showShares();
    m_ui->tableView->setModel(m_model);
    m_ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The end of a long mount point tells it from its neighbours; the tooltip has all of it.
    m_ui->tableView->setTextElideMode(Qt::ElideMiddle);
    // Room for two lines at all times, so a status coming or going never moves the controls.
    m_ui->statusHintLabel->setFixedHeight(m_ui->statusHintLabel->fontMetrics().lineSpacing() * 2);
    // Return, Enter and Delete are caught in eventFilter() before the table handles them.
    m_ui->tableView->installEventFilter(this);
    // Belongs to the selection model that setModel() made. Another setModel() on the view would
    // bring a new one, and this connection would have to be made again.
    connect(m_ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreferencesViewController::tableViewSelectionDidChange);
    connect(m_ui->tableView, &QTableView::doubleClicked, this,
            &PreferencesViewController::tableViewDoubleClicked);
    // Sent only while the table's context menu policy is Qt::CustomContextMenu.
    connect(m_ui->tableView, &QWidget::customContextMenuRequested, this,
            &PreferencesViewController::showContextMenu);
    // The menu shares its actions with the widget, so disabling refreshAction in
    // updateShareButtons() also greys it out in the menu.
    m_contextMenu->addActions({m_ui->editEntryAction, m_ui->deleteEntryAction, m_ui->refreshAction});
    connect(&m_list, &ShareList::changed, this, &PreferencesViewController::reloadTable);
    connect(&m_state, &MountState::changed, this, &PreferencesViewController::updateShareButtons);
    connect(&m_state, &MountState::changed, this, [this](const QUuid &id) {
        // What was said of the folder of a mount holds no longer once it is unmounted.
        if (m_statusIsFolder && id == m_statusShare &&
            m_state.connection(id) != MountState::Connection::connected)
            showStatus(QString(), {});
    });
    // No signal has come yet, so the buttons are set once by hand to match the first selection.
    updateShareButtons();
}

// Ties each control of the list to its method. An action's shortcut works only once the action
// belongs to a widget, which is why two of them are added to this one as well.
void PreferencesViewController::connectListActions()
{
    connect(m_ui->addButton, &QPushButton::clicked, this, &PreferencesViewController::addShare);
    connect(m_ui->addFromSshConfigButton, &QPushButton::clicked, this,
            &PreferencesViewController::addFromSshConfig);
    connect(m_ui->minusButton, &QPushButton::clicked, this, &PreferencesViewController::deleteShare);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &PreferencesViewController::exportShares);
    connect(m_ui->importButton, &QPushButton::clicked, this, &PreferencesViewController::importShares);
    connect(m_ui->editButton, &QPushButton::clicked, this, &PreferencesViewController::editSelectedShare);
    connect(m_ui->mountButton, &QPushButton::clicked, this, &PreferencesViewController::toggleMount);
    connect(m_ui->openFolderButton, &QPushButton::clicked, this, &PreferencesViewController::openFolder);
    // F5, as elsewhere, and in the list's context menu.
    addAction(m_ui->refreshAction);
    connect(m_ui->refreshAction, &QAction::triggered, this, &PreferencesViewController::refreshSelected);
    connect(m_ui->unmountAllButton, &QPushButton::clicked, this, &PreferencesViewController::unmountAll);
    connect(m_ui->editEntryAction, &QAction::triggered, this, &PreferencesViewController::editEntry);
    connect(m_ui->deleteEntryAction, &QAction::triggered, this, &PreferencesViewController::deleteEntry);
    addAction(m_ui->saveShareAction);
    connect(m_ui->saveShareAction, &QAction::triggered, this, &PreferencesViewController::saveShare);
}

// Fills the controls from the stored settings and then connects them. With the order turned round,
// filling a control would already write to its setting, in the rounded or clamped form the control
// shows.
void PreferencesViewController::setUpGeneralSettings()
{
    const qint64 interval = Settings::connectionInterval.value().toLongLong();
    // The empty text matches too. The field therefore reports the end of editing even when it was
    // emptied, and intervalFieldChanged() can read that as 0.
    m_ui->intervalTextField->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), m_ui->intervalTextField));
    // setText() clears the field's modified flag, so this filling is not taken for typing.
    m_ui->intervalTextField->setText(QString::number(interval));
    // Clamped while still a 64-bit number: a stored 5000000000 would not fit an int and gives
    // 999999999, and a negative one gives 0.
    m_ui->intervalStepper->setValue(int(std::clamp<qint64>(interval, 0, maximumInterval)));
    showIntervalOff(interval);
    connect(m_ui->intervalStepper, &QSpinBox::valueChanged, this,
            &PreferencesViewController::stepperValueChanged);
    connect(m_ui->intervalTextField, &QLineEdit::editingFinished, this,
            &PreferencesViewController::intervalFieldChanged);

    // Bound first, so the setting is stored before the Dock action reads it.
    bindCheckBox(m_ui->hideDockCheckbox, Settings::hideDockIcon);
    bindCheckBox(m_ui->unmountOnQuitCheckbox, Settings::unmountOnQuit);
    bindCheckBox(m_ui->openAfterMountCheckbox, Settings::openFolderAfterMount);
    bindCheckBox(m_ui->unmountBeforeSleepCheckbox, Settings::unmountBeforeSleep);
    bindCheckBox(m_ui->reconnectCheckbox, Settings::reconnectAutomatically);
    connect(m_ui->hideDockCheckbox, &QCheckBox::toggled, this,
            &PreferencesViewController::dockCheckboxToggled);
    // Only hidden where there is no Dock; the setting stays bound and keeps its value.
    m_ui->hideDockCheckbox->setVisible(ActivationPolicy::platformHasDock());

    // Stored in KiB, shown in MiB.
    m_ui->readAheadSpinBox->setValue(int(Settings::readAheadKiB.value().toLongLong() / 1024));
    // The division above drops the remainder: 1536 KiB gives 1 MiB. The stored 1536 stays until
    // the user changes the box, since the box was filled before this connection.
    connect(m_ui->readAheadSpinBox, &QSpinBox::valueChanged, this,
            [](int mib) { Settings::readAheadKiB.setValue(qint64(mib) * 1024); });
    // Kept in seconds; a time of a few seconds put there by hand shows as its first minute.
    const qint64 keptSeconds = Settings::keepConnectionsOpen.value().toLongLong();
    // Rounded up to whole minutes: 0 s stays 0, 5 s gives 64 / 60 = 1, 60 s gives 119 / 60 = 1 and
    // 61 s gives 120 / 60 = 2. Rounding down would show 5 s as 0.
    m_ui->keepConnectionsSpinBox->setValue(
        int(std::clamp<qint64>((keptSeconds + 59) / 60, 0, m_ui->keepConnectionsSpinBox->maximum())));
    // Writes whole minutes back, 2 as 120 s. A stored 61 s, shown as 2, stays 61 until the box is
    // changed.
    connect(m_ui->keepConnectionsSpinBox, &QSpinBox::valueChanged, this,
            [](int minutes) { Settings::keepConnectionsOpen.setValue(qint64(minutes) * 60); });

    // Shows what was last set; the login items themselves are not asked.
    m_ui->loginCheckbox->setChecked(Settings::loginItemEnabled.value().toBool());
    // Connected after the box is filled: otherwise opening the preferences would already set the
    // login item.
    connect(m_ui->loginCheckbox, &QCheckBox::toggled, this,
            &PreferencesViewController::loginItemCheckboxToggled);
}

// Runs at each showing, not just the first. A selection that is still there is kept, and an empty
// list leaves nothing selected.
void PreferencesViewController::showEvent(QShowEvent *event)
{
    // The mount states shown are as fresh as the last scan; the tray may not be scanning.
    m_controller.refreshRunningProcesses();
    // So that Mount acts at once.
    if (!selectedShare() && m_model->rowCount() > 0)
        m_ui->tableView->selectRow(0);
    QWidget::showEvent(event);
}

// True means the key ends here and the table never sees it; false lets the table handle it as
// usual.
bool PreferencesViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ui->tableView || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    // Return is the key of the main block, Enter the one of the number pad.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a selection the key does nothing, since editSelectedShare() would answer with an
        // alert.
        if (selectedShare())
            editSelectedShare();
        return true;
    case Qt::Key_Delete:
        // Needs no check here: deleteShare() returns by itself when nothing is selected.
        deleteShare();
        return true;
    default:
        // Arrow keys, paging and the search by typing stay with the table.
        return false;
    }
}

void PreferencesViewController::loginItemCheckboxToggled()
{
    setLaunchAtLogin(m_ui->loginCheckbox->checkState() == Qt::Checked);
}

// Sets the login item first and stores the setting by how that went, so the setting follows what
// was achieved and not what was asked.
void PreferencesViewController::setLaunchAtLogin(bool enabled)
{
    const bool done = LoginItems::setEnabled(enabled, m_launcherPath);
    // A failure stores the opposite of the wish: when enabling fails, false is stored.
    Settings::loginItemEnabled.setValue(done ? enabled : !enabled);
    if (done)
        logLine(LogCategory::ui(),
                QStringLiteral("Login-Helper wurde erfolgreich ") +
                    (enabled ? QStringLiteral("aktiviert") : QStringLiteral("deaktiviert")) +
                    QStringLiteral("."));
    else
        logLine(LogCategory::ui(),
                QStringLiteral("Fehler beim ") +
                    (enabled ? QStringLiteral("Aktivieren") : QStringLiteral("Deaktivieren")) +
                    QStringLiteral(" des Login-Helpers!"));
}

// Shows the stored value, then stores each toggle. The box is set before the connection, so
// showing the value writes nothing, and the lambda holds its own copy of the setting.
void PreferencesViewController::bindCheckBox(QCheckBox *checkBox, const Setting &setting)
{
    checkBox->setChecked(setting.value().toBool());
    connect(checkBox, &QCheckBox::toggled, this, [setting](bool checked) { setting.setValue(checked); });
}

// Runs when the list changes, and directly after shares were added here, where the new row is
// needed at once.
void PreferencesViewController::reloadTable()
{
    // Taken as a share, not as a row number: after the refill the same row may hold another share.
    const std::optional<SSHFSShare> selected = selectedShare();
    showShares();
    // A share that was removed has no row any more, and selectShare() then does nothing.
    if (selected)
        selectShare(selected->id);
    updateShareButtons();
    followInEditor();
}

// Reads the list afresh into the table and shows what could not be read. No value means the list
// as a whole is unreadable; with a value, unreadable may still hold messages, and the shares that
// were read are shown beside them.
void PreferencesViewController::showShares()
{
    QString error;
    QStringList unreadable;
    const std::optional<QList<SSHFSShare>> shares = m_list.read(&error, &unreadable);
    // An unreadable list shows as an empty table, with the reason in the label below.
    m_model->setShares(shares.value_or(QList<SSHFSShare>()));
    // The store never writes over a list it cannot read: the file stays as it is for the user.
    if (!shares)
        unreadable.prepend(
            tr("Shares cannot be shown: %1.\n\nThe file is kept as it is, and nothing is written "
               "over it until it can be read again.")
                .arg(error));
    m_ui->listProblemLabel->setText(unreadable.join(u'\n'));
    m_ui->listProblemLabel->setVisible(!unreadable.isEmpty());
    // Asks whether the list could be read, not whether it has shares: an empty list leaves all
    // three buttons enabled.
    m_ui->addButton->setEnabled(bool(shares));
    m_ui->importButton->setEnabled(bool(shares));
    m_ui->exportButton->setEnabled(bool(shares));
}

// Hands the open editor its share as stored now, so that a later save does not put back values
// changed elsewhere.
void PreferencesViewController::followInEditor()
{
    if (!m_detailWindowController || !m_detailWindowController->share())
        return;
    // A new share still being edited is in no row either, so its editor is left alone.
    const int row = m_model->rowOf(m_detailWindowController->share()->id);
    // A share removed meanwhile is reported when the editor saves.
    if (row >= 0)
        m_detailWindowController->followStoredShare(m_model->shares().at(row));
}

// Leaves the selection as it is when the id has no row.
void PreferencesViewController::selectShare(const QUuid &id)
{
    const int row = m_model->rowOf(id);
    if (row < 0)
        return;
    m_ui->tableView->selectRow(row);
    m_ui->tableView->scrollTo(m_model->index(row, 0));
}

// Gives a copy, which stays valid while the table is refilled. Must not be called before
// setUpTable() has set the model, as the view has no selection model until then.
std::optional<SSHFSShare> PreferencesViewController::selectedShare() const
{
    const QModelIndexList rows = m_ui->tableView->selectionModel()->selectedRows();
    // The bound keeps a selection that is older than the model's present rows from reading past
    // the end of the list.
    if (rows.isEmpty() || rows.first().row() >= m_model->shares().size())
        return std::nullopt;
    return m_model->shares().at(rows.first().row());
}

// Derives every button from the selection and the mount states together, so it has to run after a
// change of either.
void PreferencesViewController::updateShareButtons()
{
    const std::optional<SSHFSShare> share = selectedShare();
    // No selection counts as disconnected: the button then reads Mount and is disabled.
    const MountState::Connection connection =
        share ? m_state.connection(share->id) : MountState::Connection::disconnected;
    const bool mounted = connection == MountState::Connection::connected;
    m_ui->editButton->setEnabled(bool(share));
    // The system's shares are shown in the editor, read-only, but never removed.
    m_ui->minusButton->setEnabled(share && !share->isManaged());
    m_ui->refreshAction->setEnabled(mounted);
    const QList<SSHFSShare> &shares = m_model->shares();
    // Looks at all shares in the table, whichever is selected.
    m_ui->unmountAllButton->setEnabled(
        std::any_of(shares.cbegin(), shares.cend(), [this](const SSHFSShare &each) {
            return m_state.connection(each.id) == MountState::Connection::connected;
        }));
    m_ui->mountButton->setText(mounted ? tr("&Unmount") : tr("&Mount"));
    m_ui->mountButton->setAccessibleName(mounted ? tr("Unmount Share") : tr("Mount Share"));
    // Disabled while connecting, so that a second click cannot start another mount of the same
    // share.
    m_ui->mountButton->setEnabled(share && connection != MountState::Connection::connecting);
    m_ui->openFolderButton->setEnabled(mounted);
}

// Sets the line and the share it is about; a null id stands for a message about no single share,
// such as the result of an export.
void PreferencesViewController::showStatus(const QString &text, const QUuid &shareId)
{
    m_statusShare = shareId;
    // Cleared by each new message. A caller whose message is about a folder sets the flag after
    // this call, as openFolderOf() does.
    m_statusIsFolder = false;
    m_ui->statusHintLabel->setText(text);
    // The label has room for two lines; the tooltip shows longer messages whole.
    m_ui->statusHintLabel->setToolTip(text);
}

// Expects a text with %1 for the share's name and %2 for the reason.
void PreferencesViewController::showOutcome(const QString &text, const SSHFSShare &share,
                                            const MountOutcome &outcome)
{
    // Success empties the line, which also takes away the "Mounting" or "Unmounting" put there at
    // the start. Name and reason go into one arg() call, so a %2 in a share's name stays as it is.
    showStatus(outcome.succeeded() ? QString() : text.arg(share.name, outcome.description()), share.id);
}

void PreferencesViewController::showListFailure(const QString &message, const QString &error)
{
    QMessageBox *alert = newAlert(QMessageBox::Warning, message, error, Qt::WindowModal);
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    // Returns at once; the caller goes on while the alert is still open.
    alert->show();
}

// Builds an alert without showing it: the caller adds its buttons and calls show(). Without a
// parent it belongs to the window of this widget.
QMessageBox *PreferencesViewController::newAlert(QMessageBox::Icon icon, const QString &message,
                                                 const QString &information, Qt::WindowModality modality,
                                                 QWidget *parent)
{
    auto *alert =
        new QMessageBox(icon, QString(), message, QMessageBox::NoButton, parent ? parent : window());
    alert->setInformativeText(information);
    // Shown with show(), not open(): open() would make every alert a sheet of the window.
    alert->setWindowModality(modality);
    // The alert deletes itself when closed, so no caller may keep the pointer beyond that.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    return alert;
}

// Asks and returns at once; the answer arrives through one of the two functions. confirmed must be
// callable, while cancelled may be left empty.
void PreferencesViewController::ask(QWidget *parent, const QString &message, const QString &information,
                                    const QString &action, std::function<void()> confirmed,
                                    std::function<void()> cancelled)
{
    QMessageBox *alert = newAlert(QMessageBox::Warning, message, information, Qt::WindowModal, parent);
    QPushButton *actionButton = alert->addButton(action, QMessageBox::AcceptRole);
    // Nothing is lost by a hasty Return.
    QPushButton *cancelButton = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(cancelButton);
    alert->setEscapeButton(cancelButton);
    // Compares the button because the result code of a box with buttons of its own is not a
    // standard one. Closing the alert with Escape counts as Cancel.
    connect(alert, &QMessageBox::finished, this, [alert, actionButton, confirmed, cancelled] {
        if (alert->clickedButton() == actionButton)
            confirmed();
        else if (cancelled)
            cancelled();
    });
    alert->show();
}

void PreferencesViewController::tableViewSelectionDidChange()
{
    // What the line says is about one share: it goes when another is selected.
    const std::optional<SSHFSShare> share = selectedShare();
    // A message with a null id fits no share, so the next selection clears it as well.
    if (!share || share->id != m_statusShare)
        showStatus(QString(), {});
    updateShareButtons();
}

// The mount points a new share has to keep clear of. except leaves out the share being edited,
// whose own mount point would otherwise count as taken.
QStringList PreferencesViewController::takenMountPoints(const QUuid &except) const
{
    QStringList taken;
    for (const SSHFSShare &share : m_list.shares()) {
        if (share.id != except)
            taken << share.localMountPoint;
    }
    return taken;
}

// Opens the editor on a share with proposed values that avoid the mount points in use.
void PreferencesViewController::addShare()
{
    // Stored only when the editor saves it.
    const SSHFSShare share = NewShareDefaults::current().makeShareToEdit(takenMountPoints());
    openEditor(share, Edit::newShare);
}

void PreferencesViewController::addFromSshConfig()
{
    auto *dialog = new SshHostsDialog(SshConfigShares::hosts(m_list.shares()), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The chosen hosts are read while the dialog still exists: WA_DeleteOnClose deletes it later,
    // from the event loop.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { addHosts(dialog->chosen()); });
    dialog->show();
}

// Adds the hosts one by one and selects the last one added. Of a, b and c with a already listed, b
// and c are added, c is selected and the alert names a.
void PreferencesViewController::addHosts(const QList<SshConfigShares::Host> &hosts)
{
    QStringList listed;
    std::optional<QUuid> last;
    for (const SshConfigShares::Host &host : hosts) {
        // Looked up afresh: the list may have changed while the dialog was open.
        if (SshConfigShares::shareOf(host.alias, m_list.shares())) {
            listed << host.alias;
            continue;
        }
        const SSHFSShare share = SshConfigShares::newShare(host);
        QString error;
        if (!m_list.add(share, &error)) {
            // The first failure ends the loop; hosts added before it stay in the list.
            showListFailure(tr("“%1” could not be added.").arg(host.alias), error);
            break;
        }
        last = share.id;
    }
    // Comes before selectShare(), which finds a new share only once the table has its row.
    reloadTable();
    if (last)
        selectShare(*last);
    if (!listed.isEmpty())
        showListFailure(tr("Already in the list: %1").arg(listed.join(QLatin1String(", "))),
                        tr("A share of these hosts exists; edit it, or add another by hand."));
}

void PreferencesViewController::deleteShare()
{
    const std::optional<SSHFSShare> share = selectedShare();
    if (!share)
        return;
    // The Delete key and the context menu come here as well, and neither is stopped by the
    // disabled minus button.
    if (share->isManaged()) {
        showListFailure(tr("“%1” cannot be deleted.").arg(share->name), ShareList::managedReason(*share));
        return;
    }
    const bool mounted = m_state.connection(share->id) == MountState::Connection::connected;
    const QString information =
        mounted ? tr("“%1” is mounted at %2 and is unmounted first. This action cannot be undone.")
                      .arg(share->name, share->localMountPoint)
                : tr("Do you really want to delete the selected share? This action cannot be undone.");
    // The share is copied into the answer, so what is deleted is the one named in the question
    // even if the selection moves meanwhile.
    ask(window(), tr("Delete the share “%1”?").arg(share->name), information,
        mounted ? tr("Unmount and Delete") : tr("Delete"),
        [this, share = *share, mounted] { removeShare(share, mounted); });
}

QFileDialog *PreferencesViewController::newFileDialog(const QString &title, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(window(), title, QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Saving may name a file that does not exist yet; opening may not.
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({tr("Share lists (*.json)"), tr("All files (*)")});
    // A name typed without an ending gets this one: "shares" becomes "shares.json".
    dialog->setDefaultSuffix(QStringLiteral("json"));
    dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

void PreferencesViewController::exportShares()
{
    QFileDialog *dialog = newFileDialog(tr("Export Shares"), QFileDialog::AcceptSave);
    dialog->selectFile(QStringLiteral("hollowmere-shares.json"));
    // Sent only when a file was chosen; a cancelled dialog leaves everything as it was.
    connect(dialog, &QFileDialog::fileSelected, this, &PreferencesViewController::exportTo);
    dialog->open();
}

void PreferencesViewController::exportTo(const QString &path)
{
    QString error;
    const std::optional<QList<SSHFSShare>> shares = m_list.readOwn(&error);
    // Nothing is written unless the list could be read, and error then tells of whichever step
    // failed.
    if (shares && ExportedShares::write(path, *shares, &error))
        showStatus(tr("Your shares were exported to %1, without passwords.").arg(path), {});
    else
        showListFailure(tr("The shares could not be exported."), error);
}

void PreferencesViewController::importShares()
{
    QFileDialog *dialog = newFileDialog(tr("Import Shares"), QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, &PreferencesViewController::importFrom);
    dialog->open();
}

void PreferencesViewController::importFrom(const QString &path)
{
    QString error;
    const std::optional<QList<SSHFSShare>> shares = ExportedShares::read(path, &error);
    ShareImport::Counts counts;
    // The list is touched only after the whole file was read. reloadTable() is not called here; it
    // runs on ShareList::changed.
    if (shares && m_list.import(*shares, &counts, &error))
        showStatus(tr("Imported from %1: %2 added, %3 skipped as already there.")
                       .arg(path)
                       .arg(counts.added)
                       .arg(counts.skipped),
                   {});
    else
        showListFailure(tr("No shares were imported."), error);
}

// When the unmount fails, the share stays in the list and the status line gives the reason.
void PreferencesViewController::removeShare(const SSHFSShare &share, bool mounted)
{
    if (!mounted) {
        removeStored(share);
        return;
    }
    // Removed only once unmounted: a mount whose share is gone could never be unmounted here.
    unmountThen(share, [this, share] { removeStored(share); });
}

void PreferencesViewController::removeStored(const SSHFSShare &share)
{
    QString error;
    // Comes after the removal, so that the list passed along no longer holds this share.
    if (m_list.remove(share.id, &error))
        ClosedMountPoint::release(share.localMountPoint, m_list.shares());
    else
        showListFailure(tr("“%1” could not be deleted.").arg(share.name), error);
}

// Unmounts and then runs next on success or failed on failure. next must be callable; failed may
// be empty.
void PreferencesViewController::unmountThen(const SSHFSShare &share, std::function<void()> next,
                                            std::function<void()> failed)
{
    showStatus(tr("Unmounting “%1”…").arg(share.name), share.id);
    // If this widget is gone when the answer comes, neither function runs. That is why callers may
    // capture this in them.
    m_controller.unmount(share, [self = QPointer(this), share, next, failed](const MountOutcome &outcome) {
        if (!self)
            return;
        // Shown before next runs, so that a message set by next is not overwritten.
        self->showOutcome(tr("“%1” could not be unmounted: %2"), share, outcome);
        if (outcome.succeeded())
            next();
        else if (failed)
            failed();
    });
}

void PreferencesViewController::editSelectedShare()
{
    const std::optional<SSHFSShare> share = selectedShare();
    if (!share) {
        QMessageBox *alert = newAlert(QMessageBox::Warning, tr("No selection"),
                                      tr("Please add or select a share"), Qt::WindowModal);
        alert->addButton(tr("OK"), QMessageBox::AcceptRole);
        alert->show();
        return;
    }
    openEditor(*share, Edit::storedShare);
}

void PreferencesViewController::editShare(const QUuid &id, const QString &field)
{
    // Taken from the list, not from the table, so the editor starts with what is stored now.
    const std::optional<SSHFSShare> share = m_list.share(id);
    // One editor at a time; the one open already stays.
    if (!share || m_detailWindowController)
        return;
    selectShare(id);
    // Sets m_detailWindowController, which the connection below needs.
    openEditor(*share, Edit::storedShare, field);
    // Accepted once the share and its password are stored: the mount reads both as they are now.
    connect(m_detailWindowController.data(), &QDialog::accepted, this, [this, id] {
        // Looked up again after the edit; a share no longer in the list is not mounted.
        if (const std::optional<SSHFSShare> mended = m_list.share(id))
            mountShare(*mended);
    });
}

// Sets the editor up completely before open(): it fills its form and places the focus once, when
// first shown. The editor stores nothing in the list itself, but asks checkRemount() and then
// calls storeEdited().
void PreferencesViewController::openEditor(const SSHFSShare &share, Edit edit, const QString &focusField)
{
    auto *editor = new ShareDetailWindowController(m_controller.profile().dialect, window());
    editor->setShare(share);
    editor->setFocusField(focusField);
    // The mount point follows the name as it is typed, and the share's own id is left out of the
    // ones taken.
    if (edit == Edit::newShare)
        editor->setNewShare([self = QPointer(this), id = share.id](const QString &name) {
            return NewShareDefaults::current().mountPointFor(name, self ? self->takenMountPoints(id)
                                                                        : QStringList());
        });
    // The answer may come after a question and an unmount; the editor keeps Save disabled until
    // proceed is called.
    editor->setSaveCheck(
        [self = QPointer(this)](const SSHFSShare &edited, std::function<void(bool)> proceed) {
            if (self)
                self->checkRemount(edited, proceed);
        });
    // False also when this widget is gone: the editor then knows the share was not stored and
    // leaves the password alone.
    editor->setOnSave([self = QPointer(this), edit](const SSHFSShare &edited) {
        return self && self->storeEdited(edited, edit);
    });
    m_detailWindowController = editor;
    // Finished comes after saving as well as after cancelling. The editor is still sending the
    // signal, hence deleteLater(); the pointer is cleared at once, so that editShare() can open
    // the next one.
    connect(editor, &QDialog::finished, this, [this, editor] {
        editor->deleteLater();
        m_detailWindowController = nullptr;
    });
    editor->open();
}

// Decides whether an edited share can be stored right away or has to be unmounted first. The
// comparison is with the share as stored now, not as it was when the editor opened.
void PreferencesViewController::checkRemount(const SSHFSShare &edited,
                                             const std::function<void(bool)> &proceed)
{
    const std::optional<SSHFSShare> stored = m_list.share(edited.id);
    // A new share is not in the list yet and so goes straight through, as does one that is not
    // mounted or whose changes need no new mount.
    if (!stored || !ShareFields::needRemount(*stored, edited) ||
        m_state.connection(stored->id) != MountState::Connection::connected) {
        proceed(true);
        return;
    }
    // A changed mount point is named first, even if the connection changed as well.
    const QString change =
        stored->localMountPoint != edited.localMountPoint
            ? tr("“%1” is mounted at %2. It is unmounted before its mount point becomes %3.")
                  .arg(stored->name, stored->localMountPoint, edited.localMountPoint)
            : tr("“%1” is mounted at %2. It is unmounted before the changed connection is saved.")
                  .arg(stored->name, stored->localMountPoint);
    // Asked over the editor, which stays open when the answer is no.
    ask(
        m_detailWindowController, tr("Unmount “%1”?").arg(stored->name), change, tr("Unmount and Save"),
        [this, stored = *stored, proceed] {
            // Unmounts the stored share, not the edited one: with a mount point changed from
            // /mnt/a to /mnt/b, the mount is still at /mnt/a. If that fails, the editor stays open
            // with its changes.
            unmountThen(
                stored, [proceed] { proceed(true); }, [proceed] { proceed(false); });
        },
        [proceed] { proceed(false); });
}

// Stores what the editor hands over. The result decides about the password, which the editor
// stores only after true.
bool PreferencesViewController::storeEdited(const SSHFSShare &edited, Edit edit)
{
    QString error;
    if (edit == Edit::newShare) {
        if (!m_list.add(edited, &error)) {
            showListFailure(tr("The new share could not be added."), error);
            return false;
        }
        // At once, even if the list announces its change later.
        reloadTable();
        // Works only after the reload, since the new share has no row before it.
        selectShare(edited.id);
        return true;
    }
    // Read before update() replaces it, as the old mount point is needed afterwards.
    const std::optional<SSHFSShare> stored = m_list.share(edited.id);
    if (m_list.update(edited, &error)) {
        // For a move from /mnt/a to /mnt/b this passes /mnt/a, together with the list that already
        // holds /mnt/b.
        if (stored && stored->localMountPoint != edited.localMountPoint)
            ClosedMountPoint::release(stored->localMountPoint, m_list.shares());
        return true;
    }
    // An update that fails without an error text means that the share was removed while the editor
    // was open.
    showListFailure(tr("“%1” could not be saved.").arg(edited.name),
                    error.isEmpty() ? tr("It is no longer in the share list.") : error);
    return false;
}

void PreferencesViewController::tableViewDoubleClicked(const QModelIndex &index)
{
    // The click before the double click selected the row.
    if (index.isValid())
        editSelectedShare();
}

void PreferencesViewController::showContextMenu(const QPoint &position)
{
    // A right click acts on the row under the pointer, never on an earlier selection.
    const QModelIndex index = m_ui->tableView->indexAt(position);
    // Selecting comes before the menu opens, so that updateShareButtons() has already set Refresh
    // for this row.
    if (index.isValid())
        m_ui->tableView->selectRow(index.row());
    else
        m_ui->tableView->clearSelection();
    // The position counts from the table's viewport, below the header, and is converted from
    // there.
    m_contextMenu->popup(m_ui->tableView->viewport()->mapToGlobal(position));
}

void PreferencesViewController::editEntry()
{
    // The menu entry stays enabled on empty space; the check keeps it from raising the alert about
    // a missing selection.
    if (selectedShare())
        editSelectedShare();
}

void PreferencesViewController::deleteEntry()
{
    deleteShare();
}

// Does nothing without a selection, or when the selected share has left the list.
void PreferencesViewController::saveShare()
{
    const std::optional<SSHFSShare> shown = selectedShare();
    // Written back as stored now, never as shown: the list may have changed since.
    const std::optional<SSHFSShare> stored = shown ? m_list.share(shown->id) : std::nullopt;
    QString error;
    // A managed share has nothing of the user's to write back.
    if (stored && !stored->isManaged() && !m_list.update(*stored, &error))
        showListFailure(tr("“%1” could not be saved.").arg(stored->name), error);
}

void PreferencesViewController::toggleMount()
{
    const std::optional<SSHFSShare> shown = selectedShare();
    // The row only says which share is meant; its values come from the list as stored now.
    const std::optional<SSHFSShare> share = shown ? m_list.share(shown->id) : std::nullopt;
    if (!share)
        return;
    if (m_state.connection(share->id) == MountState::Connection::connected) {
        // Nothing follows a plain unmount, but unmountThen() needs a function it can call.
        unmountThen(*share, [] {});
        return;
    }
    mountShare(*share);
}

// Mounts without waiting. The share is copied into the callback, since the caller's may be gone
// when the answer comes.
void PreferencesViewController::mountShare(const SSHFSShare &share)
{
    showStatus(tr("Mounting “%1”…").arg(share.name), share.id);
    m_controller.mount(share, [self = QPointer(this), share](const MountOutcome &outcome) {
        if (!self)
            return;
        self->showOutcome(tr("“%1” could not be mounted: %2"), share, outcome);
        // Comes after showOutcome(), so that a message about the folder is not wiped by the
        // success of the mount.
        if (outcome.succeeded() && Settings::openFolderAfterMount.value().toBool())
            self->openFolderOf(share);
    });
}

void PreferencesViewController::refreshSelected()
{
    const std::optional<SSHFSShare> shown = selectedShare();
    const std::optional<SSHFSShare> share = shown ? m_list.share(shown->id) : std::nullopt;
    if (!share)
        return;
    showStatus(tr("Refreshing “%1”…").arg(share->name), share->id);
    // The outcome replaces the "Refreshing" message: empty on success, the reason otherwise.
    ShareRefresh::run(m_controller, *share,
                      [self = QPointer(this), share = *share](const MountOutcome &outcome) {
                          if (self)
                              self->showOutcome(tr("“%1” could not be refreshed: %2"), share, outcome);
                      });
}

void PreferencesViewController::openFolder()
{
    if (const std::optional<SSHFSShare> share = selectedShare())
        openFolderOf(*share);
}

void PreferencesViewController::openFolderOf(const SSHFSShare &share)
{
    // Folder and id are copied for the answer, which may outlast the share passed in.
    FolderOpener::open(
        share.localMountPoint, this,
        [this, folder = share.localMountPoint, id = share.id](const FolderOpener::Outcome &outcome) {
            showStatus(outcome.opened() ? QString() : UnopenedFolder::report(folder, outcome), id);
            // Must follow showStatus(), which clears the flag. While it is set, the message
            // disappears when this share is no longer connected.
            m_statusIsFolder = !outcome.opened();
        });
}

void PreferencesViewController::unmountAll()
{
    m_controller.unmountAllShares();
    // Blocks all windows of the program until closed, unlike the other alerts here, which block
    // just their own window.
    QMessageBox *alert = newAlert(QMessageBox::Warning, tr("Unmounting done"),
                                  tr("All shares should be unmounted now."), Qt::ApplicationModal);
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    alert->show();
}

void PreferencesViewController::stepperValueChanged(int value)
{
    // Writing the text clears the modified flag, so intervalFieldChanged() ignores the field when
    // it is left.
    m_ui->intervalTextField->setText(QString::number(value));
    storeInterval(value);
}

// Takes over a typed interval: "007" is read as 7, shown as 7 in field and stepper, and stored
// once.
void PreferencesViewController::intervalFieldChanged()
{
    // The field also reports leaving it after the stepper wrote into it: only typing counts.
    if (!m_ui->intervalTextField->isModified())
        return;
    // Digits only, at most nine of them; an emptied field means 0.
    const qint64 value = m_ui->intervalTextField->text().toLongLong();
    // Shown as read, so that field and stepper show the same number; this also ends the edit.
    m_ui->intervalTextField->setText(QString::number(value));
    {
        // Without this, the stepper would report the new value to stepperValueChanged(), which
        // would store it a second time. The block ends the silence right after setValue().
        const QSignalBlocker quiet(m_ui->intervalStepper);
        m_ui->intervalStepper->setValue(int(value));
    }
    storeInterval(value);
}

// Both ways of changing the interval end here, so the setting and the note about 0 stay in step.
void PreferencesViewController::storeInterval(qint64 seconds)
{
    Settings::connectionInterval.setValue(seconds);
    showIntervalOff(seconds);
}

void PreferencesViewController::showIntervalOff(qint64 seconds)
{
    // The tray checks nothing below one second.
    m_ui->intervalOffLabel->setVisible(seconds < 1);
}

void PreferencesViewController::dockCheckboxToggled()
{
    // Reads the setting, not the box: the binding made earlier has already stored the new value,
    // as Qt calls slots in the order they were connected.
    ActivationPolicy::apply(Settings::hideDockIcon.value().toBool());
    Q_EMIT activationPolicyChanged();
}

void PreferencesViewController::updateLastUpdateCheckField()
{
    const QVariant value = Settings::lastUpdateCheck.value();
    // The type is checked first because toDateTime() would also convert a text. A setting never
    // written fails here too and shows as "Never".
    const bool recorded = value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
    // Converted to local time, whatever time zone the stored value carries.
    m_ui->lastUpdateCheck->setText(recorded ? mediumDateShortTime(value.toDateTime().toLocalTime(), QLocale())
                                            : tr("Never"));
}

void PreferencesViewController::showVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    // Without a version the field keeps the text it has from the form, and nothing is logged.
    if (version.isEmpty())
        return;
    logLine(LogCategory::ui(), version);
    m_ui->versionTextField->setText(QStringLiteral("v ") + version);
}
