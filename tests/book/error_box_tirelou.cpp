// SPDX-License-Identifier: GPL-3.0-or-later
// Tirelou as the program starts it, with its own error box, and the show of the
// first page made to fail with error 7. A watcher clicks "Visionner l'alphabet",
// waits for the box as the active modal window, prints what it shows and presses
// its button; the process then ends with the book's status. Run offscreen.
#include "error_with_code.h"
#include "qt/platform/platform.h"
#include "qt/windows/qt_window_system.h"
#include "recording_window_system.h"
#include "shell/tirelou_book.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <iostream>

using namespace tirelou;

namespace {

constexpr int pollMs = 10;
constexpr int patienceMs = 10000;

QWidget* visibleTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

void print(const char* what, const QString& value) { std::cout << what << ": " << value.toStdString() << std::endl; }

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int waited = 0;
    bool clicked = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if ((waited += pollMs) > patienceMs) {
            std::cerr << (clicked ? "no error box became the active modal window" : "the splash never came up")
                      << " within " << patienceMs << " ms" << std::endl;
            std::exit(3);
        }
        if (!clicked) {
            QWidget* splash = visibleTopLevel("frmSplash");
            auto* entrer = splash ? splash->findChild<QPushButton*>("cmdEntrer") : nullptr;
            if (!entrer)
                return;
            clicked = true;
            // Clicked from the loop's next turn, so that the box's own loop is not this timer's.
            QTimer::singleShot(0, entrer, &QPushButton::click);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watcher.stop();
        print("title", box->windowTitle());
        print("text", box->text());
        print("icon", box->icon() == QMessageBox::Critical ? "critical" : "other");
        const QList<QAbstractButton*> buttons = box->buttons();
        print("buttons", QString::number(buttons.size()));
        print("standard button", box->standardButton(buttons.value(0)) == QMessageBox::Ok ? "Ok" : "other");
        print("modal", box->isModal() ? "yes" : "no");
        buttons.value(0)->click();
    });
    watcher.start(pollMs);
    qt::QtWindowSystem windows;
    testing::RecordingWindowSystem faulty(windows, [](const std::string& call) -> std::optional<RunTimeError> {
        return call == "show frmAF" ? std::optional(testing::errorWithCode(7)) : std::nullopt;
    });
    const int status = qt::runBook(tirelouBook(), windows, faulty);
    print("pages left on the screen", visibleTopLevel("frmAF") || visibleTopLevel("frmSplash") ? "yes" : "no");
    return status;
}
