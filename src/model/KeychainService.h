#pragma once

#include "KeychainError.h"

#include <QString>

#include <optional>

// Share passwords in the desktop's secret store, one item per service and account.
// Every operation is synchronous and throws KeychainError on any failure but "not found".
class KeychainService
{
public:
    // The main application's id, fixed so that items stored by one build are found by the next.
    static const QString service;

    static void storePassword(const QString &password, const QString &account);
    static std::optional<QString> loadPassword(const QString &account);
    static void deletePassword(const QString &account);
};
