// What the program keeps between runs: the presentation size and the signal levels, read
// back by the next start; values it cannot use, a configuration it cannot write and
// --reset-settings each leave the program as it first starts.
#include "support/harness.h"

#include "app/preferences.h"
#include "app/startup.h"
#include "circuits/adder4f.h"
#include "circuits/addsub4f.h"
#include "circuits/signalview.h"
#include "widgets/application.h"
#include "widgets/scale.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs the whole program against a private configuration directory and checks what survives from
// one start to the next. A pair of start() and stop() stands for one run: a test changes or plants
// settings, then looks at the windows, at the stored file or at a second run. The zoom is observed
// through the main window's scale and widgets::Zoom, the signal levels through the SignalView in
// the addsub4f window. cleanup() ends the run and empties the directory, so no test or data row
// inherits settings from the one before.
class TestPreferences : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<widgets::Application> application;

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
    void resetForgetsThem();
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
    // The new Application is built before the assignment would destroy an old one, so a second
    // start() needs a stop() before it.
    application = std::make_unique<widgets::Application>();
    startup::startProgram(*application);
    QWidget *main = application->mainForm();
    main->show();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Polled while events run, since the circuit windows may come after startProgram returns;
    // levelsAtAShowing() dereferences this one.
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
        [&] { shown = addsub4f::fAddSub4f->findChild<circuits::SignalView *>()->levelsShown(); });
    return shown;
}

void TestPreferences::keptForTheNextRun()
{
    start();
    const double own = mainFactor();
    QVERIFY(!widgets::Zoom::presentation().has_value());
    QVERIFY(!levelsAtAShowing());
    zoomKey(Qt::Key_Plus);
    const double level = mainFactor();
    QVERIFY(level > own);
    // L is pressed in the adder4f window and its effect read in the addsub4f window, so the levels
    // must be one setting for the program, not one per window.
    harness::adder4f.whileShown([&] { QTest::keyClick(adder4f::fAdder4f, Qt::Key_L); });
    stop();
    {
        const QSettings stored(file(), QSettings::IniFormat);
        // QString::number keeps six significant digits, so a factor of 1.25 would be stored as the
        // text 1.25 and read back as the same double.
        QCOMPARE(stored.value(QStringLiteral("zoom")).toString(), QString::number(level));
        QCOMPARE(stored.value(QStringLiteral("signalLevels")).toString(), QStringLiteral("true"));
        QCOMPARE(stored.allKeys().size(), 2);
    }
    start();
    QCOMPARE(widgets::Zoom::presentation(), std::optional(level));
    QCOMPARE(mainFactor(), level);
    QVERIFY(levelsAtAShowing());
    // Back to the screen's own size and no levels: nothing is left stored.
    zoomKey(Qt::Key_0);
    harness::adder4f.whileShown([&] { QTest::keyClick(adder4f::fAdder4f, Qt::Key_L); });
    stop();
    QCOMPARE(QSettings(file(), QSettings::IniFormat).allKeys(), QStringList());
}

void TestPreferences::unusableValuesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("[General]\nzoom=banana\nsignalLevels=maybe\n");
    QTest::newRow("out of range") << QByteArray("[General]\nzoom=7\n");
    QTest::newRow("not a step") << QByteArray("[General]\nzoom=0.9\n");
    QTest::newRow("negative") << QByteArray("[General]\nzoom=-1\n");
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end and leave an empty file.
    QTest::newRow("not a settings file") << QByteArray("\x00\xff\xfe garbage\n[[[\n", 16);
}

void TestPreferences::unusableValuesGiveTheDefault()
{
    QFETCH(QByteArray, text);
    write(text);
    start();
    // Computed from the screen, not taken from an earlier run, since the unusable text is already
    // in place at this first start.
    const double own = widgets::Scale::fitting(application->mainForm()->screen());
    QVERIFY(!widgets::Zoom::presentation().has_value());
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

void TestPreferences::resetForgetsThem()
{
    // Both values must be ones the program accepts; otherwise the defaults would show below even
    // if forget() did nothing.
    write("[General]\nzoom=1.25\nsignalLevels=true\n");
    QVERIFY(
        startup::resetRequested({QStringLiteral("vexilon"), QStringLiteral("--reset-settings")}));
    QVERIFY(!startup::resetRequested({QStringLiteral("vexilon")}));
    QVERIFY(startup::informationRequested({QStringLiteral("vexilon"), QStringLiteral("--help")})
                ->contains(QStringLiteral("--reset-settings")));
    preferences::forget();
    start();
    QVERIFY(!widgets::Zoom::presentation().has_value());
    QVERIFY(!levelsAtAShowing());
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
