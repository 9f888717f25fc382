// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every state a person can bring it to, drawn offscreen and
// compared pixel for pixel with its committed reference image. Run once at a
// device-pixel ratio of 1 and once with QT_SCALE_FACTOR=2; the images of each
// ratio live in a folder of their own, in the set drawn with the fonts fontconfig
// gives (one a release: font_files.cpp). TIRELOU_REGENERATE_REFERENCES=1 writes the
// drawn images as the new references instead (`make references`).
#include "book_run.h"
#include "font_files.h"
#include "image_difference.h"
#include "window_named.h"
#include "windows.h"

#include "qt/platform/font_configuration.h"
#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

using namespace tirelou::testing;

namespace {

struct WindowState {
    QString tag;      // window, then what was done to it
    QStringList actions;
};

QList<WindowState> windowStates()
{
    QList<WindowState> states{{"frmSplash after Load", {}}};
    QString page;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const LetterButton button = letterButton(letter);
        const QString window = toQString(button.window);
        const QStringList path = walkTo(windowNamed(button.window));
        if (window != page) {
            page = window;
            states.append({window + " first shown", path});
        }
        states.append({window + " after " + QChar(letter), path + QStringList{"click " + toQString(button.control)}});
    }
    // A letter that keeps the other pictures, after another whose picture then covers its
    // own, and a third letter after them that hides both again.
    states.append({"frmGL after H then G", toGL + QStringList{"click cmdH", "click cmdG"}});
    states.append({"frmGL after H then G then J", toGL + QStringList{"click cmdH", "click cmdG", "click cmdJ"}});
    states.append({"frmMR after P then M", toMR + QStringList{"click Command4", "click Command1"}});
    states.append({"frmMR after N then M", toMR + QStringList{"click Command2", "click Command1"}});
    states.append({"frmAF typing into the word field", toAF + QStringList{"type bonjour"}});
    states.append({"frmBye first shown", toBye});
    return states;
}

QString fileName(const QString& tag)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^A-Za-z0-9]+"));
    return QString(tag).replace(notAllowed, QStringLiteral("-")) + QStringLiteral(".png");
}

bool regenerating() { return qEnvironmentVariableIntValue("TIRELOU_REGENERATE_REFERENCES") == 1; }

QString scaleFolder() { return QStringLiteral("scale%1").arg(qApp->devicePixelRatio()); }

