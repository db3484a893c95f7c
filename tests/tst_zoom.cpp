// Zoom, full screen, windows that follow the screen, and pictures for worksheets, driven
// by the real keys, menus and dialogs, on the screen this run is given (1920 x 1080 or
// 1024 x 600), windows at the factor start-up picks for it.
#include "harness/harness.h"
#include "harness/svgrenderers.h"

#include "pictures/worksheet.h"
#include "widgets/control.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "widgets/wiring.h"
#include "windowing/design.h"
#include "windowing/preferences.h"
#include "windowing/zoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

using harness::Circuit;
using harness::Model;
using widgets::Scale;

namespace {

double factorOf(const QWidget *window)
{
    return Scale::of(window).factor();
}

// The content as laid out lies in the area, centred, and as large as fits: it reaches the
// area's edges, within a pixel, along one axis.
bool fillsCentred(const QWidget *window, const QRect &area)
{
    const QRect content =
        Scale::of(window).place(QRect(QPoint(), windowing::Design::designSize(window)));
    const int left = content.left() - area.left();
    const int right = area.right() - content.right();
    const int top = content.top() - area.top();
    const int bottom = area.bottom() - content.bottom();
    return std::min({left, right, top, bottom}) >= -1 && (left + right <= 1 || top + bottom <= 1) &&
           std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
}

// Every control where the design puts it at the window's scale; labels, which fit their
// captions, by their corner and character height. Empty when all are.
QString misplaced(const QWidget *window)
{
    const Scale scale = Scale::of(window);
    const QWidget *client = window->findChild<QWidget *>(QStringLiteral("centralwidget"));
    const QWidget *parent = client != nullptr ? client : window;
    QStringList wrong;
    for (const QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) {
            continue;
        }
        const QRect want = scale.place(windowing::Design::designGeometry(w));
        // At its character height; a memo a little smaller where its text needs it to fit.
        const QVariant height = w->property("fontHeight");
        const int font = w->font().pixelSize();
        const int wanted = height.isValid() ? scale.mapFont(height.toInt()) : font;
        const bool memo = qobject_cast<const QAbstractScrollArea *>(w) != nullptr;
        if (memo ? font > wanted || font < wanted - 2 : font != wanted) {
            wrong.append(w->objectName() + QStringLiteral(" font"));
        }
        const bool label = qobject_cast<const QLabel *>(w) != nullptr;
        const bool centred =
            label && (static_cast<const QLabel *>(w)->alignment() & Qt::AlignHCenter);
        if (label ? (w->y() != want.y() || (!centred && w->x() != want.x()))
                  : w->geometry() != want) {
            wrong.append(w->objectName());
        }
    }
    return wrong.join(u' ');
}

// Where the window's pictures are taken from, in its coordinates.
QRect pictureArea(const QWidget *window)
{
    return window->findChild<pictures::Worksheet *>()->area();
}

// The colour a picture of the window has at the centre of one of its controls.
QColor colourAt(const QWidget *window, const QImage &picture, const QWidget *control)
{
    const QRect area = pictureArea(window);
    const double per = double(picture.width()) / area.width();
    const QPointF at = QPointF(control->geometry().center() - area.topLeft()) * per;
    return picture.pixelColor(at.toPoint());
}

// Runs the body on the main window, shown and active and left shown for the next step, or
// on the circuit window while shown.
void inShownWindow(const Circuit *circuit, const std::function<void(QWidget *)> &body)
{
    if (circuit == nullptr) {
        QWidget *main = harness::window(QStringLiteral("TfIncDec"));
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        body(main);
        return;
    }
    circuit->whileShown([&] { body(circuit->window()); });
}

// Whether the next zoom step above the window's factor fits its screen.
bool roomAbove(const QWidget *window)
{
    const double now = factorOf(window);
    const auto up = std::find_if(windowing::Zoom::steps.begin(), windowing::Zoom::steps.end(),
                                 [now](double step) { return step > now + 1e-3; });
    if (up == windowing::Zoom::steps.end()) {
        return false;
    }
    const QSize frame = window->frameGeometry() != window->geometry()
                            ? window->frameGeometry().size() - window->size()
                            : QSize(Scale::frameAllowance, Scale::frameAllowance);
    const QSize wanted = windowing::Design::windowSize(window, Scale(*up)) + frame;
    const QSize room = window->screen()->availableGeometry().size();
    return wanted.width() <= room.width() && wanted.height() <= room.height();
}

