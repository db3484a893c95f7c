// Predict, then check, on the real windows: the verdicts graded against the tests' own
// arithmetic (A + 1, A − 1 and their carries), the explanations worked out by hand from the
// drawn gates, and the covered window telling nothing of the answer.
#include "harness/harness.h"
#include "harness/svgrenderers.h"

#include "exercise/exercise.h"
#include "exercise/outputcover.h"
#include "exercise/taskdeck.h"
#include "levels/drawingof.h"
#include "levels/signalview.h"
#include "pictures/worksheet.h"
#include "schematic/netlist.h"
#include "widgets/image.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"
#include "windowing/preferences.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

using harness::Circuit;
using harness::Model;

namespace {

QList<exercise::OutputCover *> coversOf(QWidget *window)
{
    // S₀…S₃, then Cout: the order they were made in.
    return window->findChildren<exercise::OutputCover *>(QString(), Qt::FindDirectChildrenOnly);
}

QString verdictOf(QWidget *window)
{
    auto *label = window->findChild<QLabel *>(QStringLiteral("exerciseMessage"));
    return label != nullptr ? label->text() : QStringLiteral("<no panel>");
}

// The model's switches as the window has them, after a task the program set.
void follow(Model &model, QWidget *window)
{
    model.a = 0;
    for (int bit = 0; bit < 4; ++bit) {
        model.a |= harness::lit(window, QStringLiteral("shLedA%1").arg(bit)) ? 1 << bit : 0;
    }
    model.m = model.circuit->hasM && harness::lit(window, QStringLiteral("shLedM"));
}

// E in the circuit's window, shown: the model follows the inputs of the program's first task.
Model startExercise(const Circuit &circuit)
{
    Model model(circuit);
    model.show();
    QTest::keyClick(circuit.window(), Qt::Key_E);
    follow(model, circuit.window());
    return model;
}

// The outputs the arithmetic gives, S₀…S₃ then the carry LED.
QList<bool> expectedOutputs(const Model &model)
{
    QList<bool> outputs;
    for (const auto &[led, on] : model.leds()) {
        if (led.startsWith(u"shLedS") || led == model.circuit->carryLed) {
            outputs.append(on);
        }
    }
    return outputs;
}

QString imageOf(int flipped)
{
    return flipped < 4 ? QStringLiteral("imSwitchA%1").arg(flipped) : QStringLiteral("imSwitchM");
}

// Gives the count of gate delays in the panel's box, as typed.
void giveDelays(QWidget *window, int delays)
{
    auto *box = window->findChild<QSpinBox *>(QStringLiteral("exerciseDelays"));
    QVERIFY(box != nullptr && box->isVisible());
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(delays));
    QCOMPARE(box->value(), delays);
}

// Where a covered window could show an answer, in its own pixels: the covers, the grid's
// result rows and every wire a gate drives.
QList<QRect> answerPlaces(QWidget *window)
{
    QList<QRect> places;
    for (const exercise::OutputCover *cover : coversOf(window)) {
        places.append(cover->geometry());
    }
    auto *grid = window->findChild<widgets::StringGrid *>();
    for (int row = 1; row < grid->rowCount(); ++row) {
        if (grid->cell(0, row).trimmed() == u"Result") {
            for (int r = row; r < grid->rowCount(); ++r) {
                for (int column = 1; column < grid->columnCount(); ++column) {
                    places.append(grid->cellRect(column, r).translated(grid->pos()));
                }
            }
            break;
        }
    }
    const schematic::Netlist netlist = schematic::Netlist::of(levels::drawingOf(window));
    QSet<int> driven;
    for (const schematic::Netlist::Pin &pin : netlist.pins()) {
        if (pin.output) {
            driven.insert(pin.net);
        }
    }
    auto *wiring = window->findChild<widgets::Wiring *>();
    for (qsizetype i = 0; i < netlist.wireNets().size(); ++i) {
        if (driven.contains(netlist.wireNets()[i])) {
            places.append(wiring->mapped(i));
        }
    }
    return places;
}

