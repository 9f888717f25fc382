// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the seven windows, through Qt's accessibility
// interfaces: a French name for every control, what each picture shows.
#include "built_windows.h"
#include "pages/page_table.h"
#include "pictures/picture_table.h"

#include <QAccessible>
#include <QTest>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

void addControl(WindowId window, std::string_view control, QAccessible::Role role, const QString& name,
                const QString& description = {})
{
    QTest::addRow("%s %s", qPrintable(windowName(window)), qPrintable(toQString(control)))
        << window << toQString(control) << role << name << description;
}

// Each page's controls, from the tables the pages are written from.
void addPageControls(const PageRow& page)
{
    addControl(page.page, "txtMot", QAccessible::EditableText, "Mot");
    addControl(page.page, page.nextButton, QAccessible::Button, toQString(page.nextCaption));
    for (const LetterRow& letter : page.letters()) {
        addControl(page.page, letter.button, QAccessible::Button, QStringLiteral("Lettre %1").arg(letter.letter));
        addControl(page.page, letter.picture, QAccessible::Graphic, toQString(letter.word),
                   toQString(pictureRow(page.page, letter.picture).shows));
    }
}

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

} // namespace

class tst_accessibility : public QObject {
    Q_OBJECT

private slots:
    void controlReads_data();
    void controlReads();
    void noControlIsAnonymous();
    void labelReadsItsCurrentCaption();

private:
    BuiltWindows windows_;
};

void tst_accessibility::controlReads_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const WindowId splash = WindowId::frmSplash;
    addControl(splash, "frmDebut", QAccessible::Border, "Accueil");
    addControl(splash, "lblLicenseTo", QAccessible::StaticText, "École Secondaire Belrocque");
    addControl(splash, "lblVersion", QAccessible::StaticText, "Pour enfants de 0 à 4 ans");
    addControl(splash, "lblPlatform", QAccessible::StaticText, "De A à Z");
    addControl(splash, "lblCompanyProduct", QAccessible::StaticText, "L'alphabet pour enfants");
    addControl(splash, "lblProductName", QAccessible::StaticText, "illustré!");
    // Wrapped on two lines for its width, read on one.
    addControl(splash, "cmdEntrer", QAccessible::Button, "Visionner l'alphabet");
    addControl(splash, "Text1", QAccessible::EditableText, "Auteur");
    addControl(splash, "Image1", QAccessible::Graphic, "Autobus", toQString(pictureRow(splash, "Image1").shows));
    for (const PageRow& page : pageTable)
        addPageControls(page);
    addControl(WindowId::frmBye, "cmdQuitter", QAccessible::Button, "Quitter");
    addControl(WindowId::frmBye, "Text1", QAccessible::EditableText, "Message de fin");
}

void tst_accessibility::controlReads()
{
    QFETCH(WindowId, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    QWidget* widget = built->client()->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable("no control " + control));
    QAccessibleInterface* reader = accessible(widget);
    QVERIFY(reader && reader->isValid());
    QCOMPARE(reader->role(), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(reader->text(QAccessible::Description), description);
}

// Every control of every window, listed above or not, has a name, and none is a
// bare client area to assistive technology.
void tst_accessibility::noControlIsAnonymous()
{
    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        qt::QtWindow* built = windows_.build(window);
        QVERIFY(built);
        const QList<QWidget*> controls = built->client()->findChildren<QWidget*>();
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            if (control->objectName().isEmpty())
                continue; // a widget's own parts, such as a text box's clear button
            const QString where = windowName(window) + ' ' + control->objectName();
            QAccessibleInterface* reader = accessible(control);
            QVERIFY2(reader && !reader->text(QAccessible::Name).isEmpty(), qPrintable(where + " has no name"));
            QVERIFY2(reader->role() != QAccessible::Client, qPrintable(where + " has no role"));
        }
    }
}

// The program writes the version and the title into two splash labels as it
// loads: assistive technology reads what they show, not what they were built with.
void tst_accessibility::labelReadsItsCurrentCaption()
{
    qt::QtWindow* splash = windows_.build(WindowId::frmSplash);
    QVERIFY(splash);
    QVERIFY(!windows_.system().setCaption(WindowId::frmSplash, "lblVersion", "Version 2.10.3").failed());
    QCOMPARE(accessible(splash->client()->findChild<QWidget*>("lblVersion"))->text(QAccessible::Name),
             QStringLiteral("Version 2.10.3"));
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
