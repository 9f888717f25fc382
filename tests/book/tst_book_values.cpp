// SPDX-License-Identifier: GPL-3.0-or-later
// Every visible value of the seven windows, written out here as the book describes
// it (twips, #RRGGBB, points) and compared with the widgets of a real run. Nothing
// below is read from the tables the windows are built from.
#include "book_run.h"
#include "windows.h"

#include "qt/label_control.h"
#include "qt/picture_control.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>
#include <vector>

using namespace tirelou::testing;

namespace {

enum class Kind { Button, TextBox, Frame, Label, Picture };

struct Font {
    const char* family; // as asked for; the look-alike is the font system's business
    double points;
    bool bold = false;
};

using Colour = std::optional<QRgb>; // empty: the system colour of the kind
constexpr Colour bySystem{};

struct Seen {
    QString name;
    Kind kind;
    int left, top, width, height; // twips, from the container's top-left corner
    int tabIndex = -1;            // -1: none
    QString text;                 // caption or text
    Colour back, fore;
    std::optional<Font> font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = false;
    bool stretch = false;
    bool visible = true;
    QString container; // a framed panel, or empty for the client area
};

Seen button(const QString& name, const QString& caption, int left, int top, int width, int height, double points, int tab)
{
    return {name, Kind::Button, left, top, width, height, tab, caption, bySystem, bySystem, Font{"BankGothic Md BT", points}};
}

Seen picture(const QString& name, int left, int top, int width, int height, bool stretch)
{
    return {.name = name, .kind = Kind::Picture, .left = left, .top = top, .width = width, .height = height,
            .stretch = stretch, .visible = false};
}

Seen wordField(int tab, QRgb back, QRgb fore, double points)
{
    return {"txtMot", Kind::TextBox, 1440, 0, 2655, 735, tab, "", back, fore, Font{"AvantGarde Md BT", points},
            Qt::AlignHCenter};
}

// A row of letter buttons in 14.25 pt, named cmd and the letter, or Command and a number.
std::vector<Seen> letterButtons(bool numbered, int top, int height, int firstTab, const QString& letters,
                                std::vector<int> lefts = {240, 1080, 1920, 2760, 3600, 4440})
{
    std::vector<Seen> row;
    for (int i = 0; i < letters.size(); ++i) {
        const QString name = numbered ? QStringLiteral("Command%1").arg(i + 1) : QStringLiteral("cmd") + letters[i];
        row.push_back(button(name, letters[i], lefts[i], top, 735, height, 14.25, firstTab + i));
    }
    return row;
}

std::vector<Seen> operator+(std::vector<Seen> a, const std::vector<Seen>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const QString version = QStringLiteral("Version " TIRELOU_VERSION);

// The splash after Load: its two labels hold the version text and the title.
const std::vector<Seen> splash{
    {"frmDebut", Kind::Frame, 120, 120, 7080, 4050, 0, "", 0xFF0000},
    {"lblLicenseTo", Kind::Label, 120, 240, 6855, 255, 1, "École Secondaire Belrocque", 0x0000FF, 0xFFFFC0,
     Font{"Arial", 8.25}, Qt::AlignRight, false, false, true, "frmDebut"},
    {"lblVersion", Kind::Label, 4080, 2880, 2955, 285, 2, version, 0xFFFF00, bySystem, Font{"Serifa BT", 12, true},
     Qt::AlignRight, true, false, true, "frmDebut"},
    {"lblPlatform", Kind::Label, 5640, 2340, 1275, 375, 3, "De A à Z", 0xFFFF80, bySystem, Font{"Serifa BT", 15.75, true},
     Qt::AlignRight, true, false, true, "frmDebut"},
    {"lblCompanyProduct", Kind::Label, 1680, 705, 4410, 525, 4, "L'alphabet pour enfants", 0xFF0000, bySystem,
     Font{"Kabel Bk BT", 21.75, true}, Qt::AlignLeft, true, false, true, "frmDebut"},
    {"lblProductName", Kind::Label, 2760, 1320, 1935, 780, 5, "Tirelou", 0xFF0000, bySystem, Font{"Comic Sans MS", 27.75},
     Qt::AlignLeft, true, false, true, "frmDebut"},
    {"cmdEntrer", Kind::Button, 120, 3240, 1815, 735, 6, "Visionner l'alphabet", bySystem, bySystem,
     Font{"BankGothic Md BT", 12}, Qt::AlignLeft, false, false, true, "frmDebut"},
    {"Text1", Kind::TextBox, 4320, 3240, 2655, 375, 7, "Par Morvaine", 0xFFFF80, 0xFF0000,
     Font{"BankGothic Md BT", 14.25}, Qt::AlignLeft, false, false, true, "frmDebut"},
    {.name = "Image1", .kind = Kind::Picture, .left = 360, .top = 1560, .width = 1860, .height = 1380, .stretch = true,
     .container = "frmDebut"},
};

// Pictures in stacking order, topmost first.
const std::vector<Seen> frmAF = std::vector<Seen>{
    wordField(0, 0xFFFF80, 0x0000FF, 20.25),
    button("cmdA", "A", 240, 2400, 735, 615, 15.75, 1),
    button("cmdB", "B", 1080, 2400, 735, 615, 14.25, 2),
    button("cmdC", "C", 1920, 2400, 735, 615, 14.25, 3),
    button("cmdD", "D", 2760, 2400, 735, 615, 14.25, 4),
    button("cmdE", "E", 3600, 2400, 735, 615, 14.25, 5),
    button("cmdProchaine", "Prochaine page", 3480, 3120, 1695, 255, 8.25, 6),
    button("cmdF", "F", 4440, 2400, 735, 615, 14.25, 7),
    picture("imgF", 2040, 960, 1410, 1410, false),
    picture("imgE", 1920, 960, 1695, 1155, false),
    picture("imgD", 1920, 840, 1560, 1635, false),
    picture("imgC", 2040, 960, 1425, 1125, false),
    picture("imgB", 1800, 840, 1815, 1440, false),
    picture("imgA", 2040, 960, 1260, 900, false),
};

const std::vector<Seen> frmGL = letterButtons(false, 2400, 615, 0, "GHIJKL") + std::vector<Seen>{
    wordField(6, 0xC0FFC0, 0xFF0000, 20.25),
    button("cmdProchaine", "Prochaine Page", 2880, 3120, 2295, 255, 9, 7),
    picture("imgL", 2160, 840, 1440, 1545, true),
    picture("imgK", 2040, 840, 1620, 1500, true),
    picture("imgJ", 2040, 840, 1680, 1485, true),
    picture("imgI", 2160, 840, 1425, 1410, true),
    picture("imgH", 1920, 960, 1545, 1035, true),
    picture("imgG", 1920, 840, 1320, 1320, true),
};

const std::vector<Seen> frmMR = std::vector<Seen>{wordField(0, 0xFFFF80, 0xC000C0, 20.25)}
    + letterButtons(true, 2280, 615, 1, "MNOPQR") + std::vector<Seen>{
    button("Command7", "Prochaine Page", 2760, 3000, 2295, 255, 9, 7),
    picture("imgQ", 1920, 960, 1635, 1215, true),
    picture("imgR", 1800, 960, 1980, 1245, true),
    picture("imgP", 2040, 960, 1470, 1110, true),
    picture("imgO", 1920, 960, 1530, 1020, true),
    picture("imgN", 1920, 960, 1650, 1125, true),
    picture("imgM", 1920, 960, 1530, 975, true),
};

const std::vector<Seen> frmSX = letterButtons(false, 2280, 615, 0, "STUVWX") + std::vector<Seen>{
    button("Command7", "Prochaine page", 3120, 3000, 1935, 255, 9, 6),
    wordField(7, 0xC0FFC0, 0x0000FF, 21.75),
    picture("imgX", 2040, 1080, 1770, 1140, true),
    picture("imgW", 1800, 840, 1995, 1395, true),
    picture("imgV", 1920, 960, 1515, 1215, true),
    picture("imgU", 2160, 960, 765, 1020, true),
    picture("imgT", 1800, 840, 1455, 1215, true),
    picture("imgS", 1920, 840, 1605, 1140, true),
};

const std::vector<Seen> frmYZ = letterButtons(false, 2280, 735, 0, "YZ", {1920, 2880}) + std::vector<Seen>{
    button("Command3", "Prochaine Page", 3000, 3120, 2055, 255, 9, 2),
    wordField(3, 0xC0C0FF, 0xFF0000, 21.75),
    picture("imgZ", 1800, 840, 1950, 1305, true),
    picture("imgY", 2040, 840, 1560, 1335, true),
};

const std::vector<Seen> frmBye{
    button("cmdQuitter", "Quitter", 1080, 2400, 2175, 615, 14.25, 1),
    {"Text1", Kind::TextBox, 720, 720, 3015, 1470, 0, "La Fin!", 0xFF8000, 0xFFFF80, Font{"Comic Sans MS", 48}},
};

struct Window {
    QStringList path; // the clicks that bring the window up
    Colour back;
    int clientWidth, clientHeight; // twips
    const std::vector<Seen>* controls;
};

int px(int twips) { return twips / 15; }

QString kindName(Kind kind)
{
    static const char* const names[] = {"push button", "text box", "framed panel", "label", "picture control"};
    return names[int(kind)];
}

std::optional<Kind> kindOf(const QWidget* widget)
{
    if (qobject_cast<const QPushButton*>(widget))
        return Kind::Button;
    if (qobject_cast<const QLineEdit*>(widget))
        return Kind::TextBox;
    if (qobject_cast<const tirelou::qt::LabelControl*>(widget))
        return Kind::Label;
    if (qobject_cast<const tirelou::qt::PictureControl*>(widget))
        return Kind::Picture;
    if (qobject_cast<const QFrame*>(widget))
        return Kind::Frame;
    return std::nullopt;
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
std::pair<QPalette::ColorRole, QPalette::ColorRole> roles(Kind kind)
{
    switch (kind) {
    case Kind::Button: return {QPalette::Button, QPalette::ButtonText};
    case Kind::TextBox: return {QPalette::Base, QPalette::Text};
    default: return {QPalette::Window, QPalette::WindowText};
    }
}

// What a kind shows when its description gives no colour.
QColor systemColour(Kind kind, QPalette::ColorRole role)
{
    const QPalette palette = QApplication::palette();
    if (kind == Kind::Label && role == QPalette::WindowText)
        return palette.color(QPalette::ButtonText);
    return palette.color(role);
}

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
    static QString text(const QPoint& p) { return QStringLiteral("%1,%2 px").arg(p.x()).arg(p.y()); }
    static QString text(const QSize& s) { return QStringLiteral("%1x%2 px").arg(s.width()).arg(s.height()); }
    static QString text(const QStringList& names) { return names.join(u' '); }
    static QString text(bool value) { return value ? "yes" : "no"; }
    static QString text(int value) { return QString::number(value); }

    QString window_;
    QStringList list_;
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
QString placeOf(const tirelou::qt::QtWindow& window)
{
    const QPoint offCentre = window.frameGeometry().center() - window.screen()->geometry().center();
    if (offCentre.manhattanLength() <= 1)
        return QStringLiteral("centred");
    const QPoint client = window.client()->mapToGlobal(QPoint(0, 0)) * 15;
    return QStringLiteral("%1 %2").arg(client.x()).arg(client.y());
}

void checkFont(Mismatches& check, const QString& name, const QWidget* widget, const Font& font)
{
    const QFont& seen = widget->font();
    check.expect(name, "font family", seen.family(), QString::fromUtf8(font.family));
    check.expect(name, "font size", seen.pixelSize(), qRound(font.points * 4 / 3)); // 96 dpi
    check.expect(name, "font weight", int(seen.weight()), int(font.bold ? QFont::Bold : QFont::Normal));
    check.expect(name, "font italic, underline or strikeout", seen.italic() || seen.underline() || seen.strikeOut(),
                 false);
}

void checkGeometry(Mismatches& check, const QString& name, const QWidget* widget, const Seen& seen)
{
    const QRect described(px(seen.left), px(seen.top), px(seen.width), px(seen.height));
    const QRect actual = widget->geometry();
    if (!seen.autoSize) {
        check.expect(name, "place and size", actual, described);
        return;
    }
    // An auto-size label fits its text on one line and keeps its top and its
    // aligned edge: the left one, or the right one when it is right-aligned.
    const bool right = seen.alignment & Qt::AlignRight;
    check.expect(name, right ? "right edge" : "left edge", right ? actual.right() : actual.left(),
                 right ? described.right() : described.left());
    check.expect(name, "top", actual.top(), described.top());
    const QFontMetrics metrics(widget->font());
    check.expect(name, "whole text on one line", actual.width() >= metrics.horizontalAdvance(shownText(widget))
                                                    && actual.height() >= metrics.height(), true);
}

void checkControl(Mismatches& check, QWidget* client, const Seen& seen)
{
    const QString& name = seen.name;
    QWidget* widget = client->findChild<QWidget*>(name);
    if (!widget)
        return check.fail(name, "missing");
    const QWidget* parent = widget->parentWidget();
    check.expect(name, "container", parent == client ? QString() : parent->objectName(), seen.container);
    const std::optional<Kind> kind = kindOf(widget);
    check.expect(name, "kind", kind ? kindName(*kind) : QStringLiteral("other"), kindName(seen.kind));
    checkGeometry(check, name, widget, seen);
    check.expect(name, "visible", widget->isVisibleTo(client), seen.visible);
    if (seen.kind == Kind::Picture) {
        auto* drawn = qobject_cast<tirelou::qt::PictureControl*>(widget);
        check.expect(name, "stretch", drawn && drawn->stretch(), seen.stretch);
        // At its own size the control is one screen pixel to one picture pixel.
        if (drawn && !seen.stretch)
            check.expect(name, "picture size", drawn->image().size(), drawn->size());
        return;
    }
    check.expect(name, "caption or text", shownText(widget), seen.text);
    const auto [fill, ink] = roles(seen.kind);
    check.expect(name, "back colour", widget->palette().color(fill),
                 seen.back ? QColor(*seen.back) : systemColour(seen.kind, fill));
    if (seen.kind != Kind::Frame)
        check.expect(name, "text colour", widget->palette().color(ink),
                     seen.fore ? QColor(*seen.fore) : systemColour(seen.kind, ink));
    if (seen.font)
        checkFont(check, name, widget, *seen.font);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        alignment = box->alignment();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        alignment = label->alignment();
    check.expect(name, "alignment", int(alignment & Qt::AlignHorizontal_Mask), int(seen.alignment));
    if (auto* label = qobject_cast<tirelou::qt::LabelControl*>(widget))
        check.expect(name, "auto-size", label->autoSize(), seen.autoSize);
    const bool focusable = seen.kind == Kind::Button || seen.kind == Kind::TextBox;
    check.expect(name, "takes the focus", widget->focusPolicy() != Qt::NoFocus, focusable);
}

// The focusable controls Tab by Tab from the first one, against their TabIndex order.
void checkTabOrder(Mismatches& check, QWidget* client, const std::vector<Seen>& controls)
{
    std::vector<const Seen*> focusable;
    for (const Seen& seen : controls)
        if (seen.kind == Kind::Button || seen.kind == Kind::TextBox)
            focusable.push_back(&seen);
    std::sort(focusable.begin(), focusable.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    QStringList expected;
    for (const Seen* seen : focusable)
        expected.append(seen->name);

    QWidget* first = client->findChild<QWidget*>(expected.value(0));
    QStringList seen;
    for (QWidget* at = first; at && seen.size() < expected.size(); at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus && client->isAncestorOf(at) && !at->objectName().isEmpty())
            seen.append(at->objectName());
    check.expect("", "tab order", seen, expected);
}

// Siblings paint in the order Qt keeps them, the last on top.
void checkStacking(Mismatches& check, QWidget* client, const std::vector<Seen>& controls)
{
    auto zOrder = [client](const QString& name) {
        QWidget* widget = client->findChild<QWidget*>(name);
        return widget && widget->parentWidget() ? int(widget->parentWidget()->children().indexOf(widget)) : -1;
    };
    // Listed topmost first, the pictures of a page; every own-window control lies above them all.
    const Seen* previous = nullptr;
    for (const Seen& seen : controls) {
        if (seen.kind != Kind::Picture)
            continue;
        const QString name = seen.name;
        if (previous && zOrder(name) > zOrder(previous->name))
            check.fail(name, QStringLiteral("lies above %1").arg(previous->name));
        previous = &seen;
        for (const Seen& other : controls)
            if ((other.kind == Kind::Button || other.kind == Kind::TextBox) && other.container == seen.container
                && zOrder(other.name) < zOrder(name))
                check.fail(name, QStringLiteral("lies above %1").arg(other.name));
    }
}

// No control beyond those listed.
void checkNothingElse(Mismatches& check, QWidget* client, const std::vector<Seen>& controls)
{
    QStringList listed;
    for (const Seen& seen : controls)
        listed.append(seen.name);
    for (const QWidget* widget : client->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_") && !listed.contains(widget->objectName()))
            check.fail(widget->objectName(), "not in the book");
}

} // namespace

Q_DECLARE_METATYPE(Window)

class BookValues : public QObject {
    Q_OBJECT

private slots:
    void everyValueAsTheBookHasIt_data();
    void everyValueAsTheBookHasIt();
};

void BookValues::everyValueAsTheBookHasIt_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("frmSplash") << Window{{}, bySystem, 7380, 4245, &splash};
    QTest::newRow("frmAF") << Window{toAF, 0xFF0000, 5520, 3465, &frmAF};
    QTest::newRow("frmGL") << Window{toGL, 0x0000FF, 5520, 3465, &frmGL};
    QTest::newRow("frmMR") << Window{toMR, 0xFF8000, 5520, 3465, &frmMR};
    QTest::newRow("frmSX") << Window{toSX, 0x00FF00, 5520, 3465, &frmSX};
    QTest::newRow("frmYZ") << Window{toYZ, 0xFF00FF, 5520, 3465, &frmYZ};
    QTest::newRow("frmBye") << Window{toBye, 0xFF0000, 4680, 3195, &frmBye};
}

void BookValues::everyValueAsTheBookHasIt()
{
    QFETCH(Window, window);

    BookRun run;
    run.perform(window.path);
    tirelou::qt::QtWindow* shown = run.visibleWindow();
    QVERIFY(shown);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(shown->objectName(), name);
    QWidget* client = shown->client();

    Mismatches check(name);
    const std::string named = name.toStdString();
    auto fact = [&](std::string_view what) { return QString::fromUtf8(windowFact(what, named)); };
    check.expect("", "caption", shown->windowTitle(), fact("caption"));
    check.expect("", "kind", QString(shown->windowType() == Qt::Dialog ? "dialog" : "frame"), fact("kind"));
    check.expect("", "frame", QString(shown->minimumSize() == shown->maximumSize() ? "fixed" : "sizable"), fact("frame"));
    check.expect("", "title bar", titleBarOf(*shown), fact("titlebar"));
    check.expect("", "colour", client->palette().color(QPalette::Window),
                 window.back ? QColor(*window.back) : QApplication::palette().color(QPalette::Window));
    check.expect("", "client area", client->size(), QSize(px(window.clientWidth), px(window.clientHeight)));
    check.expect("", "place", placeOf(*shown), fact("place"));
    for (const Seen& seen : *window.controls)
        checkControl(check, client, seen);
    checkTabOrder(check, client, *window.controls);
    checkStacking(check, client, *window.controls);
    checkNothingElse(check, client, *window.controls);
    QVERIFY2(check.list().isEmpty(), qPrintable(check.list().join(u'\n')));
}

QTEST_MAIN(BookValues)
#include "tst_book_values.moc"
