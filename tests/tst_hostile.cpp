// The program in environments it was not made for: no display, no fonts it asks for,
// a small screen, arguments it does not know.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Any name but "vexilon", such as "probe", is looked for beside this test's own binary; "vexilon"
// is taken from the sibling app folder. The path needs a QCoreApplication to exist, which the main
// macro at the end of the file sets up.
QString program(const char *name)
{
    const QString dir = QCoreApplication::applicationDirPath();
    return QString::fromLatin1(name) == u"vexilon" ? dir + QStringLiteral("/../app/vexilon")
                                                   : dir + u'/' + QLatin1String(name);
}

// QT_QPA_PLATFORM goes as well as the two display variables: an inherited "offscreen" would let
// the program start with no display, and the cases that expect a refusal would fail.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    return environment;
}

// An environment whose fontconfig knows only the faces in fontDir; its cache and
// configuration are kept beside it.
QProcessEnvironment withFonts(const QString &fontDir)
{
    // For a fontDir of "/tmp/x/fonts" this gives "/tmp/x/fonts.conf", and the cache goes to
    // "/tmp/x/fonts.cache". The parent folder must exist and outlive the run, so callers keep
    // their QTemporaryDir in scope.
    const QString config = fontDir + QStringLiteral(".conf");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir>"
                                  "<cachedir>%1.cache</cachedir></fontconfig>")
                       .arg(fontDir)
                       .toUtf8());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE takes the place of the system's main configuration, so the installed font
    // folders are not searched.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    return environment;
}

// The defaults describe a run that never finished: run() hands them back untouched on a timeout or
// when the program could not be started, so a check of crashed or status fails without a separate
// flag.
struct Run {
    int status = -1;
    bool crashed = true;
    QString out;
    QStringList errorLines;
};

// Runs the program to its end, for at most 30 seconds, and collects what it printed. It suits only
// programs that end by themselves; cases where the program must keep running drive a QProcess
// directly.
Run run(const char *name, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program(name), arguments);
    Run result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed child to be gone, so that the QProcess is not destroyed while its
        // process still runs.
        process.waitForFinished();
        return result;
    }
    // The exit code means something only after a normal exit, which is why the cases check crashed
    // before or together with status.
    result.status = process.exitCode();
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    for (const QString &line : errors.split(u'\n', Qt::SkipEmptyParts)) {
        // Qt prints these lines about the user's folders, depending on the machine. Left in, they
        // would upset the cases that count or compare the error lines.
        if (!line.startsWith(u"QStandardPaths:")) {
            result.errorLines.append(line);
        }
    }
    return result;
}

} // namespace

// Each case starts the program or its probe as a child process in a prepared environment and
// judges it by exit status and printed text, so no state passes from one case to the next. Qt Test
// calls a _data slot before the slot of the same name and runs that slot once per row.
class TestHostile : public QObject {
    Q_OBJECT
private slots:
    void noDisplay();
    void displayThatCannotBeOpened();
    void missingFontsStillDrawEveryText();
    void everyWindowFitsItsScreen_data();
    void everyWindowFitsItsScreen();
    void unknownArgumentsChangeNothing_data();
    void unknownArgumentsChangeNothing();
    void noFontsAtAllIsSaid();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void scalesBeyondTheWindowsAreBounded_data();
    void scalesBeyondTheWindowsAreBounded();
    void darkLedsKeepTheirHatch_data();
    void darkLedsKeepTheirHatch();
};

void TestHostile::noDisplay()
{
    const Run result = run("vexilon", {}, withoutDisplay());
    // Qt by itself aborts when no platform plugin can start, which would count as a crash here. A
    // normal exit with status 1 and a single line shows that the program ended in its own way.
    QVERIFY(!result.crashed);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.errorLines.size(), 1);
    QVERIFY(result.errorLines[0].startsWith(u"vexilon: no display"));
}

void TestHostile::displayThatCannotBeOpened()
{
    QProcessEnvironment environment = withoutDisplay();
    // A socket path where no X server can listen, unlike a display number, which one may.
    environment.insert(QStringLiteral("DISPLAY"),
                       QStringLiteral("/nonexistent/vexilon-no-x-server:0"));
    // Keeps the session's X authority file out of the attempt.
    environment.insert(QStringLiteral("XAUTHORITY"), QStringLiteral("/nonexistent"));
    const Run result = run("vexilon", {}, environment);
    QVERIFY(!result.crashed);
    QCOMPARE(result.status, 1);
    QVERIFY(!result.errorLines.isEmpty());
    // Only the last line is checked, as Qt or its platform plugin may print lines of their own
    // first. The check for an empty list has to come before, since last() needs an element.
    QVERIFY(result.errorLines.last().startsWith(u"vexilon: cannot open a window"));
}

