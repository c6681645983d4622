/*
 * Tells ssh's questions apart by their wording, so that the stored password answers only key
 * passphrases and the share's own host.
 */
#include "SshPrompt.h"

bool SshPrompt::asksForStoredSecret(const QString &prompt, const QString &host)
{
    const QString last = prompt.trimmed().section(u'\n', -1).trimmed();
    if (last.contains(QLatin1String("passphrase"), Qt::CaseInsensitive))
        return true;
    if (!last.endsWith(QLatin1String("password:"), Qt::CaseInsensitive) || host.isEmpty())
        return false;
    // "user@host's password:" for a password login, "(user@host) Password:" for keyboard-interactive.
    const QString at = u'@' + host;
    return last.contains(at + QLatin1String("'s password:"), Qt::CaseInsensitive) ||
           (last.startsWith(u'(') && last.contains(at + QLatin1String(") "), Qt::CaseInsensitive));
}

bool SshPrompt::asksAboutHostKey(const QString &prompt)
{
    return prompt.contains(QLatin1String("continue connecting"), Qt::CaseInsensitive) &&
           prompt.contains(QLatin1String("fingerprint"), Qt::CaseInsensitive);
}
