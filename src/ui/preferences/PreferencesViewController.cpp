#include "PreferencesViewController.h"

#include "ShareTableModel.h"
#include "model/NewShareDefaults.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ActivationPolicy.h"
#include "platform/Log.h"
#include "platform/LoginItems.h"
#include "platform/NotificationCenter.h"
#include "platform/UserSettings.h"
#include "ui_PreferencesViewController.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace {

const QString intervalKey = QStringLiteral("connectionInterval");
const QString hideDockIconKey = QStringLiteral("hideDockIcon");
const QString unmountOnQuitKey = QStringLiteral("UnmountOnQuit");
const QString loginItemKey = QStringLiteral("LoginItemEnabled");
// Written by the self-update facility; only read here.
const QString lastCheckTimeKey = QStringLiteral("SULastCheckTime");

void postSharesDidChange()
{
    NotificationCenter::defaultCenter().post(NotificationCenter::sshfsSharesDidChange);
}

// How a control reads its integer value: leading white space is skipped, then an optional sign
// and the leading digits are taken; text without them gives 0.
qint64 leadingInteger(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("\\A\\s*([+-]?[0-9]+)"));
    const QString digits = leading.match(text).captured(1);
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    if (ok)
        return value;
    // Out of range: saturate, as the C library's reading does.
    return digits.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Qt has no medium date style. The locale's long date without the weekday and with abbreviated
// month names comes closest to it ("Jan 5, 2024" in American English, "5. Jan. 2024" in German).
QString mediumDateShortTime(const QDateTime &dateTime, const QLocale &locale)
{
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*|[,\\s]*dddd"));
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    dateFormat.remove(weekday).replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return locale.toString(dateTime, dateFormat.trimmed() + u' ' + locale.timeFormat(QLocale::ShortFormat));
}

} // namespace

PreferencesViewController::PreferencesViewController(SSHFSController &controller, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PreferencesViewController>())
    , m_controller(controller)
    , m_store(ShareStore::shared())
    , m_model(new ShareTableModel(this))
    , m_contextMenu(new QMenu(this))
    , m_launcherPath(LoginItems::defaultLauncherPath())
{
    m_ui->setupUi(this);
    viewDidLoad();
}

PreferencesViewController::~PreferencesViewController() = default;

void PreferencesViewController::viewDidLoad()
{
    m_shares = m_store.loadShares();
    setUpTable();
    connectListActions();
    setUpGeneralSettings();
    updateLastUpdateCheckField();
    showVersion();
}

void PreferencesViewController::setUpTable()
{
    m_model->setShares(m_shares);
    m_ui->tableView->setModel(m_model);
    m_ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreferencesViewController::tableViewSelectionDidChange);
    connect(m_ui->tableView, &QTableView::doubleClicked, this,
            &PreferencesViewController::tableViewDoubleClicked);
    connect(m_ui->tableView, &QWidget::customContextMenuRequested, this,
            &PreferencesViewController::showContextMenu);
    m_contextMenu->addActions({m_ui->editEntryAction, m_ui->deleteEntryAction});
}

void PreferencesViewController::connectListActions()
{
    connect(m_ui->addButton, &QPushButton::clicked, this, &PreferencesViewController::addShare);
    connect(m_ui->minusButton, &QPushButton::clicked, this, &PreferencesViewController::deleteShare);
    connect(m_ui->editButton, &QPushButton::clicked, this, &PreferencesViewController::editSelectedShare);
    connect(m_ui->unmountAllButton, &QPushButton::clicked, this, &PreferencesViewController::unmountAll);
    connect(m_ui->editEntryAction, &QAction::triggered, this, &PreferencesViewController::editEntry);
    connect(m_ui->deleteEntryAction, &QAction::triggered, this, &PreferencesViewController::deleteEntry);
    addAction(m_ui->saveShareAction);
    connect(m_ui->saveShareAction, &QAction::triggered, this, &PreferencesViewController::saveShare);
}

