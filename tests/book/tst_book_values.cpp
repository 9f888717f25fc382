// SPDX-License-Identifier: GPL-3.0-or-later
// The seven windows of a real run, against what windows.txt says of them that no
// picture shows: the controls built and those that take the focus, caption, kind,
// frame, title bar, where the window opens, the fonts asked for and their weights.
// What is drawn (places, sizes, colours, texts, font sizes, stacking, pictures) is the
// reference images' to see; the Qt part's mapping of a description to widgets is
// tests/qt's, on its tests' own windows.
#include "book_run.h"
#include "windows.h"

#include <QScreen>
#include <QTest>

#include <string>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// Collects every difference, each named by window, control and property.
class Mismatches {
public:
    explicit Mismatches(QString window) : window_(std::move(window)) {}

    // Both values must have the same type T, and T needs a text() overload below; this is why
    // callers cast enums to int and wrap literals in QString.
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
    static QString text(bool value) { return value ? "yes" : "no"; }

    QString window_;
    // Grows in the order of the checks; a test passes when it is still empty.
    QStringList list_;
};

// What the window's title bar holds, as windows.txt words it.
QString titleBarOf(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    // Asked first, because a frameless window may still carry the hints for the boxes below.
    if (flags.testFlag(Qt::FramelessWindowHint))
        return QStringLiteral("none");
    QStringList holds;
    // A window without an icon of its own answers with the application's, so that one counts too.
    if (!window.windowIcon().isNull())
        holds << "icon";
    // The order here is the order of the words: an icon with the menu and close hints gives "icon
    // menu close", and the expected fact must be worded the same way.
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
    // One pixel of tolerance in all, for centres rounded to whole pixels: an offset of (1, 0) is
    // still centred, (1, 1) is not.
    if (offCentre.manhattanLength() <= 1)
        return QStringLiteral("centred");
    // The inverse of px(): a client corner at pixel 10, 4 reads "150 60". The frame and title bar
    // are left out, as their size depends on the platform.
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

// Lets a WindowId pass through the data table, from addColumn to QFETCH.
Q_DECLARE_METATYPE(tirelou::WindowId)

class BookValues : public QObject {
    Q_OBJECT

private slots:
    void theBuiltControlsAreTheDescribedOnes_data() { eachWindow(); }
    void theBuiltControlsAreTheDescribedOnes();
    void whatNoPictureShows_data() { eachWindow(); }
    void whatNoPictureShows();

private:
    // Not a slot, or Qt Test would run it as a test of its own.
    static void eachWindow();
};

// Each window as the walk first brings it up.
void BookValues::eachWindow()
{
    // The column's name must stay the name of the variable in each QFETCH.
    QTest::addColumn<WindowId>("window");
    for (std::size_t i = 0; i < windowCount; ++i)
        QTest::newRow(nameOf(static_cast<WindowId>(i)).data()) << static_cast<WindowId>(i);
}

// The controls built on the client area are those assistive technology reads, each once
// (windows.txt's reading line: every control, a framed panel's own included), and those
// that take the focus are the tab order's, no other.
void BookValues::theBuiltControlsAreTheDescribedOnes()
{
    QFETCH(WindowId, window);

    BookRun run;
    qt::QtWindow* shown = walkedTo(run, window);
    QVERIFY(shown);
    QStringList built, takeFocus;
    for (const QWidget* widget : shown->client()->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue; // the toolkit's own parts of a widget
        built << widget->objectName();
        if (widget->focusPolicy() != Qt::NoFocus)
            takeFocus << widget->objectName();
    }
    const auto listed = [&](std::string_view fact) {
        QStringList names;
        for (std::string_view control : wordsOf(windowFact(fact, nameOf(window))))
            names << toQString(control);
        names.sort();
        return names;
    };
    built.sort();
    takeFocus.sort();
    QCOMPARE(built, listed("reading"));
    QCOMPARE(takeFocus, listed("tab"));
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
    // Fixed means that the smallest and the largest size allowed are the same.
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
        // family() answers the name that was asked for, even if the system draws with another font
        // in its place.
        check.expect(named, "font family asked for", control->font().family(), toQString(font.value));
        // Checked both ways: a control in the bold list must have exactly the weight Bold, and one
        // outside it must not. A name listed twice counts 2 and would be expected not bold.
        check.expect(named, "bold", control->font().weight() == QFont::Bold, std::ranges::count(bold, font.control) == 1);
    }
    QVERIFY2(check.list().isEmpty(), qPrintable(check.list().join(u'\n')));
}

// The class has its Q_OBJECT in a source file, so the moc output must be included here, after the
// class.
QTEST_MAIN(BookValues)
#include "tst_book_values.moc"
