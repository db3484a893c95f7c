// A long seeded session over the four circuit windows, checked after every step against a
// model written with plain integer arithmetic: every LED, every switch position, every grid
// cell and the operation caption. SOAK_SEED repeats a session; SOAK_CYCLES sets its length.
#include "harness.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <utility>

#include <malloc.h>

#include <array>
#include <memory>

namespace {

QString bit(int value, int n)
{
    return (value >> n) & 1 ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString dec(int value)
{
    return QString::asprintf("%4d", value);
}

// What one circuit window should show, from A, M and the last evaluation.
struct Circuit {
    QString button;
    QString name;
    QString grid;
    QList<int> restTops;
    QString cout;
    QString decHeader;
    bool decrementer = false;
    bool hasM = false;
    bool hasB = true;

    // Live state of the window as the user set it.
    int a = 0;
    bool m = false;
    // Inputs of the last evaluation shown in the grid; the definition equals A = 0, M = 0.
    int shownA = 0;
    bool shownM = false;
    bool clicked = false;

    bool decrementing(bool mode) const { return decrementer || (hasM && mode); }
    int result(int value, bool mode) const { return decrementing(mode) ? value - 1 : value + 1; }

    QList<QStringList> cells() const
    {
        const int r = result(shownA, shownM);
        const int s = r & 15;
        const bool down = decrementing(shownM);
        QList<QStringList> rows;
        const bool fifth = !decrementer; // grids with a carry column
        auto binary = [&](const QString &title, const QString &carry, int value, int shown) {
            QStringList row{title};
            if (fifth) {
                row.append(carry);
            }
            for (int n = 3; n >= 0; --n) {
                row.append(bit(value, n));
            }
            row.append(dec(shown));
            return row;
        };
        QStringList header(fifth ? 7 : 6);
        header.last() = decHeader;
        rows.append(header);
        const QString carry = !down && r > 15 ? QStringLiteral(" 1") : QString();
        if (hasB) {
            rows.append(binary(QStringLiteral("Number 1"), QString(), shownA, shownA));
            rows.append(binary(QStringLiteral("Number 2"), QString(), 1, 1));
            rows.append(binary(QStringLiteral("Result"), carry, s, r));
        } else {
            rows.append(binary(QStringLiteral("Number"), QString(), shownA, shownA));
            rows.append(binary(QStringLiteral("Result"), carry, s, r));
        }
        if (decrementer || hasM) {
            QStringList row{QStringLiteral(u"2\u2019s complement")};
            if (fifth) {
                row.append(QString());
            }
            const int complement = (16 - s) & 15;
            for (int n = 3; n >= 0; --n) {
                row.append(down ? bit(complement, n) : QString());
            }
            row.append(QString());
            rows.append(row);
        }
        return rows;
    }

    QList<std::pair<QString, bool>> leds() const
    {
        const int s = result(a, m) & 15;
        const bool carry = decrementing(m) ? a >= 1 : a == 15;
        QList<std::pair<QString, bool>> states;
        for (int n = 0; n < 4; ++n) {
            states.append({QStringLiteral("shLedA%1").arg(n), ((a >> n) & 1) != 0});
            if (hasB) {
                states.append({QStringLiteral("shLedB%1").arg(n), n == 0});
            }
            states.append({QStringLiteral("shLedS%1").arg(n), ((s >> n) & 1) != 0});
        }
        states.append({cout, carry});
        if (hasM) {
            states.append({QStringLiteral("shLedM"), m});
        }
        return states;
    }

    QString caption() const
    {
        if (!clicked) {
            return QStringLiteral("4-bit binary addition:");
        }
        return shownM ? QStringLiteral("4 bits binary SUBTRACTION:")
                      : QStringLiteral("4 bits binary ADDITION:");
    }
};

// Read after handing free heap pages back, so that the figure is memory in use rather than
// the allocator's slack.
// The controls a check reads, looked up by name once per window.
template <class T> T *cached(QWidget *window, const QString &name)
{
    static QHash<std::pair<QWidget *, QString>, QWidget *> controls;
    QWidget *&control = controls[{window, name}];
    if (control == nullptr) {
        control = harness::control<QWidget>(window, name);
    }
    return qobject_cast<T *>(control);
}

bool lit(QWidget *window, const QString &led)
{
    return cached<widgets::Shape>(window, led)->brushStyle() == Qt::SolidPattern;
}

int top(QWidget *window, const QString &name)
{
    return cached<widgets::Control>(window, name)->top();
}

long statusKilobytes(const char *field)
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void session();

private:
    bool check(Circuit &circuit, QWidget *window, QString *what) const;
    std::unique_ptr<harness::Windows> windows;
};

bool TestSoak::check(Circuit &circuit, QWidget *window, QString *what) const
{
    auto *grid = cached<widgets::StringGrid>(window, circuit.grid);
    const QList<QStringList> cells = circuit.cells();
    for (int row = 0; row < cells.size(); ++row) {
        for (int column = 0; column < cells[row].size(); ++column) {
            if (grid->cell(column, row) != cells[row][column]) {
                *what = QStringLiteral("cell (%1, %2) is \"%3\", expected \"%4\"")
                            .arg(column)
                            .arg(row)
                            .arg(grid->cell(column, row), cells[row][column]);
                return false;
            }
        }
    }
    for (const auto &[led, expected] : circuit.leds()) {
        if (lit(window, led) != expected) {
            *what = led + (expected ? QStringLiteral(" is dark") : QStringLiteral(" is lit"));
            return false;
        }
    }
    for (int n = 0; n < 4; ++n) {
        const int expected = circuit.restTops[n] + ((circuit.a >> n) & 1) * 10;
        const QString name = QStringLiteral("SwitchA%1").arg(n);
        for (const auto &[control, offset] : {std::pair{QStringLiteral("im"), 0},
                                              {QStringLiteral("sh%1a"), 22},
                                              {QStringLiteral("sh%1b"), 2}}) {
            const QString full = control == u"im" ? control + name : control.arg(name);
            if (top(window, full) != expected + offset) {
                *what = full + QStringLiteral(" at Top %1").arg(top(window, full));
                return false;
            }
        }
    }
    if (circuit.hasM) {
        if (top(window, QStringLiteral("imSwitchM")) != 636 + (circuit.m ? 10 : 0)) {
            *what = QStringLiteral("switch M misplaced");
            return false;
        }
        const QString caption =
            cached<QLabel>(window, QStringLiteral("laOperation"))->text();
        if (caption != circuit.caption()) {
            *what = QStringLiteral("laOperation reads \"%1\"").arg(caption);
            return false;
        }
    }
    return true;
}

void TestSoak::session()
{
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("SOAK_SEED"))
                             : QRandomGenerator::global()->generate();
    const int cycles = qEnvironmentVariableIsSet("SOAK_CYCLES")
                           ? qEnvironmentVariableIntValue("SOAK_CYCLES")
                           : 1000;
    qInfo("soak: seed %u (repeat with SOAK_SEED=%u), %d cycles", seed, seed, cycles);
    QRandomGenerator random(seed);