// Every text the window gives a screen reader, its controls' and their children's.
QStringList accessibleTexts(QAccessibleInterface *face)
{
    QStringList texts;
    if (face == nullptr) {
        return texts;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texts.append(face->text(kind));
    }
    for (int i = 0; i < face->childCount(); ++i) {
        texts += accessibleTexts(face->child(i));
    }
    return texts;
}

// Clicks each cover to the answer given: once for lit, twice for dark.
void answer(QWidget *window, const QList<bool> &answers)
{
    const QList<exercise::OutputCover *> covers = coversOf(window);
    QCOMPARE(covers.size(), answers.size());
    for (qsizetype i = 0; i < covers.size(); ++i) {
        QVERIFY(covers[i]->isVisible());
        QTest::mouseClick(covers[i], Qt::LeftButton);
        if (!answers[i]) {
            QTest::mouseClick(covers[i], Qt::LeftButton);
        }
        QCOMPARE(covers[i]->answer(), std::optional<bool>(answers[i]));
    }
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void verdictsFollowTheArithmetic_data() { harness::everyCircuit(); }
    void verdictsFollowTheArithmetic();
    void firstWrongOutputExplained_data();
    void firstWrongOutputExplained();
    void settlingIsAskedWithTheLevels_data() { harness::everyCircuit(); }
    void settlingIsAskedWithTheLevels();
    void settlingExplained_data();
    void settlingExplained();
    void coveredWindowTellsNothing_data() { harness::everyCircuit(); }
    void coveredWindowTellsNothing();
    void leavingRestoresTheWindow_data() { harness::everyCircuit(); }
    void leavingRestoresTheWindow();
    void readByAScreenReader();
    void tasksCoverEveryChange_data();
    void tasksCoverEveryChange();
    void followsTheWindowsSize_data() { harness::everyCircuit(); }
    void followsTheWindowsSize();
};

// From every input state, every single-switch change as a task set by a click: the right
// answer is all right, and each single wrong bit marks that output alone wrong and is the one
// explained; the score counts the right ones.
void TestExercise::verdictsFollowTheArithmetic()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        Model model = startExercise(*circuit);
        const int switches = circuit->hasM ? 5 : 4;
        int checks = 0;
        int right = 0;
        for (int state = 0; state < (circuit->hasM ? 32 : 16); ++state) {
            model.set(state & 15, state > 15);
            for (int flipped = 0; flipped < switches; ++flipped) {
                const QString task = QStringLiteral("state %1, switch %2").arg(state).arg(flipped);
                harness::clickSwitch(window, flipped < 4
                                                 ? QStringLiteral("imSwitchA%1").arg(flipped)
                                                 : QStringLiteral("imSwitchM"));
                model.click(flipped);
                const QList<bool> expected = expectedOutputs(model);
                for (qsizetype wrong = -1; wrong < expected.size(); ++wrong) {
                    QList<bool> given = expected;
                    if (wrong >= 0) {
                        given[wrong] = !given[wrong];
                    }
                    answer(window, given);
                    QTest::keyClick(window, Qt::Key_Return);
                    ++checks;
                    right += wrong < 0 ? 1 : 0;
                    const QList<exercise::OutputCover *> covers = coversOf(window);
                    for (qsizetype i = 0; i < covers.size(); ++i) {
                        QVERIFY2(covers[i]->marked() == std::optional<bool>(i != wrong),
                                 qPrintable(task));
                    }
                    const QString verdict = verdictOf(window);
                    if (wrong < 0) {
                        QVERIFY2(verdict.startsWith(u"All right."), qPrintable(task + verdict));
                    } else {
                        const QString output = covers[wrong]->signal();
                        QVERIFY2(verdict.contains(QStringLiteral("%1 is %2:")
                                                      .arg(output, expected[wrong] ? u"1" : u"0")),
                                 qPrintable(task + QStringLiteral(": ") + verdict));
                    }
                    // The same task again, for the next answer.
                    harness::clickSwitch(window, flipped < 4
                                                     ? QStringLiteral("imSwitchA%1").arg(flipped)
                                                     : QStringLiteral("imSwitchM"));
                    harness::clickSwitch(window, flipped < 4
                                                     ? QStringLiteral("imSwitchA%1").arg(flipped)
                                                     : QStringLiteral("imSwitchM"));
                }
                harness::clickSwitch(window, flipped < 4
                                                 ? QStringLiteral("imSwitchA%1").arg(flipped)
                                                 : QStringLiteral("imSwitchM"));
                model.click(flipped);
            }
        }
        auto *score = window->findChild<QLabel *>(QStringLiteral("exerciseScore"));
        QCOMPARE(score->text(), QStringLiteral("%1 of %2 right").arg(right).arg(checks));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(coversOf(window).constFirst()->isHidden());
    });
}

