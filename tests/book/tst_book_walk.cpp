// SPDX-License-Identifier: GPL-3.0-or-later
// The whole book on the real descriptions: a walk with clicks and keys, checking at
// every step what a person would see.
#include "book_run.h"
#include "windows.h"
#include "words.h"

#include "focus_cycle.h"
#include "qt/windows/picture_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tirelou::testing;

namespace {

QString word(char letter) { return toQString(expectedWord(letter)); }

// The middle of the left edge of a standard control of the same kind and size,
// standing on a window of the system's colour.
QColor standardOutline(const QWidget& like)
{
    QWidget window;
    QWidget* standard = qobject_cast<const QPushButton*>(&like) ? static_cast<QWidget*>(new QPushButton(&window))
                                                               : new QLineEdit(&window);
    standard->resize(like.size());
    return standard->grab().toImage().pixelColor(0, like.height() / 2);
}

// What the whole book shows, window by window: on the screen or not, its words and shown pictures.
QStringList bookState(const BookRun& run)
{
    QStringList state;
    for (std::size_t i = 0; i < tirelou::windowCount; ++i) {
        const tirelou::qt::QtWindow* window = run.window(static_cast<tirelou::WindowId>(i));
        if (!window)
            continue;
        QStringList facts{window->objectName(), window->isVisible() ? "on the screen" : "hidden"};
        for (const QLineEdit* box : window->client()->findChildren<QLineEdit*>())
            facts << box->objectName() + '=' + box->text();
        for (const QWidget* picture : window->client()->findChildren<tirelou::qt::PictureControl*>())
            if (picture->isVisibleTo(window))
                facts << picture->objectName();
        state << facts.join(' ');
    }
    return state;
}

} // namespace

Q_DECLARE_METATYPE(tirelou::WindowId)

class BookWalk : public QObject {
    Q_OBJECT

private slots:
    void eachStepShowsItsWindow_data();
    void eachStepShowsItsWindow();
    void picturesAreDrawnWhereTheyBelong_data();
    void picturesAreDrawnWhereTheyBelong();
    void outlinesAreTheSystems_data();
    void outlinesAreTheSystems();
    void tabOrderFollowsTabIndex_data();
    void tabOrderFollowsTabIndex();
    void onlyACharacterOnTheSplashEndsTheRun_data();
    void onlyACharacterOnTheSplashEndsTheRun();
    void quitterEndsWithStatusZero();
    void aHiddenWindowsButtonsDoNothing_data();
    void aHiddenWindowsButtonsDoNothing();
    void eachLetterShowsItsPictureAndWord_data();
    void eachLetterShowsItsPictureAndWord();
    void aBrokenStepEndsTheTest_data();
    void aBrokenStepEndsTheTest();
};

void BookWalk::eachStepShowsItsWindow_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // empty: the window's first focus, the first of its tab order
    QTest::addColumn<QString>("word");  // txtMot of the visible page

    QTest::newRow("start: the splash") << QStringList{} << "frmSplash" << "" << "";
    QTest::newRow("Visionner l'alphabet opens A-F") << toAF << "frmAF" << "" << "";
    QTest::newRow("A writes Autobus") << toAF + QStringList{"click cmdA"} << "frmAF" << "cmdA" << word('A');
    QTest::newRow("typing in the word field") << toAF + QStringList{"type abc"} << "frmAF" << "txtMot" << "abc";
    QTest::newRow("G-L") << toGL << "frmGL" << "" << "";
    QTest::newRow("H then G keeps both, writes Gâteau")
        << toGL + QStringList{"click cmdH", "click cmdG"} << "frmGL" << "cmdG" << word('G');
    QTest::newRow("typed text is replaced by Kiwi")
        << toGL + QStringList{"click cmdK", "click txtMot", "type zz", "click cmdK"} << "frmGL" << "cmdK" << word('K');
    QTest::newRow("M-R") << toMR << "frmMR" << "" << "";
    QTest::newRow("S-X") << toSX << "frmSX" << "" << "";
    QTest::newRow("space selects S") << toSX + QStringList{"key space"} << "frmSX" << "cmdS" << word('S');
    QTest::newRow("Y-Z") << toYZ << "frmYZ" << "" << "";
    QTest::newRow("Z writes Zèbre") << toYZ + QStringList{"click cmdZ"} << "frmYZ" << "cmdZ" << word('Z');
    QTest::newRow("Au Revoir!") << toBye << "frmBye" << "" << "";
}

// What the window looks like is the reference images' to see; here, that the step
// brings it up as the active window, with its caption, the focus and the word.
void BookWalk::eachStepShowsItsWindow()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, word);

    BookRun run;
    QVERIFY(run.perform(actions));
    tirelou::qt::QtWindow* shown = run.visibleWindow();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), window);
    // Shown windows ask to be the active one; the driver only activates before an action.
    QVERIFY2(QTest::qWaitForWindowActive(shown, 2000), "the window shown last never became the active one");
    QCOMPARE(shown->windowTitle(), toQString(windowFact("caption", window.toStdString())));
    QVERIFY(run.focused());
    QCOMPARE(run.focused()->objectName(),
             focus.isEmpty() ? toQString(wordsOf(windowFact("tab", window.toStdString())).front()) : focus);
    if (auto* field = shown->client()->findChild<QLineEdit*>("txtMot"))
        QCOMPARE(field->text(), word);
}

