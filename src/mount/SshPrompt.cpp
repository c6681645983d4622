#include "SshPrompt.h"

bool SshPrompt::asksForStoredSecret(const QString &prompt)
{
    const QString last = prompt.trimmed().section(u'\n', -1).trimmed();
    return last.contains(QLatin1String("passphrase"), Qt::CaseInsensitive) ||
           last.endsWith(QLatin1String("password:"), Qt::CaseInsensitive);
}

bool SshPrompt::asksAboutHostKey(const QString &prompt)
{
    return prompt.contains(QLatin1String("continue connecting"), Qt::CaseInsensitive) &&
           prompt.contains(QLatin1String("fingerprint"), Qt::CaseInsensitive);
}
