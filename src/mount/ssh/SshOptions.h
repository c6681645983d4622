#pragma once

#include <QString>

// How a value is written for ssh's own option parser (SshInvocation builds the settings).
class SshOptions
{
public:
    // One value for ssh's own option parser, quoted.
    static QString quoteValue(const QString &value);
    // A path in which ssh expands no "%" token.
    static QString literalPath(QString path);
    // The host without brackets, and bracketed where a ":" would end it (an IPv6 literal).
    static QString bareHost(const QString &host);
    static QString bracketedHost(const QString &host);
};