bool onScreen(const QWidget *window)
{
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(window, Qt::Key(key), modifiers);
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void steps_data() { harness::everyWindow(); }
    void steps();
    void refusedSteps_data() { harness::everyWindow(); }
    void refusedSteps();
    void resizedWindowsFitTheirContent_data();
    void resizedWindowsFitTheirContent();
    void fullScreen_data() { harness::everyCircuit(); }
    void fullScreen();
    void wheel();
    void contextMenu();
    void copyPicture();
    void savePicture_data();
    void savePicture();
    void unwritablePath();
    void followTheScreen();
    void onePresentationSize();
    void theWindowSteppedInShowsFirst();
    void presentationSizeAcrossScreens();
    void eachWindowItsOwnFit_data() { harness::everyWindow(); }
    void eachWindowItsOwnFit();
    void aStepUpShrinksNoOtherWindow_data() { harness::everyCircuit(); }
    void aStepUpShrinksNoOtherWindow();
    void aKeptSizeShowsAtTheLargestThatFits();
    void textKeepsItsHeightsJustBelowTheOrdinarySize_data() { harness::everyWindow(); }
    void textKeepsItsHeightsJustBelowTheOrdinarySize();
    void memosNeedNoScrollBar_data() { harness::everyWindow(); }
    void memosNeedNoScrollBar();
    void picturesAreDrawnAtEachSize();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestZoom::initTestCase()
{
    windows = std::make_unique<harness::Windows>(std::nullopt);
    qInfo("screen %dx%d, factor %g", QGuiApplication::primaryScreen()->size().width(),
          QGuiApplication::primaryScreen()->size().height(), Scale::defaultFactor());
}

void TestZoom::steps()
{
    QFETCH(const Circuit *, circuit);
    const auto run = [](QWidget *window, const std::function<QString()> &state) {
        const QString before = state();
        const double start = factorOf(window);
        // Up the steps until the screen has no room for the next, then down to the least.
        QList<double> seen{start};
        for (int key : {Qt::Key_Plus, Qt::Key_Minus}) {
            for (int i = 0; i < int(windowing::Zoom::steps.size()); ++i) {
                const QPoint centre = window->frameGeometry().center();
                press(window, key);
                // About its centre, unless that would take it off the screen.
                QRect centred(QPoint(), window->frameGeometry().size());
                centred.moveCenter(centre);
                if (window->screen()->availableGeometry().contains(centred)) {
                    QVERIFY((window->frameGeometry().center() - centre).manhattanLength() <= 2);
                }
                QCOMPARE(misplaced(window), QString());
                QCOMPARE(state(), before);
                QVERIFY2(onScreen(window),
                         qPrintable(QStringLiteral("at %1").arg(factorOf(window))));
                seen.append(factorOf(window));
            }
        }
        QCOMPARE(seen.last(), windowing::Zoom::steps.front());
        const double top = *std::max_element(seen.cbegin(), seen.cend());
        // The next step up would not have fitted.
        const auto above =
            std::find_if(windowing::Zoom::steps.begin(), windowing::Zoom::steps.end(),
                         [top](double s) { return s > top + 1e-3; });
        if (above != windowing::Zoom::steps.end()) {
            const QSize frame = window->frameGeometry().size() - window->size();
            const QSize wanted = windowing::Design::windowSize(window, Scale(*above)) + frame;
            const QSize room = window->screen()->availableGeometry().size();
            QVERIFY(wanted.width() > room.width() || wanted.height() > room.height());
        }
        for (qsizetype i = 1; i < seen.size(); ++i) {
            const bool step =
                std::find(windowing::Zoom::steps.begin(), windowing::Zoom::steps.end(), seen[i]) !=
                windowing::Zoom::steps.end();
            QVERIFY(step || seen[i] == seen[i - 1]);
        }
        // Ctrl+0: the screen's own factor.
        press(window, Qt::Key_0);
        QCOMPARE(factorOf(window), start);
        QCOMPARE(misplaced(window), QString());
        QVERIFY(onScreen(window));
        QCOMPARE(state(), before);
    };
    if (circuit == nullptr) {
        QWidget *main = harness::window(QStringLiteral("TfIncDec"));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        run(main, [] { return QString(); });
        return;
    }
    Model model(*circuit);
    circuit->whileShown([&] {
        model.set(5, circuit->hasM);
        run(circuit->window(), [&] { return harness::mismatch(model); });
    });
}

// The menu offers a zoom step only where it would act; a key that would not says why.
void TestZoom::refusedSteps()
{
    QFETCH(const Circuit *, circuit);
    const auto run = [&](QWidget *window) {
        const auto enabled = [window] {
            QString states;
            for (const QAction *a : window->actions()) {
                if (a->text().startsWith(QLatin1String("Zoom")) || a->text() == "Actual size") {
                    states += a->text() +
                              (a->isEnabled() ? QStringLiteral(" on, ") : QStringLiteral(" off, "));
                }
            }
            return states;
        };
        const auto told = [window] {
            auto *caption = harness::control<QLabel>(window, QStringLiteral("laZoomRefused"));
            return caption != nullptr && caption->isVisible() ? caption->text() : QString();
        };
        const double start = factorOf(window);
        // At its own fit a window on a small screen may have no room for a step up.
        const QString in =
            roomAbove(window) ? QStringLiteral("Zoom in on, ") : QStringLiteral("Zoom in off, ");
        QCOMPARE(enabled(), in + QStringLiteral("Zoom out on, Actual size off, "));
        for (int i = 0; i <= int(windowing::Zoom::steps.size()); ++i) {
            press(window, Qt::Key_Plus);
        }
        QVERIFY2(enabled().startsWith(
                     QStringLiteral("Zoom in off, Zoom out on, Actual size ") +
                     (factorOf(window) > start ? QStringLiteral("on") : QStringLiteral("off"))),
                 qPrintable(enabled()));
        QVERIFY2(told().endsWith(QLatin1String("would not fit this screen")) ||
                     told() == QLatin1String("300 % is the largest size"),
                 qPrintable(told()));
        for (int i = 0; i <= int(windowing::Zoom::steps.size()); ++i) {
            press(window, Qt::Key_Minus);
        }
        QCOMPARE(factorOf(window), windowing::Zoom::steps.front());
        QCOMPARE(enabled(), QStringLiteral("Zoom in on, Zoom out off, Actual size on, "));
        QCOMPARE(told(), QStringLiteral("50 % is the smallest size"));
        press(window, Qt::Key_0);
        QCOMPARE(factorOf(window), start);
        press(window, Qt::Key_0);
        QCOMPARE(told(), QStringLiteral("The window is at the screen's own size"));
        if (circuit != nullptr) {
            // Full screen offers none of them.
            press(window, Qt::Key_F11, {});
            QTRY_VERIFY(window->isFullScreen());
            QCOMPARE(enabled(), QStringLiteral("Zoom in off, Zoom out off, Actual size off, "));
            // Refused alike however the key was typed: "+" with Shift, "=", the keypad's.
            using Typed = std::pair<Qt::Key, Qt::KeyboardModifiers>;
            for (const auto &[key, modifiers] :
                 {Typed{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
                  Typed{Qt::Key_Equal, Qt::ControlModifier},
                  Typed{Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                  Typed{Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier},
                  Typed{Qt::Key_Plus, Qt::ControlModifier}}) {
                if (auto *caption =
                        harness::control<QLabel>(window, QStringLiteral("laZoomRefused"))) {
                    caption->hide();
                }
                press(window, key, modifiers);
                QCOMPARE(told(), QStringLiteral("Zoom acts on the window: F11 leaves full screen"));
            }
            press(window, Qt::Key_F11, {});
            QTRY_VERIFY(!window->isFullScreen());
            QCOMPARE(enabled(), in + QStringLiteral("Zoom out on, Actual size off, "));
        }
        // Gone with the next step that acts.
        press(window, Qt::Key_Minus);
        QCOMPARE(told(), QString());
        press(window, Qt::Key_0);
    };
    inShownWindow(circuit, run);
}

void TestZoom::resizedWindowsFitTheirContent_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("main window") << static_cast<const Circuit *>(nullptr) << false;
    for (const Circuit *circuit : harness::circuits) {
        QTest::addRow("%s", qPrintable(circuit->name))
            << circuit << (circuit == &harness::adder4fct);
    }
}

// The contracted incrementer alone offers maximise and has a resizable frame: resized or
// maximised, its content is as large as fits, centred; the other windows are fixed.
void TestZoom::resizedWindowsFitTheirContent()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(bool, resizable);
    const auto run = [&](QWidget *window) {
        QCOMPARE(window->minimumSize() != window->maximumSize(), resizable);
        if (!resizable) {
            return;
        }
        const double start = factorOf(window);
        const QSize windowed = window->size();
        const QSize design = windowing::Design::designSize(window);
        const int menu =
            windowing::Design::windowSize(window, Scale(1.0)).height() - design.height();
        const auto fitted = [&](QSize size) {
            return fillsCentred(window, QRect(QPoint(), QSize(size.width(), size.height() - menu)));
        };
        for (const QSize size : {windowed + QSize(300, 40), windowed + QSize(20, 200)}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            QVERIFY2(fitted(size), qPrintable(QStringLiteral("at %1 x %2: factor %3")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(factorOf(window))));
            QCOMPARE(misplaced(window), QString());
        }
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(fitted(window->size()));
        QCOMPARE(misplaced(window), QString());
        window->showNormal();
        window->resize(windowed);
        QTRY_COMPARE(window->size(), windowed);
        press(window, Qt::Key_0);
        QCOMPARE(factorOf(window), start);
        QCOMPARE(misplaced(window), QString());
    };
    inShownWindow(circuit, run);
}

void TestZoom::fullScreen()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(6, circuit->hasM);
        const QRect windowed = window->geometry();
        const double factor = factorOf(window);
        press(window, Qt::Key_F11, {});
        const QRect screen = window->screen()->geometry();
        QTRY_COMPARE(window->geometry(), screen);
        QVERIFY(window->isFullScreen());
        QVERIFY(fillsCentred(window, QRect(QPoint(), screen.size())));
        QCOMPARE(misplaced(window), QString());
        QCOMPARE(harness::mismatch(model), QString());
        // Escape leaves full screen rather than closing the window; F11 does the same.
        const bool viaEscape = circuit->hasM;
        press(window, viaEscape ? Qt::Key_Escape : Qt::Key_F11, {});
        QTRY_COMPARE(window->geometry(), windowed);
        QVERIFY(!window->isFullScreen());
        QVERIFY(window->isVisible());
        QCOMPARE(factorOf(window), factor);
        QCOMPARE(misplaced(window), QString());
        QCOMPARE(harness::mismatch(model), QString());
        // Pixel for pixel as it was, with the captions clicks changed. (Not against the first
        // frame: a memo of a window created with the others at once, as here, shows idle
        // scroll bars until its first relayout.)
        model.set(9, circuit->hasM);
        const QImage clicked = window->grab().toImage();
        press(window, Qt::Key_F11, {});
        QTRY_VERIFY(window->isFullScreen());
        press(window, Qt::Key_F11, {});
        QTRY_COMPARE(window->geometry(), windowed);
        QCOMPARE(window->grab().toImage(), clicked);
        // Closed full screen (by its Close button, as the showing ends), it opens windowed.
        press(window, Qt::Key_F11, {});
        QTRY_VERIFY(window->isFullScreen());
    });
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QVERIFY(!window->isFullScreen());
        QCOMPARE(window->size(), windowing::Design::windowSize(window, Scale::of(window)));
        QCOMPARE(misplaced(window), QString());
    });
}

