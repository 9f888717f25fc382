// SPDX-License-Identifier: GPL-3.0-or-later
// Qt alone, nothing of the book, for the toolkit's faults the book works around:
//   qt_start_probe          the application, its events answered for a moment, the end
//                           (what Qt leaves lost at exit is its own)
//   qt_start_probe scale    a window shown; prints the device-pixel ratio Qt draws it at
//   qt_start_probe threads  a large picture drawn and scaled; prints the threads Qt made
//   qt_start_probe pool-end a picture drawn with the pool's one thread, whose end is
//                           slow: the program ends before that thread does
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Its end holds up the end of the thread it was made on, after Qt saw that thread finish.
struct SlowEnd {
    ~SlowEnd() { std::this_thread::sleep_for(std::chrono::seconds(1)); }
};

void drawALargePicture()
{
    QImage picture(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(200, 30, 30, 128));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "scale") == 0) {
        QWidget window;
        window.resize(200, 100);
        window.show();
        std::printf("device-pixel ratio %g\n", window.devicePixelRatioF());
        return 0;
    }
    if (std::strcmp(mode, "threads") == 0) {
        const qsizetype before = threadCount();
        // As a page's picture and its frame: a fill and a scaling large enough for Qt
        // to share them out.
        QImage picture(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(200, 30, 30, 128));
        painter.end();
        const QImage scaled = picture.scaled(2048, 2048, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::printf("threads made while drawing: %lld (%dx%d)\n", static_cast<long long>(threadCount() - before),
                    scaled.width(), scaled.height());
        return 0;
    }
    if (std::strcmp(mode, "pool-end") == 0) {
        // One thread, made while drawing (up to 6.4 Qt GUI draws with this pool).
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(1);
        drawALargePicture();
        pool->start([] { thread_local SlowEnd slowEnd; });
        return 0;
    }
    QTimer::singleShot(200, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
