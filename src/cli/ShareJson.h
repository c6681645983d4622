#pragma once

#include "model/SSHFSShare.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

// The --json form of `list` and `status`, which scripts rely on: one array with an object per
// share, holding the share's stored members but never a password.
class ShareJson
{
    Q_DECLARE_TR_FUNCTIONS(ShareJson)
public:
    static nlohmann::ordered_json object(const SSHFSShare &share);
    // The array as printed: indented, valid UTF-8, one line ending after it.
    static QString text(const nlohmann::ordered_json &array);
    // The form in words, for --help.
    static QString description();
};