void PreferencesViewController::setUpGeneralSettings()
{
    const qint64 interval = UserSettings::open()->value(intervalKey, 0).toLongLong();
    m_ui->intervalTextField->setText(QString::number(interval));
    m_ui->intervalStepper->setValue(clampedToInt(interval));
    connect(m_ui->intervalStepper, &QSpinBox::valueChanged, this,
            &PreferencesViewController::stepperValueChanged);
    connect(m_ui->intervalTextField, &QLineEdit::editingFinished, this,
            &PreferencesViewController::intervalFieldChanged);

    // Bound first, so the setting is stored before the Dock action reads it.
    bindCheckBox(m_ui->hideDockCheckbox, hideDockIconKey);
    bindCheckBox(m_ui->unmountOnQuitCheckbox, unmountOnQuitKey);
    connect(m_ui->hideDockCheckbox, &QCheckBox::toggled, this,
            &PreferencesViewController::dockCheckboxToggled);
    m_ui->hideDockCheckbox->setVisible(ActivationPolicy::platformHasDock());

    // Shows what was last set; the login items themselves are not asked.
    m_ui->loginCheckbox->setChecked(UserSettings::open()->value(loginItemKey, false).toBool());
    connect(m_ui->loginCheckbox, &QCheckBox::toggled, this,
            &PreferencesViewController::loginItemCheckboxToggled);
}

void PreferencesViewController::loginItemCheckboxToggled()
{
    setLaunchAtLogin(m_ui->loginCheckbox->checkState() == Qt::Checked);
}

void PreferencesViewController::setLaunchAtLogin(bool enabled)
{
    const bool done = LoginItems::setEnabled(enabled, m_launcherPath);
    UserSettings::open()->setValue(loginItemKey, done ? enabled : !enabled);
    if (done)
        logLine(QStringLiteral("Login-Helper wurde erfolgreich ") +
                (enabled ? QStringLiteral("aktiviert") : QStringLiteral("deaktiviert")) +
                QStringLiteral("."));
    else
        logLine(QStringLiteral("Fehler beim ") +
                (enabled ? QStringLiteral("Aktivieren") : QStringLiteral("Deaktivieren")) +
                QStringLiteral(" des Login-Helpers!"));
}

void PreferencesViewController::bindCheckBox(QCheckBox *checkBox, const QString &key)
{
    checkBox->setChecked(UserSettings::open()->value(key, false).toBool());
    connect(checkBox, &QCheckBox::toggled, this,
            [key](bool checked) { UserSettings::open()->setValue(key, checked); });
}

void PreferencesViewController::reloadTable()
{
    m_model->setShares(m_shares);
}

int PreferencesViewController::selectedRow() const
{
    const QModelIndexList rows = m_ui->tableView->selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= m_shares.size())
        return -1;
    return rows.first().row();
}

QMessageBox *PreferencesViewController::newAlert(QMessageBox::Icon icon, const QString &message,
                                                 const QString &information, Qt::WindowModality modality)
{
    auto *alert = new QMessageBox(icon, QString(), message, QMessageBox::NoButton, window());
    alert->setInformativeText(information);
    // Shown with show(), not open(): open() would make every alert a sheet of the window.
    alert->setWindowModality(modality);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    return alert;
}

void PreferencesViewController::tableViewSelectionDidChange()
{
    const int row = selectedRow();
    if (row < 0) {
        m_ui->statusHintLabel->hide();
        return;
    }
    showMountedHint(m_controller.isMounted(m_shares.at(row)));
}

void PreferencesViewController::showMountedHint(bool mounted)
{
    m_ui->statusHintLabel->setText(tr("Please unmount share first before editing."));
    m_ui->statusHintLabel->setVisible(mounted);
    m_ui->editButton->setEnabled(!mounted);
    m_ui->minusButton->setEnabled(!mounted);
}

void PreferencesViewController::addShare()
{
    m_shares.append(NewShareDefaults::current().makeShare());
    m_store.saveShares(m_shares);
    reloadTable();
    m_ui->tableView->selectRow(int(m_shares.size()) - 1);
    m_ui->tableView->scrollToBottom();
    postSharesDidChange();
}

void PreferencesViewController::deleteShare()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const SSHFSShare share = m_shares.at(row);
    QMessageBox *alert =
        newAlert(QMessageBox::Warning, tr("Delete share?"),
                 tr("Do you really want to delete the selected share? This action cannot be undone."),
                 Qt::WindowModal);
    QPushButton *deleteButton = alert->addButton(tr("Delete"), QMessageBox::AcceptRole);
    alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(deleteButton);
    connect(alert, &QMessageBox::finished, this, [this, alert, deleteButton, row, share] {
        if (alert->clickedButton() != deleteButton)
            return;
        m_shares.removeAt(row);
        m_store.deleteShare(share);
        reloadTable();
        postSharesDidChange();
    });
    alert->show();
}

