// SPDX-License-Identifier: GPL-3.0-or-later
// Without a display to open, the real program says in one sentence, in French like
// all its texts, what is missing and ends with status 1: no abort, no advice to reinstall.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

using Variables = QList<QPair<QString, QString>>; // an empty value: the variable is not set

// A socket file that nothing listens on any more, as a compositor that has gone leaves it.
bool leaveDeadSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

} // namespace

class NoDisplay : public QObject {
    Q_OBJECT

private slots:
    void endsWithOneSentence_data();
    void endsWithOneSentence();

private:
    QTemporaryDir runtime_; // an XDG_RUNTIME_DIR where no compositor runs
};

void NoDisplay::endsWithOneSentence_data()
{
    QVERIFY(runtime_.isValid());
    QVERIFY(leaveDeadSocket(runtime_.filePath("wayland-gone")));
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("sentence");

    const QString dir = runtime_.path();
    const Variables none{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", dir}};
    QTest::newRow("no display at all")
        << none << "Tirelou ne peut pas afficher ses fenêtres : aucun bureau n'est indiqué (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).";
    QTest::newRow("a DISPLAY no X server answers")
        << none + Variables{{"DISPLAY", ":59999"}}
        << "Tirelou ne peut pas afficher ses fenêtres : l'affichage X \":59999\" ne répond pas.";
    QTest::newRow("QT_QPA_PLATFORM=wayland without a compositor")
        << none + Variables{{"QT_QPA_PLATFORM", "wayland"}}
        << "Tirelou ne peut pas afficher ses fenêtres : aucun compositeur Wayland ne répond à " + dir + "/wayland-0.";
    QTest::newRow("the socket of a compositor that has gone")
        << none + Variables{{"WAYLAND_DISPLAY", "wayland-gone"}}
        << "Tirelou ne peut pas afficher ses fenêtres : aucun compositeur Wayland ne répond à " + dir + "/wayland-gone.";
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY")
        << none + Variables{{"QT_QPA_PLATFORM", "xcb"}} << "Tirelou ne peut pas afficher ses fenêtres : DISPLAY n'est pas défini.";
    QTest::newRow("neither of two platforms answers")
        << none + Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":59999"}, {"XDG_RUNTIME_DIR", ""}}
        << "Tirelou ne peut pas afficher ses fenêtres : aucun compositeur Wayland ne peut être trouvé, "
           "XDG_RUNTIME_DIR n'étant pas défini, et l'affichage X \":59999\" ne répond pas.";
}

void NoDisplay::endsWithOneSentence()
{
    QFETCH(Variables, variables);
    QFETCH(QString, sentence);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) {
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TIRELOU_EXECUTABLE_PATH), {});
    QVERIFY2(program.waitForFinished(10000), "the program did not end within 10 s");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), sentence + u'\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(NoDisplay)
#include "tst_no_display.moc"