void TestExercise::firstWrongOutputExplained_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("before"); // A, and 16 for M
    QTest::addColumn<QString>("flipped");
    QTest::addColumn<int>("wrong"); // S₀…S₃, 4 for the carry
    QTest::addColumn<QString>("sentence");
    // A + 1 = 0011 + 0001: the carry out of FA₀ and FA₁ reaches FA₂, which adds it alone.
    QTest::newRow("en full adder") << "en" << &harness::adder4f << 2 << "imSwitchA0" << 2
                                   << "S₂ is 1: FA₂ adds A₂ = 0, B₂ = 0 and C₂ = 1, which is "
                                      "binary 01, so S₂ = 1 and C₃ = 0.";
    QTest::newRow("de full adder") << "de" << &harness::adder4f << 2 << "imSwitchA0" << 2
                                   << "S₂ ist 1: FA₂ addiert A₂ = 0, B₂ = 0 und C₂ = 1, binär 01, "
                                      "also S₂ = 1 und C₃ = 0.";
    // The contraction: S₂ = A₂ ⊕ C₂ with C₂ = A₁·A₀ = 1.
    QTest::newRow("en xor") << "en" << &harness::adder4fct << 2 << "imSwitchA0" << 2
                            << "S₂ is 1: XOR₂ gives A₂ ⊕ C₂ = 0 ⊕ 1 = 1.";
    QTest::newRow("de xor") << "de" << &harness::adder4fct << 2 << "imSwitchA0" << 2
                            << "S₂ ist 1: XOR₂ bildet A₂ ⊕ C₂ = 0 ⊕ 1 = 1.";
    // 1111 + 1: the last AND carries out.
    QTest::newRow("en and") << "en" << &harness::adder4fct << 7 << "imSwitchA3" << 4
                            << "Cout is 1: AND₃ gives A₃ · C₃ = 1 · 1 = 1.";
    // S₀ = NOT A₀.
    QTest::newRow("en not") << "en" << &harness::adder4fct << 0 << "imSwitchA0" << 0
                            << "S₀ is 0: NOT₀ inverts A₀ = 1.";
    QTest::newRow("de not") << "de" << &harness::adder4fct << 0 << "imSwitchA0" << 0
                            << "S₀ ist 0: NOT₀ invertiert A₀ = 1.";
    // 0100 − 1 = 0100 + 1110 + 1: FA₂ adds 1 and B₂′ = 1, nothing carried in.
    QTest::newRow("en decrementer") << "en" << &harness::subtractor4f << 0 << "imSwitchA2" << 2
                                    << "S₂ is 0: FA₂ adds A₂ = 1, B₂′ = 1 and C₂ = 0, which is "
                                       "binary 10, so S₂ = 0 and C₃ = 1.";
    // M = 1 at A = 0000: 0000 + 1110 + 1 borrows, Cout = 0.
    QTest::newRow("en decrementing") << "en" << &harness::addsub4f << 0 << "imSwitchM" << 4
                                     << "Cout is 0: FA₃ adds A₃ = 0, B₃′ = 1 and C₃ = 0, which is "
                                        "binary 01, so S₃ = 1 and Cout = 0.";
}

