/*
 * Checks the program's main window and the behaviour around it: startup, layout, texts, menus, the
 * about box, the circuit buttons, program exit and scaling. One set of windows is built before the
 * first test and shared by nearly all of them, so a test that changes the main window has to put
 * it back for the next. Modal windows and event loops block their caller, so work that must happen
 * inside them is queued on a timer or handed over as a callback first. Scaling is tried on a
 * separately created form, and the fatal error in a separate process.
 */
#include "harness/harness.h"

#include "app/incdec.h"
#include "circuits/circuitwindows.h"

#include "widgets/scale.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Finds the window by object name on each call instead of keeping a pointer, so it can only be
// used while the fixture's windows exist. Callers use the result without a null test.
QMainWindow *mainWindow()
{
    return qobject_cast<QMainWindow *>(harness::window(QStringLiteral("TfIncDec")));
}

// Entry i holds the text of the control named Memo(i + 1), one string per line of text. Adjacent
// literals join into one string, so only a comma starts a new line: the last entry has five lines,
// namely heading, underline, blank and two long paragraphs.
const QStringList memoLines[4] = {
    {"4-bit incrementer.", "==================", "",
     "A 4-bit incrementer can be implemented by using a 4-bit full-adder, with B₀ connected to "
     "+Vs and B₁, B₂, B₃ to 0V."},
    {"4-bit incrementer (Contraction).", "================================", "",
     "Another way to create a binary incrementer, is to contract a 4-bit full-adder based on "
     "initial inputs and/or unused outputs. The simplest procedure to do this, is to consider "
     "the boolean equations of the adder, setting the input B to the fixed value 0001 and "
     "contracting the equations, based on boolean algebra."},
    {"4-bit decrementer.", "==================", "",
     "A 4-bit decrementer can be implemented by using a 4-bit full-subtractor, with B₀ connected "
     "to +Vs and B₁, B₂, B₃ to 0V. Remember, that Cout indicates the polarity of the result "
     "(Cout = logic 1, meaning a positive binary)."},
    {"4-bit incrementer-decrementer.", "==============================", "",
     "A 4-bit incrementer-decrementer can be implemented by using a 4-bit "
     "full-adder-subtractor, with B₀ connected to +Vs and B₁, B₂, B₃ to 0V. The circuit is "
     "capable of both incrementation and decrementation of binary numbers, the operation "
     "performed depending upon the binary value of the control signal M.",
     "S₃ S₂ S₁ S₀ represent the result of an incrementation (A+1), if M = 0, the result of a "
     "decrementation (A-1), if M = 1. Cout represents the incrementation carry, if M = 0 resp. "
     "the polarity of the result, if M = 1."},
};

} // namespace

// QtTest runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot it is named after. Moving a slot changes the window state that the later
// ones start from.
class TestIncDec : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // The windows are widgets, so they must be destroyed here, while the QApplication made by
    // QTEST_MAIN still exists.
    void cleanupTestCase() { windows.reset(); }
    void startupShowsOnlyTheMainWindow();
    void frame();
    void controls_data();
    void controls();
    void memoTexts();
    void tabOrderVisitsOnlyTheButtons();
    void menu();
    void aboutBox();
    void buttonsShowTheSameWindowEachTime_data();
    void buttonsShowTheSameWindowEachTime();
    void theTestsKnowEveryCircuitWindow();
    void exitEndsTheProgram();
    void scaledLayout();
    void missingDefinitionIsFatal();

private:
    std::unique_ptr<harness::Windows> windows;
};

// Runs once before the tests. Waiting for exposure matters because showing a window is
// asynchronous, and later tests rely on it being really on screen.
void TestIncDec::initTestCase()
{
    windows = std::make_unique<harness::Windows>();
    mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
}

