// SPDX-License-Identifier: GPL-3.0-or-later
// The book's font configuration, through font_configuration_probe: the families Qt
// finds are the look-alikes alone, unless the user points fontconfig elsewhere or
// the configuration cannot hold every file, when they are the desktop's. Programs
// the book starts always see the desktop's, and a text box's menu is drawn in the
// desktop's font, as large as in a program that lists every font, and so is the
// run-time error box.
#include "book/fonts.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The look-alikes' families, as fonts.csv gives them, each once and sorted.
const QStringList looksAlike = [] {
    QStringList families;
    for (const tirelou::FontSubstitute& substitute : tirelou::fontSubstitutes)
        families << QString::fromUtf8(substitute.lookAlike.data(), qsizetype(substitute.lookAlike.size()));
    families.sort();
    families.removeDuplicates();
    return families;
}();
// Qt's own names for the generic families, which it lists whatever fontconfig holds.
const QStringList generic{"Monospace", "Sans Serif", "Serif"};
// Of the desktop's fonts: fonts-dejavu-core, which the tests install.
const QString desktopFont = QStringLiteral("DejaVu Sans");

} // namespace

class tst_font_configuration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fontsFound_data();
    void fontsFound();

private:
    struct Found {
        QStringList families;
        QString errorBox;
        QString menu;
        QString child;
    };
    Found probe(const QString& variable, const QString& extraFile);

    QTemporaryDir scratch_;
    QString desktopsMenu_;
    QString desktopsErrorBox_;
};

void tst_font_configuration::initTestCase()
{
    QVERIFY(scratch_.isValid());
    QFile notAFont(scratch_.filePath(QStringLiteral("fonts/NotAFont-Regular.ttf")));
    QVERIFY(QDir(scratch_.path()).mkpath(QStringLiteral("fonts")));
    QVERIFY(notAFont.open(QIODevice::WriteOnly));
    QVERIFY(notAFont.write("not a font\n") > 0);
    // Where the user points fontconfig at the system's configuration, Qt has every font.
    const Found desktop = probe(QStringLiteral("FONTCONFIG_FILE=/etc/fonts/fonts.conf"), QString());
    desktopsMenu_ = desktop.menu;
    desktopsErrorBox_ = desktop.errorBox;
    QVERIFY(desktopsMenu_.startsWith(desktopFont + u' '));
    QVERIFY(desktopsErrorBox_.startsWith(desktopFont + u' '));
}

void tst_font_configuration::fontsFound_data()
{
    QTest::addColumn<QString>("variable"); // NAME=value set for the probe, or none
    QTest::addColumn<QString>("extraFile");
    QTest::addColumn<bool>("booksFontsOnly");
    QTest::newRow("the book's files") << QString() << QString() << true;
    QTest::newRow("FONTCONFIG_FILE set") << "FONTCONFIG_FILE=/etc/fonts/fonts.conf" << QString() << false;
    QTest::newRow("FONTCONFIG_PATH set") << "FONTCONFIG_PATH=/etc/fonts" << QString() << false;
    QTest::newRow("FONTCONFIG_SYSROOT set") << "FONTCONFIG_SYSROOT=/" << QString() << false;
    QTest::newRow("a file missing") << QString() << "/usr/share/fonts/truetype/missing/Missing-Regular.ttf" << false;
    // A look-alike whose first place is empty is taken from the next, as Liberation
    // Sans is on Debian 13; here one of the book's own files, so no family is added.
    QTest::newRow("the first place missing") << QString()
                                             << "/usr/share/fonts/truetype/missing/Missing-Regular.ttf|"
                                                "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"
                                             << true;
    QTest::newRow("every place missing") << QString()
                                         << "/usr/share/fonts/truetype/missing/Missing-Regular.ttf|"
                                            "/usr/share/fonts/truetype/missing/Missing-Bold.ttf"
                                         << false;
    QTest::newRow("a file that is no font") << QString() << "fonts/NotAFont-Regular.ttf" << false;
}

tst_font_configuration::Found tst_font_configuration::probe(const QString& variable, const QString& extraFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        environment.remove(QLatin1String(name));
    if (!variable.isEmpty())
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A folder without a system cache gets one in the user's: here, the test's own.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), scratch_.filePath(QStringLiteral("cache")));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(FONT_CONFIGURATION_PROBE),
                extraFile.isEmpty() ? QStringList() : QStringList{extraFile.startsWith(u'/') ? extraFile : scratch_.filePath(extraFile)});
    Found found;
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return found;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"family: "))
            found.families.append(line.mid(8));
        else if (line.startsWith(u"error box: "))
            found.errorBox = line.mid(11);
        else if (line.startsWith(u"menu: "))
            found.menu = line.mid(6);
        else if (line.startsWith(u"child: "))
            found.child = line.mid(7);
    }
    return found;
}

void tst_font_configuration::fontsFound()
{
    QFETCH(QString, variable);
    QFETCH(QString, extraFile);
    QFETCH(bool, booksFontsOnly);

    Found found = probe(variable, extraFile);
    QVERIFY2(!found.child.isEmpty(), "the probe failed");
    if (booksFontsOnly) {
        QStringList expected = looksAlike + generic;
        expected.sort();
        found.families.sort();
        QCOMPARE(found.families, expected);
    } else {
        for (const QString& family : looksAlike + QStringList{desktopFont})
            QVERIFY2(found.families.contains(family), qPrintable(family + " is not among " + found.families.join(", ")));
    }
    QCOMPARE(found.child, desktopFont);
    QVERIFY(!found.menu.isEmpty());
    QCOMPARE(found.menu, desktopsMenu_);
    QCOMPARE(found.errorBox, desktopsErrorBox_);
}

QTEST_APPLESS_MAIN(tst_font_configuration)
#include "tst_font_configuration.moc"
