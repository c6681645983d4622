#pragma once

#include <QString>

#include <exception>
#include <string>

// The one error the keychain service throws. The status codes follow the macOS keychain's
// numbering so that one description reads the same on every platform; KeychainService.cpp
// documents how Secret Service failures map onto them.
class KeychainError : public std::exception
{
public:
    enum class Case { unexpectedStatus };

    static constexpr qint32 itemNotFound = -25300;

    explicit KeychainError(qint32 status);

    Case kind() const { return Case::unexpectedStatus; }
    qint32 status() const { return m_status; }
    QString description() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    qint32 m_status;
    std::string m_what;
};