void TestHostile::missingFontsStillDrawEveryText()
{
    // A font configuration that knows a single serif face: neither Consolas, nor a
    // monospace face, nor the default sans-serif is there.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString serif = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fonts")));
    // QFile::copy does not create folders, so "fonts" is made first. It returns false where DejaVu
    // Serif is not installed at this path, and the case then fails here, before the probe runs.
    QVERIFY(QFile::copy(serif, dir.filePath(QStringLiteral("fonts/only.ttf"))));
    QProcessEnvironment environment = withFonts(dir.filePath(QStringLiteral("fonts")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run result = run("probe", {QStringLiteral("texts")}, environment);
    QVERIFY2(!result.crashed && result.status == 0, qPrintable(result.out));
    QVERIFY(result.out.contains(u"probe: texts, 0 failures"));
}

// Each window and its Close button on the screen, and every caption whole, inside its window
// and clear of the edge of its board, at the factor the program picks for the screen.
void TestHostile::everyWindowFitsItsScreen_data()
{
    QTest::addColumn<QString>("screen");
    // The factor in a row's name is only a label; the row passes on nothing but the screen file,
    // and the factor is not compared here.
    QTest::newRow("1920 x 1080, factor 0.8") << QStringLiteral("screen-large.json");
    QTest::newRow("1024 x 600, factor 0.685") << QStringLiteral("screen-small.json");
}

void TestHostile::everyWindowFitsItsScreen()
{
    QFETCH(QString, screen);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TESTS_DIR is a string literal joined at compile time. The offscreen platform reads its
    // screens from the JSON file, so the result does not depend on the real monitor.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TESTS_DIR "/") + screen);
    const Run result = run("probe", {QStringLiteral("fits")}, environment);
    QVERIFY2(!result.crashed && result.status == 0, qPrintable(result.out));
    QVERIFY(result.out.contains(u"probe: fits, 0 failures"));
}

void TestHostile::unknownArgumentsChangeNothing_data()
{
    QTest::addColumn<QStringList>("unknown");
    QTest::newRow("unknown options and a file") << QStringList{"--unknown", "file.txt", "-x"};
    // Qt's right-to-left option: the drawings and captions keep their direction.
    QTest::newRow("-reverse") << QStringList{"-reverse"};
}

void TestHostile::unknownArgumentsChangeNothing()
{
    // Every window and control after start-up, with and without the arguments.
    QFETCH(QStringList, unknown);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TESTS_DIR "/screen-large.json"));
    const Run plain = run("probe", {QStringLiteral("state")}, environment);
    // Both runs share one environment and differ only in the added arguments, so a difference in
    // output comes from those.
    const Run odd = run("probe", QStringList{QStringLiteral("state")} + unknown, environment);
    QVERIFY(!plain.crashed && plain.status == 0 && !odd.crashed && odd.status == 0);
    // Guards the comparison below: two empty or cut-off outputs would be equal too.
    QVERIFY2(plain.out.count(u'\n') > 200, qPrintable(plain.out.left(400)));
    QVERIFY(plain.out.contains(u"TfIncDec \"Binary incrementers and decrementers\""));
    QCOMPARE(odd.out, plain.out);
    QCOMPARE(odd.errorLines, plain.errorLines);

    // The program itself starts with them and keeps running.
    QProcess process;
    process.start(program("vexilon"),
                  QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + unknown);
    QVERIFY(process.waitForStarted());
    // Here a timeout is the success: waitForFinished returns false while the program is still
    // running after 1.5 seconds. It is then killed, as it would not end by itself.
    QVERIFY2(!process.waitForFinished(1500), "the program ended on its own");
    process.kill();
    process.waitForFinished();
}

void TestHostile::noFontsAtAllIsSaid()
{
    // A font configuration with no font in it: the program says so once and runs on.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "none" is never created, so the configuration leads to no font at all; only
    // "none.conf" is written beside it.
    QProcessEnvironment environment = withFonts(dir.filePath(QStringLiteral("none")));
    QProcess process;
    process.setProcessEnvironment(environment);
    // run() would not do here: it drops the output of a program that outlasts its time limit, and
    // this one is meant to keep running.
    process.start(program("vexilon"), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(process.waitForStarted());
    QVERIFY2(!process.waitForFinished(1500), "the program ended on its own");
    process.kill();
    process.waitForFinished();
    // Reads the error output once the process has ended, and keeps only the lines that contain
    // "fonts", so other messages do not count. Exactly one must remain, which proves that the
    // notice is not repeated for each window or text.
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                  .split(u'\n', Qt::SkipEmptyParts)
                                  .filter(QStringLiteral("fonts"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(u"vexilon: no fonts are installed") &&
                 lines[0].contains(u"DejaVu Sans Mono"),
             qPrintable(lines[0]));
}

void TestHostile::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: vexilon [options] [Qt options]";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: vexilon [options] [Qt options]";
    QTest::newRow("--version") << QStringList{"--version"} << "vexilon 1.0.0";
    // The -v stands behind a Qt option that takes a value, so the program has to get past "-style
    // Fusion" to find it.
    QTest::newRow("-v among Qt options")
        << QStringList{"-style", "Fusion", "-v"} << "vexilon 1.0.0";
}

void TestHostile::helpAndVersionNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run result = run("vexilon", arguments, withoutDisplay());
    QVERIFY(!result.crashed);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out.section(u'\n', 0, 0), firstLine);
    // No error line may appear, so the answer has to come before any complaint about the absent
    // display.
    QCOMPARE(result.errorLines, QStringList());
    // -reverse is not -v run together with other letters: it still needs a display.
    const Run reverse = run("vexilon", {QStringLiteral("-reverse")}, withoutDisplay());
    QCOMPARE(reverse.status, 1);
    QVERIFY(reverse.out.isEmpty());
}

