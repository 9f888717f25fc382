// SPDX-License-Identifier: GPL-3.0-or-later
// Twips become pixels: the client area, every control, a panel's own controls,
// where a window first opens, and button captions broken to fit their width.
#include "book/fonts.h"
#include "qt/windows/conversions.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "test_windows.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::QtWindow;
using tirelou::testing::RecordingEvents;

Q_DECLARE_METATYPE(const tirelou::Form*)

namespace {

constexpr std::array panelControls{
    Control{.name = "lblInPanel", .kind = ControlKind::Label,
            .left = 150_tw, .top = 300_tw, .width = 600_tw, .height = 225_tw, .tabIndex = 4},
};

// No two sizes alike, so a swapped width and height or a wrong divisor shows.
constexpr std::array controls{
    Control{.name = "cmdGo", .kind = ControlKind::CommandButton,
            .left = 120_tw, .top = 90_tw, .width = 1215_tw, .height = 375_tw, .tabIndex = 0, .caption = "Aller"},
    Control{.name = "txtWord", .kind = ControlKind::TextBox,
            .left = 1500_tw, .top = 105_tw, .width = 1800_tw, .height = 345_tw, .tabIndex = 1},
    Control{.name = "lblTitle", .kind = ControlKind::Label,
            .left = 45_tw, .top = 600_tw, .width = 2400_tw, .height = 285_tw, .tabIndex = 2, .caption = "Titre"},
    Control{.name = "imgNothing", .kind = ControlKind::Image,
            .left = 3000_tw, .top = 600_tw, .width = 900_tw, .height = 660_tw, .stretch = true},
    Control{.name = "fraPanel", .kind = ControlKind::Frame,
            .left = 300_tw, .top = 1500_tw, .width = 2250_tw, .height = 1200_tw, .tabIndex = 3,
            .controls = panelControls},
};

constexpr Form sizable{
    .name = "frmSizable", .caption = "Fenêtre",
    .clientLeft = 255_tw, .clientTop = 1410_tw, .clientWidth = 4500_tw, .clientHeight = 3000_tw,
    .controls = controls,
};

constexpr Form fixedDialog{
    .name = "frmFixed", .caption = "Dialogue", .borderStyle = BorderStyle::FixedDialog,
    .clientWidth = 3600_tw, .clientHeight = 2250_tw,
};

constexpr Form noTitleBar{
    .name = "frmBare", .borderStyle = BorderStyle::FixedDialog,
    .controlBox = false, .maxButton = false, .minButton = false,
    .startUpPosition = StartUpPosition::CenterScreen,
    .clientWidth = 3000_tw, .clientHeight = 1500_tw,
};

constexpr Form elsewhere{
    .name = "frmElsewhere", .caption = "Ailleurs",
    .clientLeft = 1500_tw, .clientTop = 750_tw, .clientWidth = 3000_tw, .clientHeight = 1500_tw,
};

constexpr Font buttonFont{.name = fontNames::arial, .size = points(14.25)};

} // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void clientAreaIsTheDescribedSize_data();
    void clientAreaIsTheDescribedSize();
    void controlsArePlacedInPixelsInTheirContainer_data();
    void controlsArePlacedInPixelsInTheirContainer();
    void windowFirstOpensWhereDescribed_data();
    void windowFirstOpensWhereDescribed();
    void windowFollowsTheOneBeforeIt_data();
    void windowFollowsTheOneBeforeIt();
    void buttonCaptionBreaksBetweenWordsToFit_data();
    void buttonCaptionBreaksBetweenWordsToFit();
};

void GeometryTest::clientAreaIsTheDescribedSize_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QRect>("client"); // in the window

    QTest::newRow("title bar, sizable: the window is its client") << &sizable << QSize(300, 200) << QRect(0, 0, 300, 200);
    QTest::newRow("title bar, fixed dialog") << &fixedDialog << QSize(240, 150) << QRect(0, 0, 240, 150);
    QTest::newRow("no title bar: a 3 px frame of its own around the client")
        << &noTitleBar << QSize(206, 106) << QRect(3, 3, 200, 100);
}

void GeometryTest::clientAreaIsTheDescribedSize()
{
    QFETCH(const Form*, form);
    QFETCH(QSize, windowSize);
    QFETCH(QRect, client);

    RecordingEvents events;
    QtWindow window(WindowId::frmAF, *form, events);
    window.build();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), windowSize);
    QVERIFY(window.client());
    QCOMPARE(window.client()->geometry(), client);
}

void GeometryTest::controlsArePlacedInPixelsInTheirContainer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("push button") << "cmdGo" << "" << QRect(8, 6, 81, 25);
    QTest::newRow("text box") << "txtWord" << "" << QRect(100, 7, 120, 23);
    QTest::newRow("label without auto-size") << "lblTitle" << "" << QRect(3, 40, 160, 19);
    QTest::newRow("stretched picture control") << "imgNothing" << "" << QRect(200, 40, 60, 44);
    QTest::newRow("framed panel") << "fraPanel" << "" << QRect(20, 100, 150, 80);
    QTest::newRow("panel's own control, relative to the panel") << "lblInPanel" << "fraPanel" << QRect(10, 20, 40, 15);
}

