#include "KeychainError.h"

KeychainError::KeychainError(qint32 status)
    : m_status(status)
    , m_what(QStringLiteral("unexpectedStatus(%1)").arg(status).toStdString())
{}

QString KeychainError::description() const
{
    return QString::fromStdString(m_what);
}
