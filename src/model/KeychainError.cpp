/*
 * Pairs a status code with two texts: a fixed one naming the number, built in the constructor so
 * that the pointer from what() stays valid as long as the error, and a translated sentence for
 * people.
 */
#include "KeychainError.h"

KeychainError::KeychainError(qint32 status)
    : m_status(status)
    , m_what(QStringLiteral("unexpectedStatus(%1)").arg(status).toStdString())
{}

QString KeychainError::description() const
{
    return QString::fromStdString(m_what);
}

QString KeychainError::words() const
{
    // The codes KeychainService gives Secret Service failures.
    switch (m_status) {
    case notAvailable:
        return tr("no keyring (Secret Service) answers on the session bus");
    case authFailed:
        return tr("the keyring is locked and was not unlocked");
    case userCanceled:
        return tr("the keyring's question was cancelled");
    case decode:
        return tr("the keyring answered in a way it should not");
    // itemNotFound has no case of its own and ends up here.
    default:
        return tr("the keyring failed");
    }
}
