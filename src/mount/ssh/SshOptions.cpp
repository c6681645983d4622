/*
 * Plain string rewriting of option values, paths and hosts; quoteValue() leaves "%" alone, so a
 * path meant literally goes through literalPath() first.
 */
#include "SshOptions.h"

QString SshOptions::quoteValue(const QString &value)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == u'"' || c == u'\\')
            quoted.append(u'\\');
        quoted.append(c);
    }
    return quoted + u'"';
}

QString SshOptions::literalPath(QString path)
{
    return path.replace(u'%', QStringLiteral("%%"));
}

QString SshOptions::bareHost(const QString &host)
{
    if (host.size() > 2 && host.startsWith(u'[') && host.endsWith(u']'))
        return host.mid(1, host.size() - 2);
    return host;
}

QString SshOptions::bracketedHost(const QString &host)
{
    // Brackets come off first, so "::1" and "[::1]" both give "[::1]" rather than a doubled pair.
    const QString bare = bareHost(host);
    return bare.contains(u':') ? u'[' + bare + u']' : bare;
}
