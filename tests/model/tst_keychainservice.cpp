/*
 * Stores, loads and deletes passwords through KeychainService against a running Secret Service,
 * and checks the outcome in two ways. Most checks read back through KeychainService itself; where
 * the number of items, their attributes or their label matter, itemsOfService asks libsecret
 * directly. The tests share the one keyring of the session, so each works under random accounts
 * and deletes what it stored as its last step.
 */
#include "model/KeychainService.h"

#include <QSet>
#include <QUuid>
#include <QtTest>

#include <libsecret/secret.h>

namespace {

// A random UUID gives each call its own account, for example "share-" followed by 36 upper-case
// characters. A failed check returns before the cleanup at the end of a test, and an item left
// behind that way cannot meet a later run.
QString freshAccount()
{
    return QStringLiteral("share-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// What the tests look at in one item: the names of its attributes, without their values, and its
// label. The secret itself is not fetched.
struct StoredItem {
    QSet<QString> attributeNames;
    QString label;
};

// Every item of our service as the Secret Service itself lists it, past our own lookup code.
QList<StoredItem> itemsOfService(const QString &account)
{
    // Stays empty when the service cannot be reached or the search fails, so a caller that expects
    // one item fails its size check. An expected size of 0 says something only after a search that
    // did find the item, as in storeAgainReplaces.
    QList<StoredItem> found;
    GError *error = nullptr;
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        qWarning("no Secret Service: %s", error ? error->message : "?");
        g_clear_error(&error);
        return found;
    }
    GHashTable *query = g_hash_table_new(g_str_hash, g_str_equal);
    // The table is made without copy or free functions and holds bare pointers into these two
    // arrays. They must therefore be named variables that live until the search is over, not
    // temporaries.
    const QByteArray serviceBytes = KeychainService::service.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    g_hash_table_insert(query, const_cast<char *>("service"), const_cast<char *>(serviceBytes.constData()));
    g_hash_table_insert(query, const_cast<char *>("account"), const_cast<char *>(accountBytes.constData()));
    // Without SECRET_SEARCH_ALL the search would return a single match and hide a duplicate.
    // SECRET_SEARCH_UNLOCK includes items of a locked collection.
    GList *items = secret_service_search_sync(service, nullptr, query,
                                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK),
                                              nullptr, &error);
    // On failure items is null, so the loop below does not run and the result is empty.
    g_clear_error(&error);
    for (GList *entry = items; entry; entry = entry->next) {
        SecretItem *item = SECRET_ITEM(entry->data);
        StoredItem stored;
        // The table comes with a reference of our own, given back after the loop; the label
        // further down is a copy to be freed with g_free.
        GHashTable *attributes = secret_item_get_attributes(item);
        GHashTableIter iter;
        gpointer key = nullptr;
        g_hash_table_iter_init(&iter, attributes);
        while (g_hash_table_iter_next(&iter, &key, nullptr))
            stored.attributeNames.insert(QString::fromUtf8(static_cast<const char *>(key)));
        g_hash_table_unref(attributes);
        gchar *label = secret_item_get_label(item);
        stored.label = QString::fromUtf8(label);
        g_free(label);
        found.append(stored);
    }
    // The caller owns both the list and a reference to each item, so one call releases the two
    // together.
    g_list_free_full(items, g_object_unref);
    g_hash_table_unref(query);
    g_object_unref(service);
    return found;
}

} // namespace

class TestKeychainService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storeAndLoad_data();
    void storeAndLoad();
    void storeAgainReplaces();
    void missingAccount();
    void accountsAreSeparate();
    void itemCarriesOnlyServiceAndAccount();
};

void TestKeychainService::storeAndLoad_data()
{
    QTest::addColumn<QString>("password");

    QTest::newRow("plain") << QStringLiteral("correct horse battery staple");
    // Stored as a value of its own: an empty password is not the same as none.
    QTest::newRow("empty") << QString();
    QTest::newRow("non-ASCII") << QStringLiteral("pässwörd 密码 🔑");
    QTest::newRow("quotes, spaces, control characters") << QStringLiteral(" \"it's\"\t\\n\n ");
}

void TestKeychainService::storeAndLoad()
{
    QFETCH(QString, password);
    const QString account = freshAccount();

    KeychainService::storePassword(password, account);
    const std::optional<QString> loaded = KeychainService::loadPassword(account);
    QVERIFY(loaded.has_value());
    // The row "empty" stores a null QString, which compares equal to an empty one. It is the
    // has_value check above that tells it from a missing item.
    QCOMPARE(*loaded, password);

    KeychainService::deletePassword(account);
    QCOMPARE(KeychainService::loadPassword(account), std::nullopt);
}

void TestKeychainService::storeAgainReplaces()
{
    const QString account = freshAccount();
    KeychainService::storePassword(QStringLiteral("first"), account);
    KeychainService::storePassword(QStringLiteral("second"), account);

    QCOMPARE(KeychainService::loadPassword(account), QStringLiteral("second"));
    // Replaced, not added beside: a second item would make the lookup a matter of chance.
    QCOMPARE(itemsOfService(account).size(), 1);

    KeychainService::deletePassword(account);
    // Deleting takes the item itself away, not just its secret.
    QCOMPARE(itemsOfService(account).size(), 0);
}

void TestKeychainService::missingAccount()
{
    const QString account = freshAccount();
    QCOMPARE(KeychainService::loadPassword(account), std::nullopt);
    // Deleting an account that was never stored is no error: an exception from either call would
    // fail the test.
    KeychainService::deletePassword(account);
    KeychainService::deletePassword(account);
    QCOMPARE(KeychainService::loadPassword(account), std::nullopt);
}

void TestKeychainService::accountsAreSeparate()
{
    // Two accounts that share a long prefix, as two shares' accounts always do.
    const QString first = freshAccount();
    const QString second = freshAccount();
    KeychainService::storePassword(QStringLiteral("one"), first);
    KeychainService::storePassword(QStringLiteral("two"), second);
    QCOMPARE(KeychainService::loadPassword(first), QStringLiteral("one"));
    QCOMPARE(KeychainService::loadPassword(second), QStringLiteral("two"));
    // The bare prefix matches both accounts but equals neither, so a lookup by prefix would be
    // caught here.
    QCOMPARE(KeychainService::loadPassword(QStringLiteral("share-")), std::nullopt);

    KeychainService::deletePassword(first);
    QCOMPARE(KeychainService::loadPassword(first), std::nullopt);
    QCOMPARE(KeychainService::loadPassword(second), QStringLiteral("two"));
    KeychainService::deletePassword(second);
}

void TestKeychainService::itemCarriesOnlyServiceAndAccount()
{
    const QString account = freshAccount();
    const QString password = QStringLiteral("label-free secret");
    KeychainService::storePassword(password, account);

    const QList<StoredItem> items = itemsOfService(account);
    QCOMPARE(items.size(), 1);
    // libsecret may add its schema name; nothing else is ours to add.
    QSet<QString> names = items.first().attributeNames;
    names.remove(QStringLiteral("xdg:schema"));
    QCOMPARE(names, (QSet<QString>{QStringLiteral("service"), QStringLiteral("account")}));
    QCOMPARE(items.first().label, account);
    // The label is readable without unlocking the secret, so the password must not appear in it.
    QVERIFY(!items.first().label.contains(password));

    KeychainService::deletePassword(account);
}

QTEST_GUILESS_MAIN(TestKeychainService)
#include "tst_keychainservice.moc"
