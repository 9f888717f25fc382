// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the seven windows, through Qt's accessibility
// interfaces: a French name for every control, what each picture shows, windows and
// panels by their roles, controls in reading order, hidden windows offering nothing.
#include "built_windows.h"
#include "qt/platform.h"
#include "windows.h"
#include "words.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

void addControl(WindowId window, std::string_view control, QAccessible::Role role, const QString& name,
                const QString& description = {})
{
    QTest::addRow("%s %s", qPrintable(windowName(window)), qPrintable(toQString(control)))
        << window << toQString(control) << role << name << description;
}

const QString bus = QStringLiteral("Un autobus scolaire jaune aux fenêtres bleues, avec ses feux rouges et son panneau d'arrêt");

// Each page's word field and next-page button, then per letter its button and its
// picture, read by the letter's word and described by what it shows.
struct Letter {
    char letter;
    const char* button;
    const char* shows;
};
struct Page {
    WindowId page;
    const char* nextButton;
    const char* nextCaption;
    std::vector<Letter> letters;
};

const std::vector<Page> pages{
    {WindowId::frmAF, "cmdProchaine", "Prochaine page",
     {{'A', "cmdA", nullptr},
      {'B', "cmdB", "Un remorqueur souriant coiffé d'une casquette de capitaine, sur les vagues bleues"},
      {'C', "cmdC", "Un chapeau haut-de-forme noir de magicien et sa baguette magique"},
      {'D', "cmdD", "Un dauphin bleu qui saute dans un cerceau rayé rouge et jaune"},
      {'E', "cmdE", "Un éléphant bleu clair qui court"},
      {'F', "cmdF", "Des fruits : deux fraises, des raisins verts, de l'ananas et des myrtilles"}}},
    {WindowId::frmGL, "cmdProchaine", "Prochaine Page",
     {{'G', "cmdG", "Une part de gâteau à étages avec une cerise sur le dessus"},
      {'H', "cmdH", "Un hippopotame à moitié dans l'eau, qui nous regarde"},
      {'I', "cmdI", "Une coccinelle rouge à points noirs sur des pétales violets"},
      {'J', "cmdJ", "Un tas de bonbons de toutes les couleurs"},
      {'K', "cmdK", "Des tranches de kiwi bien vertes"},
      {'L', "cmdL", "Un jeune lièvre brun accroupi"}}},
    {WindowId::frmMR, "Command7", "Prochaine Page",
     {{'M', "Command1", "Trois moutons blancs qui broutent l'herbe verte"},
      {'N', "Command2", "La nuit : un croissant de lune au-dessus des collines enneigées"},
      {'O', "Command3", "Un oiseau bleu au bec orange qui vole"},
      {'P', "Command4", "Un poisson tropical rouge et jaune"},
      {'Q', "Command5", "Des quilles blanches à rayures rouges sur une piste"},
      {'R', "Command6", "Des rideaux de scène jaune doré ouverts sur une scène éclairée"}}},
    {WindowId::frmSX, "Command7", "Prochaine page",
     {{'S', "cmdS", "Une souris brune debout qui fait coucou de la main"},
      {'T', "cmdT", "Un tambour rose avec deux baguettes croisées"},
      {'U', "cmdU", "Le chiffre un, tout jaune"},
      {'V', "cmdV", "Un avion rouge à hélice et son pilote, parmi les nuages"},
      {'W', "cmdW", "Un wagon de petit train jaune, bleu et rouge"},
      {'X', "cmdX", "Un xylophone d'enfant aux lames de toutes les couleurs et deux maillets"}}},
    {WindowId::frmYZ, "Command3", "Prochaine Page",
     {{'Y', "cmdY", "Un yoyo rouge avec une spirale jaune"},
      {'Z', "cmdZ", "Un zèbre debout dans l'herbe verte"}}},
};

void addPageControls(const Page& page)
{
    addControl(page.page, "txtMot", QAccessible::EditableText, "Mot");
    addControl(page.page, page.nextButton, QAccessible::Button, QString::fromUtf8(page.nextCaption));
    for (const Letter& letter : page.letters) {
        addControl(page.page, letter.button, QAccessible::Button, QStringLiteral("Lettre %1").arg(letter.letter));
        addControl(page.page, std::string("img") + letter.letter, QAccessible::Graphic,
                   toQString(testing::expectedWord(letter.letter)),
                   letter.shows ? QString::fromUtf8(letter.shows) : bus);
    }
}

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

