// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspi_guard.h"

#include "atspi_answers.h"
#include "book_language.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QTimer>
#include <QXmlStreamReader>

namespace tirelou::qt {
namespace {

// Where Qt's bridge connects and serves every accessible object.
const QString busName = QStringLiteral("a11y");
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// What a method takes and gives, as D-Bus signatures.
struct Signatures {
    QString in;
    QString out;
};

// A property: its D-Bus type, and whether it may be set.
struct Property {
    QString type;
    bool writable = false;
};

// What an interface declares: its methods, and its properties in their order.
struct Declaration {
    QHash<QString, Signatures> methods;
    QStringList properties;
    QHash<QString, Property> access;
};

// The object a call is for: the application at the root, the others by their ids.
QAccessibleInterface* target(const QString& path)
{
    const QString id = path.section(u'/', 5);
    if (id == u"root")
        return QAccessible::queryAccessibleInterface(qApp);
    bool number = false;
    const QAccessible::Id found = id.toUInt(&number);
    return number ? QAccessible::accessibleInterface(found) : nullptr;
}

// Qt's bridge reads a call's arguments by position without checking how many came:
// a property call with fewer than two (GetAll has one) or a method without its
// arguments reads past the message's argument list, and the book dies. Only calls
// that carry what their object declares reach it.
class Guard final : public QDBusVirtualObject {
public:
    explicit Guard(QDBusVirtualObject& bridge) : QDBusVirtualObject(&bridge), bridge_(bridge) {}

