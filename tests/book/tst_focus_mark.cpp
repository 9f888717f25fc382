// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus, as a child or parent with low vision must find it: measured
// from the drawn pixels of every push button and text box of every window, the
// mark along its edge stands out at least 3:1 (WCAG's contrast ratio) against the
// page colour just outside it and against the control's own face just inside it,
// as drawn without the focus.
#include "built_windows.h"
#include "contrast.h"
#include "qt/platform/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

bool focusable(QWidget* control)
{
    return (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) && control->isVisibleTo(control->window());
}

} // namespace

class tst_focus_mark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(tirelouBook()); }
    void markStandsOut_data();
    void markStandsOut();

private:
    BuiltWindows windows_;
};

void tst_focus_mark::markStandsOut_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        qt::QtWindow* built = windows_.build(window);
        QVERIFY(built);
        int controls = 0;
        for (QWidget* control : built->client()->findChildren<QWidget*>()) {
            if (!focusable(control))
                continue;
            QTest::addRow("%s %s", qPrintable(windowName(window)), qPrintable(control->objectName()))
                << window << control->objectName();
            ++controls;
        }
        QVERIFY2(controls > 0, qPrintable(windowName(window) + " has nothing to focus"));
    }
}

// Across the middle of each edge that has the page outside it: the pixel outside is
// the page, the edge pixel and the next the mark, the one after the control's face.
void tst_focus_mark::markStandsOut()
{
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    built->show();
    built->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(built));
    QWidget* focused = built->client()->findChild<QWidget*>(control);
    QVERIFY(focused);
    focused->clearFocus();
    const QImage unfocused = built->grab().toImage();
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([focused] { return focused->hasFocus(); }));
    const QImage drawn = built->grab().toImage();
    built->hide();

    const QRect area(focused->mapTo(built, QPoint(0, 0)), focused->size());
    const QPoint middle = area.center();
    const std::pair<QPoint, QPoint> edges[]{{QPoint(middle.x(), area.top() - 1), QPoint(0, 1)},
                                            {QPoint(middle.x(), area.bottom() + 1), QPoint(0, -1)},
                                            {QPoint(area.left() - 1, middle.y()), QPoint(1, 0)},
                                            {QPoint(area.right() + 1, middle.y()), QPoint(-1, 0)}};
    int measured = 0;
    for (const auto& [outside, inward] : edges) {
        if (!drawn.rect().contains(outside))
            continue;
        const QRgb page = drawn.pixel(outside);
        const QRgb outer = drawn.pixel(outside + inward);
        const QRgb inner = drawn.pixel(outside + 2 * inward);
        const QRgb face = unfocused.pixel(outside + 3 * inward);
        const QString where = QStringLiteral("%1 at %2,%3: page %4, mark %5 %6, face %7")
                                  .arg(control).arg(outside.x()).arg(outside.y())
                                  .arg(QColor(page).name(), QColor(outer).name(), QColor(inner).name(), QColor(face).name());
        QVERIFY2(contrast(outer, page) >= 3, qPrintable(where + QStringLiteral(", %1:1 against the page").arg(contrast(outer, page))));
        QVERIFY2(contrast(inner, face) >= 3, qPrintable(where + QStringLiteral(", %1:1 against the face").arg(contrast(inner, face))));
        ++measured;
    }
    QVERIFY2(measured >= 2, qPrintable(control + " has the page along fewer than two edges"));
}

QTEST_MAIN(tst_focus_mark)
#include "tst_focus_mark.moc"