void PreferencesViewController::editSelectedShare()
{
    const int row = selectedRow();
    if (row < 0) {
        QMessageBox *alert = newAlert(QMessageBox::Warning, tr("No selection"),
                                      tr("Please add or select a share"), Qt::WindowModal);
        alert->addButton(tr("OK"), QMessageBox::AcceptRole);
        alert->show();
        return;
    }
    auto *editor = new ShareDetailWindowController(window());
    editor->setShare(m_shares.at(row));
    editor->setOnSave([self = QPointer(this), row](const SSHFSShare &edited) {
        if (!self)
            return;
        self->m_shares[row] = edited;
        self->m_store.addOrUpdate(edited);
        self->reloadTable();
        postSharesDidChange();
    });
    m_detailWindowController = editor;
    connect(editor, &QDialog::finished, this, [this, editor] {
        editor->deleteLater();
        m_detailWindowController = nullptr;
    });
    editor->open();
}

void PreferencesViewController::tableViewDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= m_shares.size())
        return;
    const bool mounted = m_controller.isMounted(m_shares.at(index.row()));
    showMountedHint(mounted);
    if (!mounted) {
        editSelectedShare();
        return;
    }
    QMessageBox *alert =
        newAlert(QMessageBox::Information, tr("Share is mounted"),
                 tr("Please unmount this share before you can edit its settings."), Qt::ApplicationModal);
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    alert->show();
}

void PreferencesViewController::showContextMenu(const QPoint &position)
{
    // A right click acts on the row under the pointer, never on an earlier selection.
    const QModelIndex index = m_ui->tableView->indexAt(position);
    if (index.isValid())
        m_ui->tableView->selectRow(index.row());
    else
        m_ui->tableView->clearSelection();
    m_contextMenu->popup(m_ui->tableView->viewport()->mapToGlobal(position));
}

void PreferencesViewController::editEntry()
{
    if (selectedRow() >= 0)
        editSelectedShare();
}

void PreferencesViewController::deleteEntry()
{
    if (selectedRow() >= 0)
        deleteShare();
}

void PreferencesViewController::saveShare()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_store.addOrUpdate(m_shares.at(row));
    reloadTable();
    postSharesDidChange();
}

void PreferencesViewController::unmountAll()
{
    m_controller.unmountAllShares();
    QMessageBox *alert = newAlert(QMessageBox::Warning, tr("Unmounting done"),
                                  tr("All shares should be unmounted now."), Qt::ApplicationModal);
    alert->addButton(tr("OK"), QMessageBox::AcceptRole);
    alert->show();
}

void PreferencesViewController::stepperValueChanged(int value)
{
    m_ui->intervalTextField->setText(QString::number(value));
    storeInterval(value);
}

void PreferencesViewController::intervalFieldChanged()
{
    // The field also reports leaving it after the stepper wrote into it: only typing counts.
    if (!m_ui->intervalTextField->isModified())
        return;
    const qint64 value = leadingInteger(m_ui->intervalTextField->text());
    // Shown as read, so that field and stepper show the same number; this also ends the edit.
    m_ui->intervalTextField->setText(QString::number(value));
    {
        const QSignalBlocker quiet(m_ui->intervalStepper);
        m_ui->intervalStepper->setValue(clampedToInt(value));
    }
    storeInterval(value);
}

void PreferencesViewController::storeInterval(qint64 seconds)
{
    const auto settings = UserSettings::open();
    settings->setValue(intervalKey, seconds);
    settings->sync();
    notifyIntervalChange();
}

void PreferencesViewController::notifyIntervalChange()
{
    NotificationCenter::defaultCenter().post(NotificationCenter::connectionIntervalChanged);
}

void PreferencesViewController::dockCheckboxToggled()
{
    ActivationPolicy::apply(UserSettings::open()->value(hideDockIconKey, false).toBool());
    Q_EMIT activationPolicyChanged();
}

void PreferencesViewController::updateLastUpdateCheckField()
{
    const QVariant value = UserSettings::open()->value(lastCheckTimeKey);
    const bool recorded = value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
    m_ui->lastUpdateCheck->setText(recorded ? mediumDateShortTime(value.toDateTime().toLocalTime(), QLocale())
                                            : tr("Never"));
}

void PreferencesViewController::showVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        return;
    logLine(version);
    m_ui->versionTextField->setText(QStringLiteral("v ") + version);
}