    // Qt's bridge declares no Locale for its objects (Qt 6.4.2 and 6.8.2, checked): a
    // reader asks each object its language, and had none. Every object of the book
    // declares it, in the book's language.
    QString introspect(const QString& path) const override
    {
        QString declared = bridge_.introspect(path);
        const QString accessible = QStringLiteral("<interface name=\"%1\">").arg(accessibleInterface);
        const qsizetype at = declared.indexOf(accessible);
        if (at >= 0 && !declared.contains(QLatin1String("name=\"Locale\"")))
            declared.insert(at + accessible.size(), QStringLiteral("<property name=\"Locale\" type=\"s\" access=\"read\"/>"));
        return declared;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() == properties)
            return handleProperties(message, connection);
        const QHash<QString, Signatures>& methods = declaration(message.path(), message.interface()).methods;
        const auto declared = methods.constFind(message.member());
        if (declared != methods.constEnd() && declared->in != message.signature())
            return refuse(message, connection);
        const QString replies = declared == methods.constEnd() ? QString() : declared->out;
        if (const auto answer = bookAnswer(message, target(message.path()), replies, connection.baseService())) {
            connection.send(*answer);
            return true;
        }
        return bridge_.handleMessage(message, connection);
    }

private:
    bool handleProperties(const QDBusMessage& message, const QDBusConnection& connection)
    {
        static const QHash<QString, QString> signatures{
            {QStringLiteral("Get"), QStringLiteral("ss")},
            {QStringLiteral("Set"), QStringLiteral("ssv")},
            {QStringLiteral("GetAll"), QStringLiteral("s")},
        };
        if (signatures.value(message.member()) != message.signature())
            return refuse(message, connection);
        if (message.member() == QLatin1String("Set"))
            return set(message, connection);
        if (message.member() == QLatin1String("Get") && message.arguments().value(0).toString() == accessibleInterface
            && message.arguments().value(1).toString() == QLatin1String("Locale")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(bookLanguage()))));
            return true;
        }
        if (message.member() != QLatin1String("GetAll"))
            return bridge_.handleMessage(message, connection);
        connection.send(message.createReply(QVariant::fromValue(all(message, connection))));
        return true;
    }

    // Qt's bridge sets a property that its object declares read-only (a text box's
    // CaretOffset moves, even on a hidden window) and answers with a body Set does not
    // have, and sets Application.Id, whatever the value's type, without answering at
    // all (Qt 6.4.2 and 6.8.2, checked): the caller waits for ever. Only a writable
    // property, given a value of its type, is set, and the call is answered.
    bool set(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString interface = message.arguments().value(0).toString();
        const QString name = message.arguments().value(1).toString();
        const Declaration& declared = declaration(message.path(), interface);
        const auto property = declared.access.constFind(name);
        if (property == declared.access.constEnd())
            return refuse(message, connection, QDBusError::UnknownProperty,
                          QStringLiteral("%1 has no property %2").arg(interface, name));
        if (!property->writable)
            return refuse(message, connection, QDBusError::PropertyReadOnly,
                          QStringLiteral("%1.%2 is read-only").arg(interface, name));
        const QDBusVariant value = message.arguments().value(2).value<QDBusVariant>();
        if (QString::fromLatin1(QDBusMetaType::typeToSignature(value.variant().metaType())) != property->type)
            return refuse(message, connection);
        bridge_.handleMessage(message, connection);
        connection.send(message.createReply());
        return true;
    }

    // Each declared property read with Get from the book itself: Qt D-Bus hands a call
    // to the book's own name straight to the object and keeps the reply for the caller.
    QVariantMap all(const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString interface = message.arguments().constFirst().toString();
        QVariantMap values;
        for (const QString& name : declaration(message.path(), interface).properties) {
            QDBusMessage get = QDBusMessage::createMethodCall(connection.baseService(), message.path(), properties,
                                                              QStringLiteral("Get"));
            get << interface << name;
            const QDBusMessage answer = connection.call(get);
            if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
                values.insert(name, answer.arguments().constFirst().value<QDBusVariant>().variant());
        }
        return values;
    }

    static bool refuse(const QDBusMessage& message, const QDBusConnection& connection)
    {
        return refuse(message, connection, QDBusError::InvalidArgs,
                      QStringLiteral("%1.%2 does not take (%3)")
                          .arg(message.interface(), message.member(), message.signature()));
    }

    static bool refuse(const QDBusMessage& message, const QDBusConnection& connection, QDBusError::ErrorType error,
                       const QString& why)
    {
        connection.send(message.createErrorReply(error, why));
        return true;
    }

    // Qt declares the same interface alike on every object: read once, from the
    // first object that has it. An interface the object lacks declares nothing.
    const Declaration& declaration(const QString& path, const QString& interface)
    {
        static const Declaration none;
        if (!declarations_.contains(interface))
            learn(introspect(path));
        const auto found = declarations_.constFind(interface);
        return found == declarations_.constEnd() ? none : *found;
    }

    // The interfaces of one object that are not known yet. By name, not by
    // reference: the tables grow as they are read.
    void learn(const QString& introspection)
    {
        QXmlStreamReader xml(QStringLiteral("<node>") + introspection + QStringLiteral("</node>"));
        QString interface;
        QString method;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto attribute = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); };
            if (xml.name() == QLatin1String("interface")) {
                interface = declarations_.contains(attribute("name")) ? QString() : attribute("name");
                method.clear();
                if (!interface.isEmpty())
                    declarations_[interface];
            } else if (interface.isEmpty()) {
                continue;
            } else if (xml.name() == QLatin1String("method")) {
                method = attribute("name");
                declarations_[interface].methods[method];
            } else if (xml.name() == QLatin1String("signal")) {
                method.clear();
            } else if (!method.isEmpty() && xml.name() == QLatin1String("arg")) {
                Signatures& signatures = declarations_[interface].methods[method];
                (attribute("direction") == QLatin1String("out") ? signatures.out : signatures.in) += attribute("type");
            } else if (xml.name() == QLatin1String("property")) {
                declarations_[interface].properties.append(attribute("name"));
                declarations_[interface].access[attribute("name")] = {attribute("type"),
                                                                      attribute("access") == QLatin1String("readwrite")};
            }
        }
    }

    QDBusVirtualObject& bridge_;
    QHash<QString, Declaration> declarations_;
};

