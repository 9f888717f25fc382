// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_run.h"

#include "qt/windows/picture_control.h"
#include "shell/tirelou_book.h"
#include "user_actions.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include <algorithm>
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

void BookRun::perform(const QStringList& actions)
{
    for (const QString& action : actions)
        perform(action);
}

void BookRun::perform(const QString& text)
{
    const std::string words = text.toStdString();
    std::optional<UserAction> parsed;
    try {
        parsed = userAction(words);
    } catch (const std::invalid_argument& error) {
        QFAIL(error.what());
    }
    const UserAction& action = *parsed;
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
    if (action.verb == UserAction::Verb::Click) {
        target = shown && shown->client() ? shown->client()->findChild<QWidget*>(argument) : nullptr;
        QVERIFY2(target, qPrintable("no control " + argument));
    } else {
        target = shown ? shown->focusWidget() : nullptr;
        QVERIFY2(target, "no focused control");
    }
    switch (action.verb) {
    case UserAction::Verb::Click: QTest::mouseClick(target, Qt::LeftButton); break;
    case UserAction::Verb::Key:
        if (argument.size() == 1) {
            QTest::keyClick(target, argument.front().toLatin1());
        } else {
            const QKeySequence sequence(argument);
            QTest::keyClick(target, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
        }
        break;
    case UserAction::Verb::Compose: {
        // What a dead key, a compose sequence or an input method hands the focused control.
        QInputMethodEvent commit;
        commit.setCommitString(argument);
        QApplication::sendEvent(target, &commit);
        break;
    }
    case UserAction::Verb::Type: QTest::keyClicks(target, argument); break;
    case UserAction::Verb::Close: QFAIL(qPrintable("a close is not an action of this run: " + text));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
