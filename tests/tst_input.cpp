// Mouse and keyboard input that must not toggle or break anything, delivered through the
// platform's event path: double clicks are synthesised and modal windows block others.
#define QTEST_QPA_MOUSE_HANDLING
#include "harness/harness.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

const harness::Circuit &incrementer = harness::adder4f;

// Looks the window up on each call, so it works only between initTestCase() and cleanupTestCase().
QWidget *adder()
{
    return incrementer.window();
}

widgets::Image *switchA0()
{
    return harness::control<widgets::Image>(adder(), QStringLiteral("imSwitchA0"));
}

// Everything a click can change: LED fills, switch positions, grid cells, captions.
QStringList state(QWidget *window)
{
    // Flattens the window into a list of strings, so that two moments can be compared with a
    // single comparison. Object names are included for shapes and images, which makes a difference
    // traceable to its control. The lists are comparable only for the same window, as they follow
    // the order of its children.
    QStringList items;
    for (auto *shape : window->findChildren<widgets::Shape *>()) {
        items.append(shape->objectName() + QString::number(shape->brushStyle()) +
                     QString::number(shape->top()));
    }
    for (auto *image : window->findChildren<widgets::Image *>()) {
        items.append(image->objectName() + QString::number(image->top()));
    }
    for (auto *grid : window->findChildren<widgets::StringGrid *>()) {
        items.append(grid->cellRows());
    }
    for (auto *label : window->findChildren<QLabel *>()) {
        items.append(label->text());
    }
    return items;
}

// Gives one digit per A input with A0 first, so closing only the switch A0 reads "1000".
QString inputs()
{
    return harness::ledStates(adder(), harness::ledNames(QStringLiteral("A")));
}

} // namespace

// The windows are shared by all the tests, and each test opens the circuit window it needs through
// whileShown(). The expected values count from all switches off at each opening.
class TestInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void mouse_data();
    void mouse();
    void keys_data();
    void keys();
    void mainWindowIgnoresClicksWhileAboutIsOpen();
    void keysDoWhatClicksDo_data();
    void keysDoWhatClicksDo();
    void shortcutsAreDescribed();
    void heldAndShiftedKeys_data();
    void heldAndShiftedKeys();

private:
    std::unique_ptr<harness::Windows> windows;
};

// Column a is the expected state of the A inputs after the gesture, starting from "0000". Each
// full left click toggles once, so two clicks cancel out and three leave A0 on.
void TestInput::mouse_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("a");
    QTest::newRow("right click") << "right"
                                 << "0000";
    QTest::newRow("middle click") << "middle"
                                  << "0000";
    QTest::newRow("press inside, release outside") << "drag out"
                                                   << "0000";
    QTest::newRow("double click toggles twice") << "double"
                                                << "0000";
    QTest::newRow("triple click toggles three times") << "triple"
                                                      << "1000";
    QTest::newRow("single click on the transparent corner") << "single"
                                                            << "1000";
}

