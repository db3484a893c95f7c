// A long seeded session over the four circuit windows, checked after every step against a
// model written with plain integer arithmetic: every LED, every switch position, every grid
// cell and the operation caption. SOAK_SEED repeats a session; SOAK_CYCLES sets its length.
#include "harness/harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

// Drives the same circuit windows in two randomised ways and compares them with the harness models
// after every action. One test clicks switch widgets over many showings and also watches memory;
// the other sends keys and right clicks to the native window. Each action that should toggle a
// switch is applied to the window and then to its model, so a lost or doubled toggle shows up at
// the next comparison. Both tests share one set of windows, created before the first test and
// destroyed after the last, so what a window retains carries over between them.
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void session();
    void keysAmongMenusAndFullScreen();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestSoak::session()
{
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("SOAK_SEED"))
                             : QRandomGenerator::global()->generate();
    const int cycles = qEnvironmentVariableIsSet("SOAK_CYCLES")
                           ? qEnvironmentVariableIntValue("SOAK_CYCLES")
                           : 1000;
    qInfo("soak: seed %u (repeat with SOAK_SEED=%u), %d cycles", seed, seed, cycles);
    // Every random choice below comes from this one generator, so adding, removing or reordering a
    // draw changes what a given seed replays.
    QRandomGenerator random(seed);

    // The models outlive the cycles: a circuit drawn again continues with the model it had at its
    // last showing.
    std::vector<harness::Model> models;
    for (const harness::Circuit *circuit : harness::circuits) {
        models.emplace_back(*circuit);
    }
    auto *about = harness::window(QStringLiteral("TfIncDec"))
                      ->findChild<QAction *>(QStringLiteral("mHelpAbout"));

    long clicks = 0;
    long abouts = 0;
    long rssStart = 0;
    QSet<const harness::Circuit *> shown;
    QElapsedTimer clock;
    clock.start();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        harness::Model &model = models[random.bounded(int(models.size()))];
        const harness::Circuit &circuit = *model.circuit;
        QWidget *window = circuit.window();
        model.show();
        const int steps = int(random.bounded(40, 181));
        circuit.whileShown([&] {
            const QStringList switches = circuit.switches();
            // Step 0 clicks nothing and checks the window as it was just shown. With steps = 40,
            // the lowest draw, that makes 40 clicks and 41 checks; the highest draw is 180, as the
            // upper bound is exclusive.
            for (int step = 0; step <= steps; ++step) {
                if (step > 0) {
                    // The same index picks the widget name and the model's switch, so the order of
                    // switches() must match the model's numbering.
                    const int index = int(random.bounded(int(switches.size())));
                    harness::clickSwitch(window, switches[index]);
                    model.click(index);
                    ++clicks;
                }
                const QString what = harness::mismatch(model);
                if (!what.isEmpty()) {
                    QFAIL(qPrintable(QStringLiteral("seed %1, cycle %2, step %3, %4 with A = %5, "
                                                    "M = %6: %7")
                                         .arg(seed)
                                         .arg(cycle)
                                         .arg(step)
                                         .arg(circuit.name)
                                         .arg(model.a)
                                         .arg(model.m)
                                         .arg(what)));
                }
            }
        });
        // QFAIL returns only from the lambda, so the failure has to be noticed here to end the
        // session.
        if (QTest::currentTestFailed()) {
            return;
        }
        if (random.bounded(4) == 0) {
            // Queued before the trigger because a modal box keeps its caller waiting: the timer
            // fires in the box's own event loop and presses Ok, which lets trigger() return.
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Ok)->click();
                }
            });
            about->trigger();
            ++abouts;
        }
        // Warmed up once every window has been shown, its fonts and pictures loaded: what
        // comes after is the soak's own.
        shown.insert(&circuit);
        // Zero means not sampled yet, so the baseline is taken once, in the 21st cycle at the
        // earliest, and stays zero if some circuit was never drawn.
        if (rssStart == 0 && cycle >= 20 && shown.size() == qsizetype(harness::circuits.size())) {
            rssStart = harness::statusKilobytes("VmRSS:");
        }
    }
    const long rssEnd = harness::statusKilobytes("VmRSS:");
    qInfo("soak: %ld clicks, %d close-and-reopen cycles, %ld About boxes, 0 mismatches, "
          "%.1f s, RSS %ld kB after warm-up, %ld kB at the end, peak %ld kB",
          clicks, cycles, abouts, double(clock.elapsed()) / 1000.0, rssStart, rssEnd,
          harness::statusKilobytes("VmHWM:"));
    // Shorter runs skip these limits. At 1000 cycles the average of 110 clicks each gives about
    // 110000, comfortably over the 100000 required.
    if (cycles >= 1000) {
        QVERIFY(clicks >= 100000);
        QVERIFY2(rssStart > 0, "a window never shown in the soak");
        QVERIFY2(rssEnd - rssStart <= 1024, "memory grew by more than 1 MB");
    }
}

