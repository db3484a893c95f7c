// The program's own start: the main window paints first, and the circuit windows come just
// after, once each; a click on a button before they exist opens its window all the same,
// its first frame as settled as any later one.
#include "app/startup.h"
#include "circuits/circuitwindows.h"
#include "harness/catalogue.h"
#include "widgets/scale.h"
#include "windowing/application.h"
#include "windowing/design.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QList<QWidget *> circuitWindows()
{
    QList<QWidget *> windows;
    for (const circuits::CircuitWindowEntry &entry : circuits::circuitWindows()) {
        windows.append(entry.window());
    }
    return windows;
}

bool noCircuitWindows()
{
    return circuitWindows().count(nullptr) == circuitWindows().size();
}

bool everyCircuitWindow()
{
    return !circuitWindows().contains(nullptr);
}

int dialogs()
{
    int n = 0;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        n += int(qobject_cast<const QDialog *>(top) != nullptr);
    }
    return n;
}

// Whether any circuit window existed when the window first painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    QElapsedTimer painted;
    bool noneAtPaint = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted.isValid() && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window_) {
            painted.start();
            noneAtPaint = noCircuitWindows();
        }
        return false;
    }

private:
    QWidget *window_;
};

// The first frame of a circuit window: whether its fonts had settled, and the captions
// that did not show whole.
class FirstCircuitFrame : public QObject {
public:
    explicit FirstCircuitFrame(QWidget *main) : main_(main) { qApp->installEventFilter(this); }
    bool painted = false;
    bool settled = false;
    QStringList clipped;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted || !object->isWidgetType()) {
            return false;
        }
        QWidget *window = static_cast<QWidget *>(object)->window();
        if (window == main_ || qobject_cast<QDialog *>(window) == nullptr) {
            return false;
        }
        painted = true;
        settled = windowing::Design::fontsSettled(window);
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->wordWrap() && label->sizeHint().width() > label->width()) {
                clipped.append(label->text());
            }
        }
        return false;
    }

private:
    QWidget *main_;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void circuitWindowsComeAfterTheFirstPaint();
    void aClickBeforeThemOpensItsWindow_data();
    void aClickBeforeThemOpensItsWindow();
    void largestWindowIsTheDefinitions();
    void preparationLetsWaitingEventsFirst();
};

void TestStartup::circuitWindowsComeAfterTheFirstPaint()
{
    auto application = std::make_unique<windowing::Application>();
    startup::startProgram(*application);
    QWidget *main = application->mainForm();
    QVERIFY(main != nullptr);
    QVERIFY(noCircuitWindows());
    // At the main window's first paint there are none yet; they come right after it, not
    // on the later timer that stands in for a paint that never comes.
    PaintWatch watch(main);
    main->show();
    QVERIFY(noCircuitWindows());
    QTRY_VERIFY(watch.painted.isValid());
    QVERIFY(watch.noneAtPaint);
    // A window a turn of the event loop, well before that timer.
    for (int turn = 0; turn < 8 && !everyCircuitWindow(); ++turn) {
        QCoreApplication::processEvents();
    }
    QVERIFY(everyCircuitWindow());
    const QList<QWidget *> circuits = circuitWindows();
    QCOMPARE(dialogs(), circuits.size());
    // Each is owned by the application, as ever: gone with it.
    const QList<QPointer<QWidget>> owned(circuits.begin(), circuits.end());
    // Then, while the main window is read, each settles its fonts unseen, so that its first
    // opening loads none.
    for (QWidget *circuit : circuits) {
        QTRY_VERIFY2(windowing::Design::fontsSettled(circuit), qPrintable(circuit->objectName()));
        QVERIFY(!circuit->isVisible());
    }
    // At the size its showing gives it (on a projector its own fit, not the factor it was
    // made at), so that the showing lays nothing out again.
    for (QWidget *circuit : circuits) {
        const double prepared = widgets::Scale::of(circuit).factor();
        circuit->show();
        QVERIFY(QTest::qWaitForWindowExposed(circuit));
        QCOMPARE(widgets::Scale::of(circuit).factor(), prepared);
        circuit->hide();
    }
    application.reset();
    QVERIFY(noCircuitWindows());
    for (const QPointer<QWidget> &window : owned) {
        QVERIFY(window.isNull());
    }
}