// The explanations of a first wrong output, worked out by hand from the drawn gates.
void TestExercise::firstWrongOutputExplained()
{
    QFETCH(QString, language);
    QFETCH(const Circuit *, circuit);
    QFETCH(int, before);
    QFETCH(QString, flipped);
    QFETCH(int, wrong);
    QFETCH(QString, sentence);
    if (language != qEnvironmentVariable("VEXILON_TEST_LANGUAGE", QStringLiteral("en"))) {
        QSKIP("another language's run");
    }
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        Model model = startExercise(*circuit);
        model.set(before & 15, before > 15);
        harness::clickSwitch(window, flipped);
        model.click(flipped == u"imSwitchM" ? 4 : flipped.back().digitValue());
        QList<bool> given = expectedOutputs(model);
        given[wrong] = !given[wrong];
        answer(window, given);
        QTest::keyClick(window, Qt::Key_Return);
        // A formula's terms are kept together: "A₂ = 0" wraps as a whole.
        QString message = verdictOf(window);
        QVERIFY2(message.contains(QChar(QChar::Nbsp) + QStringLiteral("=") + QChar(QChar::Nbsp)),
                 qPrintable(message));
        message.replace(QChar(QChar::Nbsp), u' ');
        QVERIFY2(message.endsWith(u' ' + sentence), qPrintable(message));
    });
}

// With the levels shown, the gate delays a change takes are asked as well, and graded
// against the ripple's own count: the right count is all right, one more is one answer
// wrong, and the sentence gives the count.
void TestExercise::settlingIsAskedWithTheLevels()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        levels::SignalView *view = window->findChild<levels::SignalView *>();
        QTest::keyClick(window, Qt::Key_L);
        Model model = startExercise(*circuit);
        for (int state = 0; state < (circuit->hasM ? 32 : 16); ++state) {
            model.set(state & 15, state > 15);
            for (int flipped = 0; flipped < (circuit->hasM ? 5 : 4); ++flipped) {
                harness::clickSwitch(window, imageOf(flipped));
                model.click(flipped);
                const int delays = view->ripple()->length();
                const QString task = QStringLiteral("state %1, switch %2").arg(state).arg(flipped);
                for (const int given : {delays, delays + 1}) {
                    answer(window, expectedOutputs(model));
                    giveDelays(window, given);
                    QTest::keyClick(window, Qt::Key_Return);
                    const QString message = verdictOf(window);
                    QVERIFY2(
                        message.startsWith(given == delays ? u"All right." : u"1 answer wrong."),
                        qPrintable(task + QStringLiteral(": ") + message));
                    QVERIFY2(message.contains(
                                 QStringLiteral("It settles after %1 gate delay").arg(delays)),
                             qPrintable(task + QStringLiteral(": ") + message));
                    harness::clickSwitch(window, imageOf(flipped));
                    harness::clickSwitch(window, imageOf(flipped));
                }
                harness::clickSwitch(window, imageOf(flipped));
                model.click(flipped);
            }
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_L);
    });
    windowing::Preferences::instance().setLevelsShown(false);
}

void TestExercise::settlingExplained_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("flipped");
    QTest::addColumn<QString>("sentence");
    // 0111 + 1: the carry walks up to FA₃, two gate delays a stage after FA₀'s first carry
    // (AND, then OR), and S₃ follows it with FA₃'s XOR: 2 + 2 + 2 + 1.
    QTest::newRow("en ripple") << "en" << &harness::adder4f << 6 << "imSwitchA0"
                               << "It settles after 7 gate delays: the change walks from FA₀ "
                                  "to FA₃.";
    QTest::newRow("de ripple") << "de" << &harness::adder4f << 6 << "imSwitchA0"
                               << "Nach 7 Gatterlaufzeiten ist die Schaltung stabil: die Änderung "
                                  "läuft von FA₀ bis FA₃.";
    // A₃ alone: only the last stage's XOR follows, one gate delay.
    QTest::newRow("en one gate") << "en" << &harness::adder4fct << 0 << "imSwitchA3"
                                 << "It settles after 1 gate delay, in XOR₃ alone.";
}

