// What the program keeps between runs: the presentation size and the signal levels, read
// back by the next start; values it cannot use, a configuration it cannot write and
// --reset-settings each leave the program as it first starts.
#include "harness/harness.h"

#include "app/preferences.h"
#include "app/startup.h"
#include "circuits/adder4f.h"
#include "circuits/addsub4f.h"
#include "levels/signalview.h"
#include "widgets/scale.h"
#include "windowing/application.h"
#include "windowing/preferences.h"
#include "windowing/zoom.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the program writes on stderr while it lives.
class Stderr {
public:
    Stderr()
    {
        std::fflush(stderr);
        if (file_.open()) {
            saved_ = ::dup(STDERR_FILENO);
            ::dup2(file_.handle(), STDERR_FILENO);
        }
    }
    ~Stderr() { lines(); }
    Stderr(const Stderr &) = delete;
    Stderr &operator=(const Stderr &) = delete;
    // The lines so far; from then on stderr is the test's again.
    QStringList lines()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
            file_.seek(0);
            lines_ = QString::fromLocal8Bit(file_.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
        return lines_;
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
    QStringList lines_;
};

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<windowing::Application> application;

    QString file() const { return config.filePath(QStringLiteral("Vexilon/Vexilon.conf")); }
    void write(const QByteArray &text);
    // The program started as a user starts it, its main window up and its circuit windows
    // created.
    void start();
    void stop() { application.reset(); }
    double mainFactor() const { return widgets::Scale::of(application->mainForm()).factor(); }
    bool levelsAtAShowing();
    // A zoom key in the main window, active again after a circuit window closed.
    void zoomKey(Qt::Key key);

private slots:
    void initTestCase();
    void cleanup();
    void keptForTheNextRun();
    void unusableValuesGiveTheDefault_data();
    void unusableValuesGiveTheDefault();
    void anUnwritableConfigurationChangesNothingSeen();
    void hostileConfigurationsNeverStopTheProgram_data();
    void hostileConfigurationsNeverStopTheProgram();
    void resetForgetsThem();
    void aKeptSizeTooLargeIsToldAtTheShowing();
};

void TestPreferences::initTestCase()
{
    QVERIFY(config.isValid());
    // Before anything reads a setting: QSettings takes the directory once.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

// Runs after every data row too. Vexilon is a directory in some tests and a plain file in another,
// so both removals are tried and the one that does not apply simply fails.
void TestPreferences::cleanup()
{
    // First, so that whatever the program may write while closing is removed as well.
    stop();
    QFile::remove(file());
    QDir(config.path()).rmdir(QStringLiteral("Vexilon"));
    QFile::remove(config.filePath(QStringLiteral("Vexilon")));
}

void TestPreferences::write(const QByteArray &text)
{
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Vexilon")));
    QFile out(file());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
}

void TestPreferences::start()
{
    application = std::make_unique<windowing::Application>();
    startup::startProgram(*application);
    QWidget *main = application->mainForm();
    main->show();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTRY_VERIFY(addsub4f::fAddSub4f != nullptr);
}

void TestPreferences::zoomKey(Qt::Key key)
{
    QWidget *main = application->mainForm();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, key, Qt::ControlModifier);
}

bool TestPreferences::levelsAtAShowing()
{
    bool shown = false;
    harness::addsub4f.whileShown(
        [&] { shown = addsub4f::fAddSub4f->findChild<levels::SignalView *>()->levelsShown(); });
    return shown;
}

void TestPreferences::keptForTheNextRun()
{
    start();
    const double own = mainFactor();
    QVERIFY(!windowing::Preferences::instance().presentation().has_value());
    QVERIFY(!levelsAtAShowing());
    zoomKey(Qt::Key_Plus);
    const double level = mainFactor();
    QVERIFY(level > own);
    // Written a moment later, not while the step's frame waits, and without a close.
    QVERIFY(!QFile::exists(file()));
    QTRY_COMPARE(QSettings(file(), QSettings::IniFormat).value(QStringLiteral("zoom")).toString(),
                 QString::number(level));
    harness::adder4f.whileShown([&] { QTest::keyClick(adder4f::fAdder4f, Qt::Key_L); });
    stop();
    {
        const QSettings stored(file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("zoom")).toString(), QString::number(level));
        QCOMPARE(stored.value(QStringLiteral("signalLevels")).toString(), QStringLiteral("true"));
        QCOMPARE(stored.allKeys().size(), 2);
    }
    start();
    QCOMPARE(windowing::Preferences::instance().presentation(), std::optional(level));
    QCOMPARE(mainFactor(), level);
    QVERIFY(levelsAtAShowing());
    // Back to the screen's own size and no levels: nothing is left stored.
    zoomKey(Qt::Key_0);
    harness::adder4f.whileShown([&] { QTest::keyClick(adder4f::fAdder4f, Qt::Key_L); });
    stop();
    QCOMPARE(QSettings(file(), QSettings::IniFormat).allKeys(), QStringList());
    // Zoomed out below the fit, kept as a size to shrink to.
    start();
    zoomKey(Qt::Key_Minus);
    const double smaller = mainFactor();
    QVERIFY(smaller < own);
    stop();
    QCOMPARE(QSettings(file(), QSettings::IniFormat).value(QStringLiteral("zoomShrinks")),
             QVariant(QStringLiteral("true")));
    start();
    QVERIFY(windowing::Preferences::instance().presentationShrinks());
    QCOMPARE(mainFactor(), smaller);
    zoomKey(Qt::Key_0);
    stop();
}

