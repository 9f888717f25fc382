// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspi_answers.h"

#include "book_language.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMap>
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

// A rectangle given in AT-SPI's coordinates (0 the screen, 1 the object's window, 2 its
// parent) on the screen, as Qt's bridge places them.
QRect onScreen(QRect area, uint coordinates, QAccessibleInterface& target)
{
    QAccessibleInterface* origin = nullptr;
    if (coordinates == 1)
        for (origin = &target; origin->parent() && origin->parent()->role() != QAccessible::Application;)
            origin = origin->parent();
    else if (coordinates == 2)
        origin = target.parent();
    return origin ? area.translated(origin->rect().topLeft()) : area;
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
// registered", every Qt 6 release so far), and the caller waits for ever. The runs of
// characters whose boxes lie within the given one, as the clip types say.
std::optional<QDBusMessage> boundedRanges(const QDBusMessage& call, QAccessibleInterface& target)
{
    static const bool registered = (qDBusRegisterMetaType<TextRange>(), qDBusRegisterMetaType<QList<TextRange>>(), true);
    Q_UNUSED(registered);
    QAccessibleTextInterface* text = target.textInterface();
    if (!text)
        return std::nullopt;
    const QVariantList arguments = call.arguments();
    const QRect box = onScreen(QRect(arguments.value(0).toInt(), arguments.value(1).toInt(), arguments.value(2).toInt(),
                                     arguments.value(3).toInt()),
                               arguments.value(4).toUInt(), target);
    const uint xClip = arguments.value(5).toUInt();
    const uint yClip = arguments.value(6).toUInt();
    QList<TextRange> ranges;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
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

std::optional<QDBusMessage> bookAnswer(const QDBusMessage& call, QAccessibleInterface* target, const QString& replies)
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
    if (interface == text)
        return attributes(call, *target);
    return std::nullopt;
}

} // namespace tirelou::qt
