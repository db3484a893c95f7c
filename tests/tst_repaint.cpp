// What one click repaints: the controls whose state changed, the grid, and the board and
// wiring beneath them; nothing else. Repaints are asked to happen at once, as the bench does.
#include "harness/harness.h"

#include "widgets/image.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

class PaintLog : public QObject {
public:
    QSet<QString> painted;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted.insert(object->objectName());
        }
        return false;
    }
};

// Clicks the switch and returns the names of the controls painted for that frame.
QSet<QString> repaintedBy(QWidget *window, const QString &image)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        return {QStringLiteral("<not exposed>")};
    }
    // Whatever frame is pending, then one of the whole window asked for here, painted
    // before counting.
    PaintLog log;
    qApp->installEventFilter(&log);
    window->update();
    if (!QTest::qWaitFor([&] { return log.painted.contains(window->objectName()); })) {
        qApp->removeEventFilter(&log);
        return {QStringLiteral("<never painted>")};
    }
    log.painted.clear();
    harness::clickSwitch(window, image);
    QElapsedTimer clock;
    clock.start();
    while (log.painted.isEmpty() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&log);
    return log.painted;
}

} // namespace

class TestRepaint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void clickRepaintsOnlyWhatChanged_data();
    void clickRepaintsOnlyWhatChanged();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestRepaint::clickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<const harness::Circuit *>("circuit");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("changed");
    const QStringList background{"Shape1", "wiring"};
    QTest::newRow("incrementer, A0 from 0000")
        << &harness::adder4f << "imSwitchA0"
        << QStringList{"imSwitchA0", "shSwitchA0a", "shSwitchA0b", "shLedA0",
                       "shLedS0",    "shLedS1",     "sgAdd"} +
               background;
    QTest::newRow("decrementer, A0 from 0000")
        << &harness::subtractor4f << "imSwitchA0"
        << QStringList{"imSwitchA0", "shSwitchA0a", "shSwitchA0b", "shLedA0",   "shLedS0",
                       "shLedS1",    "shLedS2",     "shLedS3",     "shLedCout", "sgSub"} +
               background;
    QTest::newRow("incrementer-decrementer, M from 0000")
        << &harness::addsub4f << "imSwitchM"
        << QStringList{"imSwitchM", "shSwitchMa", "shSwitchMb", "shLedM",      "shLedS1",
                       "shLedS2",   "shLedS3",    "sgSub",      "laOperation", "Shape2"} +
               background
               // The caption lies on the window itself, outside the board.
               + QStringList{"TfAddSub4f"};
}

void TestRepaint::clickRepaintsOnlyWhatChanged()
{
    QFETCH(const harness::Circuit *, circuit);
    QFETCH(QString, image);
    QFETCH(QStringList, changed);
    circuit->whileShown([&] {
        QStringList painted = repaintedBy(circuit->window(), image).values();
        painted.sort();
        changed.sort();
        QCOMPARE(painted, changed);
    });
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    TestRepaint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_repaint.moc"
