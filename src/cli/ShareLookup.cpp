/*
 * Resolves the text a user typed to one share, trying it as an id first and as an exact,
 * case-sensitive name second.
 */
#include "ShareLookup.h"

#include "QuotedText.h"

std::optional<SSHFSShare> ShareLookup::find(const QList<SSHFSShare> &shares, const QString &text,
                                            QString *error)
{
    // An id wins over a name, so that a share is always reachable whatever the others are called.
    if (const QUuid id = QUuid::fromString(text); !id.isNull()) {
        // Text that reads as an id but matches no share is still tried as a name below.
        for (const SSHFSShare &share : shares) {
            if (share.id == id)
                return share;
        }
    }
    QList<SSHFSShare> named;
    std::copy_if(shares.cbegin(), shares.cend(), std::back_inserter(named),
                 [&](const SSHFSShare &share) { return share.name == text; });
    if (named.size() == 1)
        return named.first();
    if (named.isEmpty()) {
        *error = tr("no share has the id or the name %1").arg(quotedText(text));
    } else {
        // With two shares named web, the error lists both ids, and either one then finds its
        // share.
        QStringList ids;
        for (const SSHFSShare &share : std::as_const(named))
            ids << share.idText();
        *error = tr("%n shares are named %1; give one of their ids: %2", nullptr, int(named.size()))
                     .arg(quotedText(text), ids.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}