QStringList childNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

// The window's notification, the last of its children.
QAccessibleInterface* notificationOf(qt::QtWindow* window)
{
    QAccessibleInterface* reader = accessible(window);
    QAccessibleInterface* last = reader->child(reader->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last : nullptr;
}

} // namespace

class tst_accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controlReads_data();
    void controlReads();
    void noControlIsAnonymous();
    void labelReadsItsCurrentCaption();
    void windowReadsAsFrameOrDialog_data();
    void windowReadsAsFrameOrDialog();
    void controlsComeInReadingOrder_data();
    void controlsComeInReadingOrder();
    void pictureIsAnImage_data();
    void pictureIsAnImage();
    void hiddenWindowOffersNothing();
    void writtenWordIsAnnounced();

private:
    BuiltWindows windows_;
};

void tst_accessibility::initTestCase()
{
    qt::prepareApplication(tirelouBook());
}

void tst_accessibility::controlReads_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const WindowId splash = WindowId::frmSplash;
    // A panel: the role frame would make it a top-level window to assistive technology.
    addControl(splash, "frmDebut", QAccessible::Grouping, "Accueil");
    addControl(splash, "lblLicenseTo", QAccessible::StaticText, "École Secondaire Belrocque");
    addControl(splash, "lblVersion", QAccessible::StaticText, "Pour enfants de 0 à 4 ans");
    addControl(splash, "lblPlatform", QAccessible::StaticText, "De A à Z");
    addControl(splash, "lblCompanyProduct", QAccessible::StaticText, "L'alphabet pour enfants");
    addControl(splash, "lblProductName", QAccessible::StaticText, "illustré!");
    // Wrapped on two lines for its width, read on one.
    addControl(splash, "cmdEntrer", QAccessible::Button, "Visionner l'alphabet");
    addControl(splash, "Text1", QAccessible::EditableText, "Auteur");
    addControl(splash, "Image1", QAccessible::Graphic, "Autobus", bus);
    for (const Page& page : pages)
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

void tst_accessibility::windowReadsAsFrameOrDialog_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        const std::string_view name = nameOf(window);
        const QString caption = toQString(windowFact("caption", name));
        // A window without a caption goes by the application's name.
        QTest::newRow(name.data()) << window
                                   << (windowFact("kind", name) == "dialog" ? QAccessible::Dialog : QAccessible::Window)
                                   << (caption.isEmpty() ? QStringLiteral("Tirelou") : caption);
    }
}

void tst_accessibility::windowReadsAsFrameOrDialog()
{
    QFETCH(WindowId, window);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    QAccessibleInterface* reader = accessible(built);
    QCOMPARE(reader->role(), role);
    QCOMPARE(reader->text(QAccessible::Name), name);
    QCOMPARE(accessible(built->client())->role(), QAccessible::Client);
    QCOMPARE(accessible(built->client())->parent(), reader);
}

void tst_accessibility::controlsComeInReadingOrder_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("container"); // empty: the client area
    QTest::addColumn<QStringList>("names");

    // Built, not loaded: the version and title labels still read as described.
    QTest::newRow("the splash's panel")
        << WindowId::frmSplash << "frmDebut"
        << QStringList{"École Secondaire Belrocque", "L'alphabet pour enfants", "illustré!", "Autobus", "De A à Z",
                       "Pour enfants de 0 à 4 ans", "Visionner l'alphabet", "Auteur"};
    // The pictures share one place: by their top-left corners, then bottom first.
    QTest::newRow("A-F, whose tab order differs")
        << WindowId::frmAF << ""
        << QStringList{"Mot", "Bateau", "Dauphin", "Éléphant", "Autobus", "Chapeau", "Fruits", "Lettre A", "Lettre B",
                       "Lettre C", "Lettre D", "Lettre E", "Lettre F", "Prochaine page"};
    QTest::newRow("Y-Z") << WindowId::frmYZ << ""
                         << QStringList{"Mot", "Zèbre", "Yoyo", "Lettre Y", "Lettre Z", "Prochaine Page"};
    QTest::newRow("the farewell") << WindowId::frmBye << "" << QStringList{"Message de fin", "Quitter"};
}

