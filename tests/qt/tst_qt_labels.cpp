// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-size labels fit their caption on build and on every new caption through
// the window system; a right-aligned one keeps its right edge.
#include "book/fonts.h"
#include "qt/windows/label_control.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "test_windows.h"

#include <QTest>

#include <array>

using namespace tirelou;
using tirelou::qt::LabelControl;
using tirelou::testing::RecordingEvents;

namespace {

constexpr std::array controls{
    Control{.name = "lblLeft", .kind = ControlKind::Label,
            .left = 300_tw, .top = 150_tw, .width = 3000_tw, .height = 600_tw, .tabIndex = 0,
            .caption = "Bonjour", .font = Font{.name = fontNames::arial, .size = points(14.25)}, .autoSize = true},
    Control{.name = "lblRight", .kind = ControlKind::Label,
            .left = 1500_tw, .top = 900_tw, .width = 3000_tw, .height = 600_tw, .tabIndex = 1,
            .caption = "Pour enfants de 0 à 4 ans",
            .font = Font{.name = fontNames::arial, .size = points(12), .weight = Font::bold},
            .alignment = Alignment::Right, .autoSize = true},
    Control{.name = "lblFixed", .kind = ControlKind::Label,
            .left = 300_tw, .top = 1800_tw, .width = 1500_tw, .height = 300_tw, .tabIndex = 2,
            .caption = "Fixe", .font = Font{.name = fontNames::arial, .size = points(14.25)}},
};

constexpr Form form{.name = "frmLabels", .caption = "Étiquettes",
                    .clientWidth = 6000_tw, .clientHeight = 3000_tw, .controls = controls};

// Widths measured in Liberation Sans, Arial's metric twin, which fontconfig gives for
// "Arial": the widths are Arial's own, whatever the version of the font.
const QString arialTwin = QStringLiteral("Liberation Sans");

} // namespace

class LabelsTest : public QObject {
    Q_OBJECT

private slots:
    void autoSizeFitsTheCaption_data();
    void autoSizeFitsTheCaption();
};

void LabelsTest::autoSizeFitsTheCaption_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("captions"); // set one after the other through the window system
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry"); // in pixels; described at 20,10, 100,60 and 20,120, each 200 × 40 or 100 × 20

    // 19 px Arial is 21 px high a line, 16 px bold Arial 17 px.
    QTest::newRow("left-aligned: fitted on build") << "lblLeft" << QStringList{} << "Bonjour" << QRect(20, 10, 65, 21);
    QTest::newRow("left-aligned: refitted to a longer caption")
        << "lblLeft" << QStringList{"Bonjour les enfants"} << "Bonjour les enfants" << QRect(20, 10, 163, 21);
    QTest::newRow("left-aligned: refitted to a shorter caption")
        << "lblLeft" << QStringList{"Oui"} << "Oui" << QRect(20, 10, 30, 21);
    QTest::newRow("left-aligned: an empty caption leaves one line's height")
        << "lblLeft" << QStringList{""} << "" << QRect(20, 10, 0, 21);
    QTest::newRow("right-aligned: fitted on build")
        << "lblRight" << QStringList{} << "Pour enfants de 0 à 4 ans" << QRect(107, 60, 193, 17);
    QTest::newRow("right-aligned: a longer caption grows leftwards")
        << "lblRight" << QStringList{"Pour les enfants de 0 à 4 ans et plus"} << "Pour les enfants de 0 à 4 ans et plus"
        << QRect(25, 60, 275, 17);
    QTest::newRow("right-aligned: refitted twice, the right edge does not drift")
        << "lblRight" << QStringList{"Version 2.10.3", "Tirelou"} << "Tirelou" << QRect(247, 60, 53, 17);
    QTest::newRow("without auto-size: the described size stays")
        << "lblFixed" << QStringList{"Un texte bien plus long que sa place"} << "Un texte bien plus long que sa place"
        << QRect(20, 120, 100, 20);
}

void LabelsTest::autoSizeFitsTheCaption()
{
    QFETCH(QString, control);
    QFETCH(QStringList, captions);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);

    RecordingEvents events;
    qt::QtWindowSystem system;
    QVERIFY(!system.create(WindowId::frmAF, form, events).failed());
    QVERIFY(!system.build(WindowId::frmAF).failed());
    for (const QString& caption : captions)
        QVERIFY(!system.setCaption(WindowId::frmAF, control.toStdString(), caption.toStdString()).failed());

    auto* label = system.window(WindowId::frmAF)->client()->findChild<LabelControl*>(control);
    QVERIFY(label);
    const QString drawnIn = QFontInfo(label->font()).family();
    QVERIFY2(drawnIn == arialTwin, qPrintable("fontconfig gives " + drawnIn + " for Arial, not " + arialTwin
                                              + ": the widths here are measured in " + arialTwin));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), geometry);
}

QTEST_MAIN(LabelsTest)
#include "tst_qt_labels.moc"