void TestStartup::aClickBeforeThemOpensItsWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("incrementer") << "btSubtractor1h"
                                 << "TfAdder4f";
    QTest::newRow("contraction") << "btSubtractor1f"
                                 << "TfAdder4fCt";
    QTest::newRow("decrementer") << "btSubtractor4f"
                                 << "TfSubtractor4f";
    QTest::newRow("incrementer-decrementer") << "btAddSub4f"
                                             << "TfAddSub4f";
}

void TestStartup::aClickBeforeThemOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    auto application = std::make_unique<windowing::Application>();
    startup::startProgram(*application);
    QWidget *main = application->mainForm();
    main->show();
    QVERIFY(noCircuitWindows());
    // The click arrives before the main window has painted: nothing has run the event loop.
    QString opened;
    QPointer<QDialog> shown;
    bool active = false;
    bool painted = false;
    int made = 0;
    // Its fonts settle on the way, so its first frame already has every caption whole.
    const FirstCircuitFrame first(main);
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        made = dialogs();
        if (shown != nullptr) {
            opened = shown->objectName();
            active = QTest::qWaitForWindowActive(shown);
            painted = QTest::qWaitFor([&] { return first.painted; });
            shown->close();
        }
    });
    QTest::mouseClick(main->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(opened, window);
    QVERIFY(active);
    QVERIFY(painted);
    QVERIFY(first.settled);
    QCOMPARE(first.clipped, QStringList());
    // It alone, to keep the click short.
    QCOMPARE(made, 1);
    // The rest come by their steps, and the step meant for this one makes no second.
    QTRY_VERIFY(everyCircuitWindow());
    QVERIFY(shown != nullptr);
    QCOMPARE(dialogs(), 4);
}

// The factor start-up picks makes room for every window: the bound it uses is the
// definitions' own, as the windows come out of them.
void TestStartup::largestWindowIsTheDefinitions()
{
    auto application = std::make_unique<windowing::Application>();
    startup::createProgram(*application, 1.0);
    QSize largest;
    QList<QWidget *> windows{application->mainForm()};
    for (const harness::Circuit *circuit : harness::circuits) {
        windows.append(circuit->window());
    }
    for (QWidget *window : windows) {
        largest = largest.expandedTo(windowing::Design::designSize(window));
    }
    QCOMPARE(startup::largestWindow, largest);
}

// What is done after the first paint goes a step at a time, and an event that is waiting when
// a step ends (the click a user makes meanwhile) comes before the next step.
void TestStartup::preparationLetsWaitingEventsFirst()
{
    auto application = std::make_unique<windowing::Application>();
    startup::startProgram(*application);
    // Counts the steps that have settled a window's last controls, and in each posts an
    // event, which must find the count unchanged when it is delivered.
    struct Steps : QObject {
        int settled = 0;
        QList<int> postedAt;
        QList<int> deliveredAt;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::DynamicPropertyChange &&
                static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() ==
                    "fontsSettled" &&
                watched->property("fontsSettled").toBool()) {
                ++settled;
                postedAt.append(settled);
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
            return false;
        }
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::User) {
                deliveredAt.append(settled);
                return true;
            }
            return QObject::event(event);
        }
    } steps;
    qApp->installEventFilter(&steps);
    application->mainForm()->show();
    QTRY_COMPARE(steps.deliveredAt.size(), 4);
    qApp->removeEventFilter(&steps);
    QCOMPARE(steps.deliveredAt, steps.postedAt);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