// The settling's sentence, worked out by hand from the drawn gates.
void TestExercise::settlingExplained()
{
    QFETCH(QString, language);
    QFETCH(const Circuit *, circuit);
    QFETCH(int, before);
    QFETCH(QString, flipped);
    QFETCH(QString, sentence);
    if (language != qEnvironmentVariable("VEXILON_TEST_LANGUAGE", QStringLiteral("en"))) {
        QSKIP("another language's run");
    }
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_L);
        Model model = startExercise(*circuit);
        model.set(before & 15, before > 15);
        harness::clickSwitch(window, flipped);
        model.click(flipped == u"imSwitchM" ? 4 : flipped.back().digitValue());
        answer(window, expectedOutputs(model));
        giveDelays(window, 0);
        QTest::keyClick(window, Qt::Key_Return);
        const QString message = verdictOf(window);
        QVERIFY2(message.endsWith(u' ' + sentence), qPrintable(message));
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_L);
    });
    windowing::Preferences::instance().setLevelsShown(false);
}

// Two tasks whose answers differ, covered: the same pixels wherever an answer could show, on
// the screen and in the copied picture; no LED's level, result cell or truth table's present
// row for a screen reader; the picture saved as SVG without the result's digits.
void TestExercise::coveredWindowTellsNothing()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        // The levels shown and the carry rippling, as a class may have them.
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        Model model = startExercise(*circuit);
        auto *sheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(sheet != nullptr);
        QList<QImage> shots;
        QList<QImage> copies;
        QList<QList<bool>> answers;
        QList<QImage> saved;
        QTemporaryDir dir;
        for (const int before : {0, 6}) {
            model.set(before);
            harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
            model.click(0);
            answers.append(expectedOutputs(model));
            // Its count of gate delays would tell how long the change takes.
            auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
            QVERIFY(caption == nullptr || caption->isHidden());
            shots.append(window->grab().toImage());
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
            copies.append(QGuiApplication::clipboard()->image());
            QVERIFY(!copies.back().isNull());
            // Saved as SVG and drawn by librsvg, at the picture's size.
            const QString svg = dir.filePath(QStringLiteral("task%1.svg").arg(before));
            QVERIFY(sheet->save(svg, "svg"));
            saved.append(harness::drawnBy(QStringLiteral("rsvg"), svg, copies.back().size()));
            QVERIFY(!saved.back().isNull());
            const QStringList texts =
                accessibleTexts(QAccessible::queryAccessibleInterface(window));
            for (const QString &text : texts) {
                const bool ledLevel = (text.startsWith(u"LED S") || text.startsWith(u"LED C")) &&
                                      (text.endsWith(u", lit") || text.endsWith(u", dark"));
                QVERIFY2(!ledLevel && !text.contains(u"(now)"), qPrintable(text));
            }
            // Each gate's truth table, hovered, marks no present row.
            int hovered = 0;
            for (widgets::Image *gate : window->findChildren<widgets::Image *>()) {
                if (!gate->accessibleName().endsWith(u"gate") &&
                    !gate->accessibleName().startsWith(u"Full adder")) {
                    continue;
                }
                const QPoint at = gate->rect().center();
                QHelpEvent hover(QEvent::ToolTip, at, gate->mapToGlobal(at));
                QApplication::sendEvent(gate, &hover);
                QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(gate->objectName()));
                QVERIFY2(!QToolTip::text().contains(u"▶"), qPrintable(QToolTip::text()));
                QToolTip::hideText();
                ++hovered;
            }
            QVERIFY(hovered >= 4);
            auto *grid = window->findChild<widgets::StringGrid *>();
            for (int column = 1; column < grid->columnCount(); ++column) {
                QCOMPARE(grid->shownCell(column, grid->rowCount() - 1).trimmed(), u"?");
            }
        }
        QVERIFY(answers[0] != answers[1]);
        const double ratio = shots[0].devicePixelRatio();
        const QPoint origin = sheet->area().topLeft();
        for (const QRect &place : answerPlaces(window)) {
            const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
            QVERIFY2(
                shots[0].copy(pixels) == shots[1].copy(pixels),
                qPrintable(QStringLiteral("on the screen at %1,%2").arg(place.x()).arg(place.y())));
            const QRect copied(place.translated(-origin).topLeft() * copies[0].devicePixelRatio(),
                               place.size() * copies[0].devicePixelRatio());
            QVERIFY2(copies[0].copy(copied) == copies[1].copy(copied),
                     qPrintable(
                         QStringLiteral("in the picture at %1,%2").arg(place.x()).arg(place.y())));
            const QRect drawn(place.translated(-origin).topLeft() * saved[0].devicePixelRatio(),
                              place.size() * saved[0].devicePixelRatio());
            QVERIFY2(
                saved[0].copy(drawn) == saved[1].copy(drawn),
                qPrintable(
                    QStringLiteral("in the saved SVG at %1,%2").arg(place.x()).arg(place.y())));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_R);
        QTest::keyClick(window, Qt::Key_L);
    });
    windowing::Preferences::instance().setLevelsShown(false);
}

