// SPDX-License-Identifier: GPL-3.0-or-later
// The seven windows of a real run, two ways. Every property of each of the book's window
// descriptions reaches its widget: the descriptions are the subject here, what the
// widgets hold is checked against them, and whether the descriptions hold the book's
// values is the reference images' job. And what no picture shows, as windows.txt has it:
// caption, kind, frame, title bar, where the window opens, the fonts asked for and
// their weights.
#include "book_run.h"
#include "call_words.h"
#include "windows.h"

#include "qt/windows/label_control.h"
#include "qt/windows/picture_control.h"
#include "shell/tirelou_book.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>
#include <string>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

int px(Twips twips) { return twips.value / 15; }

QColor colourOf(Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

// Collects every difference, each named by window, control and property.
class Mismatches {
public:
    explicit Mismatches(QString window) : window_(std::move(window)) {}

    template <typename T>
    void expect(const QString& control, const char* property, const T& seen, const T& expected)
    {
        if (seen != expected)
            list_.append(QStringLiteral("%1 %2: seen %3, expected %4")
                             .arg(where(control), QLatin1String(property), text(seen), text(expected)));
    }
    void fail(const QString& control, const QString& what) { list_.append(where(control) + ": " + what); }
    const QStringList& list() const { return list_; }

private:
    // The window alone for its own properties, else the window and the control.
    QString where(const QString& control) const { return control.isEmpty() ? window_ : window_ + ' ' + control; }
    static QString text(const QString& value) { return '"' + value + '"'; }
    static QString text(const QColor& value) { return value.name(QColor::HexRgb).toUpper(); }
    static QString text(const QRect& r) { return QStringLiteral("%1,%2 %3x%4 px").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
    static QString text(const QSize& s) { return QStringLiteral("%1x%2 px").arg(s.width()).arg(s.height()); }
    static QString text(bool value) { return value ? "yes" : "no"; }
    static QString text(int value) { return QString::number(value); }

    QString window_;
    QStringList list_;
};

// The widget class each kind is built as.
bool builtAs(ControlKind kind, const QWidget* widget)
{
    switch (kind) {
    case ControlKind::CommandButton: return qobject_cast<const QPushButton*>(widget);
    case ControlKind::TextBox: return qobject_cast<const QLineEdit*>(widget);
    case ControlKind::Frame: return qobject_cast<const QFrame*>(widget) && !qobject_cast<const QLabel*>(widget);
    case ControlKind::Label: return qobject_cast<const qt::LabelControl*>(widget);
    case ControlKind::Image: return qobject_cast<const qt::PictureControl*>(widget);
    }
    return false;
}

QString shownText(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text().replace(u'\n', u' '); // a long caption breaks between its words
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// The colour roles each kind shows: fill and text.
std::pair<QPalette::ColorRole, QPalette::ColorRole> roles(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton: return {QPalette::Button, QPalette::ButtonText};
    case ControlKind::TextBox: return {QPalette::Base, QPalette::Text};
    default: return {QPalette::Window, QPalette::WindowText};
    }
}

// What a kind shows when its description gives no colour.
QColor systemColour(ControlKind kind, QPalette::ColorRole role)
{
    const QPalette palette = QApplication::palette();
    if (kind == ControlKind::Label && role == QPalette::WindowText)
        return palette.color(QPalette::ButtonText);
    return palette.color(role);
}

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    }
    return {};
}

// The value the program last gave a control's property in this run (setCaption, setText,
// setVisible), if it gave one.
std::optional<QString> lastSet(const BookRun& run, WindowId window, const char* operation, std::string_view control)
{
    const std::string prefix = callWords(window, operation, control) + ' ';
    for (auto call = run.calls().rbegin(); call != run.calls().rend(); ++call)
        if (call->starts_with(prefix))
            return QString::fromStdString(call->substr(prefix.size()));
    return std::nullopt;
}

class DescriptionCheck {
public:
    DescriptionCheck(const BookRun& run, WindowId window, QWidget* client, Mismatches& check)
        : run_(run), window_(window), client_(client), check_(check)
    {
    }

    // A control and, for a framed panel, the controls it holds, listed topmost first.
    void controls(std::span<const Control> controls, QWidget* container)
    {
        const QWidget* above = nullptr;
        for (const Control& control : controls) {
            QWidget* widget = client_->findChild<QWidget*>(toQString(control.name));
            if (!widget) {
                check_.fail(toQString(control.name), "missing");
                continue;
            }
            listed_.append(widget->objectName());
            this->control(control, widget, container);
            // Pictures stack as listed, and push buttons and text boxes above them all.
            if (control.kind == ControlKind::Image && above && zOrder(widget) > zOrder(above))
                check_.fail(widget->objectName(), "lies above " + above->objectName());
            if (control.kind == ControlKind::Image)
                above = widget;
            if (control.kind == ControlKind::Frame)
                this->controls(control.controls, widget);
        }
        for (const Control& picture : controls)
            for (const Control& own : controls)
                if (picture.kind == ControlKind::Image && canTakeFocus(own.kind)
                    && zOrder(client_->findChild<QWidget*>(toQString(own.name)))
                           < zOrder(client_->findChild<QWidget*>(toQString(picture.name))))
                    check_.fail(toQString(picture.name), "lies above " + toQString(own.name));
    }

