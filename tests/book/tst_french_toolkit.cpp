// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the book read in French whatever the desktop's language (the
// test runs in an English locale), as Qt's French catalogue gives them.
#include "book_run.h"
#include "qt/platform/platform.h"
#include "shell/tirelou_book.h"

#include <QAction>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

using tirelou::testing::BookRun;

class FrenchToolkit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textBoxMenuReadsFrench_data();
    void textBoxMenuReadsFrench();

private:
    QTranslator catalogue_;
};

void FrenchToolkit::initTestCase()
{
    QVERIFY(catalogue_.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    tirelou::qt::prepareApplication(tirelou::tirelouBook());
}

void FrenchToolkit::textBoxMenuReadsFrench_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("textBox");

    QTest::newRow("Text1 on the splash") << QStringList{} << "Text1";
    QTest::newRow("txtMot on A-F") << tirelou::testing::toAF << "txtMot";
}

// The menu a right click opens in a text box: its entries as Qt's catalogue translates them.
void FrenchToolkit::textBoxMenuReadsFrench()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, textBox);

    QStringList french;
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
        french.append(catalogue_.translate("QLineEdit", english));
        QVERIFY2(!french.back().isEmpty() && french.back() != QLatin1String(english), english);
    }

    BookRun run;
    QVERIFY(run.perform(actions));
    auto* box = qobject_cast<QLineEdit*>(run.control(textBox));
    QVERIFY(box);
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            shown.append(action->text().section(u'\t', 0, 0)); // without the shortcut
    QCOMPARE(shown, french);
}

QTEST_MAIN(FrenchToolkit)
#include "tst_french_toolkit.moc"
