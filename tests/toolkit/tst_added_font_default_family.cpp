// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4 keeps the face it chose for the application's font, "Sans Serif" (a family
// no font is named), when the font the desktop draws that family with is added later;
// Qt 6.8 chooses again. The book's own configuration starts Qt with its look-alikes
// alone, so Qt's own texts (a text box's menu, the error box) stayed in one of them:
// where the fault is, qt/windows/fonts.cpp adds a substitution.
#include "qt/platform/font_configuration.h"
#include "shell/tirelou_book.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTest>

class tst_added_font_default_family : public QObject {
    Q_OBJECT

public:
    static void initMain() { tirelou::qt::useOnlyTheBooksFonts(tirelou::tirelouBook().fonts); }

private slots:
    void addedFontTakesTheDefaultFamily();
};

void tst_added_font_default_family::addedFontTakesTheDefaultFamily()
{
    const QString family = QApplication::font().family();
    // One of the book's files (Liberation Sans on Debian 12 and 13, League Spartan on unstable).
    const QString before = QFontInfo(QApplication::font()).family();

    // The desktop's face for the family, as any program without the book's configuration gets it.
    QProcess match;
    match.start(QStringLiteral("fc-match"), {QStringLiteral("--format=%{file}|%{family[0]}"), family});
    QVERIFY(match.waitForFinished(10000));
    const QStringList desktop = QString::fromUtf8(match.readAllStandardOutput()).split(u'|');
    QCOMPARE(desktop.size(), 2);
    QCOMPARE(desktop.at(1), QStringLiteral("DejaVu Sans"));
    QVERIFY(before != desktop.at(1));
    QVERIFY(QFontDatabase::addApplicationFont(desktop.at(0)) >= 0);

    constexpr bool faultExpected = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
    QCOMPARE(QFontInfo(QApplication::font()).family(), faultExpected ? before : desktop.at(1));
}

QTEST_MAIN(tst_added_font_default_family)
#include "tst_added_font_default_family.moc"