void TestZoom::wheel()
{
    // Ctrl and the wheel on the window, where the platform's wheel events over the board end
    // up (Qt passes them on from control to window only when they come from the platform),
    // and over a memo, which would scroll or change its own font size otherwise.
    harness::adder4fct.whileShown([&] {
        QWidget *window = harness::adder4fct.window();
        const double start = factorOf(window);
        for (const char *name : {"TfAdder4fCt", "edContraction"}) {
            QWidget *over =
                window->objectName() == QLatin1String(name)
                    ? window
                    : harness::control<QAbstractScrollArea>(window, QString::fromLatin1(name))
                          ->viewport();
            const auto turn = [over](int delta) {
                const QPointF at = over->rect().center();
                QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(over, &event);
            };
            turn(-120);
            const double out = factorOf(window);
            QVERIFY2(out < start, name);
            turn(120);
            QVERIFY2(factorOf(window) > out, name);
            press(window, Qt::Key_0);
            QCOMPARE(factorOf(window), start);
        }
    });
}

void TestZoom::contextMenu()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        // The menu runs its own loop: it is read and closed from a timer once it is up.
        const auto readMenu = [&](QStringList &items) {
            items.clear();
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    for (const QAction *a : menu->actions()) {
                        QString item = a->text() + u' ' + a->shortcut().toString();
                        if (a->isCheckable() && a->isChecked()) {
                            item += QStringLiteral(" ✓");
                        }
                        if (!a->isEnabled()) {
                            item += QStringLiteral(" (%1)").arg(a->toolTip());
                        }
                        items.append(item);
                    }
                    menu->close();
                    poll.stop();
                }
            });
            poll.start(10);
            // Through the window, as the platform delivers it: Qt makes the context menu
            // event.
            auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                              board->geometry().center());
            QTRY_VERIFY(!items.isEmpty());
        };
        QStringList plain{"Zoom out Ctrl+-",      "Full screen F11", "Copy picture Ctrl+C",
                          "Save picture… Ctrl+S", "Print… Ctrl+P",   "Keys and views… F1"};
        if (roomAbove(window)) {
            plain.prepend(QStringLiteral("Zoom in Ctrl++"));
        }
        QStringList items;
        readMenu(items);
        QCOMPARE(items,
                 plain + QStringList({"Signal levels L",
                                      "Carry ripple R (Carry ripple — turn the signal "
                                      "levels on first)",
                                      "Step the ripple  (Step the ripple — turn the "
                                      "signal levels on first)",
                                      "Next gate's truth table T",
                                      "Previous gate's truth table Shift+T", "Timing diagram D",
                                      "Exercise: predict the outputs E", "Export "}));
        QTest::keyClick(window, Qt::Key_L);
        readMenu(items);
        QCOMPARE(items,
                 plain + QStringList({"Signal levels L ✓", "Carry ripple R", "Step the ripple ",
                                      "Next gate's truth table T",
                                      "Previous gate's truth table Shift+T", "Timing diagram D",
                                      "Exercise: predict the outputs E", "Export "}));
        QTest::keyClick(window, Qt::Key_L);
    });
}