void TestHostile::scalesBeyondTheWindowsAreBounded_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    const QString scale = QStringLiteral("QT_SCALE_FACTOR");
    const QString dpi = QStringLiteral("QT_FONT_DPI");
    // A value below the range becomes its lower end and one above it the upper end: 0.5 gives 1,
    // 100 gives 4. The message repeats the value as it was typed, so 1e9 is not written out.
    QTest::newRow("scale 0") << scale << "0"
                             << "QT_SCALE_FACTOR=0 is outside 1 to 4; using 1";
    QTest::newRow("scale -1") << scale << "-1"
                              << "QT_SCALE_FACTOR=-1 is outside 1 to 4; using 1";
    QTest::newRow("scale 0.5") << scale << "0.5"
                               << "QT_SCALE_FACTOR=0.5 is outside 1 to 4; using 1";
    QTest::newRow("scale 100") << scale << "100"
                               << "QT_SCALE_FACTOR=100 is outside 1 to 4; using 4";
    QTest::newRow("scale 1e9") << scale << "1e9"
                               << "QT_SCALE_FACTOR=1e9 is outside 1 to 4; using 4";
    QTest::newRow("scale not a number") << scale << "big"
                                        << "QT_SCALE_FACTOR=big is not a number; ignored";
    QTest::newRow("font dpi 10000") << dpi << "10000"
                                    << "QT_FONT_DPI=10000 is outside 48 to 480; using 480";
    QTest::newRow("font dpi 0") << dpi << "0"
                                << "QT_FONT_DPI=0 is outside 48 to 480; using 48";
    // An empty text stands for a value within range, for which no line is expected.
    QTest::newRow("scale 2, said nothing") << scale << "2" << QString();
}

// A scale the windows cannot be shown at is brought within range and said; the windows come.
void TestHostile::scalesBeyondTheWindowsAreBounded()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, said);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TESTS_DIR "/screen-large.json"));
    environment.insert(variable, value);
    const Run result = run("probe", {QStringLiteral("state")}, environment);
    QVERIFY2(!result.crashed && result.status == 0, qPrintable(result.errorLines.join(u'\n')));
    QVERIFY(result.out.contains(u"TfIncDec \"Binary incrementers and decrementers\""));
    // The first line of the state output must report its window as shown, so a window that exists
    // but stays hidden does not pass.
    QVERIFY(result.out.section(u'\n', 0, 0).contains(u" shown "));
    // Only the program's own lines are kept, without Qt's warnings. The whole list is compared, so
    // a second message fails the row as surely as a missing one.
    const QStringList lines = result.errorLines.filter(QStringLiteral("vexilon:"));
    QCOMPARE(lines,
             said.isEmpty() ? QStringList() : QStringList{QStringLiteral("vexilon: ") + said});
}

void TestHostile::darkLedsKeepTheirHatch_data()
{
    QTest::addColumn<QString>("factor");
    // The factors run from one end of the accepted range to the other, 1 to 4, so none of them is
    // altered before the hatch is drawn.
    QTest::newRow("scale 1") << "1";
    QTest::newRow("scale 2") << "2";
    QTest::newRow("scale 4, the largest") << "4";
}

void TestHostile::darkLedsKeepTheirHatch()
{
    QFETCH(QString, factor);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TESTS_DIR "/screen-large.json"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    const Run result = run("probe", {QStringLiteral("hatch")}, environment);
    QVERIFY2(!result.crashed && result.status == 0, qPrintable(result.out));
    // The summary line is asked for besides the zero status, to show that the probe really ran the
    // hatch check and reached its end.
    QVERIFY(result.out.contains(u"probe: hatch, 0 failures"));
}

// The guiless main makes a QCoreApplication only, so the test itself needs no display; just the
// programs it starts deal with one.
QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
