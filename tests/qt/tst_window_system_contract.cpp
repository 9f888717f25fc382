// SPDX-License-Identifier: GPL-3.0-or-later
// What the program may expect of any window system, asked of the headless one the
// headless tests run on and of the Qt one the book runs on, by one table of cases: which
// property each kind of control takes, the codes of a refused call and the lifecycle.
#include "headless_window_system.h"
#include "qt/windows/label_control.h"
#include "qt/windows/picture_control.h"
#include "qt/windows/qt_window.h"
#include "qt/windows/qt_window_system.h"
#include "recording_window_system.h"
#include "test_windows.h"

#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <optional>
#include <utility>

using namespace tirelou;

namespace {

constexpr WindowId window = WindowId::frmAF; // the window every call of the rows names

// One window system under test, behind the tests' recording window system, and what
// a user would see of it.
class Subject {
public:
    // Subjects are owned and deleted through a pointer to this base.
    virtual ~Subject() = default;
    virtual WindowSystem& system() = 0;
    // Takes the call in the recorder's full wording, window name included. The failure is not used
    // up: the same call fails each time it is made, until another failNext replaces it.
    void failNext(const std::string& call, RunTimeError error) { failing_ = {call, std::move(error)}; }
    virtual bool shown() const = 0;
    // A label's caption, a text box's text, a picture's "shown" or "hidden"; empty if absent.
    virtual QString seen(const QString& control) const = 0;

    // Where the window's events go; the headless window system has none to send.
    testing::RecordingEvents events;

protected:
    // Compares the whole text of the call, so the same property set to another value goes through.
    std::optional<RunTimeError> fault(const std::string& call) const
    {
        return failing_ && failing_->first == call ? std::optional(failing_->second) : std::nullopt;
    }

private:
    std::optional<std::pair<std::string, RunTimeError>> failing_;
};

class Headless final : public Subject {
public:
    WindowSystem& system() override { return faulty_; }
    bool shown() const override { return system_.window(window).shown; }
    QString seen(const QString& control) const override
    {
        return QString::fromStdString(system_.seen(window, control.toStdString()));
    }

private:
    // Must stay above faulty_, which is built on it. The function given to faulty_ also holds this
    // object's address, so a subject must not be copied or moved; the unique_ptr it lives in keeps
    // it in place.
    testing::HeadlessWindowSystem system_;
    testing::RecordingWindowSystem faulty_{system_, [this](const std::string& call) { return fault(call); }};
};

class OnQt final : public Subject {
public:
    // Deletes the windows that were unloaded and still wait for it, while the system and the
    // events they were given are still alive.
    ~OnQt() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    WindowSystem& system() override { return faulty_; }
    // An unloaded window is no longer found, which counts as not shown.
    bool shown() const override { return system_.window(window) && system_.window(window)->isVisible(); }
    QString seen(const QString& control) const override
    {
        const qt::QtWindow* built = system_.window(window);
        // A window that is created but not built has no controls to find, so a missing client
        // answers like a missing control.
        const QWidget* widget = built && built->client() ? built->client()->findChild<QWidget*>(control) : nullptr;
        // isHidden() tells whether the picture itself was hidden. isVisible() would also be false
        // for a picture in a window that is not on the screen.
        if (auto* picture = qobject_cast<const qt::PictureControl*>(widget))
            return picture->isHidden() ? "hidden" : "shown";
        if (auto* box = qobject_cast<const QLineEdit*>(widget))
            return box->text();
        if (auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        // Reached for an absent control and also for a button or a frame, which have no property
        // to look at here.
        return {};
    }

private:
    qt::QtWindowSystem system_;
    testing::RecordingWindowSystem faulty_{system_, [this](const std::string& call) { return fault(call); }};
};

// Any name but "headless" gives the Qt one, so a misspelt name in the table would not be noticed.
std::unique_ptr<Subject> subjectNamed(const QString& name)
{
    if (name == u"headless")
        return std::make_unique<Headless>();
    return std::make_unique<OnQt>();
}

// A call of testing::performStep; answers the error code, 0 for success.
int perform(Subject& subject, const QString& step)
{
    // The steps leave out the window's name, which performStep supplies: "setText txtWord x" is
    // recorded as "setText frmAF txtWord x".
    const Status status = testing::performStep(subject.system(), subject.events, step);
    return status.failed() ? status.error().code : 0;
}

const QStringList built{"create frmAF", "build frmAF"};
const QStringList opened{"create frmAF", "build frmAF", "show frmAF"};

struct Kind {
    const char* control;
    const char* accepts; // the one property it takes, or nullptr
    const char* value;   // what a user sees of it as described
};

// Names and values have to match the description the steps create the window from. An empty value
// means that there is nothing to look at.
constexpr std::array kinds{
    Kind{"lblTitle", "setCaption", "Titre"},   Kind{"txtWord", "setText", "Mot"},
    Kind{"cmdGo", nullptr, ""},                Kind{"fraBox", nullptr, ""},
    Kind{"imgPicture", "setVisible", "shown"}, Kind{"lblInner", "setCaption", "Dedans"},
};

} // namespace

class WindowSystemContract : public QObject {
    Q_OBJECT

private slots:
    void answersAsAnyWindowSystemMust_data();
    void answersAsAnyWindowSystemMust();
};

void WindowSystemContract::answersAsAnyWindowSystemMust_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("failing"); // a call told to fail with error 7, as the tests word it
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("seen"); // "<control> <what a user sees>"