void TestZoom::copyPicture()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        QGuiApplication::clipboard()->clear();
        press(window, Qt::Key_C);
        const QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        // The board and the side panel as shown on the screen, down to the board's foot and
        // not to the hint and the Close button below it.
        const double ratio = window->devicePixelRatioF();
        // From the topmost control (the wiring spans the window, but draws only wires).
        int top = window->height();
        for (const QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow() && !w->isHidden() &&
                qobject_cast<const widgets::Wiring *>(w) == nullptr) {
                top = std::min(top, w->y());
            }
        }
        const auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
        QLabel *hint = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() ==
                QLatin1String("Click the switches to give voltage to the inputs.")) {
                hint = label;
            }
        }
        QVERIFY(board != nullptr && hint != nullptr);
        const double height = image.height() / ratio;
        QVERIFY2(height >= board->geometry().bottom() + 1 - top && height <= hint->y() - top,
                 qPrintable(QStringLiteral("%1 px high").arg(height)));
        auto *led = harness::control<widgets::Shape>(window, QStringLiteral("shLedA0"));
        QCOMPARE(colourAt(window, image, led), led->brushColor());
    });
}

void TestZoom::savePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("png by its suffix") << "board.png"
                                       << ""
                                       << "board.png";
    QTest::newRow("svg by its suffix") << "board.svg"
                                       << ""
                                       << "board.svg";
    QTest::newRow("svg by the filter chosen") << "board"
                                              << "SVG drawing (*.svg)"
                                              << "board.svg";
    QTest::newRow("pdf by the filter chosen") << "board"
                                              << "PDF handout (*.pdf)"
                                              << "board.pdf";
}

