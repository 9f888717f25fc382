// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_builder.h"

#include "container.h"
#include "conversions.h"
#include "focus_mark.h"
#include "fonts.h"
#include "label_control.h"
#include "picture_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace tirelou::qt {
namespace {

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const std::optional<Colour>& colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(*colour));
    widget->setPalette(palette);
}

// Push buttons and text boxes draw their frames in the system's colours: the style
// would otherwise derive the outline from the colour of the panel they stand on.
void useSystemColours(QWidget* widget)
{
    const QPalette system = QApplication::palette();
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                palette.setColor(group, QPalette::ColorRole(role), system.color(group, QPalette::ColorRole(role)));
    widget->setPalette(palette);
}

// A caption too long for its button breaks between words, as desktop push buttons do.
QString wrapped(const QString& caption, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& word : caption.split(u' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= width)
            lines.back() += u' ' + word;
        else
            lines.append(word);
    }
    return lines.join(u'\n');
}

// A standard push button: the system's button colours, whatever its back colour holds.
QWidget* makeButton(const Control& control, QWidget* container)
{
    constexpr int margins = 8; // the frame and padding the style keeps around a caption
    const QFont font = control.font ? toQFont(*control.font) : container->font();
    auto* button = new FocusMarked<QPushButton>(wrapped(toQString(control.caption), font, pixels(control.width) - margins), container);
    useSystemColours(button);
    // Enter presses the focused button, as on any desktop dialog.
    button->setAutoDefault(true);
    return button;
}

QWidget* makeTextBox(const Control& control, QWidget* container)
{
    auto* box = new FocusMarked<QLineEdit>(toQString(control.text), container);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAlignment(horizontal(control.alignment) | Qt::AlignTop);
    useSystemColours(box);
    setColour(box, QPalette::Base, control.backColor);
    setColour(box, QPalette::Text, control.foreColor);
    box->setCursorPosition(0);
    drawEveryCharacterIn(*box);
    return box;
}

QWidget* makeFrame(const Control& control, QWidget* container)
{
    auto* frame = new Container(container, control.backColor);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

// Left out, a label's text takes the system's button-text colour. The desktop chose that
// colour for its own faces: on a background the book fixes, a dark or high-contrast
// theme's light text can all but vanish (white on yellow), and black or white, whichever
// reads better, takes its place. On a light desktop the system's colour reads well.
QColor desktopText(const Control& control, const QPalette& palette)
{
    constexpr double legible = 4.5; // WCAG's least contrast for text
    const QColor system = palette.color(QPalette::ButtonText);
    if (!control.backColor)
        return system;
    const QColor background = toQColor(*control.backColor);
    return contrast(system, background) >= legible ? system : standingOut(background);
}

QWidget* makeLabel(const Control& control, QWidget* container)
{
    auto* label = new LabelControl(control.autoSize, container);
    label->setAlignment(horizontal(control.alignment) | Qt::AlignTop);
    setColour(label, QPalette::Window, control.backColor);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, control.foreColor ? toQColor(*control.foreColor) : desktopText(control, palette));
    label->setPalette(palette);
    return label;
}

QWidget* makePicture(const Control& control, QWidget* container)
{
    return new PictureControl(control.picture, control.stretch, container);
}

// What assistive technology reads. A button with no name of its own is named by its
// caption on one line, not as wrapped for its width; a label reads its own text,
// which the program may change.
void describe(const Control& control, QWidget* widget)
{
    const bool namedByCaption = control.accessibleName.empty() && control.kind == ControlKind::CommandButton;
    const std::string_view name = namedByCaption ? control.caption : control.accessibleName;
    if (!name.empty())
        widget->setAccessibleName(toQString(name));
    if (!control.accessibleDescription.empty())
        widget->setAccessibleDescription(toQString(control.accessibleDescription));
}

// A switch rather than a table, so that the compiler refuses a kind without its maker.
QWidget* make(const Control& control, QWidget* container)
{
    switch (control.kind) {
    case ControlKind::CommandButton: return makeButton(control, container);
    case ControlKind::TextBox: return makeTextBox(control, container);
    case ControlKind::Frame: return makeFrame(control, container);
    case ControlKind::Label: return makeLabel(control, container);
    case ControlKind::Image: return makePicture(control, container);
    }
    return nullptr;
}

QWidget* build(const Control& control, QWidget* container)
{
    QWidget* widget = make(control, container);
    widget->setObjectName(toQString(control.name));
    if (control.font)
        widget->setFont(toQFont(*control.font));
    widget->setGeometry(pixelRect(control.left, control.top, control.width, control.height));
    widget->setFocusPolicy(canTakeFocus(control.kind) ? Qt::StrongFocus : Qt::NoFocus);
    describe(control, widget);
    // Last, as they size themselves: over the control's geometry, and in its font.
    if (auto* picture = qobject_cast<PictureControl*>(widget); picture && !picture->stretch() && !picture->image().isNull())
        picture->resize(picture->image().size());
    if (auto* label = qobject_cast<LabelControl*>(widget))
        label->setCaption(toQString(control.caption));
    widget->setVisible(control.visible);
    return widget;
}

struct Built {
    const Control* control;
    QWidget* widget;
};

void buildInto(std::span<const Control> controls, QWidget* container, std::vector<Built>& built)
{
    std::vector<QWidget*> ownWindows;
    std::vector<QWidget*> painted;
    for (const Control& control : controls) {
        QWidget* widget = build(control, container);
        built.push_back({&control, widget});
        (isOwnWindow(control.kind) ? ownWindows : painted).push_back(widget);
        buildInto(control.controls, widget, built);
    }
    // Own-window controls above painted ones; within each group the earlier is on top.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
        (*it)->raise();
    for (auto it = ownWindows.rbegin(); it != ownWindows.rend(); ++it)
        (*it)->raise();
}

} // namespace

BuiltControls buildControls(std::span<const Control> controls, QWidget* container)
{
    std::vector<Built> built;
    buildInto(controls, container, built);

    std::vector<Built> focusable;
    std::copy_if(built.begin(), built.end(), std::back_inserter(focusable),
                 [](const Built& entry) { return canTakeFocus(entry.control->kind); });
    std::sort(focusable.begin(), focusable.end(),
              [](const Built& a, const Built& b) { return a.control->tabIndex < b.control->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].widget, focusable[i].widget);

    BuiltControls result;
    for (const Built& entry : built)
        result.byName.emplace(entry.control->name, entry.widget);
    result.firstFocus = focusable.empty() ? nullptr : focusable.front().widget;
    return result;
}

} // namespace tirelou::qt