    const QList<int> tops{512, 378, 246, 112};
    std::array<Circuit, 4> circuits{{
        {.button = "btSubtractor1h",
         .name = "TfAdder4f",
         .grid = "sgAdd",
         .restTops = tops,
         .cout = "shLedC",
         .decHeader = " Dec "},
        {.button = "btSubtractor1f",
         .name = "TfAdder4fCt",
         .grid = "sgAdd",
         .restTops = {480, 346, 214, 80},
         .cout = "shLedC",
         .decHeader = " Dec ",
         .hasB = false},
        {.button = "btSubtractor4f",
         .name = "TfSubtractor4f",
         .grid = "sgSub",
         .restTops = tops,
         .cout = "shLedCout",
         .decHeader = " DEC ",
         .decrementer = true},
        {.button = "btAddSub4f",
         .name = "TfAddSub4f",
         .grid = "sgSub",
         .restTops = tops,
         .cout = "shLedCout",
         .decHeader = " DEC ",
         .hasM = true},
    }};
    auto *about = harness::window(QStringLiteral("TfIncDec"))
                      ->findChild<QAction *>(QStringLiteral("mHelpAbout"));

    long clicks = 0;
    long abouts = 0;
    long rssStart = 0;
    QElapsedTimer clock;
    clock.start();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        Circuit &circuit = circuits[random.bounded(4)];
        QWidget *window = harness::window(circuit.name);
        // Each showing opens every switch; the grid keeps the last evaluation.
        circuit.a = 0;
        circuit.m = false;
        const int steps = int(random.bounded(40, 181));
        harness::whileShown(circuit.button, circuit.name, [&] {
            QString what;
            for (int step = 0; step <= steps; ++step) {
                if (step > 0) {
                    const int index = int(random.bounded(circuit.hasM ? 5 : 4));
                    if (index == 4) {
                        circuit.m = !circuit.m;
                        harness::clickSwitch(window, QStringLiteral("imSwitchM"));
                    } else {
                        circuit.a ^= 1 << index;
                        harness::clickSwitch(window, QStringLiteral("imSwitchA%1").arg(index));
                    }
                    circuit.shownA = circuit.a;
                    circuit.shownM = circuit.m;
                    circuit.clicked = true;
                    ++clicks;
                }
                if (!check(circuit, window, &what)) {
                    QFAIL(qPrintable(QStringLiteral("seed %1, cycle %2, step %3, %4 with A = %5, "
                                                    "M = %6: %7")
                                         .arg(seed)
                                         .arg(cycle)
                                         .arg(step)
                                         .arg(circuit.name)
                                         .arg(circuit.a)
                                         .arg(circuit.m)
                                         .arg(what)));
                }
            }
        });
        if (QTest::currentTestFailed()) {
            return;
        }
        if (random.bounded(4) == 0) {
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Ok)->click();
                }
            });
            about->trigger();
            ++abouts;
        }
        if (cycle == 20) {
            rssStart = statusKilobytes("VmRSS:");
        }
    }
    const long rssEnd = statusKilobytes("VmRSS:");
    qInfo("soak: %ld clicks, %d close-and-reopen cycles, %ld About boxes, 0 mismatches, "
          "%.1f s, RSS %ld kB after warm-up, %ld kB at the end, peak %ld kB",
          clicks, cycles, abouts, double(clock.elapsed()) / 1000.0, rssStart, rssEnd,
          statusKilobytes("VmHWM:"));
    if (cycles >= 1000) {
        QVERIFY(clicks >= 100000);
        QVERIFY2(rssEnd - rssStart <= 1024, "memory grew by more than 1 MB");
    }
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