void TestZoom::savePicture()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QTemporaryDir dir;
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::inSaveDialog(window, [&](QFileDialog *dialog) {
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
            }
            dialog->selectFile(dir.filePath(name));
            static_cast<QDialog *>(dialog)->accept();
        });
        const QString path = dir.filePath(written);
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        if (written.endsWith(u".pdf")) {
            // A handout: a PDF whose text poppler reads, the window's title first.
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000) && text.exitCode() == 0);
            QVERIFY(QString::fromUtf8(text.readAllStandardOutput())
                        .trimmed()
                        .startsWith(window->windowTitle()));
            return;
        }
        QImage image;
        if (written.endsWith(u".svg")) {
            image = harness::drawnBy(QStringLiteral("qt svg"), path,
                                     harness::drawingBox(path).size().toSize());
            QVERIFY(!image.isNull());
        } else {
            QVERIFY(image.load(path));
            // Twice the design size of what it shows.
            const QSize twice = pictureArea(window).size() * (2 / factorOf(window));
            QVERIFY(std::abs(image.width() - twice.width()) <= 1);
            QVERIFY(std::abs(image.height() - twice.height()) <= 1);
        }
        // The lit LED A0 is there in its colour.
        auto *led = harness::control<widgets::Shape>(window, QStringLiteral("shLedA0"));
        QCOMPARE(colourAt(window, image, led), led->brushColor());
    });
}