// An empty container name stands for the client area.
void GeometryTest::controlsArePlacedInPixelsInTheirContainer()
{
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);

    RecordingEvents events;
    QtWindow window(WindowId::frmAF, sizable, events);
    window.build();
    auto* widget = window.client()->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    if (container.isEmpty())
        QCOMPARE(widget->parentWidget(), window.client());
    QCOMPARE(widget->geometry(), geometry);
}

void GeometryTest::windowFirstOpensWhereDescribed_data()
{
    QTest::addColumn<const Form*>("form");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("clientOnScreen"); // where not centred

    QTest::newRow("at its stored client position") << &sizable << false << QPoint(17, 94);
    QTest::newRow("centred on the screen") << &noTitleBar << true << QPoint();
}

void GeometryTest::windowFirstOpensWhereDescribed()
{
    QFETCH(const Form*, form);
    QFETCH(bool, centred);
    QFETCH(QPoint, clientOnScreen);

    RecordingEvents events;
    qt::QtWindowSystem system;
    QVERIFY(!system.create(WindowId::frmAF, *form, events).failed());
    QVERIFY(!system.build(WindowId::frmAF).failed());
    QVERIFY(!system.show(WindowId::frmAF).failed());
    QtWindow* window = system.window(WindowId::frmAF);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (centred)
        QCOMPARE(window->frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    else
        QCOMPARE(window->client()->mapToGlobal(QPoint(0, 0)), clientOnScreen);
}

void GeometryTest::windowFollowsTheOneBeforeIt_data()
{
    QTest::addColumn<const Form*>("before");
    QTest::addColumn<QPoint>("movedBy"); // how far the user moves the window before, before it hides
    QTest::addColumn<const Form*>("next");
    QTest::addColumn<QPoint>("clientOnScreen");

    QTest::newRow("not moved: at its stored place") << &sizable << QPoint() << &sizable << QPoint(17, 94);
    QTest::newRow("moved: where the one before is") << &sizable << QPoint(40, -30) << &sizable << QPoint(57, 64);
    QTest::newRow("moved, another stored place: moved as far")
        << &sizable << QPoint(40, -30) << &elsewhere << QPoint(140, 20);
    QTest::newRow("after a centred window: at its stored place")
        << &noTitleBar << QPoint(40, -30) << &sizable << QPoint(17, 94);
}

// A window with a stored place opens as far from it as the user had moved the one before.
void GeometryTest::windowFollowsTheOneBeforeIt()
{
    QFETCH(const Form*, before);
    QFETCH(QPoint, movedBy);
    QFETCH(const Form*, next);
    QFETCH(QPoint, clientOnScreen);

    RecordingEvents events;
    qt::QtWindowSystem system;
    for (const auto& [id, form] : {std::pair{WindowId::frmAF, before}, std::pair{WindowId::frmGL, next}}) {
        QVERIFY(!system.create(id, *form, events).failed());
        QVERIFY(!system.build(id).failed());
    }
    QVERIFY(!system.show(WindowId::frmAF).failed());
    QtWindow* first = system.window(WindowId::frmAF);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->move(first->pos() + movedBy);
    QVERIFY(!system.hide(WindowId::frmAF).failed());
    QVERIFY(!system.show(WindowId::frmGL).failed());
    QtWindow* second = system.window(WindowId::frmGL);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->client()->mapToGlobal(QPoint(0, 0)), clientOnScreen);
}

void GeometryTest::buttonCaptionBreaksBetweenWordsToFit_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    // Room for two of the three words whatever the style keeps around a caption.
    const int twoWords = QFontMetrics(qt::toQFont(buttonFont)).horizontalAdvance("Lettre suivante") + 20;
    QTest::newRow("fits: one line") << "Aller" << 100 << "Aller";
    QTest::newRow("too long: one word a line") << "Visionner l'alphabet" << 40 << "Visionner\nl'alphabet";
    QTest::newRow("words share a line while they fit")
        << "Lettre suivante maintenant" << twoWords << "Lettre suivante\nmaintenant";
    QTest::newRow("a word wider than the button stays whole")
        << "Anticonstitutionnellement" << 40 << "Anticonstitutionnellement";
}

void GeometryTest::buttonCaptionBreaksBetweenWordsToFit()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QString, text);

    const QByteArray utf8 = caption.toUtf8();
    const std::array buttons{
        Control{.name = "cmdCaption", .kind = ControlKind::CommandButton,
                .left = 0_tw, .top = 0_tw, .width = Twips{width * Twips::perPixel}, .height = 900_tw, .tabIndex = 0,
                .caption = std::string_view(utf8.constData(), std::size_t(utf8.size())), .font = buttonFont},
    };
    const Form form{.name = "frmButton", .caption = "Bouton", .clientWidth = 4500_tw, .clientHeight = 1500_tw,
                    .controls = buttons};
    RecordingEvents events;
    QtWindow window(WindowId::frmAF, form, events);
    window.build();
    auto* button = window.client()->findChild<QPushButton*>("cmdCaption");
    QVERIFY(button);
    QCOMPARE(button->text(), text);
}

QTEST_MAIN(GeometryTest)
#include "tst_qt_geometry.moc"
