// The change events a screen reader is sent after each click: a state and a name change for
// every switch and LED that changed, a data change for every grid cell rewritten, and
// nothing else. Qt passes events on only while the platform's screen-reader bridge is
// active, so this runs on X11 with an accessibility bus (tests/with-screenreader).
#include "harness/harness.h"
#include "widgets/control.h"
#include "widgets/stringgrid.h"

#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>

namespace {

// What a screen reader would be told, one line an event: "state imSwitchA0",
// "name shLedS1", "cell 1 4" (row, column).
QStringList told;

void tell(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::StateChanged:
        if (static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked) {
            told << QStringLiteral("state ") + event->object()->objectName();
        }
        break;
    case QAccessible::NameChanged:
        told << QStringLiteral("name ") + event->object()->objectName();
        break;
    case QAccessible::TableModelChanged: {
        auto *change = static_cast<QAccessibleTableModelChangeEvent *>(event);
        if (change->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) {
            for (int row = change->firstRow(); row <= change->lastRow(); ++row) {
                for (int column = change->firstColumn(); column <= change->lastColumn(); ++column) {
                    told << QStringLiteral("cell %1 %2").arg(row).arg(column);
                }
            }
        }
        break;
    }
    default:
        break;
    }
}

// Everything a reader can read in a window, keyed as tell() keys its events.
QMap<QString, QString> readable(QWidget *window)
{
    QMap<QString, QString> texts;
    for (auto *control : window->findChildren<widgets::Control *>()) {
        if (!control->accessibleName().isEmpty()) {
            const QString name =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            texts[QStringLiteral("state ") + control->objectName()] = name;
            texts[QStringLiteral("name ") + control->objectName()] = name;
        }
    }
    // Qt's labels tell of their own changes, as the operation caption does.
    for (auto *label : window->findChildren<QLabel *>()) {
        texts[QStringLiteral("name ") + label->objectName()] = label->text();
    }
    for (auto *grid : window->findChildren<widgets::StringGrid *>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                texts[QStringLiteral("cell %1 %2").arg(row).arg(column)] = grid->cell(column, row);
            }
        }
    }
    return texts;
}

QStringList changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList keys;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value()) {
            keys << it.key();
        }
    }
    return keys;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readerIsToldWhatChanged_data();
    void readerIsToldWhatChanged();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestScreenReader::initTestCase()
{
    windows = std::make_unique<harness::Windows>();
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
             "no screen-reader bridge: run under tests/with-screenreader");
}

void TestScreenReader::cleanupTestCase()
{
    windows.reset();
}

void TestScreenReader::readerIsToldWhatChanged_data()
{
    QTest::addColumn<const harness::Circuit *>("circuit");
    QTest::addColumn<QList<int>>("switches");
    QTest::newRow("incrementer: A0, then A1 with a carry") << &harness::adder4f << QList{0, 1};
    QTest::newRow("contracted incrementer: A3") << &harness::adder4fct << QList{3};
    QTest::newRow("decrementer: A2, then A2 again") << &harness::subtractor4f << QList{2, 2};
    QTest::newRow("incrementer-decrementer: M, then A0") << &harness::addsub4f << QList{4, 0};
}

void TestScreenReader::readerIsToldWhatChanged()
{
    QFETCH(const harness::Circuit *, circuit);
    QFETCH(QList<int>, switches);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&tell);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *shown = circuit->window();
        for (const int index : switches) {
            const QString image = circuit->switches()[index];
            const auto before = readable(shown);
            told.clear();
            harness::clickSwitch(shown, image);
            model.click(index);
            QCOMPARE(harness::mismatch(model), QString());
            const QStringList expected = changed(before, readable(shown));
            QVERIFY(expected.contains(QStringLiteral("state ") + image));
            QStringList heard = told;
            heard.sort();
            QCOMPARE(heard, expected);
        }
    });
    QAccessible::installUpdateHandler(previous);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