// Left to right and top to bottom, whatever order the widgets are stacked in; each
// child knows its place, as assistive technology asks it.
void tst_accessibility::controlsComeInReadingOrder()
{
    QFETCH(WindowId, window);
    QFETCH(QString, container);
    QFETCH(QStringList, names);

    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    QWidget* holder = container.isEmpty() ? built->client() : built->client()->findChild<QWidget*>(container);
    QVERIFY(holder);
    QAccessibleInterface* reader = accessible(holder);
    QCOMPARE(childNames(reader), names);
    for (int i = 0; i < reader->childCount(); ++i) {
        QCOMPARE(reader->indexOfChild(reader->child(i)), i);
        QCOMPARE(reader->child(i)->parent(), reader);
    }
}

void tst_accessibility::pictureIsAnImage_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shows");

    QTest::newRow("the bus at its own size on A-F") << WindowId::frmAF << "imgA" << QSize(84, 60) << bus;
    QTest::newRow("the bus stretched on the splash") << WindowId::frmSplash << "Image1" << QSize(124, 92) << bus;
    QTest::newRow("the zebra stretched on Y-Z")
        << WindowId::frmYZ << "imgZ" << QSize(130, 87) << QStringLiteral("Un zèbre debout dans l'herbe verte");
}

void tst_accessibility::pictureIsAnImage()
{
    QFETCH(WindowId, window);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, shows);

    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    QAccessibleInterface* reader = accessible(built->client()->findChild<QWidget*>(picture));
    QVERIFY(reader);
    QAccessibleImageInterface* image = reader->imageInterface();
    QVERIFY(image);
    QCOMPARE(image->imageDescription(), shows);
    QCOMPARE(image->imageSize(), size);
}

// A window taken off the screen is neither showing nor pressable to assistive
// technology, and comes back whole when it is shown again.
void tst_accessibility::hiddenWindowOffersNothing()
{
    qt::QtWindow* splash = windows_.build(WindowId::frmSplash);
    QVERIFY(splash);
    auto* entrer = splash->client()->findChild<QPushButton*>("cmdEntrer");
    QVERIFY(entrer);
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(!windows_.system().show(WindowId::frmSplash).failed());
    QVERIFY(!accessible(splash)->state().invisible);
    QVERIFY(accessible(entrer)->actionInterface()->actionNames().contains(press));

    QVERIFY(!windows_.system().hide(WindowId::frmSplash).failed());
    QVERIFY(accessible(splash)->state().invisible);
    QVERIFY(accessible(entrer)->state().disabled);
    QVERIFY(!accessible(entrer)->actionInterface()->actionNames().contains(press));

    QVERIFY(!windows_.system().show(WindowId::frmSplash).failed());
    QVERIFY(!accessible(entrer)->state().disabled);
    QVERIFY(accessible(entrer)->actionInterface()->actionNames().contains(press));
}

// A word written into the word field while the focus stays on a letter button is in
// the window's notification, which shows for a screen reader to speak it.
void tst_accessibility::writtenWordIsAnnounced()
{
    qt::QtWindow* page = windows_.build(WindowId::frmGL);
    QVERIFY(page);
    QVERIFY(!windows_.system().show(WindowId::frmGL).failed());
    QAccessibleInterface* notification = notificationOf(page);
    QVERIFY(notification);
    QVERIFY(notification->state().invisible);
    QCOMPARE(notification->parent(), accessible(page));

    QVERIFY(!windows_.system().setText(WindowId::frmGL, "txtMot", "Gâteau").failed());
    QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("Gâteau"));
    QVERIFY(!notification->state().invisible);
    QCOMPARE(page->focusWidget()->objectName(), QStringLiteral("cmdG"));

    QVERIFY(!windows_.system().hide(WindowId::frmGL).failed());
    QVERIFY(notification->state().invisible);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
