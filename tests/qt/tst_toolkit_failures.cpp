// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's failures, through toolkit_failure_probe: each one a user can meet ends
// the book with status 1 and one French sentence; any other message goes on as the
// toolkit writes it, and any other exception stays an abort.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QTest>

#include <csignal>

class tst_toolkit_failures : public QObject {
    Q_OBJECT

private slots:
    void failureSaid_data();
    void failureSaid();
    void runtimeFolderMadeAtStart();
};

void tst_toolkit_failures::failureSaid_data()
{
    QTest::addColumn<QString>("how"); // warning, fatal or throw
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("status"); // a negative one: ended by that signal
    QTest::addColumn<QString>("said");

    const QString memory = QStringLiteral("Tirelou doit s'arrêter : la mémoire manque.\n");
    const QString xLost = QStringLiteral("Tirelou doit s'arrêter : la connexion au serveur X est perdue.\n");
    QTest::newRow("the X server gone") << "warning" << "The X11 connection broke (error 1). Did the X11 server die?"
                                       << 1 << xLost;
    QTest::newRow("the X connection broken, in the other wording")
        << "warning" << "The X11 connection broke: I/O error (code 1)" << 1 << xLost;
    QTest::newRow("no memory for the X connection")
        << "warning" << "The X11 connection broke (error 3). Did the X11 server die?" << 1 << memory;
    QTest::newRow("no memory for the X connection, in the other wording")
        << "warning" << "The X11 connection broke: Out of memory (code 3)" << 1 << memory;
    QTest::newRow("the Wayland compositor gone")
        << "warning" << "The Wayland connection broke. Did the Wayland compositor die?" << 1
        << QStringLiteral("Tirelou doit s'arrêter : la connexion au compositeur Wayland est perdue.\n");
    const QString thread = QStringLiteral("QThread::start: Thread creation error (Resource temporarily unavailable)");
    QTest::newRow("a thread refused, with room for its stack")
        << "warning" << thread << 1
        << QStringLiteral("Tirelou doit s'arrêter : le système lui refuse un fil d'exécution de plus (ulimit -u).\n");
    QTest::newRow("a thread refused, no room for its stack") << "warning-no-room-for-a-stack" << thread << 1 << memory;
    QTest::newRow("a thread refused while the platform starts")
        << "platform-warning" << thread << 1
        << QStringLiteral("Tirelou doit s'arrêter : le système lui refuse un fil d'exécution de plus (ulimit -u).\n");
    QTest::newRow("no platform")
        << "fatal"
        << "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
           "application may fix this problem."
        << 1 << QStringLiteral("Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage est inconnue ou ne peut pas démarrer.\n");
    const QString platform = QStringLiteral("Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage est "
                                            "inconnue ou ne peut pas démarrer.\n");
    QTest::newRow("a platform aborting while it starts, its own words unsaid")
        << "platform-fatal" << "Could not find DRM device!" << 1 << platform;
    const QString noScreen = QStringLiteral("Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage "
                                            "\"linuxfb\" ne trouve aucun écran.");
    QTest::newRow("a platform started without a screen, its own words unsaid")
        << "platform-started" << noScreen << 1 << noScreen + u'\n';
    QTest::newRow("a platform started, its words said after")
        << "platform-started" << QString() << 3 << QStringLiteral("a platform's own words\n");
    QTest::newRow("memory run out outside the book's calls") << "throw" << "bad_alloc" << 1 << memory;
    QTest::newRow("a locale switched to UTF-8, unsaid")
        << "warning"
        << "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\nQt depends on a UTF-8 "
           "locale, and has switched to \"C.UTF-8\" instead.\nIf this causes problems, reconfigure your locale. See the "
           "locale(1) manual\nfor more information."
        << 3 << QString();
    QTest::newRow("another warning goes on") << "warning" << "QPainter::begin: Paint device returned engine == 0"
                                             << 3 << QStringLiteral("QPainter::begin: Paint device returned engine == 0\n");
    QTest::newRow("another fatal message stays an abort")
        << "fatal" << "ASSERT failure" << -SIGABRT << QStringLiteral("ASSERT failure\n");
    QTest::newRow("another exception stays an abort") << "throw" << "a fault" << -SIGABRT << QString();
}

void tst_toolkit_failures::failureSaid()
{
    QFETCH(QString, how);
    QFETCH(QString, what);
    QFETCH(int, status);
    QFETCH(QString, said);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The toolkit's own format, so that a message that goes on is seen as it was written.
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{message}"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TOOLKIT_FAILURE_PROBE), {how, what});
    QVERIFY(probe.waitForFinished(10000));
    const QString seen = QString::fromUtf8(probe.readAllStandardError());
    if (status < 0) {
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        QCOMPARE(probe.exitCode(), -status);
        // What the C++ runtime adds about the exception is its own.
        if (!said.isEmpty())
            QVERIFY2(seen.startsWith(said), qPrintable(seen));
    } else {
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), status);
        QCOMPARE(seen, said);
    }
}

// The fault the book's runtime folder works around (src/qt/platform/runtime_folder.cpp):
// Qt 6.4 looks for its runtime folder while it starts, and makes one under TMPDIR when
// none is private to the user; Qt 6.8 makes none. When this fails on a Qt before 6.8,
// the fault is gone there and the TMPDIR the book hands Qt can go.
void tst_toolkit_failures::runtimeFolderMadeAtStart()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QDir folder(scratch.path());
    QVERIFY(folder.mkdir(QStringLiteral("home")) && folder.mkdir(QStringLiteral("tmp")));
    // A home folder others can read: no private folder anywhere.
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("home")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                              | QFile::ReadGroup | QFile::ExeGroup
                                                                              | QFile::ReadOther | QFile::ExeOther));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("TMPDIR"), folder.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TOOLKIT_FAILURE_PROBE), {QStringLiteral("start"), QString()});
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
    const bool made = !QDir(folder.filePath(QStringLiteral("tmp"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    QCOMPARE(made, QLibraryInfo::version() < QVersionNumber(6, 8));
}

QTEST_GUILESS_MAIN(tst_toolkit_failures)
#include "tst_toolkit_failures.moc"