void TestZoom::unwritablePath()
{
    QTemporaryDir dir;
    // A folder that is a file: no user, root included, can write below it.
    QFile blocker(dir.filePath(QStringLiteral("notafolder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("notafolder/board.png"));
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        QString told;
        harness::inSaveDialog(window, [&](QFileDialog *dialog) {
            harness::whenModal([&](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                QVERIFY(message != nullptr);
                told = message->text();
                message->accept();
            });
            // The dialog would refuse a folder that is not one; the name goes straight on.
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY2(told.contains(path), qPrintable(told));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"notafolder"});
        QVERIFY(window->isVisible());
    });
}

void TestZoom::followTheScreen()
{
    // Laid out for another screen (twice as large), then told the screen changed: each
    // window, the one open and those opened later, re-fits with start-up's rule.
    QScreen *screen = QGuiApplication::primaryScreen();
    const double fitting = Scale::fitting(screen);
    // Each window's own fit on the screen.
    const auto own = [](const QWidget *window) {
        return window->findChild<windowing::Zoom *>()->ownFactor();
    };
    QList<QWidget *> all{harness::window(QStringLiteral("TfIncDec"))};
    for (const Circuit *circuit : harness::circuits) {
        all.append(circuit->window());
    }
    const auto relaid = [](QWidget *window, double factor) {
        windowing::Design::relayout(window, Scale(factor));
        const QSize size = windowing::Design::windowSize(window, Scale(factor));
        if (window->minimumSize() == window->maximumSize()) {
            window->setFixedSize(size);
        } else {
            window->resize(size);
        }
    };
    harness::adder4f.whileShown([&] {
        for (QWidget *window : all) {
            relaid(window, 2 * fitting);
        }
        emit screen->availableGeometryChanged(screen->availableGeometry());
        for (QWidget *window : all) {
            QCOMPARE(factorOf(window), own(window));
            QCOMPARE(misplaced(window), QString());
        }
        QVERIFY(onScreen(harness::adder4f.window()));
    });
    for (const Circuit *circuit : harness::circuits) {
        circuit->whileShown([&] {
            QCOMPARE(factorOf(circuit->window()), own(circuit->window()));
            QVERIFY(onScreen(circuit->window()));
        });
    }
}

// A zoom step in one window is the program's presentation size: the open windows take it,
// and so does one opened later, each at the largest step up to it that fits its screen, saying
// so where that is less; Ctrl+0 anywhere returns them all to the screen's own size.
void TestZoom::onePresentationSize()
{
    QWidget *main = harness::window(QStringLiteral("TfIncDec"));
    // Each window's own fit, where it is without a presentation size.
    const auto own = [](const QWidget *window) {
        return window->findChild<windowing::Zoom *>()->ownFactor();
    };
    const auto told = [](QWidget *window) {
        auto *caption = harness::control<QLabel>(window, QStringLiteral("laZoomRefused"));
        return caption != nullptr && caption->isVisible() ? caption->text() : QString();
    };
    // Zoomed out to it, the level, or the window's own fit where that is less; zoomed in, the
    // largest step up to the level at which the window fits its screen, or its own fit where
    // that is more.
    const auto expected = [own](QWidget *window, double level) {
        if (windowing::Preferences::instance().presentationShrinks()) {
            return std::min(level, own(window));
        }
        // The frame as drawn, where there is one, else the room allowed for one.
        const QSize frame = window->frameGeometry() != window->geometry()
                                ? window->frameGeometry().size() - window->size()
                                : QSize(Scale::frameAllowance, Scale::frameAllowance);
        const QSize room = window->screen()->availableGeometry().size();
        double best = windowing::Zoom::steps.front();
        for (const double step : windowing::Zoom::steps) {
            const QSize size = windowing::Design::windowSize(window, Scale(step)) + frame;
            if (step <= level + 1e-3 && size.width() <= room.width() &&
                size.height() <= room.height()) {
                best = step;
            }
        }
        return std::max(best, own(window));
    };
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    std::optional<double> chosen;
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        // A step down where the screen has no room for one up.
        press(window, roomAbove(window) ? Qt::Key_Plus : Qt::Key_Minus);
        chosen = windowing::Preferences::instance().presentation();
        QVERIFY(chosen.has_value());
        QCOMPARE(factorOf(window), *chosen);
        // The main window, open behind it, takes it too, once the window's frame is out.
        QTRY_COMPARE(factorOf(main), expected(main, *chosen));
        QCOMPARE(misplaced(main), QString());
        // Up to the largest level the main window has room for: a window with less stays
        // below it and says so. (Stepping up to the main window's own fit is the screen's
        // own size again.) The keys act in the active window, the circuit's: the main window
        // follows each step once the circuit window's frame is out.
        for (int i = 0; i < int(windowing::Zoom::steps.size()) && roomAbove(main); ++i) {
            press(main, Qt::Key_Plus);
            chosen = windowing::Preferences::instance().presentation();
            QTRY_COMPARE(factorOf(main), chosen ? expected(main, *chosen) : own(main));
        }
        if (!chosen) {
            QCOMPARE(factorOf(window), own(window));
            return;
        }
        QTRY_COMPARE(factorOf(window), expected(window, *chosen));
        if (factorOf(window) < *chosen) {
            QCOMPARE(told(window), QStringLiteral("%1 % would not fit this screen: shown at %2 %")
                                       .arg(qRound(*chosen * 100))
                                       .arg(qRound(factorOf(window) * 100)));
        }
    });
    // Opened later, at the same size.
    harness::subtractor4f.whileShown([&] {
        QWidget *window = harness::subtractor4f.window();
        QCOMPARE(factorOf(window), chosen ? expected(window, *chosen) : own(window));
        QCOMPARE(misplaced(window), QString());
        QVERIFY(onScreen(window));
        press(main, Qt::Key_Minus);
        press(window, Qt::Key_0);
        QVERIFY(!windowing::Preferences::instance().presentation().has_value());
        QCOMPARE(factorOf(window), own(window));
        QTRY_COMPARE(factorOf(main), own(main));
    });
    harness::adder4f.whileShown(
        [&] { QCOMPARE(factorOf(harness::adder4f.window()), own(harness::adder4f.window())); });
    main->hide();
}

// A step in a circuit window is painted there before the main window behind it is laid out
// again at the new size: the window the user looks at does not wait on the other.
void TestZoom::theWindowSteppedInShowsFirst()
{
    QWidget *main = harness::window(QStringLiteral("TfIncDec"));
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        const double mainBefore = factorOf(main);
        // What came first after the key: the circuit window's frame or the main window's
        // new size.
        QStringList order;
        struct Watch : QObject {
            QWidget *window = nullptr;
            QWidget *main = nullptr;
            QStringList *order = nullptr;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                if (object == window && event->type() == QEvent::Paint) {
                    order->append(QStringLiteral("circuit painted"));
                } else if (object == main && event->type() == QEvent::Resize) {
                    order->append(QStringLiteral("main resized"));
                }
                return false;
            }
        } watch;
        watch.window = window;
        watch.main = main;
        watch.order = &order;
        qApp->installEventFilter(&watch);
        // A step down: the main window shrinks with it on every screen.
        press(window, Qt::Key_Minus);
        QTRY_VERIFY(order.contains(QStringLiteral("main resized")));
        qApp->removeEventFilter(&watch);
        QCOMPARE(order.first(), QStringLiteral("circuit painted"));
        QVERIFY(factorOf(main) != mainBefore);
        press(window, Qt::Key_0);
        QTRY_COMPARE(factorOf(main), mainBefore);
    });
    main->hide();
}

// Each window its own fit: on a screen too small for the ordinary factor, the largest factor
// up to it at which the window fits, not the least any window needs.
void TestZoom::eachWindowItsOwnFit()
{
    QFETCH(const Circuit *, circuit);
    inShownWindow(circuit, [](QWidget *window) {
        const QSize room = window->screen()->availableGeometry().size();
        const auto fits = [&](double f) {
            const QSize size = windowing::Design::windowSize(window, Scale(f)) +
                               QSize(Scale::frameAllowance, Scale::frameAllowance);
            return size.width() <= room.width() && size.height() <= room.height();
        };
        // It fits, and is at the ordinary factor or would not fit much larger (a menu bar is
        // allowed for, not measured: the fit is the same whatever the window shows).
        const double factor = factorOf(window);
        QVERIFY(fits(factor));
        QVERIFY(factor <= 0.8 + 1e-6);
        QVERIFY(factor >= 0.8 - 1e-6 || !fits(factor + 0.03));
        QCOMPARE(misplaced(window), QString());
        QVERIFY(onScreen(window));
    });
}

