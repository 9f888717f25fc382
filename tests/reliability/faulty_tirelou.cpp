// SPDX-License-Identifier: GPL-3.0-or-later
// Tirelou with one call made to fail, for the tests that watch the process itself:
//   faulty_tirelou "<call>" <code>
// starts as the program does (the platform's runBook()), but the call, worded as the window
// system words it ("hide frmSplash"), answers run-time error <code> (7, 424 or 438).
// Every call is printed on standard output, and the report goes to standard error
// in place of the message box, which would wait for a click.
#include "error_with_code.h"
#include "qt/platform/platform.h"
#include "qt/windows/error_report.h"
#include "qt/windows/qt_window_system.h"
#include "recording_window_system.h"
#include "shell/tirelou_book.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

using namespace tirelou;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: faulty_tirelou \"<call>\" <code>\n";
        return 2;
    }
    const std::string failing = argv[1];
    const RunTimeError error = testing::errorWithCode(std::atoi(argv[2]));

    QApplication application(argc, argv);
    qt::QtWindowSystem windows;
    windows.setErrorReporter([](const RunTimeError& reported) {
        std::cerr << qt::runTimeErrorText(reported).toStdString() << std::endl;
    });
    testing::RecordingWindowSystem faulty(
        windows,
        [&](const std::string& call) -> std::optional<RunTimeError> {
            std::cout << call << std::endl;
            return call == failing ? std::optional(error) : std::nullopt;
        },
        false);
    return qt::runBook(tirelouBook(), windows, faulty);
}
