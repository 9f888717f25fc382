// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-size labels fit their caption on build and on every new caption through
// the window system; a right-aligned one keeps its right edge.
#include "qt/label_control.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "shell/font_names.h"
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
            .font = Font{.name = fontNames::serifa, .size = points(12), .weight = Font::bold},
            .alignment = Alignment::Right, .autoSize = true},
    Control{.name = "lblFixed", .kind = ControlKind::Label,
            .left = 300_tw, .top = 1800_tw, .width = 1500_tw, .height = 300_tw, .tabIndex = 2,
            .caption = "Fixe", .font = Font{.name = fontNames::arial, .size = points(14.25)}},
};

constexpr Form form{.name = "frmLabels", .caption = "Étiquettes",
                    .clientWidth = 6000_tw, .clientHeight = 3000_tw, .controls = controls};

enum class Fit { KeepsDescribedSize, KeepsLeftEdge, KeepsRightEdge };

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
    QTest::addColumn<QRect>("described");
    QTest::addColumn<int>("fit"); // a Fit

    const QRect left(20, 10, 200, 40), right(100, 60, 200, 40), fixed(20, 120, 100, 20);
    const int leftEdge = int(Fit::KeepsLeftEdge), rightEdge = int(Fit::KeepsRightEdge);
    QTest::newRow("left-aligned: fitted on build") << "lblLeft" << QStringList{} << "Bonjour" << left << leftEdge;
    QTest::newRow("left-aligned: refitted to a longer caption")
        << "lblLeft" << QStringList{"Bonjour les enfants"} << "Bonjour les enfants" << left << leftEdge;
    QTest::newRow("left-aligned: refitted to a shorter caption") << "lblLeft" << QStringList{"Oui"} << "Oui" << left << leftEdge;
    QTest::newRow("left-aligned: an empty caption leaves one line's height")
        << "lblLeft" << QStringList{""} << "" << left << leftEdge;
    QTest::newRow("right-aligned: fitted on build")
        << "lblRight" << QStringList{} << "Pour enfants de 0 à 4 ans" << right << rightEdge;
    QTest::newRow("right-aligned: a longer caption grows leftwards")
        << "lblRight" << QStringList{"Pour les enfants de 0 à 4 ans et plus"} << "Pour les enfants de 0 à 4 ans et plus"
        << right << rightEdge;
    QTest::newRow("right-aligned: refitted twice, the right edge does not drift")
        << "lblRight" << QStringList{"Version 1.0.0", "Tirelou"} << "Tirelou" << right << rightEdge;
    QTest::newRow("without auto-size: the described size stays")
        << "lblFixed" << QStringList{"Un texte bien plus long que sa place"} << "Un texte bien plus long que sa place"
        << fixed << int(Fit::KeepsDescribedSize);
}

void LabelsTest::autoSizeFitsTheCaption()
{
    QFETCH(QString, control);
    QFETCH(QStringList, captions);
    QFETCH(QString, text);
    QFETCH(QRect, described);
    QFETCH(int, fit);

    RecordingEvents events;
    qt::QtWindowSystem system;
    system.setEvents(events);
    QVERIFY(!system.create(WindowId::frmAF, form).failed());
    QVERIFY(!system.build(WindowId::frmAF).failed());
    for (const QString& caption : captions)
        QVERIFY(!system.setCaption(WindowId::frmAF, control.toStdString(), caption.toStdString()).failed());

    auto* label = system.window(WindowId::frmAF)->client()->findChild<LabelControl*>(control);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const QFontMetrics metrics(label->font());
    const QSize fitted(metrics.horizontalAdvance(text), metrics.height());
    switch (Fit(fit)) {
    case Fit::KeepsDescribedSize: QCOMPARE(label->geometry(), described); break;
    case Fit::KeepsLeftEdge: QCOMPARE(label->geometry(), QRect(described.topLeft(), fitted)); break;
    case Fit::KeepsRightEdge:
        QCOMPARE(label->geometry(), QRect(QPoint(described.x() + described.width() - fitted.width(), described.y()), fitted));
        break;
    }
}

QTEST_MAIN(LabelsTest)
#include "tst_qt_labels.moc"
