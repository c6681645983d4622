/*
 * Reads and operates another program's user interface through its accessible objects on the AT-SPI
 * bus. connect() has to succeed first: it asks the session bus for the address of the separate
 * accessibility bus and opens a connection there. application() then turns a process id into a
 * root object, from which the tree functions walk down by asking for children. Each query is a
 * blocking D-Bus call made afresh, with nothing cached, so answers follow the program's current
 * state. Failed queries mostly come back as empty values, which lets callers poll.
 */
#include "AtSpiClient.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Qt keeps connections by name within the process, so clients alive at the same time would share
// this one, and the first one destroyed would remove the name.
const QString busConnectionName = QStringLiteral("hollowmere-atspi");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// Generous: the first call into an object lets Qt build its accessible interfaces.
constexpr int callTimeoutMs = 10'000;

} // namespace

// QDBusConnection has no default constructor. Naming a connection that does not exist yet gives a
// disconnected one, which connect() replaces.
AtSpiClient::AtSpiClient()
    : m_bus(busConnectionName)
{}

AtSpiClient::~AtSpiClient()
{
    // This drops Qt's own reference to the connection; it closes once m_bus, the last copy here,
    // is destroyed after this body.
    QDBusConnection::disconnectFromBus(busConnectionName);
}

bool AtSpiClient::connect()
{
    QDBusMessage request =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // The session bus is used just for this question. The reply's first argument is the address
    // that the private connection below opens.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(request, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_error = QStringLiteral("no accessibility bus in this session: ") + reply.errorMessage();
        return false;
    }
    m_bus = QDBusConnection::connectToBus(reply.arguments().constFirst().toString(), busConnectionName);
    if (!m_bus.isConnected()) {
        m_error = QStringLiteral("cannot connect to the accessibility bus: ") + m_bus.lastError().message();
        return false;
    }
    return true;
}

std::optional<AtSpiClient::Object> AtSpiClient::application(qint64 pid) const
{
    // interface() is null on a disconnected connection, so connect() must have returned true
    // before this runs.
    QDBusConnectionInterface *bus = m_bus.interface();
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        // Names starting with ":" are the unique ones the bus assigns to each connection. Skipping
        // the others avoids asking twice about a process that also owns a well-known name.
        if (name.startsWith(u':') && bus->servicePid(name).value() == pid)
            return Object{name, rootPath};
    }
    return std::nullopt;
}

QDBusMessage AtSpiClient::call(const Object &object, const QString &interface, const QString &method,
                               const QVariantList &arguments) const
{
    QDBusMessage request = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    request.setArguments(arguments);
    return m_bus.call(request, QDBus::Block, callTimeoutMs);
}

QList<AtSpiClient::Object> AtSpiClient::children(const Object &object) const
{
    const QDBusMessage reply = call(object, accessibleInterface, QStringLiteral("GetChildren"));
    QList<Object> result;
    // An error looks the same as an object without children, so a walk simply ends at an object
    // that has vanished meanwhile.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    // The reply is an array of (bus name, object path) structures and arrives still marshalled. It
    // has to be read strictly in order, each begin call matched by its end call.
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Object child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        result << child;
    }
    list.endArray();
    return result;
}

QList<AtSpiClient::Object> AtSpiClient::subtree(const Object &object) const
{
    QList<Object> result{object};
    // Parents come before their children, at the cost of one GetChildren call for each object in
    // the tree.
    for (const Object &child : children(object))
        result << subtree(child);
    return result;
}

std::optional<AtSpiClient::Object> AtSpiClient::find(const Object &root,
                                                     const std::function<bool(const Object &)> &matches) const
{
    if (matches(root))
        return root;
    // Unlike subtree(), this stops at the first match, so objects after it cost no further calls.
    for (const Object &child : children(root)) {
        if (const std::optional<Object> found = find(child, matches))
            return found;
    }
    return std::nullopt;
}

std::optional<AtSpiClient::Object> AtSpiClient::find(const Object &root, const QString &roleName,
                                                     const QString &name) const
{
    return find(root, [&](const Object &object) {
        // The parameters hide the member functions of the same names, hence "this->". The role is
        // compared first, which saves the second call when it differs.
        return this->roleName(object) == roleName && this->name(object) == name;
    });
}

QString AtSpiClient::property(const Object &object, const QString &name) const
{
    const QDBusMessage reply = call(object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {accessibleInterface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps the value in a D-Bus variant, which has to be unwrapped before the conversion to
    // text.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

QString AtSpiClient::name(const Object &object) const
{
    return property(object, QStringLiteral("Name"));
}

QString AtSpiClient::description(const Object &object) const
{
    return property(object, QStringLiteral("Description"));
}

QString AtSpiClient::roleName(const Object &object) const
{
    const QDBusMessage reply = call(object, accessibleInterface, QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

bool AtSpiClient::hasState(const Object &object, State state) const
{
    const QDBusMessage reply = call(object, accessibleInterface, QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Two 32-bit words, the low bits first.
    const auto words = qdbus_cast<QList<uint>>(reply.arguments().constFirst());
    // Showing is 25, so word 25 / 32 = 0 is tested with the mask 1 << 25; a state 40 would be bit
    // 8 of word 1. The size check covers a reply with fewer words.
    const int bit = int(state);
    return words.size() > bit / 32 && (words.at(bit / 32) & (1u << (bit % 32))) != 0;
}

bool AtSpiClient::doAction(const Object &object, const QString &actionName) const
{
    const QString actionInterface = QStringLiteral("org.a11y.atspi.Action");
    const QDBusMessage actions = call(object, actionInterface, QStringLiteral("GetActions"));
    if (actions.type() != QDBusMessage::ReplyMessage || actions.arguments().isEmpty())
        return false;
    // An array of (name, description, key binding).
    const QDBusArgument list = actions.arguments().constFirst().value<QDBusArgument>();
    // DoAction takes a position rather than a name, so the list is searched for it first; -1 means
    // not found.
    int index = -1;
    list.beginArray();
    // The loop reads on after a match so that the array is fully consumed before endArray(). With
    // duplicate names the first one wins.
    for (int i = 0; !list.atEnd(); ++i) {
        QString name, description, keyBinding;
        list.beginStructure();
        list >> name >> description >> keyBinding;
        list.endStructure();
        if (index < 0 && name == actionName)
            index = i;
    }
    list.endArray();
    if (index < 0)
        return false;
    const QDBusMessage done = call(object, actionInterface, QStringLiteral("DoAction"), {index});
    // The call can succeed and still answer false, when the object did not carry out the action.
    return done.type() == QDBusMessage::ReplyMessage && !done.arguments().isEmpty() &&
           done.arguments().constFirst().toBool();
}

QString AtSpiClient::text(const Object &object) const
{
    // An end offset of -1 stands for the end of the text.
    const QDBusMessage reply =
        call(object, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst().toString()
               : QString();
}

QString AtSpiClient::describe(const Object &object) const
{
    // Each of these is a D-Bus call and is used twice below, so the results are kept.
    const QString shown = text(object);
    const QString about = description(object);
    return roleName(object) + QStringLiteral(" “") + name(object) + QStringLiteral("”") +
           (shown.isEmpty() ? QString() : QStringLiteral(" showing “") + shown + QStringLiteral("”")) +
           (about.isEmpty() ? QString() : QStringLiteral(" described as “") + about + QStringLiteral("”"));
}
