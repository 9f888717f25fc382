// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: the first focus and the Tab cycle by TabIndex, key preview
// before the focused control, and the keys push buttons answer.
#include "focus_cycle.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "test_windows.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::QtWindow;
using tirelou::qt::QtWindowSystem;
using tirelou::testing::RecordingEvents;

Q_DECLARE_METATYPE(const tirelou::Form*)

namespace {

// Listed out of TabIndex order; a label and a panel come first by TabIndex and cannot take the focus.
constexpr std::array boxControls{
    Control{.name = "txtInner", .kind = ControlKind::TextBox,
            .left = 150_tw, .top = 150_tw, .width = 1200_tw, .height = 345_tw, .tabIndex = 4},
};
constexpr std::array controls{
    Control{.name = "cmdLast", .kind = ControlKind::CommandButton,
            .left = 2400_tw, .top = 1800_tw, .width = 1200_tw, .height = 450_tw, .tabIndex = 5, .caption = "Dernier"},
    Control{.name = "txtWord", .kind = ControlKind::TextBox,
            .left = 150_tw, .top = 150_tw, .width = 1800_tw, .height = 345_tw, .tabIndex = 2, .text = "mot"},
    Control{.name = "fraBox", .kind = ControlKind::Frame,
            .left = 150_tw, .top = 900_tw, .width = 1800_tw, .height = 900_tw, .tabIndex = 1,
            .controls = boxControls},
    Control{.name = "lblFirst", .kind = ControlKind::Label,
            .left = 2400_tw, .top = 150_tw, .width = 1200_tw, .height = 300_tw, .tabIndex = 0, .caption = "Premier"},
    Control{.name = "cmdGo", .kind = ControlKind::CommandButton,
            .left = 2400_tw, .top = 900_tw, .width = 1200_tw, .height = 450_tw, .tabIndex = 3, .caption = "Aller"},
};

constexpr Form withPreview{.name = "frmPreview", .caption = "Aperçu", .keyPreview = true,
                           .clientWidth = 4500_tw, .clientHeight = 3000_tw, .controls = controls};
constexpr Form withoutPreview{.name = "frmPlain", .caption = "Sans aperçu",
                              .clientWidth = 4500_tw, .clientHeight = 3000_tw, .controls = controls};

// The lowest TabIndex that takes the focus is a panel's own control.
constexpr std::array panelFirstControls{
    Control{.name = "cmdInPanel", .kind = ControlKind::CommandButton,
            .left = 150_tw, .top = 150_tw, .width = 1200_tw, .height = 450_tw, .tabIndex = 1, .caption = "Dedans"},
};
constexpr std::array panelFirst{
    Control{.name = "txtOutside", .kind = ControlKind::TextBox,
            .left = 150_tw, .top = 150_tw, .width = 1800_tw, .height = 345_tw, .tabIndex = 2},
    Control{.name = "fraPanel", .kind = ControlKind::Frame,
            .left = 150_tw, .top = 900_tw, .width = 1800_tw, .height = 900_tw, .tabIndex = 0,
            .controls = panelFirstControls},
};
constexpr Form panelFirstForm{.name = "frmPanelFirst", .caption = "Cadre",
                              .clientWidth = 4500_tw, .clientHeight = 3000_tw, .controls = panelFirst};

// What the program answers a keyPress.
enum class Answer { PassOn, Keep, UnloadWindow };
// The answers as the tables' int column holds them.
constexpr int pass = int(Answer::PassOn), keep = int(Answer::Keep), unload = int(Answer::UnloadWindow);

QString focusName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// A shown, active window of the form, through the window system as the program drives it.
struct ShownWindow {
    explicit ShownWindow(const Form& form)
    {
        shown = !system.create(WindowId::frmAF, form, events).failed() && !system.build(WindowId::frmAF).failed()
             && !system.show(WindowId::frmAF).failed() && testing::showActive(*system.window(WindowId::frmAF));
    }
    ~ShownWindow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each keyPress is recorded as its character, '|', and the text box's text at that moment.
    void answerKeyPresses(Answer answer, const QLineEdit& textBox, QStringList& seen)
    {
        events.onKeyPress = [this, answer, &textBox, &seen](char32_t character) {
            seen.append(QString::fromUcs4(&character, 1) + u'|' + textBox.text());
            if (answer == Answer::UnloadWindow)
                // Answers "pass on": the unload alone must keep the key from the control.
                return !system.unload(WindowId::frmAF).failed();
            return answer == Answer::PassOn;
        };
    }