    // No widget of the book's beyond those described.
    void nothingElse()
    {
        for (const QWidget* widget : client_->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")
                && !listed_.contains(widget->objectName()))
                check_.fail(widget->objectName(), "not in the description");
    }

private:
    static int zOrder(const QWidget* widget)
    {
        return widget && widget->parentWidget() ? int(widget->parentWidget()->children().indexOf(widget)) : -1;
    }

    void control(const Control& control, QWidget* widget, QWidget* container)
    {
        const QString name = widget->objectName();
        check_.expect(name, "container", widget->parentWidget() == container, true);
        check_.expect(name, "kind", builtAs(control.kind, widget), true);
        geometry(control, widget);
        const std::optional<QString> shown = lastSet(run_, window_, "setVisible", control.name);
        check_.expect(name, "visible", widget->isVisibleTo(client_), shown ? *shown == u"1" : control.visible);
        check_.expect(name, "takes the focus", widget->focusPolicy() != Qt::NoFocus, canTakeFocus(control.kind));
        if (auto* picture = qobject_cast<qt::PictureControl*>(widget)) {
            check_.expect(name, "stretch", picture->stretch(), control.stretch);
            const QImage stored = QImage::fromData(control.picture.data(), int(control.picture.size()));
            check_.expect(name, "its own picture", picture->image().convertToFormat(QImage::Format_ARGB32)
                                                       == stored.convertToFormat(QImage::Format_ARGB32), true);
            // At its own size the control is one screen pixel to one picture pixel.
            if (!control.stretch)
                check_.expect(name, "picture size", picture->image().size(), picture->size());
            return;
        }
        if (control.kind == ControlKind::Frame)
            return colours(control, widget);
        const bool box = control.kind == ControlKind::TextBox;
        const std::optional<QString> set = lastSet(run_, window_, box ? "setText" : "setCaption", control.name);
        check_.expect(name, "caption or text", shownText(widget), set ? *set : toQString(box ? control.text : control.caption));
        colours(control, widget);
        font(control, widget);
        Qt::Alignment alignment = Qt::AlignLeft;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            alignment = line->alignment();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            alignment = label->alignment();
        if (control.kind != ControlKind::CommandButton)
            check_.expect(name, "alignment", int(alignment & Qt::AlignHorizontal_Mask), int(qtAlignment(control.alignment)));
        if (auto* label = qobject_cast<qt::LabelControl*>(widget))
            check_.expect(name, "auto-size", label->autoSize(), control.autoSize);
    }

    void geometry(const Control& control, const QWidget* widget)
    {
        const QString name = widget->objectName();
        const QRect described(px(control.left), px(control.top), px(control.width), px(control.height));
        const QRect actual = widget->geometry();
        if (!control.autoSize) {
            check_.expect(name, "place and size", actual, described);
            return;
        }
        // An auto-size label fits its text on one line and keeps its top and its
        // aligned edge: the left one, or the right one when it is right-aligned.
        const bool right = control.alignment == Alignment::Right;
        check_.expect(name, right ? "right edge" : "left edge", right ? actual.right() : actual.left(),
                      right ? described.right() : described.left());
        check_.expect(name, "top", actual.top(), described.top());
        const QFontMetrics metrics(widget->font());
        check_.expect(name, "whole text on one line",
                      actual.width() >= metrics.horizontalAdvance(shownText(widget)) && actual.height() >= metrics.height(),
                      true);
    }

    void colours(const Control& control, const QWidget* widget)
    {
        const QString name = widget->objectName();
        const auto [fill, ink] = roles(control.kind);
        // A standard push button shows the system's face, whatever colour its description holds.
        const bool own = control.backColor && control.kind != ControlKind::CommandButton;
        check_.expect(name, "back colour", widget->palette().color(fill),
                      own ? colourOf(*control.backColor) : systemColour(control.kind, fill));
        if (control.kind != ControlKind::Frame)
            check_.expect(name, "text colour", widget->palette().color(ink),
                          control.foreColor ? colourOf(*control.foreColor) : systemColour(control.kind, ink));
    }

    void font(const Control& control, const QWidget* widget)
    {
        if (!control.font)
            return;
        const QString name = widget->objectName();
        const QFont& seen = widget->font();
        const Font& font = *control.font;
        check_.expect(name, "font family", seen.family(), toQString(font.name));
        check_.expect(name, "font size", seen.pixelSize(), qRound(font.size / 10000.0 * 4 / 3)); // 96 dpi
        check_.expect(name, "font weight", int(seen.weight()), int(font.weight));
        check_.expect(name, "font italic", seen.italic(), font.italic);
        check_.expect(name, "font underline", seen.underline(), font.underline);
        check_.expect(name, "font strikeout", seen.strikeOut(), font.strikethrough);
    }