void BookWalk::picturesAreDrawnWhereTheyBelong_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("inPicture"); // a point of the picture control's own area

    QTest::newRow("the bus at its own size on A-F") << toAF + QStringList{"click cmdA"} << "imgA" << QPoint(42, 30);
    QTest::newRow("the bus stretched on the splash") << QStringList{} << "Image1" << QPoint(62, 46);
    QTest::newRow("the sweets squeezed on G-L") << toGL + QStringList{"click cmdJ"} << "imgJ" << QPoint(56, 50);
    QTest::newRow("the zebra on Y-Z") << toYZ + QStringList{"click cmdZ"} << "imgZ" << QPoint(65, 43);
}

// The pixel seen on the page is the picture's own, scaled to the control where it stretches.
void BookWalk::picturesAreDrawnWhereTheyBelong()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, picture);
    QFETCH(QPoint, inPicture);

    BookRun run;
    QVERIFY(run.perform(actions));
    auto* control = qobject_cast<tirelou::qt::PictureControl*>(run.control(picture));
    QVERIFY(control);
    QVERIFY(control->isVisible());
    QVERIFY(!control->image().isNull());
    const QImage drawn = control->image().scaled(control->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage grab = run.visibleWindow()->client()->grab().toImage();
    const QColor seen = grab.pixelColor(control->mapTo(run.visibleWindow()->client(), inPicture));
    const QColor expected = drawn.pixelColor(inPicture);
    // Smooth scaling may round a channel differently from QImage::scaled.
    QVERIFY2(qAbs(seen.red() - expected.red()) <= 8 && qAbs(seen.green() - expected.green()) <= 8
                 && qAbs(seen.blue() - expected.blue()) <= 8,
             qPrintable(QString("seen %1, picture %2").arg(seen.name(), expected.name())));
}

void BookWalk::outlinesAreTheSystems_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("control");

    QTest::newRow("cmdEntrer on the splash's red panel") << QStringList{} << "cmdEntrer";
    QTest::newRow("Text1 on the splash's red panel") << QStringList{} << "Text1";
    QTest::newRow("a letter button on A-F's red page") << toAF << "cmdA";
    QTest::newRow("txtMot on G-L's blue page") << toGL << "txtMot";
}

// Push buttons and text boxes outline themselves in the system's colours, whatever they stand on.
void BookWalk::outlinesAreTheSystems()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, control);

    BookRun run;
    QVERIFY(run.perform(actions));
    const QWidget* widget = run.control(control);
    QVERIFY(widget);
    QVERIFY(!widget->hasFocus()); // a focused text box outlines itself in the highlight colour
    QWidget* client = run.visibleWindow()->client();
    const QPoint edge = widget->mapTo(client, QPoint(0, widget->height() / 2));
    QCOMPARE(client->grab().toImage().pixelColor(edge), standardOutline(*widget));
}

void BookWalk::tabOrderFollowsTabIndex_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("cycle"); // from the first focus, Tab by Tab, back to it

    for (std::size_t i = 0; i < tirelou::windowCount; ++i) {
        const auto window = static_cast<tirelou::WindowId>(i);
        QStringList cycle;
        for (std::string_view control : wordsOf(windowFact("tab", nameOf(window))))
            cycle << toQString(control);
        cycle << cycle.front();
        QTest::newRow(nameOf(window).data()) << walkTo(window) << cycle;
    }
}

void BookWalk::tabOrderFollowsTabIndex()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, cycle);

    BookRun run;
    QVERIFY(run.perform(actions));
    const auto focusName = [&run] { return run.focused() ? run.focused()->objectName() : QStringLiteral("nothing"); };
    bool pressed = true;
    QCOMPARE(focusVisits(cycle.size() - 1, [&] { pressed = pressed && run.perform("key Tab"); }, focusName), cycle);
    std::reverse(cycle.begin(), cycle.end());
    QCOMPARE(focusVisits(cycle.size() - 1, [&] { pressed = pressed && run.perform("key shift+Tab"); }, focusName), cycle);
    QVERIFY(pressed);
}

void BookWalk::onlyACharacterOnTheSplashEndsTheRun_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("shown"); // the window on the screen if the run goes on

    QTest::newRow("a letter on cmdEntrer ends the run") << QStringList{"key a"} << true << "";
    QTest::newRow("a letter in Text1 ends the run") << QStringList{"key Tab", "key z"} << true << "";
    QTest::newRow("a composed ê in Text1 ends the run") << QStringList{"key Tab", "compose ê"} << true << "";
    QTest::newRow("space on cmdEntrer ends the run, opens no page") << QStringList{"key space"} << true << "";
    QTest::newRow("Escape is a character too") << QStringList{"key Escape"} << true << "";
    QTest::newRow("an arrow key does nothing") << QStringList{"key Left"} << false << "frmSplash";
    QTest::newRow("a function key does nothing") << QStringList{"key F1"} << false << "frmSplash";
    QTest::newRow("Shift alone does nothing") << QStringList{"key shift"} << false << "frmSplash";
    QTest::newRow("Enter on cmdEntrer opens the book") << QStringList{"key Return"} << false << "frmAF";
    QTest::newRow("after leaving, keys no longer reach the splash") << QStringList{"key Return", "key a"} << false
                                                                    << "frmAF";
}

