#pragma once

#include "SSHFSShare.h"
#include "platform/SystemProfile.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Where a field's member lives, by its type.
using ShareMember =
    std::variant<QUuid SSHFSShare::*, QString SSHFSShare::*, std::optional<QString> SSHFSShare::*,
                 qint64 SSHFSShare::*, bool SSHFSShare::*, SSHFSAuthMethod SSHFSShare::*>;
// A value of one of those types, in the same order.
using ShareValue = std::variant<QUuid, QString, std::optional<QString>, qint64, bool, SSHFSAuthMethod>;

// The option of add and edit. A value option sets the member; a switch's --NAME sets it to on,
// --no-NAME to the opposite. A number with a use switch also has --no-NAME, which turns it off.
struct ShareFieldOption {
    const char *name = nullptr;
    const char *valueName = nullptr; // none for a switch
    const char *help = nullptr;      // in the context "ShareFieldOptions"
    bool on = true;
};

// The sshfs -o option a switch becomes when on, or a number as KEY=VALUE when its use switch is
// on; per dialect, none where that sshfs never gets it.
struct ShareSshfsOption {
    const char *libfuse3 = nullptr;
    const char *macFuse = nullptr;

    const char *in(SshfsDialect dialect) const
    {
        return dialect == SshfsDialect::macFuse ? macFuse : libfuse3;
    }
};

// One field of a share and everything that reads or writes it: the stored form, a new share,
// the sshfs command line, the share editor and the command line.
struct ShareField {
    const char *storedName;
    ShareMember member;
    // What a share added in the preferences starts with; none for the id and for the fields whose
    // new value differs between the platforms, which NewShareDefaults gives.
    std::optional<ShareValue> newShareValue = std::nullopt;
    // A stored share may lack it (an older version wrote it): it then reads as newShareValue.
    bool mayBeAbsent = false;
    ShareFieldOption option = {};
    // For a number: the switch that says whether it is passed on at all.
    bool SSHFSShare::*use = nullptr;
    ShareSshfsOption sshfs = {};
    // The object name of the share editor's control: a QLineEdit, or a QCheckBox for a switch.
    const char *editorControl = nullptr;
    // Decides where or from where the share is mounted: a mounted share is unmounted first.
    bool needsRemount = false;
    // Only macFUSE's sshfs gets it, so the editor shows it only there.
    bool macFuseOnly = false;

    // Sets the member to newShareValue, if there is one.
    void putNewShareValue(SSHFSShare &share) const;
    bool shownIn(SshfsDialect dialect) const { return !macFuseOnly || dialect == SshfsDialect::macFuse; }
    template <typename Value> Value SSHFSShare::*memberOf() const
    {
        const auto *pointer = std::get_if<Value SSHFSShare::*>(&member);
        return pointer ? *pointer : nullptr;
    }
};

namespace ShareFields {

// Every stored field, in stored order.
const QList<ShareField> &all();
// Whether going from before to after changes a field that needs a remount.
bool needRemount(const SSHFSShare &before, const SSHFSShare &after);

} // namespace ShareFields
