// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the seven windows, through Qt's accessibility
// interfaces: a French name for every control, what each picture shows, windows and
// panels by their roles, controls in reading order, hidden windows offering nothing.
#include "built_windows.h"
#include "qt/platform/platform.h"
#include "window_named.h"
#include "windows.h"
#include "words.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

// The role assistive technology gives each kind of control (windows.txt names a
// control's kind by how its name begins).
QAccessible::Role roleByName(std::string_view control)
{
    const std::pair<std::string_view, QAccessible::Role> roles[] = {
        {"button", QAccessible::Button}, {"text box", QAccessible::EditableText}, {"label", QAccessible::StaticText},
        {"picture", QAccessible::Graphic}, {"panel", QAccessible::Section}};
    const std::string_view kind = controlKind(control);
    for (const auto& [named, role] : roles)
        if (named == kind)
            return role;
    return QAccessible::NoRole;
}

void addControl(WindowId window, std::string_view control, const QString& name, const QString& description = {})
{
    QTest::addRow("%s %s", qPrintable(windowName(window)), qPrintable(toQString(control)))
        << window << toQString(control) << roleByName(control) << name << description;
}

QString described(char letter) { return toQString(pictureDescription(letter)); }

// The splash's labels that the program writes as it loads, built and not loaded: they
// read as they show their described captions.
const std::pair<std::string_view, const char*> writtenOnLoad[] = {{"lblVersion", "Pour enfants de 0 à 4 ans"},
                                                                  {"lblProductName", "illustré!"}};

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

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

    for (const auto& [control, caption] : writtenOnLoad)
        addControl(WindowId::frmSplash, control, QString::fromUtf8(caption));
    for (std::size_t i = 0; i < windowCount; ++i)
        for (const ControlFact& named : controlFacts("name", nameOf(static_cast<WindowId>(i))))
            addControl(static_cast<WindowId>(i), named.control, toQString(named.value));
    // Each letter's picture, on the page of its button, and the splash's bus.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        addControl(windowNamed(letterButton(letter).window), std::string("img") + letter,
                   toQString(expectedWord(letter)), described(letter));
    addControl(WindowId::frmSplash, "Image1", toQString(expectedWord('A')), described('A'));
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
    QTest::addColumn<QStringList>("controls");

    for (std::size_t i = 0; i < windowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        QStringList controls;
        for (std::string_view control : wordsOf(windowFact("reading", nameOf(window))))
            controls << toQString(control);
        QTest::newRow(nameOf(window).data()) << window << controls;
    }
}

// Left to right and top to bottom, whatever order the widgets are stacked in, a panel's
// own controls after it; each child knows its place, as assistive technology asks it.
void tst_accessibility::controlsComeInReadingOrder()
{
    QFETCH(WindowId, window);
    QFETCH(QStringList, controls);

    qt::QtWindow* built = windows_.build(window);
    QVERIFY(built);
    QStringList read;
    std::function<void(QAccessibleInterface*)> readChildren = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            QCOMPARE(parent->indexOfChild(child), i);
            QCOMPARE(child->parent(), parent);
            read << child->object()->objectName();
            readChildren(child);
        }
    };
    readChildren(accessible(built->client()));
    QCOMPARE(read, controls);
}

void tst_accessibility::pictureIsAnImage_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shows");

    QTest::newRow("the bus at its own size on A-F") << WindowId::frmAF << "imgA" << QSize(84, 60) << described('A');
    QTest::newRow("the bus stretched on the splash")
        << WindowId::frmSplash << "Image1" << QSize(124, 92) << described('A');
    QTest::newRow("the zebra stretched on Y-Z") << WindowId::frmYZ << "imgZ" << QSize(130, 87) << described('Z');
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
    // The word in a label of its own, which braille shows; the notification has no
    // name to repeat it.
    QCOMPARE(notification->childCount(), 1);
    QAccessibleInterface* word = notification->child(0);
    QCOMPARE(word->role(), QAccessible::StaticText);
    QCOMPARE(word->text(QAccessible::Name), QStringLiteral("Gâteau"));
    QCOMPARE(word->parent(), notification);
    QCOMPARE(notification->indexOfChild(word), 0);
    QVERIFY(notification->text(QAccessible::Name).isEmpty());
    QVERIFY(!notification->state().invisible);
    QVERIFY(!word->state().invisible);
    QCOMPARE(page->focusWidget()->objectName(), QStringLiteral("cmdG"));

    QVERIFY(!windows_.system().hide(WindowId::frmGL).failed());
    QVERIFY(notification->state().invisible);
    QVERIFY(word->state().invisible);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
