// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_user.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <iterator>
#include <vector>

namespace tirelou::reliability {
namespace {

const QString characters = QStringLiteral("abcdefghijklmnopqrstuvwxyzAMZ0189 éèàçùÉ.,;:!?'-()");

std::string widgetName(const QWidget* widget)
{
    const QString name = widget->objectName();
    return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

// Keys go where the keyboard focus is, or to the window when nothing has it.
QWidget* keyTarget(qt::QtWindow& window)
{
    QWidget* focus = window.focusWidget();
    return focus ? focus : &window;
}

std::string key(qt::QtWindow& window, Qt::Key key, const char* name, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = keyTarget(window);
    const std::string to = widgetName(target);
    QTest::keyClick(target, key, modifiers);
    return std::string("key ") + name + " to " + to;
}

// The controls a person can click: buttons and text boxes on the screen.
std::vector<QWidget*> clickable(const qt::QtWindow& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.client()->findChildren<QWidget*>())
        if ((qobject_cast<QPushButton*>(widget) || qobject_cast<QLineEdit*>(widget)) && widget->isVisibleTo(&window))
            controls.push_back(widget);
    return controls;
}

std::string clickOn(QWidget* target, QPoint at)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return "click (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ") on " + widgetName(target);
}

} // namespace

struct RandomUser::Move {
    const char* name;
    int weight; // in a thousand
    std::string (RandomUser::*perform)(qt::QtWindow&);
};

// Closing ends the run: rare, so that runs get deep into the book.
const RandomUser::Move RandomUser::moves[] = {
    {"click anywhere", 220, &RandomUser::clickAnywhere},
    {"click a control", 220, &RandomUser::clickControl},
    {"character", 100, &RandomUser::character},
    {"Tab", 60, &RandomUser::tab},
    {"shift+Tab", 50, &RandomUser::backtab},
    {"space", 60, &RandomUser::space},
    {"Enter", 60, &RandomUser::enter},
    {"arrow", 50, &RandomUser::arrow},
    {"other key", 40, &RandomUser::otherKey},
    {"type a word", 50, &RandomUser::startTyping},
    {"resize", 30, &RandomUser::resize},
    {"minimise", 20, &RandomUser::minimise},
    {"maximise", 10, &RandomUser::maximise},
    {"restore", 27, &RandomUser::restore},
    {"close", 3, &RandomUser::close},
};

std::string RandomUser::act(testing::BookRun& run)
{
    qt::QtWindow* window = run.visibleWindow();
    if (!window)
        return "no window on the screen";
    // A person works in the window in front; a click on it would bring it there.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }

    std::string done;
    if (!pending_.isEmpty()) {
        ++tally_["typed key"];
        done = typeNext(*window);
    } else {
        static const auto weights = [] {
            std::vector<int> list;
            for (const Move& move : moves)
                list.push_back(move.weight);
            return list;
        }();
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        const Move& move = moves[pick(random_)];
        ++tally_[move.name];
        done = (this->*move.perform)(*window);
    }
    return window->objectName().toStdString() + ": " + done;
}

std::string RandomUser::clickAnywhere(qt::QtWindow& window)
{
    const QPoint at(uniform(0, window.width() - 1), uniform(0, window.height() - 1));
    QWidget* target = window.childAt(at);
    if (!target)
        target = &window;
    return clickOn(target, target->mapFrom(&window, at));
}

std::string RandomUser::clickControl(qt::QtWindow& window)
{
    const std::vector<QWidget*> controls = clickable(window);
    if (controls.empty())
        return "no control to click";
    QWidget* target = controls[std::size_t(uniform(0, int(controls.size()) - 1))];
    return clickOn(target, target->rect().center());
}

std::string RandomUser::character(qt::QtWindow& window)
{
    pending_ = characters[uniform(0, int(characters.size()) - 1)];
    return typeNext(window);
}

std::string RandomUser::typeNext(qt::QtWindow& window)
{
    const QString typed = pending_.left(1);
    pending_.remove(0, 1);
    QWidget* target = keyTarget(window);
    const std::string to = widgetName(target);
    // Qt's key codes for Latin-1 are the upper-case characters; QTest's own table stops at ASCII.
    const auto code = Qt::Key(typed.front().toUpper().unicode());
    const Qt::KeyboardModifiers modifiers = typed.front().isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Press, target, code, typed, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, code, typed, modifiers);
    return "key '" + typed.toStdString() + "' to " + to;
}

std::string RandomUser::tab(qt::QtWindow& window) { return key(window, Qt::Key_Tab, "Tab"); }
std::string RandomUser::backtab(qt::QtWindow& window) { return key(window, Qt::Key_Backtab, "shift+Tab", Qt::ShiftModifier); }
std::string RandomUser::space(qt::QtWindow& window) { return key(window, Qt::Key_Space, "space"); }

std::string RandomUser::enter(qt::QtWindow& window)
{
    return uniform(0, 3) == 0 ? key(window, Qt::Key_Enter, "Enter (keypad)", Qt::KeypadModifier)
                              : key(window, Qt::Key_Return, "Return");
}

std::string RandomUser::arrow(qt::QtWindow& window)
{
    static const std::pair<Qt::Key, const char*> arrows[] = {
        {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}};
    const auto& [code, name] = arrows[uniform(0, int(std::size(arrows)) - 1)];
    return key(window, code, name);
}

std::string RandomUser::otherKey(qt::QtWindow& window)
{
    static const std::tuple<Qt::Key, const char*, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Escape, "Escape", {}},         {Qt::Key_Backspace, "BackSpace", {}},
        {Qt::Key_Delete, "Delete", {}},      {Qt::Key_Home, "Home", {}},
        {Qt::Key_End, "End", {}},            {Qt::Key_PageDown, "Page_Down", {}},
        {Qt::Key_F1, "F1", {}},              {Qt::Key_Shift, "shift", Qt::ShiftModifier},
        {Qt::Key_A, "ctrl+a", Qt::ControlModifier}, {Qt::Key_Z, "ctrl+z", Qt::ControlModifier},
    };
    const auto& [code, name, modifiers] = keys[uniform(0, int(std::size(keys)) - 1)];
    return key(window, code, name, modifiers);
}

std::string RandomUser::startTyping(qt::QtWindow& window)
{
    std::vector<QWidget*> fields;
    for (QWidget* control : clickable(window))
        if (qobject_cast<QLineEdit*>(control))
            fields.push_back(control);
    if (fields.empty())
        return "no text field to type into";
    QWidget* field = fields[std::size_t(uniform(0, int(fields.size()) - 1))];
    const int length = uniform(1, 10);
    for (int i = 0; i < length; ++i)
        pending_ += characters[uniform(0, int(characters.size()) - 1)];
    return clickOn(field, field->rect().center()) + " to type '" + pending_.toStdString() + "'";
}

std::string RandomUser::resize(qt::QtWindow& window)
{
    const QSize size(uniform(40, 1000), uniform(40, 800));
    window.resize(size);
    return "resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string RandomUser::minimise(qt::QtWindow& window)
{
    window.showMinimized();
    return "minimise";
}

std::string RandomUser::maximise(qt::QtWindow& window)
{
    window.showMaximized();
    return "maximise";
}

std::string RandomUser::restore(qt::QtWindow& window)
{
    window.showNormal();
    return "restore";
}

std::string RandomUser::close(qt::QtWindow& window)
{
    window.close();
    return "close";
}

} // namespace tirelou::reliability