    RecordingEvents events;
    QtWindowSystem system;
    bool shown = false;
};

} // namespace

class FocusKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tabCycleFollowsTabIndexFromTheFirstFocus_data();
    void tabCycleFollowsTabIndexFromTheFirstFocus();
    void keysReachThePreviewThenTheControl_data();
    void keysReachThePreviewThenTheControl();
    void composedCharactersReachThePreviewThenTheControl_data();
    void composedCharactersReachThePreviewThenTheControl();
    void inputMethodOnlyWithoutPreview_data();
    void inputMethodOnlyWithoutPreview();
};

void FocusKeysTest::tabCycleFollowsTabIndexFromTheFirstFocus_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<QStringList>("cycle"); // from the first focus on show, Tab by Tab, back to it

    QTest::newRow("controls listed out of order, label and panel skipped")
        << &withPreview << QStringList{"txtWord", "cmdGo", "txtInner", "cmdLast", "txtWord"};
    QTest::newRow("first focus inside a panel") << &panelFirstForm << QStringList{"cmdInPanel", "txtOutside", "cmdInPanel"};
}

void FocusKeysTest::tabCycleFollowsTabIndexFromTheFirstFocus()
{
    QFETCH(const Form*, form);
    QFETCH(QStringList, cycle);

    ShownWindow window(*form);
    QVERIFY(window.shown);
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const auto shiftTab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); };
    QCOMPARE(testing::focusVisits(cycle.size() - 1, tab, focusName), cycle);
    std::reverse(cycle.begin(), cycle.end());
    QCOMPARE(testing::focusVisits(cycle.size() - 1, shiftTab, focusName), cycle);
}

void FocusKeysTest::keysReachThePreviewThenTheControl_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer"); // an Answer
    QTest::addColumn<QStringList>("keyPresses"); // each: the character, '|', txtWord's text at that moment
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("word"); // txtWord's text after the key
    QTest::addColumn<int>("cursor");   // and its cursor

    const QStringList none;
    const QStringList go{"frmAF cmdGo"};
    QTest::newRow("preview: a letter reaches keyPress before the text box")
        << &withPreview << "txtWord" << int(Qt::Key_A) << pass << QStringList{"a|mot"} << none << "amot" << 1;
    QTest::newRow("preview: a letter the window keeps leaves the text box unchanged")
        << &withPreview << "txtWord" << int(Qt::Key_A) << keep << QStringList{"a|mot"} << none << "mot" << 0;
    QTest::newRow("preview: the window unloads itself, the text box never gets the key")
        << &withPreview << "txtWord" << int(Qt::Key_A) << unload << QStringList{"a|mot"} << none << "mot" << 0;
    QTest::newRow("preview: Enter in a text box is a character")
        << &withPreview << "txtWord" << int(Qt::Key_Return) << pass << QStringList{"\r|mot"} << none << "mot" << 0;
    QTest::newRow("preview: an arrow key raises no keyPress and moves the cursor")
        << &withPreview << "txtWord" << int(Qt::Key_Right) << keep << none << none << "mot" << 1;
    QTest::newRow("preview: End raises no keyPress and moves the cursor")
        << &withPreview << "txtWord" << int(Qt::Key_End) << keep << none << none << "mot" << 3;
    QTest::newRow("preview: F1 raises no keyPress")
        << &withPreview << "txtWord" << int(Qt::Key_F1) << keep << none << none << "mot" << 0;
    QTest::newRow("preview: Enter on a focused button clicks it, no keyPress")
        << &withPreview << "cmdGo" << int(Qt::Key_Return) << keep << none << go << "mot" << 0;
    QTest::newRow("preview: Space on a focused button raises keyPress, then clicks it")
        << &withPreview << "cmdGo" << int(Qt::Key_Space) << pass << QStringList{" |mot"} << go << "mot" << 0;
    QTest::newRow("preview: a letter on a focused button raises one keyPress")
        << &withPreview << "cmdGo" << int(Qt::Key_A) << pass << QStringList{"a|mot"} << none << "mot" << 0;
    QTest::newRow("no preview: Space clicks the focused button")
        << &withoutPreview << "cmdGo" << int(Qt::Key_Space) << keep << none << go << "mot" << 0;
    QTest::newRow("no preview: a letter goes straight to the text box")
        << &withoutPreview << "txtWord" << int(Qt::Key_A) << keep << none << none << "amot" << 1;
}

