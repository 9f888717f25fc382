// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_run.h"

#include "qt/windows/picture_control.h"
#include "shell/tirelou_book.h"
#include "user_actions.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tirelou::testing {

BookRun::BookRun(BookRunOptions options)
    : recording_(windows_, std::move(options.fault), options.recorded),
      program_(options.book ? *options.book : tirelouBook(), recording_)
{
    windows_.setErrorReporter([this](const RunTimeError& error) { reports_.push_back(error); });
    program_.start();
}

BookRun::~BookRun()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qt::QtWindow* BookRun::visibleWindow() const
{
    for (std::size_t i = 0; i < windowCount; ++i)
        if (qt::QtWindow* candidate = window(static_cast<WindowId>(i)); candidate && candidate->isVisible())
            return candidate;
    return nullptr;
}

QWidget* BookRun::control(const QString& name) const
{
    qt::QtWindow* shown = visibleWindow();
    return shown ? shown->client()->findChild<QWidget*>(name) : nullptr;
}

QWidget* BookRun::focused() const
{
    qt::QtWindow* shown = visibleWindow();
    return shown ? shown->focusWidget() : nullptr;
}

namespace {

// The key a "key" action names: one character, or a key by its X name as xdotool takes
// it ("Tab", "shift+Tab", "space", "Return", "Escape"), which Qt's key sequences read.
std::optional<QKeyCombination> namedKey(const QString& name)
{
    if (name.size() == 1)
        return std::nullopt; // typed as the character itself
    const QKeySequence sequence(name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return QKeyCombination(Qt::Key_unknown);
    return sequence[0];
}

// Why this run cannot do the action, or nothing.
QString refusal(const QString& text)
{
    try {
        const std::string words = text.toStdString(); // the action's argument points into it
        const UserAction action = userAction(words);
        if (action.verb == UserAction::Verb::Close)
            return "a close is not an action of this run: " + text;
        const auto key = namedKey(QString::fromStdString(std::string(action.argument)));
        if (action.verb == UserAction::Verb::Key && key && key->key() == Qt::Key_unknown)
            return "no key of that name: " + text;
    } catch (const std::invalid_argument& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

bool BookRun::perform(const QStringList& actions)
{
    for (const QString& text : actions)
        if (const QString refused = refusal(text); !refused.isEmpty()) {
            QTest::qFail(qPrintable(refused), __FILE__, __LINE__);
            return false;
        }
    for (const QString& text : actions) {
        const std::string words = text.toStdString(); // the action's argument points into it
        if (!performOne(userAction(words), text))
            return false;
    }
    return true;
}

bool BookRun::perform(const QString& action) { return perform(QStringList{action}); }

bool BookRun::performOne(const UserAction& action, const QString& text)
{
    qt::QtWindow* shown = action.window ? window(*action.window) : visibleWindow();
    if (shown) {
        // Made active as a window manager would: under weston's Wayland the window
        // asks and is never granted it (activateWindow()), and key presses on the
        // splash then reach no window. Deprecated from Qt 6.5 for that request alone.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(shown);
        QT_WARNING_POP
        (void)QTest::qWaitForWindowActive(shown);
    }
    const QString argument = QString::fromStdString(std::string(action.argument));
    QWidget* target = nullptr;
    if (action.verb == UserAction::Verb::Click)
        target = shown && shown->client() ? shown->client()->findChild<QWidget*>(argument) : nullptr;
    else
        target = shown ? shown->focusWidget() : nullptr;
    if (!target) {
        const QString missing = action.verb == UserAction::Verb::Click ? "no control " + argument : "no focused control";
        QTest::qFail(qPrintable(missing + " for " + text), __FILE__, __LINE__);
        return false;
    }
    switch (action.verb) {
    case UserAction::Verb::Click: QTest::mouseClick(target, Qt::LeftButton); break;
    case UserAction::Verb::Key:
        if (const auto key = namedKey(argument))
            QTest::keyClick(target, key->key(), key->keyboardModifiers());
        else
            QTest::keyClick(target, argument.front().toLatin1());
        break;
    case UserAction::Verb::Compose: {
        // What a dead key, a compose sequence or an input method hands the focused control.
        QInputMethodEvent commit;
        commit.setCommitString(argument);
        QApplication::sendEvent(target, &commit);
        break;
    }
    case UserAction::Verb::Type: QTest::keyClicks(target, argument); break;
    case UserAction::Verb::Close: break; // refused before the first action
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

std::vector<std::string> shownPictures(const qt::QtWindow& window)
{
    std::vector<std::string> names;
    if (!window.client())
        return names; // created, not built yet
    for (const qt::PictureControl* picture : window.client()->findChildren<qt::PictureControl*>())
        if (!picture->isHidden())
            names.push_back(picture->objectName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tirelou::testing