void BookWalk::onlyACharacterOnTheSplashEndsTheRun()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, ends);
    QFETCH(QString, shown);

    BookRun run;
    const QLineEdit* text1 = run.window(tirelou::WindowId::frmSplash)->client()->findChild<QLineEdit*>("Text1");
    QVERIFY(text1);
    const QString before = text1->text();
    QVERIFY(run.perform(actions));
    QCOMPARE(run.ended(), ends);
    QCOMPARE(run.visibleWindow() ? run.visibleWindow()->objectName() : QString(), shown);
    if (ends)
        QCOMPARE(run.exitStatus(), std::optional<int>(0));
    else if (shown == u"frmSplash")
        QCOMPARE(text1->text(), before);
}

void BookWalk::quitterEndsWithStatusZero()
{
    BookRun run;
    QVERIFY(run.perform(toBye + QStringList{"click cmdQuitter"}));
    QVERIFY(run.ended());
    QCOMPARE(run.exitStatus(), std::optional<int>(0));
    QVERIFY(!run.visibleWindow());
    QVERIFY(!run.reported());
}

void BookWalk::aHiddenWindowsButtonsDoNothing_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<tirelou::WindowId>("window");
    QTest::addColumn<QString>("button");

    QTest::newRow("the splash's Entrer while G-L is up") << toGL << tirelou::WindowId::frmSplash << "cmdEntrer";
    QTest::newRow("A on A-F, left with the boat, while G-L is up")
        << toAF + QStringList{"click cmdB", "click cmdProchaine"} << tirelou::WindowId::frmAF << "cmdA";
    QTest::newRow("A-F's next page while M-R is up") << toMR << tirelou::WindowId::frmAF << "cmdProchaine";
}

// A click that reaches a window off the screen, as assistive technology or a late
// event can send one, changes nothing: one window stays up, and hidden pages keep their state.
void BookWalk::aHiddenWindowsButtonsDoNothing()
{
    QFETCH(QStringList, actions);
    QFETCH(tirelou::WindowId, window);
    QFETCH(QString, button);

    BookRun run;
    QVERIFY(run.perform(actions));
    auto* pressed = run.window(window)->client()->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    const QStringList before = bookState(run);

    pressed->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(bookState(run), before);
    QVERIFY(!run.ended());
}

void BookWalk::eachLetterShowsItsPictureAndWord_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("word");

    // One letter of each page: a page whose buttons are not wired to its letters fails
    // here; which letter each button selects is the page-logic test's table.
    const struct {
        QStringList path;
        const char* button;
        char letter;
    } letters[] = {{toAF, "cmdB", 'B'}, {toGL, "cmdJ", 'J'}, {toMR, "Command4", 'P'}, {toSX, "cmdW", 'W'}, {toYZ, "cmdY", 'Y'}};
    for (const auto& letter : letters)
        QTest::newRow(letter.button) << letter.path << letter.button << QString("img%1").arg(letter.letter)
                                     << word(letter.letter);
}

// A letter button, clicked on its page, shows its own picture and writes its word.
void BookWalk::eachLetterShowsItsPictureAndWord()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(QString, word);

    BookRun run;
    QVERIFY(run.perform(actions));
    QWidget* shown = run.control(picture);
    QVERIFY2(shown, qPrintable("no picture " + picture));
    QVERIFY(!shown->isVisible());
    QVERIFY(run.perform("click " + button));
    QVERIFY2(shown->isVisible(), qPrintable(button + " leaves " + picture + " hidden"));
    QCOMPARE(run.visibleWindow()->client()->findChild<QLineEdit*>("txtMot")->text(), word);
}

// A step this run cannot do is refused before the first step; one that finds no control
// fails there, and the steps after it are not done. Either way the test fails (here
// expected), and the splash is still on the screen.
void BookWalk::aBrokenStepEndsTheTest_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("no such control") << QStringList{"click cmdAbsent", "click cmdEntrer"};
    QTest::newRow("a close, refused at the start") << QStringList{"click cmdEntrer", "close frmAF"};
    QTest::newRow("no key of that name, refused at the start") << QStringList{"click cmdEntrer", "key Spacebar"};
}

void BookWalk::aBrokenStepEndsTheTest()
{
    QFETCH(QStringList, actions);

    BookRun run;
    QEXPECT_FAIL("", "the step is broken on purpose", Continue);
    const bool performed = run.perform(actions);
    QVERIFY(!performed);
    QCOMPARE(run.visibleWindow(), run.window(tirelou::WindowId::frmSplash));
}

QTEST_MAIN(BookWalk)
#include "tst_book_walk.moc"