void TestPreferences::unusableValuesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("[General]\nzoom=banana\nsignalLevels=maybe\n");
    QTest::newRow("out of range") << QByteArray("[General]\nzoom=7\n");
    QTest::newRow("not a step") << QByteArray("[General]\nzoom=0.92\n");
    QTest::newRow("negative") << QByteArray("[General]\nzoom=-1\n");
    QTest::newRow("not a settings file") << QByteArray("\x00\xff\xfe garbage\n[[[\n", 16);
}

void TestPreferences::unusableValuesGiveTheDefault()
{
    QFETCH(QByteArray, text);
    write(text);
    start();
    const double own = widgets::Scale::fitting(application->mainForm()->screen());
    QVERIFY(!windowing::Preferences::instance().presentation().has_value());
    QCOMPARE(mainFactor(), own);
    QVERIFY(!levelsAtAShowing());
}

void TestPreferences::anUnwritableConfigurationChangesNothingSeen()
{
    // A file where the program's directory would be: nothing can be written under it.
    QFile blocker(config.filePath(QStringLiteral("Vexilon")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    const double own = mainFactor();
    zoomKey(Qt::Key_Plus);
    QVERIFY(mainFactor() > own);
    harness::adder4f.whileShown([&] { QTest::keyClick(adder4f::fAdder4f, Qt::Key_L); });
    QVERIFY(levelsAtAShowing());
    stop();
    start();
    QCOMPARE(mainFactor(), own);
    QVERIFY(!levelsAtAShowing());
}

void TestPreferences::hostileConfigurationsNeverStopTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said"); // the end of the one line on stderr, or none
    QTest::addColumn<bool>("kept");    // the zoom step is written, and read by the next start
    QTest::newRow("a lock left by another host") << "foreign lock" << QString() << true;
    QTest::newRow("a lock that is a directory") << "lock directory" << QString() << true;
    QTest::newRow("a FIFO") << "fifo"
                            << "not a regular file" << false;
    QTest::newRow("a device") << "device"
                              << "not a regular file" << false;
    QTest::newRow("a directory") << "directory"
                                 << "not a regular file" << false;
    QTest::newRow("unreadable: a link to itself") << "loop"
                                                  << "Too many levels of symbolic links" << false;
    QTest::newRow("unwritable: its folder a file") << "folder a file"
                                                   << "its folder cannot be made" << false;
}

void TestPreferences::hostileConfigurationsNeverStopTheProgram()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(bool, kept);
    const QByteArray name = QFile::encodeName(file());
    if (kind == u"folder a file") {
        QFile blocker(config.filePath(QStringLiteral("Vexilon")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Vexilon")));
    }
    const QString lock = file() + QStringLiteral(".lock");
    if (kind == u"foreign lock") {
        write("[General]\nsignalLevels=true\n");
        QFile out(lock);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("4242\nvexilon\nanother-host\n");
    } else if (kind == u"lock directory") {
        QVERIFY(QDir().mkpath(lock));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file()));
    } else if (kind == u"directory") {
        QVERIFY(QDir().mkpath(file()));
    } else if (kind == u"loop") {
        QVERIFY(QFile::link(file(), file()));
    }
    Stderr errors;
    QElapsedTimer clock;
    clock.start();
    start();
    QVERIFY2(clock.elapsed() <= 2000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    const double own = mainFactor();
    clock.restart();
    zoomKey(Qt::Key_Plus);
    QVERIFY2(clock.elapsed() <= 500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    QVERIFY(mainFactor() > own);
    const double level = mainFactor();
    stop();
    const QStringList lines = errors.lines().filter(QStringLiteral("vexilon:"));
    if (said.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines[0].startsWith(QStringLiteral("vexilon: settings are not kept this time: ")) &&
                lines[0].endsWith(said),
            qPrintable(lines[0]));
    }
    start();
    QCOMPARE(mainFactor(), kept ? level : own);
    stop();
    if (kind == u"foreign lock") {
        QVERIFY(QFile::exists(lock)); // another program's: left alone
        QCOMPARE(QSettings(file(), QSettings::IniFormat).value("signalLevels").toString(),
                 QStringLiteral("true"));
    }
    QFile::remove(lock);
    QDir(lock).removeRecursively();
    QDir(file()).removeRecursively();
}

void TestPreferences::resetForgetsThem()
{
    write("[General]\nzoom=1.25\nsignalLevels=true\n");
    QVERIFY(
        startup::CommandLine::read({QStringLiteral("vexilon"), QStringLiteral("--reset-settings")})
            .resetSettings);
    QVERIFY(!startup::CommandLine::read({QStringLiteral("vexilon")}).resetSettings);
    QVERIFY(startup::informationRequested(
                startup::CommandLine::read({QStringLiteral("vexilon"), QStringLiteral("--help")}))
                ->contains(QStringLiteral("--reset-settings")));
    preferences::forget();
    start();
    QVERIFY(!windowing::Preferences::instance().presentation().has_value());
    QVERIFY(!levelsAtAShowing());
}

// Kept from a larger screen, a size no window here has room for: a circuit window, made and
// laid out at start-up, says so when it is opened, not when it was made.
void TestPreferences::aKeptSizeTooLargeIsToldAtTheShowing()
{
    write("[General]\nzoom=3\n");
    start();
    // Nothing said to the window unseen, where its moment would run out before it shows.
    const auto *told = harness::control<QLabel>(adder4f::fAdder4f, QStringLiteral("laZoomRefused"));
    QVERIFY(told == nullptr || !told->isVisibleTo(adder4f::fAdder4f));
    harness::adder4f.whileShown([] {
        auto *caption =
            harness::control<QLabel>(adder4f::fAdder4f, QStringLiteral("laZoomRefused"));
        QVERIFY(caption != nullptr && caption->isVisible());
        QVERIFY2(caption->text().startsWith(QStringLiteral("300 % would not fit this screen")),
                 qPrintable(caption->text()));
    });
    stop();
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