void FocusKeysTest::keysReachThePreviewThenTheControl()
{
    QFETCH(const Form*, form);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, answer);
    QFETCH(QStringList, keyPresses);
    QFETCH(QStringList, clicks);
    QFETCH(QString, word);
    QFETCH(int, cursor);

    ShownWindow window(*form);
    QVERIFY(window.shown);
    QPointer<QtWindow> shown = window.system.window(WindowId::frmAF);
    auto* target = shown->client()->findChild<QWidget*>(focus);
    auto* wordBox = shown->client()->findChild<QLineEdit*>("txtWord");
    QVERIFY(target);
    QVERIFY(wordBox);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QStringList seen;
    window.answerKeyPresses(Answer(answer), *wordBox, seen);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(seen, keyPresses);
    QCOMPARE(window.events.clicks, clicks);
    QCOMPARE(wordBox->text(), word);
    QCOMPARE(wordBox->cursorPosition(), cursor);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shown.isNull(), Answer(answer) == Answer::UnloadWindow);
}

// Dead keys, compose sequences and input methods deliver their characters as a commit to the focused text box.
void FocusKeysTest::composedCharactersReachThePreviewThenTheControl_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("answer"); // an Answer
    QTest::addColumn<QStringList>("keyPresses"); // each: the character, '|', txtWord's text at that moment
    QTest::addColumn<QString>("word");

    QTest::newRow("preview: a dead key's ê reaches keyPress before the text box")
        << &withPreview << "" << "ê" << pass << QStringList{"ê|mot"} << "êmot";
    QTest::newRow("preview: a composed character the window keeps leaves the text box unchanged")
        << &withPreview << "" << "ë" << keep << QStringList{"ë|mot"} << "mot";
    QTest::newRow("preview: the window unloads itself, the text box never gets the commit")
        << &withPreview << "" << "ê" << unload << QStringList{"ê|mot"} << "mot";
    QTest::newRow("preview: an input method's word raises one keyPress per character")
        << &withPreview << "" << "été" << pass << QStringList{"é|mot", "t|mot", "é|mot"} << "étémot";
    QTest::newRow("preview: a character beyond the BMP is one keyPress")
        << &withPreview << "" << "🦓" << keep << QStringList{"🦓|mot"} << "mot";
    QTest::newRow("preview: a pending composition yields no character yet")
        << &withPreview << "^" << "" << unload << QStringList{} << "mot";
    QTest::newRow("no preview: the commit goes straight to the text box")
        << &withoutPreview << "" << "ê" << keep << QStringList{} << "êmot";
}

void FocusKeysTest::composedCharactersReachThePreviewThenTheControl()
{
    QFETCH(const Form*, form);
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, answer);
    QFETCH(QStringList, keyPresses);
    QFETCH(QString, word);

    ShownWindow window(*form);
    QVERIFY(window.shown);
    QPointer<QtWindow> shown = window.system.window(WindowId::frmAF);
    auto* wordBox = shown->client()->findChild<QLineEdit*>("txtWord");
    QVERIFY(wordBox);
    wordBox->setFocus();
    wordBox->setCursorPosition(0);
    QCOMPARE(QApplication::focusWidget(), wordBox);

    QStringList seen;
    window.answerKeyPresses(Answer(answer), *wordBox, seen);
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(wordBox, &event);
    QCOMPARE(seen, keyPresses);
    QCOMPARE(wordBox->text(), word);
    QCOMPARE(wordBox->displayText(), word);
}

// Qt hands a key to the input method only where the focused control answers that it
// takes one; the other answers (where the caret is) stay the control's own.
void FocusKeysTest::inputMethodOnlyWithoutPreview_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<bool>("takesInputMethod");
    QTest::newRow("preview: the text box takes no input method") << &withPreview << false;
    QTest::newRow("no preview: the text box takes the input method") << &withoutPreview << true;
}

void FocusKeysTest::inputMethodOnlyWithoutPreview()
{
    QFETCH(const Form*, form);
    QFETCH(bool, takesInputMethod);

    ShownWindow window(*form);
    QVERIFY(window.shown);
    auto* wordBox = window.system.window(WindowId::frmAF)->client()->findChild<QLineEdit*>("txtWord");
    QVERIFY(wordBox);
    wordBox->setFocus();
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle);
    QApplication::sendEvent(wordBox, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), takesInputMethod);
    QVERIFY(query.value(Qt::ImCursorRectangle).toRect().height() > 0);
}

QTEST_MAIN(FocusKeysTest)
#include "tst_qt_focus_keys.moc"
