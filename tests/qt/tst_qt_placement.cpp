// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes in a screen's area: as near its wanted place as the area allows,
// its frame included, and top-left first where it is too large; on several monitors,
// within the one it is on.
#include "qt/windows/placement.h"

#include <QTest>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void nearestPlaceWithinTheArea_data();
    void nearestPlaceWithinTheArea();
    void onTheMonitorsAWindowIsOn_data();
    void onTheMonitorsAWindowIsOn();
};

void PlacementTest::nearestPlaceWithinTheArea_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    const QMargins frame(1, 20, 1, 5);
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("inside: where it was wanted") << QRect(256, 208, 368, 231) << frame << screen << QPoint(256, 208);
    // The far margins count as well: 1024 - 1 - 368 = 655 across and 768 - 5 - 231 = 532 down.
    QTest::newRow("past the right and bottom edges: against them, frame included")
        << QRect(900, 700, 368, 231) << frame << screen << QPoint(655, 532);
    QTest::newRow("title bar above the top: lowered by the title bar")
        << QRect(100, 5, 368, 231) << frame << screen << QPoint(100, 20);
    QTest::newRow("past the left edge: against it") << QRect(-50, 300, 368, 231) << frame << screen << QPoint(1, 300);
    QTest::newRow("an area that does not start at 0, as beside a panel")
        << QRect(10, 10, 368, 231) << frame << QRect(48, 32, 976, 736) << QPoint(49, 52);
    // Each axis is settled by itself: 736 + 2 is more than 400, so x is the left margin, while y
    // still fits and rises from 100 to 300 - 5 - 231 = 64.
    QTest::newRow("wider than the area: its left edge at the area's")
        << QRect(300, 100, 736, 231) << frame << QRect(0, 0, 400, 300) << QPoint(1, 64);
    QTest::newRow("just fits: no room either way") << QRect(30, 40, 398, 275) << frame << QRect(0, 0, 400, 300)
                                                   << QPoint(1, 20);
}

void PlacementTest::nearestPlaceWithinTheArea()
{
    QFETCH(QRect, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(tirelou::qt::withinArea(client, frame, area), placed);
}

// Two equal monitors side by side, as a projector beside a laptop, and a small primary
// monitor with a larger one beside it (nothing shows below the small one's bottom).
void PlacementTest::onTheMonitorsAWindowIsOn_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("placed");

    const QList<QRect> equal{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)};
    const QList<QRect> unequal{QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)};
    QTest::newRow("on the second monitor: where it was wanted") << QRect(1600, 300, 368, 231) << equal << QPoint(1600, 300);
    QTest::newRow("across both, wholly shown: where it was wanted") << QRect(1099, 300, 368, 231) << equal << QPoint(1099, 300);
    QTest::newRow("past the second monitor's right edge: against it")
        << QRect(2400, 300, 368, 231) << equal << QPoint(2191, 300);
    QTest::newRow("partly where no monitor shows: within the one holding most of it")
        << QRect(512, 416, 736, 462) << unequal << QPoint(287, 301);
    QTest::newRow("below the small monitor, on none: within the nearest")
        << QRect(100, 900, 368, 231) << unequal << QPoint(100, 532);
    QTest::newRow("far off every monitor: within the nearest") << QRect(5000, 100, 368, 231) << unequal << QPoint(2575, 100);
}

void PlacementTest::onTheMonitorsAWindowIsOn()
{
    QFETCH(QRect, client);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, placed);
    QCOMPARE(tirelou::qt::withinAreas(client, QMargins(1, 20, 1, 5), areas), placed);
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_qt_placement.moc"
