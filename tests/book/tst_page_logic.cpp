// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_qtest.h"
#include "windows.h"
#include "words.h"

#include <QTest>

#include <array>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// The pages and buttons read from the tests' table of the windows (windows.txt) and the
// words from their own list (words.txt), rather than from the letter table, so that a
// wrong word, button or page in the table shows up.
QString pageOf(char letter) { return toQString(letterButton(letter).window); }

// The letters whose buttons a page holds, in letter order.
QByteArray lettersOn(const QString& page)
{
    QByteArray letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (pageOf(letter) == page)
            letters += letter;
    return letters;
}

QString word(char letter) { return toQString(expectedWord(letter)); }

// Presses the letter's button; false once the test has failed.
[[nodiscard]] bool select(HeadlessRun& run, char letter)
{
    const LetterButton button = letterButton(letter);
    return deliver(run, {QString("click %1 %2").arg(toQString(button.window), toQString(button.control))});
}

// The page's pictures, in letter order, that pass the filter.
template <typename Filter>
QStringList picturesOf(const HeadlessRun& run, WindowId page, Filter filter)
{
    QStringList names;
    for (const auto& [name, control] : run.system.window(page).controls)
        if (control.kind == ControlKind::Image && filter(control))
            names << toQString(name);
    return names;
}

QStringList shownPictures(const HeadlessRun& run, WindowId page)
{
    return picturesOf(run, page, [](const auto& control) { return control.visible; });
}

QString wordOn(const HeadlessRun& run, WindowId page) { return toQString(run.system.control(page, "txtMot").text); }

} // namespace

class PageLogicTest : public QObject {
    Q_OBJECT

private slots:
    void selectingLettersShowsPicturesAndWord_data();
    void selectingLettersShowsPicturesAndWord();
    void eachPageKeepsItsOwnSelection();
    void aPageFirstShownHasNoPictureAndNoWord_data();
    void aPageFirstShownHasNoPictureAndNoWord();
};

void PageLogicTest::selectingLettersShowsPicturesAndWord_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("typed"); // typed into txtMot just before the last letter; empty: nothing typed
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("word");

    // A letter that keeps the other pictures (windows.txt) leaves the one shown before it;
    // every other letter hides it.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QByteArray page = lettersOn(pageOf(letter));
        const char before = page.front() == letter ? page.back() : page.front();
        QStringList shown{QString("img") + letter};
        if (keepsOtherPictures(letter))
            shown << QString("img") + before;
        shown.sort();
        QTest::addRow("%c after %c shows %s and its word", letter, before, qPrintable(shown.join(" and ")))
            << pageOf(letter) << QByteArray(1, before) + letter << QString{} << shown << toQString(expectedWord(letter));
    }

    QTest::newRow("A-F: A repeated changes nothing") << "frmAF" << QByteArray("AA") << QString{} << QStringList{"imgA"}
                                                     << word('A');
    QTest::newRow("G-L: G after H keeps imgH") << "frmGL" << QByteArray("HG") << QString{}
                                               << QStringList{"imgG", "imgH"} << word('G');
    QTest::newRow("G-L: J after H and G leaves only imgJ")
        << "frmGL" << QByteArray("HGJ") << QString{} << QStringList{"imgJ"} << word('J');
    QTest::newRow("M-R: M after P keeps imgP") << "frmMR" << QByteArray("PM") << QString{}
                                               << QStringList{"imgM", "imgP"} << word('M');
    QTest::newRow("M-R: M again changes nothing") << "frmMR" << QByteArray("PMM") << QString{}
                                                  << QStringList{"imgM", "imgP"} << word('M');
    QTest::newRow("M-R: N after P and M leaves only imgN")
        << "frmMR" << QByteArray("PMN") << QString{} << QStringList{"imgN"} << word('N');
    QTest::newRow("G-L: typed text is replaced whole by K") << "frmGL" << QByteArray("K") << "abc Kiwi"
                                                            << QStringList{"imgK"} << word('K');
    QTest::newRow("G-L: typed text is replaced whole by K repeated")
        << "frmGL" << QByteArray("KK") << "KiwiKiwi" << QStringList{"imgK"} << word('K');
    QTest::newRow("A-F: typed text is replaced whole by E") << "frmAF" << QByteArray("AE") << "Éléph"
                                                            << QStringList{"imgE"} << word('E');
}

void PageLogicTest::selectingLettersShowsPicturesAndWord()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, letters);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, word);

    const WindowId id = windowNamed(page.toStdString());
    HeadlessRun run;
    QVERIFY(play(run, walkTo(id)));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (i == letters.size() - 1 && !typed.isEmpty())
            run.system.type(id, "txtMot", typed.toStdString());
        QVERIFY(select(run, letters[i]));
    }

    QCOMPARE(shownPictures(run, id), shown);
    QCOMPARE(wordOn(run, id), word);
    QVERIFY(!run.program.ended());
    QCOMPARE(visible(run), QStringList{page});
}

// Letters chosen on every page, one page after another: the ones left behind keep
// their pictures and word, and no page's choice reaches another page.
void PageLogicTest::eachPageKeepsItsOwnSelection()
{
    const std::array<const char*, 5> choices{"AC", "GHG", "PM", "SX", "YZ"}; // A-F to Y-Z
    HeadlessRun run;
    QVERIFY(play(run, walkTo(WindowId::frmAF)));
    for (std::size_t page = 0; page < choices.size(); ++page) {
        for (const char* letter = choices[page]; *letter; ++letter)
            QVERIFY(select(run, *letter));
        QVERIFY(deliver(run, {walkStepOpening(windowAt(page + 2))})); // the page's next-page click
    }
    QCOMPARE(visible(run), QStringList{"frmBye"});

    const QStringList kept{
        "frmAF imgC " + word('C'), "frmGL imgG imgH " + word('G'), "frmMR imgM imgP " + word('M'),
        "frmSX imgX " + word('X'), "frmYZ imgZ " + word('Z')};
    QStringList found;
    for (const QString& page : allWindows.mid(1, 5)) {
        const WindowId id = windowNamed(page.toStdString());
        found << (QStringList{page} + shownPictures(run, id) + QStringList{wordOn(run, id)}).join(' ');
    }
    QCOMPARE(found, kept);
}

void PageLogicTest::aPageFirstShownHasNoPictureAndNoWord_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("pictures");

    for (const QString& page : allWindows.mid(1, 5)) {
        QStringList pictures;
        for (char letter : lettersOn(page))
            pictures << QString("img") + letter;
        QTest::newRow(qPrintable(page)) << page << pictures;
    }
}

void PageLogicTest::aPageFirstShownHasNoPictureAndNoWord()
{
    QFETCH(QString, page);
    QFETCH(QStringList, pictures);

    const WindowId id = windowNamed(page.toStdString());
    HeadlessRun run;
    QVERIFY(play(run, walkTo(WindowId::frmAF)));
    // A letter chosen on each page before this one must not carry over.
    for (std::size_t before = indexOf(WindowId::frmAF); before < indexOf(id); ++before) {
        QVERIFY(select(run, "AGMSY"[before - 1])); // the page's first letter
        QVERIFY(deliver(run, {walkStepOpening(windowAt(before + 1))}));
    }

    QCOMPARE(picturesOf(run, id, [](const auto&) { return true; }), pictures);
    QCOMPARE(shownPictures(run, id), QStringList{});
    QCOMPARE(wordOn(run, id), QString{});
}

QTEST_APPLESS_MAIN(PageLogicTest)
#include "tst_page_logic.moc"
