/*
 * Drives the program's real windows in tests and reads back what they show. Windows are found by
 * object name among the top-level widgets and controls by name below them, so a Windows object has
 * to exist before a lookup. Showing a circuit window blocks inside the click that opens it;
 * whatever acts on the window is therefore queued on a timer first and runs from within that
 * click. The readers return a fixed value for a missing control, while the actions and checks fail
 * the test.
 */
#include "harness/harness.h"

#include "app/startup.h"
#include "schematic/netlist.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>

namespace harness {

namespace {

// Each test run fits its captions afresh, as a program's first start on a machine does: the
// user's kept fittings and pictures stay out of it (tests/machine-cache starts the program
// twice on a cache of its own).
struct FreshCache {
    QTemporaryDir folder;
    FreshCache() { qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path())); }
};
// Constructed before main, so the variable is set before the program looks for its cache; the
// folder goes when the process ends.
const FreshCache freshCache;

} // namespace

Windows::Windows(std::optional<double> factor)
{
    // The language a test run is for: English unless VEXILON_TEST_LANGUAGE names another.
    const QString language = qEnvironmentVariable("VEXILON_TEST_LANGUAGE", QStringLiteral("en"));
    startup::createProgram(application, factor, language);
}

QWidget *window(const QString &name)
{
    // Hidden windows are in this list too, which lets whileShown find a dialog before its button
    // is pressed.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) {
            return top;
        }
    }
    return nullptr;
}

long statusKilobytes(const char *field)
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Files under /proc report size 0, so the content is read whole and split instead of being
    // read up to a known size.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            // From "VmRSS:   5124 kB" mid drops the field name, trimmed the padding, and the first
            // word left is 5124. The caller passes the colon as part of the field.
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void whileShown(const QString &button, const QString &name, const std::function<void()> &body)
{
    QWidget *main = window(QStringLiteral("TfIncDec"));
    auto *dialog = qobject_cast<QDialog *>(window(name));
    // A failed QVERIFY returns from this function only; the calling test runs on.
    QVERIFY(main != nullptr && dialog != nullptr);
    if (!main->isVisible()) {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    bool ran = false;
    bool active = false;
    // Queued before the click below because that click returns only after the dialog has closed.
    // The captures are references to locals, so the callback has to run before this function
    // returns.
    QTimer::singleShot(0, dialog, [&] {
        // Usually one pass of the event loop activates the window; waiting sleeps 10 ms.
        QCoreApplication::processEvents();
        active = dialog->isActiveWindow() || QTest::qWaitForWindowActive(dialog);
        if (active) {
            body();
        }
        ran = true;
        // Done even when the window never became active, since an open dialog would keep the click
        // below from returning.
        if (dialog->isVisible()) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btClose")),
                              Qt::LeftButton);
        }
    });
    QTest::mouseClick(main->findChild<QPushButton *>(button), Qt::LeftButton);
    // A test runs outside any event loop, so objects deleted later (the timer above) would
    // pile up; the program's own loop deletes them as it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked out here because a QVERIFY inside the callback would leave only the callback, with
    // the dialog still open.
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
    QVERIFY2(active, qPrintable(name + QStringLiteral(" never became the active window")));
}

void inWindow(const Circuit *circuit, const std::function<void(QWidget *)> &body)
{
    if (circuit == nullptr) {
        QWidget *main = window(QStringLiteral("TfIncDec"));
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        body(main);
        // Hidden again after the body, whereas whileShown leaves the main window visible.
        main->hide();
    } else {
        circuit->whileShown([&] { body(circuit->window()); });
    }
}

void whenModal(const std::function<void(QWidget *)> &answer)
{
    // The timer fires once an event loop runs, so call this before the action that opens the
    // dialog. The function object is copied because this call has returned by then.
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr &&
                    QApplication::activeModalWidget()->isVisible());
        answer(QApplication::activeModalWidget());
    });
}

void inSaveDialog(QWidget *window, const std::function<void(QFileDialog *)> &answer)
{
    whenModal([answer](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog != nullptr, "Ctrl+S showed no file dialog");
        answer(dialog);
    });
    // Pressed last: the answer must already be queued if the key press blocks in the dialog's own
    // loop.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
}

