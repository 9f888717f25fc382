// SPDX-License-Identifier: GPL-3.0-or-later
#include "atspi_answers.h"

#include "book_language.h"

#include <QAccessible>
#include <QMap>
#include <QSet>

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
    if (interface == text)
        return attributes(call, *target);
    return std::nullopt;
}

} // namespace tirelou::qt
