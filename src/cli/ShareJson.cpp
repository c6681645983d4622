#include "ShareJson.h"

nlohmann::ordered_json ShareJson::object(const SSHFSShare &share)
{
    nlohmann::ordered_json object = share.toJson();
    object.erase("password");
    // What a newer version stored is not ours to describe.
    for (const auto &[key, value] : share.unknown.members.items())
        object.erase(key);
    return object;
}

QString ShareJson::text(const nlohmann::ordered_json &array)
{
    return QString::fromStdString(
               array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) +
           u'\n';
}

QString ShareJson::description()
{
    return tr("With --json, list and status print one JSON array, [] when there are no shares, with an\n"
              "object per share in stored order. Its members are the share's stored ones, never a password:\n"
              "  strings   id, name, host, user, remotePath, localMountPoint, volumeName, authMethod\n"
              "            (\"password\" or \"identityFile\"); identityFilePath and options, left out\n"
              "            when not set\n"
              "  integers  port, serverAliveInterval, serverAliveCountMax, cacheTimeout\n"
              "  booleans  serverAliveIntervalUse, serverAliveCountMaxUse, cacheTimeoutUse, reconnect,\n"
              "            autoCache, noReadahead, directIO, followSymlinks, disableHardlink,\n"
              "            strictHostKeyChecking, noAppleDouble, kernelCache, deferPermissions,\n"
              "            autoMount, autoMountOnLogin\n"
              "status adds four booleans: mounted (the mount table lists the share), processRunning\n"
              "(its sshfs process runs), lost (mounted, but its sshfs has died) and notResponding\n"
              "(mounted, but its file system does not answer).");
}