    for (const QString subject : {"headless", "qt"}) {
        auto row = [&subject](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", qPrintable(subject), name) << subject;
        };

        // Every property on every kind: the one kind that has it takes it, any other answers 438.
        for (const char* property : {"setCaption", "setText", "setVisible"}) {
            for (const Kind& kind : kinds) {
                const bool takes = kind.accepts && QByteArray(kind.accepts) == property;
                const QString value = QByteArray(property) == "setVisible" ? "0" : "Nouveau";
                const QString step = QStringLiteral("%1 frmAF %2 %3").arg(property, kind.control, value);
                const QString after = takes ? (value == u"0" ? "hidden" : "Nouveau") : kind.value;
                QTest::addRow("%s: %s on %s", qPrintable(subject), property, kind.control)
                    << subject << opened + QStringList{step} << QList<int>{0, 0, 0, takes ? 0 : 438} << QString()
                    << true << (kind.value[0] || takes ? QStringList{QString(kind.control) + ' ' + after} : QStringList{});
            }
        }
        row("a control that is not there is 424")
            << opened + QStringList{"setText frmAF txtAbsent x"} << QList<int>{0, 0, 0, 424} << QString() << true
            << QStringList{};
        row("a window not built yet has no controls: 424")
            << QStringList{"create frmAF", "setCaption frmAF lblTitle x"} << QList<int>{0, 424} << QString() << false
            << QStringList{};
        row("built is not shown") << built << QList<int>{0, 0} << QString() << false << QStringList{"lblTitle Titre"};
        row("no instance: building and showing are 424")
            << QStringList{"build frmAF", "show frmAF", "hide frmAF", "unload frmAF"} << QList<int>{424, 424, 424, 424}
            << QString() << false << QStringList{};
        row("hidden, then shown again: its state kept")
            << opened + QStringList{"setCaption frmAF lblTitle Autre", "hide frmAF", "show frmAF"}
            << QList<int>{0, 0, 0, 0, 0, 0} << QString() << true << QStringList{"lblTitle Autre"};
        row("hidden: off the screen") << opened + QStringList{"hide frmAF"} << QList<int>{0, 0, 0, 0} << QString()
                                       << false << QStringList{"lblTitle Titre"};
        row("unloaded: nothing to show, hide, unload or set until it is built again")
            << opened
                   + QStringList{"unload frmAF", "show frmAF", "hide frmAF", "unload frmAF", "setText frmAF txtWord x"}
            << QList<int>{0, 0, 0, 0, 424, 424, 424, 424} << QString() << false << QStringList{};
        row("built again after an unload: afresh from its description")
            << opened + QStringList{"setText frmAF txtWord Autre", "unload frmAF", "build frmAF", "show frmAF"}
            << QList<int>{0, 0, 0, 0, 0, 0, 0} << QString() << true << QStringList{"txtWord Mot"};
        row("a call that fails changes nothing") << opened + QStringList{"setText frmAF txtWord Autre"}
                                                  << QList<int>{0, 0, 0, 7} << QString("setText frmAF txtWord Autre")
                                                  << true << QStringList{"txtWord Mot"};
        row("a show that fails puts nothing on the screen") << opened << QList<int>{0, 0, 7}
                                                             << QString("show frmAF") << false << QStringList{};
    }
}

void WindowSystemContract::answersAsAnyWindowSystemMust()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, codes);
    QFETCH(QString, failing);
    QFETCH(bool, shown);
    QFETCH(QStringList, seen);

    const std::unique_ptr<Subject> system = subjectNamed(subject);
    // Set before the first step, since the failing call may be any of them.
    if (!failing.isEmpty())
        system->failNext(failing.toStdString(), errors::outOfMemory());
    // The steps go on after a refusal, so a single comparison covers the refused call and those
    // that follow it.
    QList<int> answered;
    for (const QString& step : steps)
        answered.append(perform(*system, step));
    QCOMPARE(answered, codes);
    QCOMPARE(system->shown(), shown);
    // The control is the first word: "lblTitle Titre" asks for lblTitle and compares the rebuilt
    // pair, so a mismatch names the control. An empty list checks nothing here.
    for (const QString& fact : seen)
        QCOMPARE(fact.section(u' ', 0, 0) + ' ' + system->seen(fact.section(u' ', 0, 0)), fact);
}

QTEST_MAIN(WindowSystemContract)
#include "tst_window_system_contract.moc"