void TestIncDec::startupShowsOnlyTheMainWindow()
{
    const QWidget *main = windows->application.mainForm();
    QCOMPARE(main, mainWindow());
    QStringList created;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Menus and other popups are top-level widgets too; the name prefix keeps them out of the
        // list.
        if (top->objectName().startsWith(u"Tf")) {
            created.append(top->objectName());
            // Requires visible for the main window and hidden for every other form: the circuit
            // windows exist from the start but are not shown.
            QCOMPARE(top->isVisible(), top == main);
        }
    }
    // Qt promises no order for the top-level widgets, so the names are sorted before they are
    // compared.
    created.sort();
    QCOMPARE(created,
             (QStringList{"TfAddSub4f", "TfAdder4f", "TfAdder4fCt", "TfIncDec", "TfSubtractor4f"}));
}

void TestIncDec::frame()
{
    QMainWindow *main = mainWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("Binary incrementers and decrementers"));
    QCOMPARE(main->centralWidget()->size(), QSize(1125, 730));
    // The design height of 730 covers the central widget only; the menu bar is added on top, and
    // its height depends on the style and font.
    QCOMPARE(main->height(), 730 + main->menuBar()->height());
    QCOMPARE(main->pos(), QPoint(175, 6));
    const Qt::WindowFlags flags = main->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(main->font().pixelSize(), 17);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.vexilon.Vexilon"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

// Each row gives a control's rectangle inside the window, its font height in pixels and its
// caption. Memo rows leave the caption empty because controls() reads it only for buttons. The
// numbers fit together: Memo1 ends at 56 + 85 = 141 and its button starts 8 px lower at 149, while
// both end on the right at 10 + 1108 = 843 + 275 = 1118.
void TestIncDec::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QString>("text");
    QTest::newRow("Memo1") << "Memo1" << QRect(10, 56, 1108, 85) << 15 << "";
    QTest::newRow("btSubtractor1h")
        << "btSubtractor1h" << QRect(843, 149, 275, 31) << 17 << "4-bit incrementer";
    QTest::newRow("Memo2") << "Memo2" << QRect(10, 196, 1108, 120) << 15 << "";
    QTest::newRow("btSubtractor1f")
        << "btSubtractor1f" << QRect(843, 324, 275, 31) << 17 << "4-bit incrementer (contraction)";
    QTest::newRow("Memo3") << "Memo3" << QRect(10, 371, 1108, 105) << 15 << "";
    QTest::newRow("btSubtractor4f")
        << "btSubtractor4f" << QRect(843, 484, 275, 31) << 17 << "4-bit decrementer";
    QTest::newRow("Memo4") << "Memo4" << QRect(10, 531, 1108, 155) << 15 << "";
    QTest::newRow("btAddSub4f") << "btAddSub4f" << QRect(843, 694, 275, 31) << 17
                                << "4-bit incrementer-decrementer";
}

void TestIncDec::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, fontHeight);
    QFETCH(QString, text);
    auto *control = mainWindow()->findChild<QWidget *>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), fontHeight);
    // The type found decides which checks apply. Whatever is not a push button must be a memo, or
    // the cast below gives null and the row fails.
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    } else {
        auto *memo = qobject_cast<QPlainTextEdit *>(control);
        QVERIFY(memo != nullptr);
        QVERIFY(memo->isReadOnly());
        // A memo that took the focus would become a stop between the buttons, which
        // tabOrderVisitsOnlyTheButtons() rules out.
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
        const QFontMetrics metrics(memo->font());
        // A narrow and a wide letter have the same advance only in a fixed-pitch font, so this
        // tests the font really in use, whatever its family name.
        QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    }
}

void TestIncDec::memoTexts()
{
    for (int i = 0; i < 4; ++i) {
        auto *memo = mainWindow()->findChild<QPlainTextEdit *>(QStringLiteral("Memo%1").arg(i + 1));
        // Comparing lists of lines instead of one long string makes a failure point at the line
        // that differs.
        QCOMPARE(memo->toPlainText().split(u'\n'), memoLines[i]);
    }
    auto *title = mainWindow()->findChild<QLabel *>(QStringLiteral("StaticText1"));
    QCOMPARE(title->text(),
             QStringLiteral("Binary incrementers and decrementers made with logic gates."));
    QVERIFY(title->font().bold() && title->font().underline());
    QCOMPARE(title->font().pixelSize(), 20);
    // The label may be wider than its design width of 704, so only its centre is fixed. The design
    // rectangle covers x = 210 to 913, which puts the centre at 561 in integer arithmetic; a wider
    // label has to grow evenly to both sides.
    QCOMPARE(title->geometry().center().x(), QRect(210, 10, 704, 30).center().x());
    QCOMPARE(title->y(), 10);
    QVERIFY(title->width() >= 704);
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    // The window is wide enough for the caption: it is not narrowed.
    QCOMPARE(title->font().stretch(), int(QFont::AnyStretch));
}