// Ctrl+Plus in a circuit window at its own fit (a projector's 66 %, say) either takes it to the
// next step up that fits, which leaves the main window at its own fit at least, or says why
// it does nothing. Ctrl+Minus from there shrinks both, Ctrl+Plus again steps back up.
void TestZoom::aStepUpShrinksNoOtherWindow()
{
    QFETCH(const Circuit *, circuit);
    QWidget *main = harness::window(QStringLiteral("TfIncDec"));
    const auto own = [](const QWidget *window) {
        return window->findChild<windowing::Zoom *>()->ownFactor();
    };
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const double mainOwn = own(main);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        const double before = factorOf(window);
        QCOMPARE(before, own(window));
        const bool room = roomAbove(window);
        press(window, Qt::Key_Plus);
        if (room) {
            QVERIFY(factorOf(window) > before);
            QVERIFY(factorOf(main) >= mainOwn - 1e-6);
        } else {
            QCOMPARE(factorOf(window), before);
            auto *caption = harness::control<QLabel>(window, QStringLiteral("laZoomRefused"));
            QVERIFY(caption != nullptr && caption->isVisible());
        }
        press(window, Qt::Key_0);
        press(window, Qt::Key_Minus);
        const double down = factorOf(window);
        QVERIFY(down < before);
        QVERIFY(windowing::Preferences::instance().presentationShrinks());
        QTRY_COMPARE(factorOf(main),
                     std::min(mainOwn, *windowing::Preferences::instance().presentation()));
        press(window, Qt::Key_Plus);
        QVERIFY(factorOf(window) > down);
        QVERIFY(onScreen(window));
        press(window, Qt::Key_0);
        QVERIFY(!windowing::Preferences::instance().presentation().has_value());
    });
    QTRY_COMPARE(factorOf(main), mainOwn);
    main->hide();
}

// A size kept from a larger screen shows at the largest step up to it that fits, and never
// below the window's own fit; one kept from zooming out shows at it, or at the own fit where
// that is less.
void TestZoom::aKeptSizeShowsAtTheLargestThatFits()
{
    for (const bool shrinks : {false, true}) {
        const double level =
            shrinks ? windowing::Zoom::steps.front() : windowing::Zoom::steps.back();
        windowing::Preferences::instance().setPresentation(level, shrinks);
        for (const Circuit *circuit : harness::circuits) {
            circuit->whileShown([&] {
                QWidget *window = circuit->window();
                const double own = window->findChild<windowing::Zoom *>()->ownFactor();
                const double factor = factorOf(window);
                if (shrinks) {
                    QCOMPARE(factor, std::min(own, level));
                } else {
                    QVERIFY2(factor >= own - 1e-6, qPrintable(circuit->name));
                    QVERIFY(!roomAbove(window) || factor >= level - 1e-6);
                }
                QVERIFY(onScreen(window));
            });
        }
    }
    windowing::Preferences::instance().setPresentation(std::nullopt);
}

// A window a little below the ordinary size (fitted to a projector, say) shows its text at the
// ordinary heights, so a step between the two leaves it as it is; at the design's own factor
// the heights are the design's.
void TestZoom::textKeepsItsHeightsJustBelowTheOrdinarySize()
{
    QFETCH(const Circuit *, circuit);
    inShownWindow(circuit, [](QWidget *window) {
        auto *zoom = window->findChild<windowing::Zoom *>();
        // The texts of the window's definition; memos, which shrink to fit their boxes, aside.
        QList<const QWidget *> texts;
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (w->property("fontHeight").isValid() &&
                qobject_cast<const QAbstractScrollArea *>(w) == nullptr) {
                texts.append(w);
            }
        }
        const auto heights = [&texts] {
            QStringList heights;
            for (const QWidget *w : texts) {
                heights.append(
                    QStringLiteral("%1 %2").arg(w->objectName()).arg(w->font().pixelSize()));
            }
            return heights;
        };
        if (!zoom->setFactor(Scale::ordinaryFactor)) {
            QSKIP("The screen has no room for the ordinary size.");
        }
        const QStringList ordinary = heights();
        QVERIFY(zoom->setFactor(Scale::ordinaryFactor * 0.97));
        QCOMPARE(heights(), ordinary);
        if (zoom->setFactor(1.0)) {
            for (const QWidget *w : texts) {
                QCOMPARE(w->font().pixelSize(), w->property("fontHeight").toInt());
            }
        }
        zoom->actualSize();
    });
}