void TestInput::mouse()
{
    QFETCH(QString, gesture);
    QFETCH(QString, a);
    incrementer.whileShown([&] {
        widgets::Image *image = switchA0();
        const QPoint corner(2, 2);
        // A closed switch's click area is 10 px lower; the middle stays inside it.
        const QPoint middle = image->rect().center();
        if (gesture == u"right") {
            // It opens the window's context menu, which runs its own loop, and toggles
            // nothing.
            QTimer close;
            // The context menu's loop keeps mouseClick() from returning, so the menu has to be
            // closed from a timer. It polls every 10 ms, since the popup may not be open yet at
            // the first tick, and stops after closing it.
            connect(&close, &QTimer::timeout, [&close] {
                if (QWidget *popup = QApplication::activePopupWidget()) {
                    popup->close();
                    close.stop();
                }
            });
            close.start(10);
            QTest::mouseClick(image, Qt::RightButton, {}, corner);
        } else if (gesture == u"middle") {
            QTest::mouseClick(image, Qt::MiddleButton, {}, corner);
        } else if (gesture == u"drag out") {
            QTest::mousePress(image, Qt::LeftButton, {}, corner);
            // The release lands 20 px beyond the right edge at the same height, so the press alone
            // must not toggle the switch.
            QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(image->width() + 20, 2));
        } else if (gesture == u"double") {
            QTest::mouseDClick(image, Qt::LeftButton, {}, middle);
        } else if (gesture == u"triple") {
            QTest::mouseDClick(image, Qt::LeftButton, {}, middle);
            // Follows directly on the double click, as the third click of a quick series.
            QTest::mouseClick(image, Qt::LeftButton, {}, middle);
        } else {
            QTest::mouseClick(image, Qt::LeftButton, {}, corner);
        }
        QCOMPARE(inputs(), a);
        // The picture has to agree with the LEDs: a closed switch is drawn 10 px lower, at 522
        // instead of 512.
        QCOMPARE(harness::top(adder(), QStringLiteral("imSwitchA0")), a == u"1000" ? 522 : 512);
    });
}

void TestInput::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape closes like Close") << int(Qt::Key_Escape);
    QTest::newRow("Enter presses the focused Close button") << int(Qt::Key_Return);
    QTest::newRow("Space presses the focused Close button") << int(Qt::Key_Space);
}

// Sets one switch, closes the window by key and checks that the key did nothing else.
void TestInput::keys()
{
    QFETCH(int, key);
    auto *dialog = qobject_cast<QDialog *>(adder());
    bool closedByKey = false;
    incrementer.whileShown([&] {
        QTest::mouseClick(switchA0(), Qt::LeftButton, {}, QPoint(2, 2));
        // Clicking a switch must leave the focus on the Close button, otherwise Enter and Space
        // would have nothing to press.
        QCOMPARE(QApplication::focusWidget(),
                 harness::control<QWidget>(dialog, QStringLiteral("btClose")));
        // Sent to the native window, not to a widget, so that Qt itself picks the receiver by
        // focus and shortcut as it does for real keys.
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key));
        // Recorded inside the callback, while only the key can have closed the window; afterwards
        // it would be hidden in any case.
        closedByKey = !dialog->isVisible();
        QCOMPARE(inputs(), QStringLiteral("1000"));
    });
    QVERIFY(closedByKey);
    // Closing does not clear the grid, so the value computed for A0 on can still be read.
    QCOMPARE(harness::cell(adder(), QStringLiteral("sgAdd"), 5, 1), QStringLiteral(" 1"));
}

// The outer timer fires inside the about box's loop, and trigger() at the end returns only when
// the box has been closed from there.
void TestInput::mainWindowIgnoresClicksWhileAboutIsOpen()
{
    QWidget *main = harness::window(QStringLiteral("TfIncDec"));
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    bool circuitOpened = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        // A circuit window that did open would close itself at once, and be noticed.
        QTimer::singleShot(0, [&] {
            // Queued before the click, because a circuit window that opened would run its own loop
            // inside mouseClick() and hold up everything after it.
            if (adder()->isVisible()) {
                circuitOpened = true;
                adder()->close();
            }
        });
        QTest::mouseClick(main->findChild<QPushButton *>(incrementer.button), Qt::LeftButton);
        // Lets the queued check run while the box is still open, before Ok ends its loop.
        QCoreApplication::processEvents();
        box->button(QMessageBox::Ok)->click();
    });
    main->findChild<QAction *>(QStringLiteral("mHelpAbout"))->trigger();
    QVERIFY(!circuitOpened);
    QVERIFY(!adder()->isVisible());
    QVERIFY(main->isVisible() && main->isEnabled());
}