// Follows Qt's focus chain, a ring holding all the window's widgets, and stops at those the Tab
// key would reach. The inner loop always ends, because the ring leads back to the first button.
void TestIncDec::tabOrderVisitsOnlyTheButtons()
{
    QWidget *first = mainWindow()->findChild<QWidget *>(QStringLiteral("btSubtractor1h"));
    first->setFocus();
    QStringList visited;
    QWidget *w = first;
    for (int i = 0; i < 4; ++i) {
        visited.append(w->objectName());
        w = w->nextInFocusChain();
        // Tests the Tab bit alone, since a widget may accept focus by click only. Widgets hidden
        // within the window are passed over too.
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(mainWindow())) {
            w = w->nextInFocusChain();
        }
    }
    QCOMPARE(visited,
             (QStringList{"btSubtractor1h", "btSubtractor1f", "btSubtractor4f", "btAddSub4f"}));
    // Four steps must lead back to the start; a fifth stop would leave w on another widget.
    QCOMPARE(w, first);
}

void TestIncDec::menu()
{
    const QList<QAction *> top = mainWindow()->menuBar()->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("File"));
    QCOMPARE(top[1]->text(), QStringLiteral("Help"));
    QCOMPARE(top[0]->menu()->actions().size(), 1);
    QCOMPARE(top[0]->menu()->actions()[0]->text(), QStringLiteral("Exit"));
    QCOMPARE(top[1]->menu()->actions()[0]->text(), QStringLiteral("About"));
    QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("mFile"));
    QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("mHelp"));
}

// Triggering the action opens a modal box and does not return until it is closed. The timer is
// therefore queued first: it fires inside the box's own loop, copies what is to be checked and
// presses Ok, and the comparisons follow once trigger() has returned.
void TestIncDec::aboutBox()
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton *> buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    mainWindow()->findChild<QAction *>(QStringLiteral("mHelpAbout"))->trigger();
    QCOMPARE(title, QStringLiteral("About \"Vexilon\""));
    QCOMPARE(icon, QMessageBox::Information);
    // Only the number of buttons is used here, as the pointers may no longer be valid once the box
    // has closed.
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(text, QStringLiteral("Electronics simulation.\n"
                                  "Using logic gates to make binary incrementer and decrementer "
                                  "circuits.\n\n"
                                  "Version 1.0, written by the Vexilon developers, 2026."));
    QVERIFY(mainWindow()->isVisible());
}

void TestIncDec::buttonsShowTheSameWindowEachTime_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    for (const harness::Circuit *circuit : harness::circuits) {
        QTest::newRow(qPrintable(circuit->button)) << circuit->button << circuit->name;
    }
}

void TestIncDec::buttonsShowTheSameWindowEachTime()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QWidget *shown[2] = {};
    // Bound by reference, so that the callback stores the window of each round in the array.
    for (QWidget *&w : shown) {
        harness::whileShown(button, window, [&] {
            w = QApplication::activeModalWidget();
            QVERIFY(!mainWindow()->isEnabled() ||
                    QApplication::activeModalWidget() != mainWindow());
        });
    }
    QVERIFY(shown[0] != nullptr);
    // The same pointer in both rounds means that the window is kept and reused, not built anew for
    // each click.
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(shown[0], harness::window(window));
    QVERIFY(mainWindow()->isVisible());
}