// Every memo shows its whole text at the window's own fit and at every step the screen holds
// up to 100 %: a scroll bar on a memo would hide the end of an explanation.
void TestZoom::memosNeedNoScrollBar()
{
    QFETCH(const Circuit *, circuit);
    inShownWindow(circuit, [](QWidget *window) {
        auto *zoom = window->findChild<windowing::Zoom *>();
        // As a user zooms: from the fit down a step at a time, and back up to 100 %.
        QList<double> factors{zoom->ownFactor()};
        for (auto step = windowing::Zoom::steps.rbegin(); step != windowing::Zoom::steps.rend();
             ++step) {
            if (*step < factors.front()) {
                factors.append(*step);
            }
        }
        for (const double step : windowing::Zoom::steps) {
            if (step <= 1.0) {
                factors.append(step);
            }
        }
        QStringList scrolled;
        for (const double factor : factors) {
            if (!zoom->setFactor(factor)) {
                continue;
            }
            // Once the memos have laid their text out, which they may do when asked.
            const auto withScrollBars = [window] {
                QStringList memos;
                for (const QAbstractScrollArea *memo :
                     window->findChildren<QAbstractScrollArea *>()) {
                    if (memo->isVisible() && (memo->verticalScrollBar()->isVisible() ||
                                              memo->horizontalScrollBar()->isVisible())) {
                        memos.append(memo->objectName());
                    }
                }
                return memos;
            };
            static_cast<void>(QTest::qWaitFor([&] { return withScrollBars().isEmpty(); }));
            for (const QString &memo : withScrollBars()) {
                scrolled.append(QStringLiteral("%1 at %2").arg(memo).arg(factor));
            }
        }
        zoom->actualSize();
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(u", ")));
    });
}

// Pictures are rendered once per size and then copied: a zoom step must draw each at its new
// size, the same as the file rendered at that size, not an earlier size's copy.
void TestZoom::picturesAreDrawnAtEachSize()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        auto *zoom = window->findChild<windowing::Zoom *>();
        auto *adder = harness::control<QWidget>(window, QStringLiteral("Image5"));
        // Each step the screen holds; on the smallest, two sizes at least.
        QList<double> drawn;
        for (const double factor : {0.5, 0.67, 0.8, 1.25, 0.8}) {
            if (!zoom->setFactor(factor)) {
                continue; // the screen does not hold this step
            }
            drawn.append(factor);
            QImage shown = adder->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage expected(shown.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            QSvgRenderer(QStringLiteral(":/pictures/fulladder.svg"))
                .render(&painter, QRectF(QPointF(0, 0), QSizeF(shown.size())));
            painter.end();
            // The box and its caption, left of the leads on the right and right of those on
            // the left; text may come out a shade apart, so a small tolerance.
            int wrong = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = shown.width() * 3 / 10; x < shown.width() * 7 / 10; ++x) {
                    const QColor a = shown.pixelColor(x, y);
                    const QColor b = expected.pixelColor(x, y);
                    wrong += int(std::abs(a.red() - b.red()) > 24 ||
                                 std::abs(a.green() - b.green()) > 24);
                }
            }
            QVERIFY2(wrong == 0,
                     qPrintable(QStringLiteral("at %1: %2 pixels differ").arg(factor).arg(wrong)));
        }
        QVERIFY2(drawn.size() >= 2, qPrintable(QStringLiteral("%1 sizes drawn").arg(drawn.size())));
        zoom->actualSize();
    });
}

// A presentation size that the projector's screen cannot hold: the window moved there shows at
// the largest step that fits and says so; moved back, it is at the presentation size again.
// Run on two screens (tst_zoom_two); elsewhere there is nothing to move to.
void TestZoom::presentationSizeAcrossScreens()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (qEnvironmentVariableIsSet("VEXILON_TEST_TWO_SCREENS")) {
        QCOMPARE(screens.size(), 2);
    } else if (screens.size() < 2) {
        QSKIP("one screen: tst_zoom_two runs this on two");
    }
    QScreen *desk = screens[0];
    QScreen *projector = screens[1];
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        QCOMPARE(window->screen(), desk);
        const double own = factorOf(window);
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        const std::optional<double> level = windowing::Preferences::instance().presentation();
        QVERIFY(level.has_value() && *level > own);
        QCOMPARE(factorOf(window), *level);
        const QPoint home = window->pos();
        const auto moveTo = [window](QScreen *screen) {
            window->windowHandle()->setScreen(screen);
            window->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        };
        moveTo(projector);
        QTRY_COMPARE(window->screen(), projector);
        QVERIFY(factorOf(window) < *level);
        QVERIFY(onScreen(window));
        auto *caption = harness::control<QLabel>(window, QStringLiteral("laZoomRefused"));
        QVERIFY(caption != nullptr && caption->isVisible());
        QVERIFY2(
            caption->text().startsWith(
                QStringLiteral("%1 % would not fit this screen").arg(std::lround(*level * 100))),
            qPrintable(caption->text()));
        moveTo(desk);
        QTRY_COMPARE(window->screen(), desk);
        QCOMPARE(factorOf(window), *level);
        QVERIFY(onScreen(window));
        window->move(home);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(!windowing::Preferences::instance().presentation().has_value());
    });
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
