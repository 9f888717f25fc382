// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspi_answers.h"

#include "book_language.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <QSet>

namespace tirelou::qt {
namespace {

// One range of a text as AT-SPI gives it: its offsets, its characters, and a value
// nothing defines.
struct TextRange {
    int start = 0;
    int end = 0;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const TextRange& range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.text << QDBusVariant(QString());
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TextRange& range)
{
    QDBusVariant nothing;
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> nothing;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace tirelou::qt

Q_DECLARE_METATYPE(tirelou::qt::TextRange)

namespace tirelou::qt {
namespace {

using Attributes = QMap<QString, QString>;

const QString text = QStringLiteral("org.a11y.atspi.Text");

// The calls that change an object or act with it. Qt's bridge carries them out on a
// window that is off the screen (a hidden page's word could be rewritten), and
// answers true to most of them whatever happened.
bool changes(const QString& interface, const QString& member)
{
    static const QSet<QString> everyMember{QStringLiteral("org.a11y.atspi.EditableText"),
                                           QStringLiteral("org.a11y.atspi.Action"),
                                           QStringLiteral("org.a11y.atspi.Selection")};
    static const QSet<QString> changing{
        QStringLiteral("org.a11y.atspi.Text.SetSelection"),       QStringLiteral("org.a11y.atspi.Text.AddSelection"),
        QStringLiteral("org.a11y.atspi.Text.RemoveSelection"),    QStringLiteral("org.a11y.atspi.Text.SetCaretOffset"),
        QStringLiteral("org.a11y.atspi.Component.GrabFocus"),     QStringLiteral("org.a11y.atspi.Component.SetExtents"),
        QStringLiteral("org.a11y.atspi.Component.SetPosition"),   QStringLiteral("org.a11y.atspi.Component.SetSize"),
        QStringLiteral("org.a11y.atspi.Value.SetCurrentValue")};
    return everyMember.contains(interface) || changing.contains(interface + u'.' + member);
}

// Off the screen, its window disabled: only reading is left.
bool inert(const QAccessibleInterface& target)
{
    const QAccessible::State state = target.state();
    return state.disabled || state.invisible;
}

// Reads stay allowed: the names of the actions (none, once disabled), their count.
bool reads(const QString& member)
{
    return member.startsWith(u"Get");
}

// Qt's text boxes answer every offset with an empty run and no attributes, and Orca,
// which builds what it speaks from the runs, drops the last character ("Zèbr" for
// "Zèbre"). Every text of the book (a text box's, a label's) is one plain run, in the
// book's language.
std::optional<QDBusMessage> attributes(const QDBusMessage& call, QAccessibleInterface& target)
{
    QAccessibleTextInterface* textBox = target.textInterface();
    if (!textBox)
        return std::nullopt;
    const Attributes language{{QStringLiteral("language"), bookLanguage()}};
    const QString member = call.member();
    if (member == u"GetDefaultAttributes" || member == u"GetDefaultAttributeSet")
        return call.createReply(QVariant::fromValue(language));
    const int offset = call.arguments().value(0).toInt();
    const int length = textBox->characterCount();
    const bool inside = offset >= 0 && offset < length;
    const int start = inside ? 0 : offset;
    const int end = inside ? length : offset;
    const Attributes run = inside ? language : Attributes();
    if (member == u"GetAttributeRun" || member == u"GetAttributes")
        return call.createReply(QVariantList{QVariant::fromValue(run), start, end});
    if (member == u"GetAttributeValue")
        return call.createReply(run.value(call.arguments().value(1).toString()));
    return std::nullopt;
}

// Qt's bridge gives and takes every place in Qt's device-independent pixels, where
// AT-SPI means the screen's: at a scale of 2, or with Xft.dpi 144, the extents were
// half or two thirds of the drawn ones, and a click at a reported place missed
// (Qt 6.4.2 and 6.8.2, checked). The book answers every call that gives or takes a
// place, in the screen's pixels.
struct Scale {
    double factor = 1;
    QPoint origin; // the screen's top left, which Qt does not scale
};

Scale scaleOf(QAccessibleInterface& target)
{
    QWindow* window = target.window();
    QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {window ? window->devicePixelRatio() : screen->devicePixelRatio(), screen->geometry().topLeft()};
}

QPoint toScreen(QPoint place, const Scale& scale)
{
    const QPoint from = place - scale.origin;
    return scale.origin + QPoint(qRound(from.x() * scale.factor), qRound(from.y() * scale.factor));
}

// A size whole in Qt's pixels and not in the screen's (231 at 1.5) is drawn a part of a
// pixel smaller: the X server has A-F's client area 346 high.
QRect toScreen(const QRect& area, const Scale& scale)
{
    const auto across = [&scale](int length) { return int(std::floor(length * scale.factor + 1e-9)); };
    return {toScreen(area.topLeft(), scale), QSize(across(area.width()), across(area.height()))};
}

QPoint fromScreen(QPoint place, const Scale& scale)
{
    const QPoint from = place - scale.origin;
    return scale.origin + QPoint(int(std::floor(from.x() / scale.factor)), int(std::floor(from.y() / scale.factor)));
}

// Where AT-SPI's coordinates (0 the screen, 1 the object's window, 2 its parent) start,
// in the screen's pixels.
QPoint originOf(uint coordinates, QAccessibleInterface& target, const Scale& scale)
{
    QAccessibleInterface* origin = nullptr;
    if (coordinates == 1)
        for (origin = &target; origin->parent() && origin->parent()->role() != QAccessible::Application;)
            origin = origin->parent();
    else if (coordinates == 2)
        origin = target.parent();
    return origin ? toScreen(origin->rect(), scale).topLeft() : QPoint();
}

// A place the object has, in Qt's pixels, as AT-SPI gives it.
QRect given(const QRect& area, uint coordinates, QAccessibleInterface& target)
{
    const Scale scale = scaleOf(target);
    return toScreen(area, scale).translated(-originOf(coordinates, target, scale));
}

// A place a call names, in Qt's pixels on the screen.
QPoint taken(QPoint place, uint coordinates, QAccessibleInterface& target)
{
    const Scale scale = scaleOf(target);
    return fromScreen(place + originOf(coordinates, target, scale), scale);
}

QVariant structure(const QRect& area)
{
    QDBusArgument extents;
    extents.beginStructure();
    extents << area.x() << area.y() << area.width() << area.height();
    extents.endStructure();
    return QVariant::fromValue(extents);
}

QVariant reference(const QString& service, QAccessibleInterface* object)
{
    QDBusArgument found;
    found.beginStructure();
    found << service
          << QDBusObjectPath(object ? QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(object))
                                    : QStringLiteral("/org/a11y/atspi/null"));
    found.endStructure();
    return QVariant::fromValue(found);
}

// The deepest object under the place, as Qt's bridge finds it.
QAccessibleInterface* objectAt(QAccessibleInterface& target, QPoint place)
{
    QAccessibleInterface* found = nullptr;
    for (QAccessibleInterface* child = target.childAt(place.x(), place.y()); child;
         child = child->childAt(place.x(), place.y()))
        found = child;
    return found;
}

std::optional<QDBusMessage> places(const QDBusMessage& call, QAccessibleInterface& target, const QString& service)
{
    const QString interface = call.interface();
    const QString member = call.member();
    const QVariantList arguments = call.arguments();
    const auto number = [&arguments](int i) { return arguments.value(i).toInt(); };
    const auto coordinates = [&arguments](int i) { return arguments.value(i).toUInt(); };
    if (interface == u"org.a11y.atspi.Component") {
        if (member == u"GetExtents")
            return call.createReply(structure(given(target.rect(), coordinates(0), target)));
        if (member == u"GetPosition") {
            const QPoint place = given(target.rect(), coordinates(0), target).topLeft();
            return call.createReply(QVariantList{place.x(), place.y()});
        }
        if (member == u"GetSize") {
            const QSize size = given(target.rect(), 0, target).size();
            return call.createReply(QVariantList{size.width(), size.height()});
        }
        const QPoint place = taken({number(0), number(1)}, coordinates(2), target);
        if (member == u"Contains")
            return call.createReply(target.rect().contains(place));
        if (member == u"GetAccessibleAtPoint")
            return call.createReply(reference(service, objectAt(target, place)));
        return std::nullopt;
    }
    if (interface == u"org.a11y.atspi.Image" && target.imageInterface()) {
        const QRect image(target.imageInterface()->imagePosition(), target.imageInterface()->imageSize());
        if (member == u"GetImageExtents")
            return call.createReply(structure(given(image, coordinates(0), target)));
        if (member == u"GetImagePosition") {
            const QPoint place = given(image, coordinates(0), target).topLeft();
            return call.createReply(QVariantList{place.x(), place.y()});
        }
        if (member == u"GetImageSize") {
            const QSize size = given(image, 0, target).size();
            return call.createReply(QVariantList{size.width(), size.height()});
        }
        return std::nullopt;
    }
    QAccessibleTextInterface* text = target.textInterface();
    if (interface != u"org.a11y.atspi.Text" || !text)
        return std::nullopt;
    const auto extents = [&call](const QRect& area) {
        return call.createReply(QVariantList{area.x(), area.y(), area.width(), area.height()});
    };
    if (member == u"GetCharacterExtents")
        return extents(given(text->characterRect(number(0)), coordinates(1), target));
    if (member == u"GetRangeExtents") {
        QRect range;
        for (int offset = std::max(0, number(0)); offset < std::min(number(1), text->characterCount()); ++offset)
            range |= text->characterRect(offset);
        return extents(given(range, coordinates(2), target));
    }
    if (member == u"GetOffsetAtPoint")
        return call.createReply(text->offsetAtPoint(taken({number(0), number(1)}, coordinates(2), target)));
    return std::nullopt;
}

// Whether one side of a character lies within the box: AT-SPI's clip types say which
// edges must (0 none: it overlaps, 1 its start, 2 its end, 3 both).
bool within(int start, int end, int boxStart, int boxEnd, uint clip)
{
    if (end <= boxStart || start >= boxEnd)
        return false;
    return ((clip & 1) == 0 || start >= boxStart) && ((clip & 2) == 0 || end <= boxEnd);
}

// Qt's bridge cannot send its answer to GetBoundedRanges (its range type is not
// registered with Qt D-Bus: "QDBusMarshaller: type 'QList<QSpiTextRange>' … is not
// registered"; Qt 6.4.2 and 6.8.2, checked), and the caller waits for ever. The runs of
// characters whose boxes lie within the given one, as the clip types say.
std::optional<QDBusMessage> boundedRanges(const QDBusMessage& call, QAccessibleInterface& target)
{
    static const bool registered = (qDBusRegisterMetaType<TextRange>(), qDBusRegisterMetaType<QList<TextRange>>(), true);
    Q_UNUSED(registered);
    QAccessibleTextInterface* text = target.textInterface();
    if (!text)
        return std::nullopt;
    const QVariantList arguments = call.arguments();
    // The box, and each character's, in the screen's pixels.
    const QRect box = QRect(arguments.value(0).toInt(), arguments.value(1).toInt(), arguments.value(2).toInt(),
                            arguments.value(3).toInt())
                          .translated(originOf(arguments.value(4).toUInt(), target, scaleOf(target)));
    const uint xClip = arguments.value(5).toUInt();
    const uint yClip = arguments.value(6).toUInt();
    QList<TextRange> ranges;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = given(text->characterRect(offset), 0, target);
        const bool inside = within(character.left(), character.left() + character.width(), box.left(),
                                   box.left() + box.width(), xClip)
                            && within(character.top(), character.top() + character.height(), box.top(),
                                      box.top() + box.height(), yClip);
        if (!inside)
            continue;
        if (ranges.isEmpty() || ranges.back().end != offset)
            ranges.append({offset, offset, {}});
        ranges.back().end = offset + 1;
    }
    for (TextRange& range : ranges)
        range.text = text->text(range.start, range.end);
    return call.createReply(QVariant::fromValue(ranges));
}

} // namespace

std::optional<QDBusMessage> bookAnswer(const QDBusMessage& call, QAccessibleInterface* target, const QString& replies,
                                       const QString& service)
{
    const QString interface = call.interface();
    if (interface == u"org.a11y.atspi.Application" && call.member() == u"GetLocale")
        return call.createReply(bookLanguage());
    if (!target)
        return std::nullopt;
    if (changes(interface, call.member()) && !reads(call.member()) && inert(*target)) {
        if (replies == u"b")
            return call.createReply(false);
        return call.createErrorReply(QDBusError::AccessDenied,
                                     QStringLiteral("%1 is off the screen: nothing changes there").arg(target->text(QAccessible::Name)));
    }
    if (interface == text && call.member() == u"GetBoundedRanges")
        return boundedRanges(call, *target);
    if (auto answer = places(call, *target, service))
        return answer;
    if (interface == text)
        return attributes(call, *target);
    return std::nullopt;
}

} // namespace tirelou::qt
