// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's application on the desktop's platform, nothing of the book: its events answered
// for a moment, then the end. What the toolkit leaves lost at exit is its own.
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTimer::singleShot(200, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
