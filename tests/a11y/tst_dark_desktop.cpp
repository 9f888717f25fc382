// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop in a light, dark or high-contrast theme: every label of every window
// stays legible, its text at least 4.5:1 (WCAG's contrast ratio) against its
// background, measured from the drawn pixels. The labels have backgrounds of their
// own, and those that leave their text colour out take the desktop's.
#include "built_windows.h"
#include "contrast.h"
#include "qt/platform/platform.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>

using namespace tirelou;
using namespace tirelou::testing;

Q_DECLARE_METATYPE(QPalette)

namespace {

// A theme's colours, as a desktop's colour scheme sets them.
QPalette theme(QColor face, QColor text, QColor base)
{
    QPalette palette(face);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    return palette;
}

// The pictures of a label's text: its background is the colour most of its pixels
// have, its text the pixel that stands out most from it.
struct Drawn {
    QRgb background;
    QRgb text;
};

Drawn measure(const QImage& pixels)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[pixels.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    QRgb text = background;
    for (const auto& [colour, count] : counts)
        if (contrast(colour, background) > contrast(text, background))
            text = colour;
    return {background, text};
}

// Every label of the window with its caption, drawn as the window shows it.
std::map<QString, Drawn> labelsOf(WindowId id)
{
    BuiltWindows windows;
    qt::QtWindow* built = windows.build(id);
    if (!built)
        return {};
    built->show();
    const QImage drawn = built->grab().toImage().convertToFormat(QImage::Format_RGB32);
    built->hide();
    std::map<QString, Drawn> labels;
    for (QLabel* label : built->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels.emplace(label->objectName(),
                           measure(drawn.copy(QRect(label->mapTo(built, QPoint(0, 0)), label->size()))));
    return labels;
}

} // namespace

class tst_dark_desktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qt::prepareApplication(tirelouBook()); }
    void labelsStayLegible_data();
    void labelsStayLegible();
};

void tst_dark_desktop::labelsStayLegible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << theme(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29));
    QTest::newRow("white on black") << theme(Qt::black, Qt::white, Qt::black);
    QTest::newRow("light grey on dark blue")
        << theme(QColor(0x10, 0x18, 0x40), QColor(0xd0, 0xd0, 0xd0), QColor(0x08, 0x08, 0x20));
}

void tst_dark_desktop::labelsStayLegible()
{
    QFETCH(QPalette, palette);
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(palette);
    QStringList illegible;
    int measured = 0;
    for (std::size_t i = 0; i < windowCount; ++i) {
        for (const auto& [label, drawn] : labelsOf(WindowId(i))) {
            const double ratio = contrast(drawn.text, drawn.background);
            if (ratio < 4.5)
                illegible << QStringLiteral("%1 %2: text %3 on %4, %5:1")
                                 .arg(windowName(WindowId(i)), label, QColor(drawn.text).name(),
                                      QColor(drawn.background).name())
                                 .arg(ratio, 0, 'f', 2);
            ++measured;
        }
    }
    QApplication::setPalette(desktop);
    QVERIFY2(measured >= 5, qPrintable(QStringLiteral("%1 labels measured").arg(measured)));
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_dark_desktop)
#include "tst_dark_desktop.moc"
