// What the four circuit windows have in common, as one table over the catalogue, checked
// against the integer model: the frame, the first showing, every input state, reopening,
// closing by the title bar, activation and the first frame of a showing.
#include "harness/harness.h"

#include "windowing/design.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using harness::Circuit;
using harness::Model;

class TestCircuits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void frame_data() { harness::everyCircuit(); }
    void frame();
    void texts_data() { harness::everyCircuit(); }
    void texts();
    void firstShowing_data() { harness::everyCircuit(); }
    void firstShowing();
    void everyInputState_data() { harness::everyCircuit(); }
    void everyInputState();
    void reopeningResetsSwitchesButKeepsTheGrid_data() { harness::everyCircuit(); }
    void reopeningResetsSwitchesButKeepsTheGrid();
    void titleBarCloseIsLikeClose_data() { harness::everyCircuit(); }
    void titleBarCloseIsLikeClose();
    void activation_data();
    void activation();
    void firstFrameShowsTheReset_data() { harness::everyCircuit(); }
    void firstFrameShowsTheReset();
    void minimiseAndRestoreKeepTheSwitches_data() { harness::everyCircuit(); }
    void minimiseAndRestoreKeepTheSwitches();
    void clickOnTheBlockedMainWindowKeepsTheSwitches_data() { harness::everyCircuit(); }
    void clickOnTheBlockedMainWindowKeepsTheSwitches();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestCircuits::frame()
{
    QFETCH(const Circuit *, circuit);
    harness::checkFrame(circuit->window(), circuit->caption, circuit->size, circuit->position,
                        circuit->minimizeAndMaximize);
    harness::checkBitCaptions(circuit->window(), circuit->ledGroups());
}

void TestCircuits::texts()
{
    QFETCH(const Circuit *, circuit);
    const auto shown = [](const QString &name, QRect r, const QString &style, const QString &text) {
        return QStringLiteral("%1 at %2, %3 (%4 x %5), %6: \"%7\"")
            .arg(name)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(style, text);
    };
    QStringList labels;
    for (const QLabel *label : circuit->window()->findChildren<QLabel *>()) {
        labels.append(label->objectName());
    }
    for (const harness::Text &text : circuit->texts) {
        const auto *label = harness::control<QLabel>(circuit->window(), text.name);
        QVERIFY2(label != nullptr, qPrintable(text.name));
        labels.removeOne(text.name);
        const QFont font = label->font();
        QString style = QString::number(font.pixelSize());
        style += QLatin1StringView(font.bold() ? "b" : "") +
                 QLatin1StringView(font.italic() ? "i" : "") +
                 QLatin1StringView(font.underline() ? "u" : "");
        QCOMPARE(shown(text.name, windowing::Design::designGeometry(label), style, label->text()),
                 shown(text.name, text.geometry, text.style, text.text));
    }
    // Only a caption that changes at run time is left to its window's own test.
    QVERIFY2(labels.size() <= int(circuit->hasM), qPrintable(labels.join(u' ')));
}

void TestCircuits::firstShowing()
{
    QFETCH(const Circuit *, circuit);
    const Model model(*circuit);
    circuit->whileShown([&] { QCOMPARE(harness::mismatch(model), QString()); });
}

void TestCircuits::everyInputState()
{
    // Every state of the switches in Gray-code order, one click each, ending where it began.
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    const int states = circuit->hasM ? 32 : 16;
    circuit->whileShown([&] {
        for (int step = 1; step <= states; ++step) {
            const int gray = (step ^ (step >> 1)) & (states - 1);
            model.set(gray & 15, (gray & 16) != 0);
            QCOMPARE(harness::mismatch(model), QString());
        }
    });
}

void TestCircuits::reopeningResetsSwitchesButKeepsTheGrid()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] { model.set(5, circuit->hasM); });
    model.show();
    circuit->whileShown([&] {
        QCOMPARE(harness::mismatch(model), QString());
        // The next click starts from the reset state.
        model.set(2);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

void TestCircuits::titleBarCloseIsLikeClose()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    auto *w = qobject_cast<QDialog *>(circuit->window());
    bool hidden = false;
    circuit->whileShown([&] {
        model.set(8);
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        hidden = close.isAccepted() && !w->isVisible();
    });
    QVERIFY(hidden);
    QVERIFY(harness::window(QStringLiteral("TfIncDec"))->isVisible());
    model.show();
    circuit->whileShown([&] { QCOMPARE(harness::mismatch(model), QString()); });
}

void TestCircuits::activation_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    for (const Circuit *circuit : harness::circuits) {
        QTest::addRow("%s", qPrintable(circuit->name)) << circuit;
    }
}

void TestCircuits::activation()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(9, circuit->hasM);
        // The platform's sequence when the user comes back from another program: the window
        // loses the focus, the program too, then the window gets it back.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(window, &deactivate);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activate);
        QCOMPARE(harness::mismatch(model), QString());

        // A dialog of the program's own over it (a file dialog, a message box) comes and goes.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Over the circuit"),
                        QStringLiteral("A dialog of ours"), QMessageBox::Ok, window);
        QTimer::singleShot(0, &box, [&box] {
            QTRY_VERIFY(box.isActiveWindow());
            box.accept();
        });
        box.exec();
        QCOMPARE(harness::mismatch(model), QString());
        // It has the keyboard again.
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keyClick(window, Qt::Key_1);
        model.click(1);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

void TestCircuits::firstFrameShowsTheReset()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] { model.set(15, circuit->hasM); });
    model.show();
    // The LEDs as the window's first frame after the showing paints them.
    struct FirstPaint : QObject {
        Model *model;
        QString seen;
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                seen = harness::mismatch(*model);
            }
            // On X11 the activation comes after the first frame, or never when no window
            // manager gives it: here it never comes.
            return event->type() == QEvent::WindowActivate;
        }
    } first;
    first.model = &model;
    QWidget *window = circuit->window();
    QWidget *led = harness::control<QWidget>(window, circuit->carryLed);
    QVERIFY(led != nullptr);
    led->installEventFilter(&first);
    window->installEventFilter(&first);
    window->show();
    QTRY_VERIFY(first.painted);
    window->close();
    window->removeEventFilter(&first);
    led->removeEventFilter(&first);
    QCOMPARE(first.seen, QString());
}

void TestCircuits::minimiseAndRestoreKeepTheSwitches()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] {
        QWindow *window = circuit->window()->windowHandle();
        model.set(11, circuit->hasM);
        // What a window manager does: the window is hidden and shown again by the platform,
        // with another program active in between, and later the focus comes back from it.
        window->setWindowState(Qt::WindowMinimized);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QTRY_VERIFY(circuit->window()->isMinimized());
        window->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!circuit->window()->isMinimized());
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(harness::mismatch(model), QString());
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(circuit->window(), &deactivate);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(circuit->window(), &activate);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

QTEST_MAIN(TestCircuits)
#include "tst_circuits.moc"

void TestCircuits::clickOnTheBlockedMainWindowKeepsTheSwitches()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] {
        model.set(11, circuit->hasM);
        // What a Wayland compositor does on a click on the main window: it gives the focus to
        // the window the circuit window blocks, and back to the circuit window on the next
        // click there.
        QWindow *main = harness::window(QStringLiteral("TfIncDec"))->windowHandle();
        main->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), main);
        // A transient window counts as active while its parent has the focus: wait for the
        // focus itself.
        circuit->window()->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), circuit->window()->windowHandle());
        QCOMPARE(harness::mismatch(model), QString());
    });
}