// Tasks set by the program and by a click, checked or not: left by Escape or E, the window
// is what it was before, its inputs, grid, LEDs and levels, pixel for pixel.
void TestExercise::leavingRestoresTheWindow()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        QTest::keyClick(window, Qt::Key_L);
        const QImage before = window->grab().toImage();
        for (const Qt::Key leave : {Qt::Key_Escape, Qt::Key_E}) {
            QTest::keyClick(window, Qt::Key_E);
            QTest::keyClick(window, Qt::Key_N);
            answer(window, QList<bool>(coversOf(window).size(), true));
            giveDelays(window, 3);
            QTest::keyClick(window, Qt::Key_Return);
            QTest::keyClick(window, Qt::Key_N);
            harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
            QTest::keyClick(window, leave);
            QVERIFY(window->isVisible());
            QVERIFY(window->grab().toImage() == before);
        }
        QTest::keyClick(window, Qt::Key_L);
    });
    windowing::Preferences::instance().setLevelsShown(false);
}

// What a screen reader reads of it: the task, each covered output and its answer, the marks
// and the verdict, each a text of its own control.
void TestExercise::readByAScreenReader()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        Model model = startExercise(harness::adder4f);
        model.set(2);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        model.click(0);
        const auto read = [](QWidget *control) {
            return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        };
        QCOMPARE(read(window->findChild<QLabel *>(QStringLiteral("exerciseTask"))),
                 QStringLiteral("Task 1: A 0010 → 0011"));
        exercise::OutputCover *s2 = coversOf(window)[2];
        QCOMPARE(read(s2), QStringLiteral("S₂: covered, not answered"));
        QTest::mouseClick(s2, Qt::LeftButton);
        QCOMPARE(read(s2), QStringLiteral("S₂: covered, answered lit"));
        QTest::mouseClick(s2, Qt::LeftButton);
        QCOMPARE(read(s2), QStringLiteral("S₂: covered, answered dark"));
        QList<bool> given = expectedOutputs(model);
        given[2] = !given[2];
        answer(window, given);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(read(s2), QStringLiteral("S₂: wrong, it is 1"));
        QCOMPARE(read(coversOf(window)[0]), QStringLiteral("S₀: right, it is 0"));
        const QString verdict =
            read(window->findChild<QLabel *>(QStringLiteral("exerciseMessage")));
        QVERIFY2(verdict.startsWith(u"1 answer wrong. S₂ is 1:"), qPrintable(verdict));
        QCOMPARE(read(window->findChild<QLabel *>(QStringLiteral("exerciseScore"))),
                 QStringLiteral("0 of 1 right"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

void TestExercise::tasksCoverEveryChange_data()
{
    QTest::addColumn<int>("switches");
    QTest::newRow("A₀…A₃") << 4;
    QTest::newRow("A₀…A₃ and M") << 5;
}

// The program's tasks, for many sessions: every input state in each round of them, every
// single-switch change (the longest ripples among them) once the rounds have taken every
// switch, and never the same state twice in a row, across rounds too.
void TestExercise::tasksCoverEveryChange()
{
    QFETCH(int, switches);
    const int states = 1 << switches;
    for (quint32 seed = 1; seed <= 64; ++seed) {
        exercise::TaskDeck deck(switches, seed);
        QSet<std::pair<int, int>> changes;
        std::optional<exercise::TaskDeck::Task> last;
        for (int round = 0; round < 3 * switches; ++round) {
            QSet<int> seen;
            for (int i = 0; i < states; ++i) {
                const exercise::TaskDeck::Task task = deck.next();
                QVERIFY(task.state >= 0 && task.state < states);
                QVERIFY(task.flipped >= 0 && task.flipped < switches);
                QVERIFY2(
                    !last || last->state != task.state,
                    qPrintable(
                        QStringLiteral("seed %1, round %2, task %3").arg(seed).arg(round).arg(i)));
                last = task;
                seen.insert(task.state);
                if (round < switches) {
                    changes.insert({task.state, task.flipped});
                }
            }
            QCOMPARE(seen.size(), states);
        }
        QCOMPARE(changes.size(), states * switches);
    }
}

// Whatever the exercise adds, at the window's fit, a step smaller and full screen: each disc
// on its LED, each mark beside it, the panel in the window, none of them over a switch, an
// input LED or the grid, and the panel's text as high as the window's captions.
void TestExercise::followsTheWindowsSize()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_E);
        auto *panel = window->findChild<QWidget *>(QStringLiteral("ExercisePanel"));
        QVERIFY(panel != nullptr);
        const auto clear = [&](const QWidget *added, const QString &when) {
            QVERIFY2(window->rect().contains(added->geometry()), qPrintable(when));
            for (const QWidget *control : window->findChildren<QWidget *>()) {
                const QString name = control->objectName();
                const bool input = name.startsWith(u"imSwitch") || name.startsWith(u"shLedA") ||
                                   name.startsWith(u"shLedB") || name == u"shLedM" ||
                                   control->inherits("widgets::StringGrid");
                QVERIFY2(
                    !input || control->isHidden() ||
                        !control->geometry().intersects(added->geometry()),
                    qPrintable(
                        QStringLiteral("%1: %2 over %3").arg(when, added->objectName(), name)));
            }
        };
        const auto check = [&](const QString &when) {
            for (const exercise::OutputCover *cover : coversOf(window)) {
                const QString led =
                    cover->signal() == u"Cout"
                        ? circuit->carryLed
                        : QStringLiteral("shLedS%1").arg(cover->signal().back().unicode() - 0x2080);
                const QWidget *shape = harness::control<QWidget>(window, led);
                QVERIFY2(shape != nullptr, qPrintable(led));
                if (cover->marked()) {
                    QVERIFY2(cover->geometry().intersects(shape->geometry()),
                             qPrintable(when + QStringLiteral(": a mark away from ") + led));
                } else {
                    QCOMPARE(cover->geometry(), shape->geometry());
                }
                clear(cover, when);
            }
            clear(panel, when);
            // The grid's heading.
            const QLabel *caption = window->findChild<QLabel *>(QStringLiteral("Label1"));
            caption = caption != nullptr
                          ? caption
                          : window->findChild<QLabel *>(QStringLiteral("laOperation"));
            QVERIFY(caption != nullptr);
            const QLabel *message = window->findChild<QLabel *>(QStringLiteral("exerciseMessage"));
            QCOMPARE(message->font().pixelSize(), caption->font().pixelSize());
        };
        check(QStringLiteral("at its fit"));
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        check(QStringLiteral("a step smaller"));
        answer(window, QList<bool>(coversOf(window).size(), true));
        QTest::keyClick(window, Qt::Key_Return);
        check(QStringLiteral("checked, a step smaller"));
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(window->isFullScreen());
        check(QStringLiteral("checked, full screen"));
        // Escape ends the exercise before full screen.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(panel->isHidden());
        QVERIFY(coversOf(window).constFirst()->isHidden());
        QVERIFY(window->isFullScreen());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isFullScreen());
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    });
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