// An object event, as AT-SPI defines it, from the bridge's own connection.
void sendEvent(QAccessibleInterface& object, const QString& member, const QString& kind, int detail,
               const QVariant& data)
{
    QDBusConnection bus(busName);
    if (!bus.isConnected())
        return;
    QDBusMessage event = QDBusMessage::createSignal(objectsPath + u'/' + QString::number(QAccessible::uniqueId(&object)),
                                                    QStringLiteral("org.a11y.atspi.Event.Object"), member);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(objectsPath + QStringLiteral("/root"));
    application.endStructure();
    event << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    bus.send(event);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4's bridge sends a name or description change with a reference to the object in
// place of the new text (6.8.2 sends the text: checked): a reader that takes the text
// from the event gets none. The book sends the change with the text.
void sendTextChange(QAccessibleInterface& object, QAccessible::Text kind)
{
    sendEvent(object, QStringLiteral("PropertyChange"),
              kind == QAccessible::Name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"),
              0, object.text(kind));
}
#endif

// Qt's bridge tells of an object that shows or hides by its "showing" state alone,
// though "visible" changes with it (Qt 6.4.2 and 6.8.2, checked): a reader that keeps the
// states it read, as Orca does, takes a picture shown after it first looked for one
// that is still invisible, and its flat review leaves it out.
void sendVisibleChange(QAccessibleInterface& object, bool visible)
{
    sendEvent(object, QStringLiteral("StateChanged"), QStringLiteral("visible"), visible ? 1 : 0,
              QVariant::fromValue(0));
}

void screenEvent(QAccessibleEvent* event);

// Hands the event to Qt's bridge, which Qt calls when no handler is installed.
void toBridge(QAccessibleEvent* event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(screenEvent);
}

// What the bridge last said of each top-level window's activation.
QHash<QAccessible::Id, bool>& activeWindows()
{
    static QHash<QAccessible::Id, bool> active;
    return active;
}

// The object Qt last told the bridge has the focus.
QAccessible::Id& focused()
{
    static QAccessible::Id id = 0;
    return id;
}

// The events Qt sends to its bridge, screened. Qt's window announces a change of its
// activation on every focus change, and the bridge reads the state when the event
// comes: a page that is about to become the active window, not active yet, is sent
// a deactivation just before its activation (Qt 6.4 and 6.8). Only a true change goes
// out.
void screenEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object)
        return toBridge(event);
    switch (event->type()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::NameChanged:
        return sendTextChange(*object, QAccessible::Name);
    case QAccessible::DescriptionChanged:
        return sendTextChange(*object, QAccessible::Description);
#endif
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        // First, so that a reader told that the object shows finds it visible.
        sendVisibleChange(*object, event->type() == QAccessible::ObjectShow);
        break;
    case QAccessible::Focus:
        focused() = QAccessible::uniqueId(object);
        break;
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        // A text box the focus enters selects its text before Qt tells of the focus,
        // and one it leaves drops its selection before Qt tells of the next: Orca 43
        // spoke the selection, then the focus with it again ("Par Morvaine selected"
        // twice), and "Text unselected" on the way out. Only the changes of the object
        // that has the focus, as the bridge was told, go out.
        if (!object->state().focused || QAccessible::uniqueId(object) != focused())
            return;
        break;
    case QAccessible::StateChanged: {
        if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
            break;
        const bool active = object->state().active;
        bool& said = activeWindows()[QAccessible::uniqueId(object)];
        if (said == active)
            return;
        said = active;
        break;
    }
    default:
        break;
    }
    toBridge(event);
}

// Puts the guard between the bus and the bridge, once the bridge has registered.
void guard()
{
    // Without the bridge the book has no business with D-Bus at all.
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(busName);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath));
    if (!bus.isConnected() || !bridge || dynamic_cast<Guard*>(bridge))
        return;
    bus.unregisterObject(objectsPath);
    bus.registerVirtualObject(objectsPath, new Guard(*bridge), QDBusConnection::SubPath);
    QAccessible::installUpdateHandler(screenEvent);
}

// The bridge turns active, then registers its objects in the same call: the guard
// follows once that call is over.
class BridgeWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, guard);
    }
};

} // namespace

void guardAccessibilityBus()
{
    static BridgeWatch watch;
    static const bool installed = (QAccessible::installActivationObserver(&watch), QTimer::singleShot(0, guard), true);
    Q_UNUSED(installed);
}

} // namespace tirelou::qt