// Keys sent as the platform sends them, to the window rather than a widget, among context
// menus, full screen and zoom steps: every switch key must arrive and toggle exactly once.
void TestSoak::keysAmongMenusAndFullScreen()
{
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? qEnvironmentVariable("SOAK_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    const int actions = qEnvironmentVariableIsSet("SOAK_CYCLES")
                            ? qEnvironmentVariableIntValue("SOAK_CYCLES") * 10
                            : 20000;
    QRandomGenerator random(seed);
    // Every menu closes as soon as it is up, as a user's Escape does.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    // A zero interval fires whenever the event loop has nothing else pending, including a loop run
    // by an open menu.
    closer.start(0);
    long keys = 0;
    long menus = 0;
    long fullScreens = 0;
    // One model a window: the grid keeps the last result across showings.
    std::vector<harness::Model> models;
    for (const harness::Circuit *circuit : harness::circuits) {
        models.emplace_back(*circuit);
    }
    // Each grid from a click of this session, whatever an earlier one left in it.
    for (harness::Model &model : models) {
        model.circuit->whileShown([&] {
            model.set(1);
            model.set(0);
        });
    }
    // The inner loop advances the count, up to 200 actions a showing, so the default 20000 take at
    // least 100 showings. A failed check leaves the lambda early, and the condition here then
    // stops the outer loop.
    for (int done = 0; done < actions && !QTest::currentTestFailed();) {
        harness::Model &model = models[random.bounded(int(models.size()))];
        const harness::Circuit &circuit = *model.circuit;
        model.show();
        circuit.whileShown([&] {
            // Fetched while the window is shown, since a widget has no window handle until its
            // native window exists.
            QWindow *window = circuit.window()->windowHandle();
            for (int step = 0; step < 200 && done < actions; ++step, ++done) {
                // Out of 20 draws, 14 values give a switch key, 3 a right click, 2 a full-screen
                // toggle and 1 a zoom step.
                const quint32 what = random.bounded(20);
                if (what < 14) {
                    const int bit = int(random.bounded(4));
                    // Bits 0 to 3 map to the keys 0 to 3, relying on Qt's digit key codes being
                    // consecutive.
                    QTest::keyClick(window, Qt::Key(Qt::Key_0 + bit));
                    model.click(bit);
                    ++keys;
                } else if (what < 17) {
                    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(20, 120));
                    ++menus;
                } else if (what < 19) {
                    QTest::keyClick(window, Qt::Key_F11);
                    ++fullScreens;
                } else {
                    // Ctrl+0 shares its digit with switch 0, and the model is left alone here, so
                    // a zoom key that also toggled the switch would be caught below.
                    QTest::keyClick(window, random.bounded(2) ? Qt::Key_Minus : Qt::Key_0,
                                    Qt::ControlModifier);
                }
                const QString wrong = harness::mismatch(model);
                QVERIFY2(
                    wrong.isEmpty(),
                    qPrintable(
                        QStringLiteral("seed %1, action %2: %3").arg(seed).arg(done).arg(wrong)));
            }
            // An odd number of F11 presses leaves the window full screen; one more restores it
            // before the showing ends.
            if (circuit.window()->isFullScreen()) {
                QTest::keyClick(window, Qt::Key_F11);
            }
        });
    }
    if (!QTest::currentTestFailed()) {
        qInfo("soak: seed %u, %d actions: %ld switch keys, %ld context menus, %ld full-screen "
              "toggles, no key lost",
              seed, actions, keys, menus, fullScreens);
    }
}

// Supplies main() with a QApplication and runs the private slots in declaration order. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