// The controls under the differing pixels, with how many each covers; "background"
// for the client area's own pixels.
QString controlsAt(QWidget* client, const QImage& difference, qreal ratio)
{
    QMap<QString, int> counts;
    for (int y = 0; y < difference.height(); ++y)
        for (int x = 0; x < difference.width(); ++x)
            if (difference.pixel(x, y) == qRgb(255, 0, 255)) {
                const QWidget* at = client->childAt(QPoint(int(x / ratio), int(y / ratio)));
                ++counts[at ? at->objectName() : QStringLiteral("background")];
            }
    QStringList parts;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        parts.append(QStringLiteral("%1 (%2)").arg(count.key()).arg(count.value()));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_reference_images : public QObject {
    Q_OBJECT

public:
    // Before the application object, as the program does: drawn with the fonts it knows.
    static void initMain() { tirelou::qt::useOnlyTheBooksFonts(tirelou::tirelouBook().fonts); }

private slots:
    void initTestCase();
    void windowLooksAsItsReference_data();
    void windowLooksAsItsReference();
    void everyReferenceHasAState();

private:
    QDir references_;
    QDir mismatches_;
};

void tst_reference_images::initTestCase()
{
    tirelou::qt::prepareApplication(tirelou::tirelouBook());
    // A steady text cursor: drawn or not, a blinking one would depend on the time of the grab.
    QApplication::setCursorFlashTime(0);

    QVERIFY2(QApplication::style()->name() == u"fusion",
             qPrintable("drawn in the " + QApplication::style()->name()
                        + " style; the reference images are in Qt's own, fusion (is QT_STYLE_OVERRIDE set?)"));
    QStringList wrongFonts;
    const QString set = tirelou::testing::referenceSetOfTheseFonts(wrongFonts);
    QVERIFY2(!set.isEmpty(),
             qPrintable("not the fonts any set of reference images was drawn with, so their pixels cannot match:\n  "
                        + wrongFonts.join("\n  ")));

    const qreal ratio = qApp->devicePixelRatio();
    QVERIFY2(ratio == 1 || ratio == 2, qPrintable(QStringLiteral("references exist for ratios 1 and 2, not %1").arg(ratio)));
    references_.setPath(QStringLiteral(REFERENCE_IMAGES_DIR "/") + set + u'/' + scaleFolder());
    mismatches_.setPath(QStringLiteral(MISMATCH_IMAGES_DIR "/") + set + u'/' + scaleFolder());
    QVERIFY(references_.mkpath(QStringLiteral(".")));
    QVERIFY(mismatches_.removeRecursively() || !mismatches_.exists());
    QVERIFY(mismatches_.mkpath(QStringLiteral(".")));
}

void tst_reference_images::windowLooksAsItsReference_data()
{
    QTest::addColumn<QStringList>("actions");
    for (const WindowState& state : windowStates())
        QTest::newRow(qPrintable(state.tag)) << state.actions;
}

void tst_reference_images::windowLooksAsItsReference()
{
    QFETCH(QStringList, actions);
    const QString tag = QString::fromUtf8(QTest::currentDataTag());

    BookRun run;
    QVERIFY(run.perform(actions));
    tirelou::qt::QtWindow* shown = run.visibleWindow();
    QVERIFY2(shown, qPrintable(tag + ": no window on the screen"));
    QVERIFY2(QTest::qWaitForWindowActive(shown), qPrintable(tag + ": " + shown->objectName() + " never became active"));

    const QImage drawn = shown->client()->grab().toImage();
    const QString reference = references_.filePath(fileName(tag));
    const QImage expected(reference);
    const auto difference = tirelou::testing::differenceBetween(expected, drawn);

    if (regenerating()) {
        if (difference)
            QVERIFY2(drawn.save(reference, "PNG", 0), qPrintable("cannot write " + reference));
        return;
    }
    if (!difference)
        return;
    const QString actualFile = mismatches_.filePath(fileName(tag));
    const QString differenceFile = mismatches_.filePath(fileName(tag + " difference"));
    QVERIFY(drawn.save(actualFile, "PNG"));
    QVERIFY(difference->picture.save(differenceFile, "PNG"));
    if (expected.isNull())
        QFAIL(qPrintable(QStringLiteral("%1: no reference image %2 (drawn: %3); run `make references` and look at it")
                             .arg(tag, reference, actualFile)));
    const QRect& box = difference->bounds;
    QFAIL(qPrintable(
        QStringLiteral("%1: %2 does not look as its reference\n"
                       "  reference %3x%4, drawn %5x%6; %7 pixels differ within %8x%9 at %10,%11 (device pixels)\n"
                       "  at: %12\n  reference: %13\n  drawn:     %14\n  difference: %15")
            .arg(tag, shown->objectName())
            .arg(difference->expectedSize.width())
            .arg(difference->expectedSize.height())
            .arg(difference->actualSize.width())
            .arg(difference->actualSize.height())
            .arg(difference->pixels)
            .arg(box.width())
            .arg(box.height())
            .arg(box.x())
            .arg(box.y())
            .arg(controlsAt(shown->client(), difference->picture, drawn.devicePixelRatio()), reference, actualFile,
                 differenceFile)));
}

// A reference left behind by a renamed or removed state would be reviewed for nothing.
void tst_reference_images::everyReferenceHasAState()
{
    QStringList expected;
    for (const WindowState& state : windowStates())
        expected.append(fileName(state.tag));
    expected.sort();
    if (regenerating())
        for (const QString& file : references_.entryList({QStringLiteral("*.png")}, QDir::Files))
            if (!expected.contains(file))
                QVERIFY(references_.remove(file));
    QCOMPARE(references_.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), expected);
}

QTEST_MAIN(tst_reference_images)
#include "tst_reference_images.moc"
