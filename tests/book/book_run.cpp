// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_run.h"

#include "shell/tirelou_book.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace tirelou::testing {

// Plays a user in front of a running book: the constructor starts the program on Qt windows, and
// each action string becomes a Qt Test event. The error reporter is set before start(), so that an
// error during start-up is noted too. An action goes to the window visible at that moment, and
// there to the named or the focused control.
BookRun::BookRun() : program_(tirelouBook(), windows_)
{
    windows_.setErrorReporter([this](const RunTimeError& error) { reported_ = error; });
    program_.start();
}

BookRun::~BookRun()
{
    // The members still exist while this body runs, so widgets waiting for deletion go before
    // program_ and windows_ do.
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

void BookRun::perform(const QString& action)
{
    const QString verb = action.section(u' ', 0, 0);
    // Only the first space splits: "type a b" gives the verb "type" and the argument "a b".
    const QString argument = action.section(u' ', 1);
    if (qt::QtWindow* shown = visibleWindow()) {
        QApplication::setActiveWindow(shown);
        (void)QTest::qWaitForWindowActive(shown);
    }
    if (verb == u"click") {
        QWidget* target = control(argument);
        // A failed check leaves this call only; the list overload goes on with its next action.
        QVERIFY2(target, qPrintable("no control " + argument));
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (verb == u"key") {
        QWidget* target = focused();
        QVERIFY2(target, "no focused control");
        const QKeySequence sequence(argument);
        // "a" is sent as a character, while "Shift+Tab" is parsed into the key Tab and the
        // modifier Shift.
        if (argument.size() == 1)
            QTest::keyClick(target, argument.front().toLatin1());
        else
            QTest::keyClick(target, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
    } else if (verb == u"compose") {
        // What a dead key, a compose sequence or an input method hands the focused control.
        QWidget* target = focused();
        QVERIFY2(target, "no focused control");
        QInputMethodEvent commit;
        commit.setCommitString(argument);
        QApplication::sendEvent(target, &commit);
    } else if (verb == u"type") {
        QWidget* target = focused();
        QVERIFY2(target, "no focused control");
        QTest::keyClicks(target, argument);
    } else {
        QFAIL(qPrintable("unknown action " + action));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tirelou::testing
