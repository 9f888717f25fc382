// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager is asked for: title bar, boxes, fixed or sizable, the
// frameless window and its own frame, the caption and the icon.
#include "qt/platform/platform.h"
#include "qt/windows/conversions.h"
#include "qt/windows/qt_window.h"
#include "runtime/book.h"
#include "test_windows.h"

#include <QTest>

using namespace tirelou;
using tirelou::qt::QtWindow;
using tirelou::testing::RecordingEvents;

namespace {

constexpr Colour clientColour = Colour::rgb(0x20A040);

constexpr Form sizable{.name = "frmDefault", .caption = "Lettres A à F", .clientWidth = 3000_tw, .clientHeight = 1500_tw};
constexpr Form fixedDialog{
    .name = "frmFixed", .caption = "Dialogue", .borderStyle = BorderStyle::FixedDialog,
    .clientWidth = 3000_tw, .clientHeight = 1500_tw};
constexpr Form noBoxes{
    .name = "frmNoBoxes", .caption = "Sans boutons", .controlBox = false, .maxButton = false, .minButton = false,
    .clientWidth = 3000_tw, .clientHeight = 1500_tw};
constexpr Form minimiseOnly{
    .name = "frmMinimise", .caption = "Réduire", .maxButton = false, .clientWidth = 3000_tw, .clientHeight = 1500_tw};
constexpr Form noTitleBar{
    .name = "frmBare", .backColor = clientColour, .borderStyle = BorderStyle::FixedDialog,
    .controlBox = false, .maxButton = false, .minButton = false,
    .clientWidth = 3000_tw, .clientHeight = 1500_tw};

// When a window carries the application's icon.
enum class Icon { never, fromTheStart, afterItsFirstPaint };

constexpr Qt::WindowFlags frameHints = Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                     | Qt::WindowCloseButtonHint;

} // namespace

Q_DECLARE_METATYPE(const tirelou::Form*)
Q_DECLARE_METATYPE(Icon)

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameFollowsTheDescription_data();
    void frameFollowsTheDescription();
    void windowWithoutTitleBarDrawsAThreePixelFrame();
};

// The program's own start-up gives every window the application's icon.
void FramesTest::initTestCase()
{
    static const Book book{buildProperties, {}};
    qt::prepareApplication(book);
}

void FramesTest::frameFollowsTheDescription_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<int>("hints");        // of frameHints
    QTest::addColumn<int>("windowType");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<Icon>("icon");

    const auto all = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    QTest::newRow("default: title bar with every box, sizable, the icon")
        << &sizable << int(all) << int(Qt::Window) << false << Icon::fromTheStart;
    QTest::newRow("fixed dialog: every box, fixed size, no icon")
        << &fixedDialog << int(all) << int(Qt::Dialog) << true << Icon::never;
    QTest::newRow("caption without boxes: a bare title bar")
        << &noBoxes << int(Qt::WindowTitleHint) << int(Qt::Window) << false << Icon::fromTheStart;
    QTest::newRow("no maximise box")
        << &minimiseOnly
        << int(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        << int(Qt::Window) << false << Icon::fromTheStart;
    QTest::newRow("no caption, no boxes: frameless and fixed, the icon for the switcher once it is up")
        << &noTitleBar << int(Qt::FramelessWindowHint) << int(Qt::Dialog) << true << Icon::afterItsFirstPaint;
}

void FramesTest::frameFollowsTheDescription()
{
    QFETCH(const Form*, form);
    QFETCH(int, hints);
    QFETCH(int, windowType);
    QFETCH(bool, fixedSize);
    QFETCH(Icon, icon);

    RecordingEvents events;
    QtWindow window(WindowId::frmAF, *form, events);
    window.build();
    QCOMPARE(int(window.windowFlags() & frameHints), hints);
    QCOMPARE(int(window.windowType()), windowType);
    QCOMPARE(window.minimumSize() == window.maximumSize(), fixedSize);
    if (fixedSize)
        QCOMPARE(window.maximumSize(), window.size());
    QCOMPARE(window.windowTitle(), qt::toQString(form->caption));
    // A fixed dialog's title bar shows no window icon; every other window carries the
    // application's: for its title bar as it comes up, or for the desktop's switcher
    // alone once its first paint is done.
    QCOMPARE(!window.windowIcon().isNull(), icon == Icon::fromTheStart);
    window.grab(); // a paint, as the window's first one on the screen
    QTRY_COMPARE(!window.windowIcon().isNull(), icon != Icon::never);
}

// Its three outer rings are frame, the fourth already the client's colour, on every side.
void FramesTest::windowWithoutTitleBarDrawsAThreePixelFrame()
{
    RecordingEvents events;
    QtWindow window(WindowId::frmAF, noTitleBar, events);
    window.build();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage seen = window.grab().toImage();
    const QColor client = qt::toQColor(clientColour);
    const QPoint middle = window.rect().center();
    const QList<bool> expected{false, false, false, true};
    for (int side = 0; side < 4; ++side) {
        QList<bool> clientAt;
        for (int depth = 0; depth < 4; ++depth) {
            const QPoint at = side == 0 ? QPoint(depth, middle.y())
                            : side == 1 ? QPoint(window.width() - 1 - depth, middle.y())
                            : side == 2 ? QPoint(middle.x(), depth)
                                        : QPoint(middle.x(), window.height() - 1 - depth);
            clientAt.append(seen.pixelColor(at) == client);
        }
        QCOMPARE(clientAt, expected);
    }
}

QTEST_MAIN(FramesTest)
#include "tst_qt_frames.moc"