void clickSwitch(QWidget *window, const QString &image)
{
    auto *target = control<widgets::Image>(window, image);
    QVERIFY2(target != nullptr, qPrintable(image));
    // Away from blade and handle: the transparent part of the click area.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
}

bool lit(QWidget *window, const QString &led)
{
    auto *shape = control<widgets::Shape>(window, led);
    // A missing LED reads as dark, the same as one whose brush is not solid.
    return shape != nullptr && shape->brushStyle() == Qt::SolidPattern;
}

int top(QWidget *window, const QString &name)
{
    auto *c = control<widgets::Control>(window, name);
    return c != nullptr ? c->top() : -1000;
}

QString cell(QWidget *window, const QString &grid, int column, int row)
{
    auto *g = control<widgets::StringGrid>(window, grid);
    return g != nullptr ? g->cell(column, row) : QStringLiteral("<no grid>");
}

QString gridRow(QWidget *window, const QString &grid, int row, int first, int last)
{
    QString text;
    for (int column = first; column <= last; ++column) {
        text += cell(window, grid, column, row) + u'|';
    }
    return text;
}

// Only the low four bits of value are used, so 10 with decimal 10 and no fifth gives " 1| 0| 1| 0|
// 10|", and 16 gives four zeros. A non-null fifth puts its cell in front.
QString binaryRow(int value, int decimal, const QString *fifth)
{
    QString text = fifth != nullptr ? *fifth + u'|' : QString();
    for (int bit = 3; bit >= 0; --bit) {
        text += ((value >> bit) & 1 ? QStringLiteral(" 1") : QStringLiteral(" 0")) + u'|';
    }
    return text + QStringLiteral("%1").arg(decimal, 4) + u'|';
}

QString ledStates(QWidget *window, const QStringList &leds)
{
    QString states;
    for (const QString &led : leds) {
        states += lit(window, led) ? u'1' : u'0';
    }
    return states;
}

QStringList ledNames(const QString &group)
{
    QStringList names;
    for (int bit = 0; bit < 4; ++bit) {
        names.append(QStringLiteral("shLed%1%2").arg(group).arg(bit));
    }
    return names;
}

void checkFrame(QWidget *window, const QString &caption, QSize size, QPoint position,
                bool minimizeAndMaximize)
{
    QCOMPARE(window->windowTitle(), caption);
    // Qt's size() leaves out the window frame, while pos() is the corner of the frame.
    QCOMPARE(window->size(), size);
    QCOMPARE(window->pos(), position);
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimizeAndMaximize);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), minimizeAndMaximize);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
}

void checkBitCaptions(QWidget *window, const QStringList &letters)
{
    for (const QString &letter : letters) {
        for (int bit = 0; bit < 4; ++bit) {
            auto *label = control<QLabel>(window, QStringLiteral("la%1%2").arg(letter).arg(bit));
            QVERIFY2(label != nullptr, qPrintable(letter));
            // U+2080 is subscript zero and the digits follow in order, so bit 3 of "A" has to read
            // "A₃".
            QCOMPARE(label->text(), letter + QChar(0x2080 + bit));
        }
    }
}

int netOf(const schematic::Drawing &drawing, const schematic::Netlist &netlist,
          const QString &member)
{
    // "Image5.Cin" splits into part "Image5" and pin "Cin". A dotted name without such a pin gives
    // -1 at once and is not tried as an LED or terminal; an undotted one is tried as an LED first.
    const qsizetype dot = member.indexOf(u'.');
    if (dot > 0) {
        for (const schematic::Netlist::Pin &pin : netlist.pins()) {
            // Pins refer to parts by index, so drawing must be the one the netlist was made from.
            if (drawing.parts[pin.part].name == member.left(dot) &&
                pin.name == member.mid(dot + 1)) {
                return pin.net;
            }
        }
        return -1;
    }
    for (const schematic::Netlist::Led &led : netlist.leds()) {
        if (drawing.leds[led.led].name == member) {
            return led.net;
        }
    }
    for (const schematic::Netlist::Terminal &terminal : netlist.terminals()) {
        if (terminal.text == member) {
            return terminal.net;
        }
    }
    return -1;
}

} // namespace harness