// Makes one row per switch of each circuit, so a circuit added to the catalogue is covered without
// a change here.
void TestInput::keysDoWhatClicksDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("image");
    for (const harness::Circuit *circuit : harness::circuits) {
        const QStringList switches = circuit->switches();
        for (qsizetype i = 0; i < switches.size(); ++i) {
            // Qt's digit keys have consecutive codes, so index 2 gives Key_0 + 2 = Key_2. A switch
            // after the first four is the one on M.
            const int key = i < 4 ? int(Qt::Key_0 + i) : int(Qt::Key_M);
            QTest::addRow("%s key %s", qPrintable(circuit->name),
                          qPrintable(QKeySequence(key).toString()))
                << circuit->button << circuit->name << key << switches[i];
        }
    }
}

// Operates the same switch by key and by mouse in two separate openings, and requires the whole
// window to look the same after each step.
void TestInput::keysDoWhatClicksDo()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, image);
    QWidget *w = harness::window(window);
    QStringList byKey;
    QStringList byClick;
    // Twice from the reset state: once a switch on, then both on and off again.
    harness::whileShown(button, window, [&] {
        QTest::keyClick(w->windowHandle(), Qt::Key(key));
        byKey = state(w);
        QTest::keyClick(w->windowHandle(), Qt::Key(key));
        byKey += state(w);
    });
    harness::whileShown(button, window, [&] {
        auto *target = harness::control<widgets::Image>(w, image);
        // The switch moves when it closes, so the middle is clicked: it lies inside the click area
        // in both positions.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        byClick = state(w);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        byClick += state(w);
    });
    QCOMPARE(byKey, byClick);
    // Each list holds two snapshots of equal length, switch on and then off. If the halves were
    // equal, the key and the click would have agreed only because neither did anything.
    QVERIFY(byKey.mid(0, byKey.size() / 2) != byKey.mid(byKey.size() / 2));
}

void TestInput::shortcutsAreDescribed()
{
    for (const harness::Circuit *circuit : harness::circuits) {
        const QString description = circuit->window()->accessibleDescription();
        const char *name = qPrintable(circuit->name);
        QVERIFY2(description.contains(u"Keys 0, 1, 2 and 3 toggle the switches"), name);
        QVERIFY2(description.contains(u"Escape closes the window"), name);
        // Compares both ways: the hint for M must be there for circuits with that switch and
        // absent for the others.
        QCOMPARE(description.contains(u"M toggles the switch M"), circuit->hasM);
    }
}

// The repeats come on top of the first press. For "0 held" there are 1 + 5 = 6 key presses; if
// each one toggled, the switch would end up off, whereas one toggle leaves it on.
void TestInput::heldAndShiftedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("index"); // the switch toggled once
    QTest::newRow("0 held") << int(Qt::Key_0) << int(Qt::NoModifier) << 5 << 0;
    QTest::newRow("3 held") << int(Qt::Key_3) << int(Qt::NoModifier) << 2 << 3;
    QTest::newRow("M") << int(Qt::Key_M) << int(Qt::NoModifier) << 0 << 4;
    QTest::newRow("Shift+M") << int(Qt::Key_M) << int(Qt::ShiftModifier) << 0 << 4;
    QTest::newRow("Shift+M held") << int(Qt::Key_M) << int(Qt::ShiftModifier) << 4 << 4;
}

void TestInput::heldAndShiftedKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, index);
    // The model computes the state the window should show and is advanced by hand, apart from the
    // window.
    harness::Model model(harness::addsub4f);
    harness::addsub4f.whileShown([&] {
        QWindow *window = harness::addsub4f.window()->windowHandle();
        const auto mods = Qt::KeyboardModifiers(modifiers);
        const QString text = QKeySequence(key).toString().toLower();
        // A held key as the platform delivers it (through QtTest's own entry): one press,
        // then the repeats, then the release.
        qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text);
        for (int i = 0; i < repeats; ++i) {
            // The last argument marks the event as an automatic repeat, which is how a held key
            // differs from one pressed again.
            qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text, true);
        }
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, mods, text);
        // One click in the model stands for the whole press, however many repeats it had. An empty
        // mismatch means that window and model agree.
        model.click(index);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

QTEST_MAIN(TestInput)
#include "tst_input.moc"