// The program's table of circuit windows and the tests' catalogue list the same windows in
// the same order: a window added to the table without its facts fails here.
void TestIncDec::theTestsKnowEveryCircuitWindow()
{
    // Button and window are joined into one string per entry, so a button paired with the wrong
    // window fails as well as a missing one.
    QStringList table;
    for (const circuits::CircuitWindowEntry &entry : circuits::circuitWindows()) {
        table.append(entry.button + u'=' + entry.window()->objectName());
    }
    QStringList catalogue;
    for (const harness::Circuit *circuit : harness::circuits) {
        catalogue.append(circuit->button + u'=' + circuit->name);
    }
    QCOMPARE(catalogue, table);
}

void TestIncDec::exitEndsTheProgram()
{
    QTimer::singleShot(
        0, [] { mainWindow()->findChild<QAction *>(QStringLiteral("mFileExit"))->trigger(); });
    QTimer guard;
    // If the Exit action does not end the loop, this ends it after five seconds with code 2, so
    // the test fails on the comparison with 0 instead of hanging.
    guard.callOnTimeout([] { QApplication::exit(2); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!mainWindow()->isVisible());
    // Exiting has hidden the shared main window; it is shown again to restore the state the
    // fixture set up.
    mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
}

// Builds a second main window at factor 0.8 and compares it with the unscaled numbers of frame()
// and controls_data(). Positions and sizes round to the nearest pixel: 1125 x 730 becomes 900 x
// 584, and the top of 6 becomes 4.8, so 5.
void TestIncDec::scaledLayout()
{
    windowing::Application application;
    widgets::Scale::setDefaultFactor(0.8);
    incdec::TfIncDec *scaled = nullptr;
    application.createForm(scaled);
    // The factor is a global default that has to be set before the form is created. It goes back
    // to 1.0 at once, so that nothing created later is scaled.
    widgets::Scale::setDefaultFactor(1.0);
    scaled->show();
    QVERIFY(QTest::qWaitForWindowExposed(scaled));
    QWidget *client = scaled->centralWidget();
    QCOMPARE(client->size(), QSize(900, 584));
    QCOMPARE(scaled->pos(), QPoint(140, 5));
    auto *button = scaled->findChild<QPushButton *>(QStringLiteral("btAddSub4f"));
    // From (843, 694, 275, 31): 674.4, 555.2, 220 and 24.8, each rounded to nearest.
    QCOMPARE(button->geometry(), QRect(674, 555, 220, 25));
    auto *memo = scaled->findChild<QPlainTextEdit *>(QStringLiteral("Memo4"));
    QCOMPARE(memo->geometry(), QRect(8, 425, 886, 124));
    QCOMPARE(memo->font().pixelSize(), 12);
    // Font heights round down, unlike the geometry: 17 * 0.8 = 13.6 gives 13.
    QCOMPARE(scaled->font().pixelSize(), 13);
    // With its frame and position the scaled window has to fit a 1366 x 768 screen.
    QVERIFY(scaled->frameGeometry().width() <= 1366);
    QVERIFY(scaled->height() + scaled->y() <= 768);
}

// The error ends the whole process, so it is provoked in a helper program that must lie in the
// same directory as this test.
void TestIncDec::missingDefinitionIsFatal()
{
    QProcess bare;
    bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bareform"),
               {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(bare.waitForFinished());
    // Tells a deliberate exit with code 1 from a crash.
    QCOMPARE(bare.exitStatus(), QProcess::NormalExit);
    QCOMPARE(bare.exitCode(), 1);
    QVERIFY(bare.readAllStandardError().contains("TfBare has no window definition"));

    // Setting an environment replaces the inherited one entirely, so the variable is added to a
    // copy of the system's. It takes effect at the next start, and the same program then has to
    // end with 0.
    QProcessEnvironment allowed = QProcessEnvironment::systemEnvironment();
    allowed.insert(QStringLiteral("BAREFORM_ALLOW"), QStringLiteral("1"));
    bare.setProcessEnvironment(allowed);
    bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bareform"),
               {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(bare.waitForFinished());
    QCOMPARE(bare.exitCode(), 0);
}

QTEST_MAIN(TestIncDec)
#include "tst_incdec.moc"
