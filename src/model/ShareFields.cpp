/*
 * Holds the table that describes a share's stored fields, and the few operations that walk it. An
 * entry names its member by a pointer kept in a variant, and std::visit turns that back into typed
 * access, so one piece of code can copy or compare members of different types. The table is built
 * on the first call of ShareFields::all() and stays unchanged from then on. putNewShareValue
 * writes an entry's starting value into a share, while needRemount compares two shares over the
 * entries flagged for it.
 */
#include "ShareFields.h"

#include <algorithm>

namespace {

// Builds the table once, for all(). The order of the entries is the stored order, so moving one
// changes the written form. Within an entry the designated initializers must follow the order in
// which ShareField declares its members, and what is left out takes the default there: no command
// line option, no sshfs option, no editor control, no remount.
QList<ShareField> makeFields()
{
    using S = SSHFSShare;
    // A newShareValue must have the exact type of its member, hence qint64(22) for the port. An
    // empty std::optional<QString>() is still a value, which unsets the member; leaving
    // newShareValue out leaves the member alone. An option with a false last item works the other
    // way round: --readahead sets noReadahead to false, --no-readahead sets it to true.
    // QT_TRANSLATE_NOOP only marks a help text for translation, so it must still be translated
    // where it is shown. An entry with mayBeAbsent needs a newShareValue, since a missing member
    // reads as that.
    return {
        {.storedName = "id", .member = &S::id},
        {.storedName = "name",
         .member = &S::name,
         .newShareValue = QStringLiteral("New Share"),
         .option = {"name", "TEXT", QT_TRANSLATE_NOOP("ShareFieldOptions", "The share's name.")},
         .editorControl = "nameField"},
        // A name under a domain reserved for examples, so a share left unedited reaches nobody.
        {.storedName = "host",
         .member = &S::host,
         .newShareValue = QStringLiteral("server.example.com"),
         .option = {"host", "HOST", QT_TRANSLATE_NOOP("ShareFieldOptions", "The server.")},
         .editorControl = "hostField",
         .needsRemount = true},
        {.storedName = "user",
         .member = &S::user,
         .newShareValue = QString(),
         .option = {"user", "LOGIN", QT_TRANSLATE_NOOP("ShareFieldOptions", "The login.")},
         .editorControl = "loginField",
         .needsRemount = true},
        // Edited in the keyring, never here; a new share carries the empty text.
        {.storedName = "password", .member = &S::password, .newShareValue = std::optional(QString())},
        {.storedName = "identityFilePath",
         .member = &S::identityFilePath,
         .newShareValue = std::optional<QString>(),
         .option = {"identity-file", "PATH",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "The SSH key file; empty for none.")},
         .editorControl = "identityFilePathField"},
        {.storedName = "remotePath",
         .member = &S::remotePath,
         // The login's home: where a person's files are, and what sshfs opens without a path.
         .newShareValue = QStringLiteral("~"),
         .option = {"remote-path", "PATH",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "The directory on the server.")},
         .editorControl = "remotePathField",
         .needsRemount = true},
        {.storedName = "localMountPoint",
         .member = &S::localMountPoint,
         .option = {"mount-point", "PATH",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "The local folder, an absolute path.")},
         .editorControl = "localPathField",
         .needsRemount = true},
        {.storedName = "port",
         .member = &S::port,
         .newShareValue = qint64(22),
         .option = {"port", "N", QT_TRANSLATE_NOOP("ShareFieldOptions", "The SSH port.")},
         .editorControl = "portField",
         .needsRemount = true},
        {.storedName = "volumeName",
         .member = &S::volumeName,
         .newShareValue = QStringLiteral("Volume Name"),
         .option = {"volume-name", "TEXT",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "The volume's name (macOS only).")},
         .editorControl = "volumeNameField",
         .macFuseOnly = true},
        {.storedName = "options",
         .member = &S::options,
         .newShareValue = std::optional<QString>(),
         .option = {"options", "TEXT",
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "More sshfs options, as after -o; empty for none.")}},
        {.storedName = "reconnect",
         .member = &S::reconnect,
         .newShareValue = true,
         .option = {"reconnect", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Reconnect after the connection drops (reconnect).")},
         .sshfs = {"reconnect", "reconnect"},
         .editorControl = "reconnectCheck"},
        {.storedName = "autoCache",
         .member = &S::autoCache,
         // Off: with it, a file rewritten on the server within the second of a read, to the
         // same size, keeps showing its old bytes; it only spares re-reading an unchanged file.
         .newShareValue = false,
         .option = {"auto-cache", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Drop cached data that changed on the server (auto_cache).")},
         .sshfs = {"auto_cache", "auto_cache"},
         .editorControl = "autoCacheCheck"},
        {.storedName = "noReadahead",
         .member = &S::noReadahead,
         // sshfs's own prefetch; it costs nothing, and the kernel's window is set apart from it.
         .newShareValue = false,
         .option = {"readahead", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Read ahead; --no-readahead sets no_readahead."),
                    false},
         .sshfs = {"no_readahead", "no_readahead"},
         .editorControl = "noReadaheadCheck"},
        {.storedName = "directIO",
         .member = &S::directIO,
         .newShareValue = false,
         .option = {"direct-io", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Bypass the page cache (direct_io).")},
         .sshfs = {"direct_io", "direct_io"},
         .editorControl = "directIOCheck"},
        // NewShareDefaults gives it: what a new share starts with differs between the platforms.
        {.storedName = "followSymlinks",
         .member = &S::followSymlinks,
         .option = {"follow-symlinks", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Follow symbolic links on the server (follow_symlinks).")},
         .sshfs = {"follow_symlinks", "follow_symlinks"},
         .editorControl = "followSymlinksCheck"},
        {.storedName = "disableHardlink",
         .member = &S::disableHardlink,
         .newShareValue = false,
         .option = {"disable-hardlink", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Refuse to create hard links (disable_hardlink).")},
         .sshfs = {"disable_hardlink", "no_hardlinks"},
         .editorControl = "disableHardlinkCheck"},
        // An ssh setting, given both ways by SshOptions.
        {.storedName = "strictHostKeyChecking",
         .member = &S::strictHostKeyChecking,
         .newShareValue = false,
         .option = {"strict-host-key-checking", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Only connect to hosts already known to ssh.")},
         .editorControl = "strictHostKeyCheckingCheck"},
        // sshfs 3 on libfuse 3 refuses the macFUSE-only options outright.
        {.storedName = "noAppleDouble",
         .member = &S::noAppleDouble,
         .newShareValue = true,
         .option = {"apple-double", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Allow ._ files; --no-apple-double sets noappledouble (macOS)."),
                    false},
         .sshfs = {nullptr, "noappledouble"},
         .editorControl = "noAppleDoubleCheck",
         .macFuseOnly = true},
        // NewShareDefaults gives it, as it does followSymlinks.
        {.storedName = "kernelCache",
         .member = &S::kernelCache,
         .option = {"kernel-cache", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions",
                                      "Let the kernel cache file contents (kernel_cache).")},
         .sshfs = {"kernel_cache", "kernel_cache"},
         .editorControl = "kernelCacheCheck"},
        // The keep-alive numbers are ssh settings, given by SshOptions.
        {.storedName = "serverAliveInterval",
         .member = &S::serverAliveInterval,
         .newShareValue = qint64(15),
         .option = {"server-alive-interval", "N",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Seconds of silence before ssh asks the server.")},
         .use = &S::serverAliveIntervalUse,
         .editorControl = "serverAliveInterval"},
        {.storedName = "serverAliveIntervalUse",
         .member = &S::serverAliveIntervalUse,
         .newShareValue = true,
         .editorControl = "serverAliveIntervalCheck"},
        {.storedName = "serverAliveCountMax",
         .member = &S::serverAliveCountMax,
         .newShareValue = qint64(3),
         .option = {"server-alive-count-max", "N",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Unanswered questions before ssh gives up.")},
         .use = &S::serverAliveCountMaxUse,
         .editorControl = "serverAliveCountMax"},
        {.storedName = "serverAliveCountMaxUse",
         .member = &S::serverAliveCountMaxUse,
         .newShareValue = true,
         .editorControl = "serverAliveCountMaxCheck"},
        {.storedName = "cacheTimeout",
         .member = &S::cacheTimeout,
         .newShareValue = qint64(300),
         .option = {"cache-timeout", "N",
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Seconds sshfs keeps its cache.")},
         .use = &S::cacheTimeoutUse,
         .sshfs = {"cache_timeout", "cache_timeout"},
         .editorControl = "cacheTimeout"},
        // NewShareDefaults gives it, as it does followSymlinks.
        {.storedName = "cacheTimeoutUse",
         .member = &S::cacheTimeoutUse,
         .editorControl = "cacheTimeoutCheck"},
        {.storedName = "deferPermissions",
         .member = &S::deferPermissions,
         .newShareValue = false,
         .option = {"defer-permissions", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Leave permission checks to the server (macOS).")},
         .sshfs = {nullptr, "defer_permissions"},
         .editorControl = "deferPermissions",
         .macFuseOnly = true},
        {.storedName = "autoMount",
         .member = &S::autoMount,
         .newShareValue = false,
         .option = {"auto-mount", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Mount when Hollowmere starts.")},
         .editorControl = "autoMountCheck"},
        {.storedName = "authMethod",
         .member = &S::authMethod,
         .newShareValue = SSHFSAuthMethod::identityFile},
        // No form sets it; it comes from stored lists or from code that builds records.
        {.storedName = "autoMountOnLogin", .member = &S::autoMountOnLogin, .newShareValue = false},
        // Added later: lists written before it read as on.
        {.storedName = "showInFileManager",
         .member = &S::showInFileManager,
         .newShareValue = true,
         .mayBeAbsent = true,
         .option = {"show-in-file-manager", nullptr,
                    QT_TRANSLATE_NOOP("ShareFieldOptions", "Show the mounted share in the file manager.")},
         .editorControl = "showInFileManagerCheck"},
    };
}

// Compares a single member of two shares, whatever its type.
bool sameValue(const SSHFSShare &before, const SSHFSShare &after, const ShareMember &member)
{
    // The generic lambda is compiled once for each pointer type in ShareMember, so a type added
    // there must have ==. The comparison is exact: texts differ by case or by a trailing slash,
    // and an unset optional differs from one that holds an empty text.
    return std::visit([&](auto pointer) { return before.*pointer == after.*pointer; }, member);
}

} // namespace

// Overwrites whatever the member held, and touches no other member. The table's values are not
// always the initializers of SSHFSShare: autoCache and noReadahead start as true there but are
// false here, so a share that was merely constructed is not yet a new share in the table's sense.
// A share gets all of the table's values only when this runs for each entry.
void ShareField::putNewShareValue(SSHFSShare &share) const
{
    // The id keeps what the share was constructed with, and the members that NewShareDefaults
    // gives, such as localMountPoint and followSymlinks, are left for it to set.
    if (!newShareValue)
        return;
    // Visiting the member fixes its type at compile time, and the value is then asked for in that
    // same type. For the port the pointer is a qint64 SSHFSShare::*, so Value is qint64 and the
    // share gets 22. The reference has to be stripped because decltype of share.*pointer is an
    // lvalue reference, which is no alternative of ShareValue.
    std::visit(
        [&](auto pointer) {
            using Value = std::remove_reference_t<decltype(share.*pointer)>;
            // std::get throws std::bad_variant_access when the entry's value has another type than
            // its member. The compiler does not catch such a mismatch in the table; it shows when
            // this runs.
            share.*pointer = std::get<Value>(*newShareValue);
        },
        member);
}

// Hands out the same list each time, so callers may keep the reference, or pointers to its
// entries, while the program runs.
const QList<ShareField> &ShareFields::all()
{
    // Built on first use, which C++ makes safe between threads. As a local static it is also ready
    // for code that runs during the start-up of other source files, where a global might not be
    // constructed yet.
    static const QList<ShareField> fields = makeFields();
    return fields;
}

// The flagged fields are host, user, remotePath, localMountPoint and port. Going from port 22 to
// 2222 gives true; a new name or another key file alone gives false, as does a changed sshfs
// switch. The order of the two shares does not matter.
bool ShareFields::needRemount(const SSHFSShare &before, const SSHFSShare &after)
{
    const QList<ShareField> &fields = all();
    return std::any_of(fields.cbegin(), fields.cend(), [&](const ShareField &field) {
        // The flag is tested first, so unflagged members are not compared at all, and the search
        // ends at the first flagged one that differs.
        return field.needsRemount && !sameValue(before, after, field.member);
    });
}
