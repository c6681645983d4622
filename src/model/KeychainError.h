#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <string>

// The one error the keychain service throws. The status codes follow the macOS keychain's
// numbering so that one description reads the same on every platform; KeychainService.cpp
// documents how Secret Service failures map onto them.
class KeychainError : public std::exception
{
    Q_DECLARE_TR_FUNCTIONS(KeychainError)
public:
    enum class Case { unexpectedStatus };

    static constexpr qint32 itemNotFound = -25300;
    static constexpr qint32 notAvailable = -25291;
    static constexpr qint32 authFailed = -25293;
    static constexpr qint32 userCanceled = -128;
    static constexpr qint32 decode = -26275;

    explicit KeychainError(qint32 status);

    Case kind() const { return Case::unexpectedStatus; }
    qint32 status() const { return m_status; }
    QString description() const;
    // What went wrong in words, for people: the status codes are the keychain's own.
    QString words() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    qint32 m_status;
    std::string m_what;
};