    const BookRun& run_;
    WindowId window_;
    QWidget* client_;
    Mismatches& check_;
    QStringList listed_;
};

// What the window's title bar holds, as windows.txt words it.
QString titleBarOf(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint))
        return QStringLiteral("none");
    QStringList holds;
    if (!window.windowIcon().isNull())
        holds << "icon";
    const std::pair<Qt::WindowType, const char*> boxes[] = {{Qt::WindowSystemMenuHint, "menu"},
                                                            {Qt::WindowMinimizeButtonHint, "minimise"},
                                                            {Qt::WindowMaximizeButtonHint, "maximise"},
                                                            {Qt::WindowCloseButtonHint, "close"}};
    for (const auto& [hint, box] : boxes)
        if (flags.testFlag(hint))
            holds << box;
    return holds.join(u' ');
}

// Where the window opened, as windows.txt words it: "centred" on the screen, or its client
// area's top-left corner in twips.
QString placeOf(const qt::QtWindow& window)
{
    const QPoint offCentre = window.frameGeometry().center() - window.screen()->geometry().center();
    if (offCentre.manhattanLength() <= 1)
        return QStringLiteral("centred");
    const QPoint client = window.client()->mapToGlobal(QPoint(0, 0)) * 15;
    return QStringLiteral("%1 %2").arg(client.x()).arg(client.y());
}

// The window on the screen once the run has walked to it, or null if another one is
// or a step failed.
qt::QtWindow* walkedTo(BookRun& run, WindowId window)
{
    if (!run.perform(walkTo(window)))
        return nullptr;
    qt::QtWindow* shown = run.visibleWindow();
    return shown && shown->objectName() == toQString(nameOf(window)) ? shown : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(tirelou::WindowId)

class BookValues : public QObject {
    Q_OBJECT

private slots:
    void everyPropertyOfADescriptionReachesItsWidget_data() { eachWindow(); }
    void everyPropertyOfADescriptionReachesItsWidget();
    void whatNoPictureShows_data() { eachWindow(); }
    void whatNoPictureShows();

private:
    static void eachWindow();
};

// Each window as the walk first brings it up.
void BookValues::eachWindow()
{
    QTest::addColumn<WindowId>("window");
    for (std::size_t i = 0; i < windowCount; ++i)
        QTest::newRow(nameOf(static_cast<WindowId>(i)).data()) << static_cast<WindowId>(i);
}

void BookValues::everyPropertyOfADescriptionReachesItsWidget()
{
    QFETCH(WindowId, window);

    BookRun run;
    qt::QtWindow* shown = walkedTo(run, window);
    QVERIFY(shown);
    const Form& form = *tirelouBook().windows.at(indexOf(window)).description;
    QWidget* client = shown->client();

    Mismatches check(shown->objectName());
    check.expect("", "caption", shown->windowTitle(), toQString(form.caption));
    check.expect("", "colour", client->palette().color(QPalette::Window),
                 form.backColor ? colourOf(*form.backColor) : QApplication::palette().color(QPalette::Window));
    check.expect("", "client area", client->size(), QSize(px(form.clientWidth), px(form.clientHeight)));
    DescriptionCheck controls(run, window, client, check);
    controls.controls(form.controls, client);
    controls.nothingElse();
    QVERIFY2(check.list().isEmpty(), qPrintable(check.list().join(u'\n')));
}

void BookValues::whatNoPictureShows()
{
    QFETCH(WindowId, window);

    BookRun run;
    qt::QtWindow* shown = walkedTo(run, window);
    QVERIFY(shown);
    const std::string_view name = nameOf(window);
    auto fact = [name](std::string_view what) { return toQString(windowFact(what, name)); };

    Mismatches check(shown->objectName());
    check.expect("", "caption", shown->windowTitle(), fact("caption"));
    check.expect("", "kind", QString(shown->windowType() == Qt::Dialog ? "dialog" : "frame"), fact("kind"));
    check.expect("", "frame", QString(shown->minimumSize() == shown->maximumSize() ? "fixed" : "sizable"), fact("frame"));
    check.expect("", "title bar", titleBarOf(*shown), fact("titlebar"));
    check.expect("", "place", placeOf(*shown), fact("place"));
    const std::vector<std::string_view> bold = wordsOf(windowFact("bold", name));
    for (const ControlFact& font : controlFacts("font", name)) {
        const QWidget* control = shown->client()->findChild<QWidget*>(toQString(font.control));
        if (!control) {
            check.fail(toQString(font.control), "missing");
            continue;
        }
        const QString named = control->objectName();
        check.expect(named, "font family asked for", control->font().family(), toQString(font.value));
        check.expect(named, "bold", control->font().weight() == QFont::Bold, std::ranges::count(bold, font.control) == 1);
    }
    QVERIFY2(check.list().isEmpty(), qPrintable(check.list().join(u'\n')));
}

QTEST_MAIN(BookValues)
#include "tst_book_values.moc"
