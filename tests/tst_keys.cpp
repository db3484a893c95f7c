// The one table of keys, and each window's sheet of them: F1 in every window shows that
// window's own keys, Escape closes the sheet and the circuit is as it was; --help and the
// README are written from the same table.
#include "harness/harness.h"

#include "app/keys.h"
#include "app/keysheet.h"
#include "app/startup.h"
#include "widgets/scale.h"
#include "windowing/application.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using harness::Circuit;
using harness::Model;

// Presses F1 in the harness's windows and checks what the sheet of keys holds, how it closes, that
// the circuit stays as it was, and how it scales. The window tests go through openSheet() and hold
// the sheet in a QPointer, so the pointer turning null proves that the sheet was destroyed and not
// just hidden. The windows live from initTestCase() to cleanupTestCase() and outlast a single row,
// so a test closes its sheet and puts the zoom back. The last test needs no window: it compares
// the key table with the help text and the README.
class TestKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void sheetHasTheWindowsOwnKeys_data();
    void sheetHasTheWindowsOwnKeys();
    void sheetLeavesTheCircuitAlone_data() { harness::everyCircuit(); }
    void sheetLeavesTheCircuitAlone();
    void sheetFollowsTheZoom_data() { harness::everyWindow(); }
    void sheetFollowsTheZoom();
    void everyKeyReachesHelpAndReadme();
};

namespace {

// Presses F1 in the window and returns its sheet once it is up.
QPointer<KeySheet> openSheet(QWidget *window)
{
    QTest::keyClick(window, Qt::Key_F1);
    // The lookup follows the key press directly, so the sheet has to exist as a child of the
    // window by the time keyClick() returns.
    QPointer<KeySheet> sheet = window->findChild<KeySheet *>();
    // Null stands for both failures, no sheet made and a sheet not exposed within the wait's time
    // limit, so callers test for null before they use it.
    if (sheet == nullptr || !QTest::qWaitForWindowExposed(sheet)) {
        return nullptr;
    }
    return sheet;
}

} // namespace

void TestKeys::sheetHasTheWindowsOwnKeys_data()
{
    QTest::addColumn<const Circuit *>("circuit"); // null for the main window
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    const Circuit *main = nullptr;
    // The rows with false matter as much as the others: "M" is expected in the
    // incrementer-decrementer alone and "Tab" in the main window alone, so one common sheet for
    // all windows would fail.
    const struct {
        const char *row;
        const Circuit *circuit;
        const char *key;
        bool present;
    } rows[] = {
        {"main: Tab", main, "Tab", true},
        {"main: zoom", main, "Ctrl+0", true},
        {"main: F1", main, "F1", true},
        {"main: no switches", main, "0", false},
        {"main: no M", main, "M", false},
        {"main: no full screen", main, "F11", false},
        {"main: no levels", main, "L", false},
        {"incrementer: switches", &harness::adder4f, "3", true},
        {"incrementer: no M", &harness::adder4f, "M", false},
        {"incrementer: no Tab", &harness::adder4f, "Tab", false},
        {"incrementer: full screen", &harness::adder4f, "F11", true},
        {"incrementer: pictures", &harness::adder4f, "Ctrl+S", true},
        {"incrementer: ripple", &harness::adder4f, "R", true},
        {"incrementer: timing diagram", &harness::adder4f, "D", true},
        {"incrementer: stepping", &harness::adder4f, "Home", true},
        {"contraction: gates", &harness::adder4fct, "Shift+T", true},
        {"contraction: no M", &harness::adder4fct, "M", false},
        {"decrementer: switches", &harness::subtractor4f, "0", true},
        {"decrementer: no M", &harness::subtractor4f, "M", false},
        {"incrementer-decrementer: M", &harness::addsub4f, "M", true},
        {"incrementer-decrementer: levels", &harness::addsub4f, "L", true},
        {"incrementer-decrementer: Escape", &harness::addsub4f, "Escape", true},
    };
    for (const auto &r : rows) {
        QTest::newRow(r.row) << r.circuit << QString::fromUtf8(r.key) << r.present;
    }
}

void TestKeys::sheetHasTheWindowsOwnKeys()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QString, key);
    QFETCH(bool, present);
    // Filled inside the lambda and compared after it, when the sheet is already gone.
    QStringList caps;
    QString spoken;
    const auto read = [&](QWidget *window) {
        QPointer<KeySheet> sheet = openSheet(window);
        QVERIFY(sheet != nullptr);
        // The object name "key" picks out the caps and leaves the sheet's other labels aside.
        for (const QLabel *cap : sheet->findChildren<QLabel *>(QStringLiteral("key"))) {
            caps.append(cap->text());
        }
        // Read before Escape, since the sheet is destroyed by it.
        spoken = sheet->accessibleDescription();
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(sheet == nullptr);
    };
    harness::inWindow(circuit, read);
    // A failed check inside the lambda returns from the lambda alone. Without this test the
    // comparisons below would run on empty results and report a second, misleading failure.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The list is searched for a whole cap, so the main window's "Ctrl+0" does not count as "0",
    // which its row expects to be absent.
    QCOMPARE(caps.contains(key), present);
    // A screen reader hears the same keys, each ended by a colon or a comma.
    const QRegularExpression heard(
        QStringLiteral("(^|\\s)%1[:,]").arg(QRegularExpression::escape(key)));
    // For the key "0" the pattern finds " 0," but not "Ctrl+0:", where a plus stands before the
    // digit. Escaping the key keeps the plus of "Ctrl+0" from acting as a repeat sign.
    QCOMPARE(spoken.contains(heard), present);
}

void TestKeys::sheetLeavesTheCircuitAlone()
{
    QFETCH(const Circuit *, circuit);
    Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        // The model holds the expected state. mismatch() compares the window with it after a sheet
        // has closed and gives an empty string where they agree.
        model.set(5, circuit->hasM);
        QPointer<KeySheet> sheet = openSheet(window);
        QVERIFY(sheet != nullptr);
        // F1 closes it too; Escape closes the sheet, not the window under it.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(sheet == nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(harness::mismatch(model), QString());
        // The first sheet is gone, so F1 has to make a new one; this also shows that the sheet can
        // be opened again.
        sheet = openSheet(window);
        QVERIFY(sheet != nullptr);
        QTest::keyClick(sheet, Qt::Key_F1);
        QTRY_VERIFY(sheet == nullptr);
        // The window has the keyboard again.
        QTRY_VERIFY(window->isActiveWindow());
        // The key goes to the window and the same change to the model. If the window ignored the
        // key, the two would differ.
        QTest::keyClick(window, Qt::Key_1);
        model.click(1);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

// The window's zoom keys work on its open sheet, and the sheet takes the window's new size.
void TestKeys::sheetFollowsTheZoom()
{
    QFETCH(const Circuit *, circuit);
    const auto check = [](QWidget *window) {
        QPointer<KeySheet> sheet = openSheet(window);
        QVERIFY(sheet != nullptr);
        // Every text of it, caps, headings and descriptions, at one size: 0 where they
        // differ.
        const auto textHeight = [&] {
            // Equal sizes fall together in the set. Sizes 17 and 20 leave two entries and give 0,
            // which matches no expected size, so a single odd label fails the comparison.
            QSet<int> heights;
            for (const QLabel *label : sheet->findChildren<QLabel *>()) {
                heights.insert(QFontInfo(label->font()).pixelSize());
            }
            return heights.size() == 1 ? *heights.begin() : 0;
        };
        const int before = textHeight();
        const QSize size = sheet->size();
        // 17 is the size in the design; the window's scale maps it to the size expected on the
        // screen.
        QCOMPARE(before, widgets::Scale::of(window).mapFont(17));
        // Sent to the sheet, not to the window, while the scale is then read from the window: the
        // key has to take effect through the open sheet.
        QTest::keyClick(sheet, Qt::Key_Minus, Qt::ControlModifier);
        const widgets::Scale smaller = widgets::Scale::of(window);
        QVERIFY(smaller.factor() < 1.0);
        QCOMPARE(textHeight(), smaller.mapFont(17));
        QVERIFY(sheet->width() < size.width() && sheet->height() < size.height());
        QVERIFY(sheet->screen()->availableGeometry().contains(sheet->frameGeometry()));
        QTest::keyClick(sheet, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(textHeight(), before);
        QCOMPARE(sheet->size(), size);
        // Compared with the scale the window reports afterwards, not with a larger size, so the
        // check also holds where the window does not grow.
        QTest::keyClick(sheet, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(textHeight(), widgets::Scale::of(window).mapFont(17));
        // Back to the starting zoom, since later rows and tests find the window as this one leaves
        // it.
        QTest::keyClick(sheet, Qt::Key_0, Qt::ControlModifier);
        QTest::keyClick(sheet, Qt::Key_Escape);
        QTRY_VERIFY(sheet == nullptr);
    };
    harness::inWindow(circuit, check);
}

void TestKeys::everyKeyReachesHelpAndReadme()
{
    // If the command line is not taken as a request for information, the help is empty and the
    // first key of the table fails.
    const QString help =
        startup::informationRequested(
            startup::CommandLine::read({QStringLiteral("vexilon"), QStringLiteral("--help")}))
            .value_or(QString());
    // Wrapped to a terminal's width: read with its lines joined.
    const QString joined = help.simplified();
    for (const keys::Key &key : keys::table()) {
        // Keys are looked up in the help as printed, descriptions in the joined text, where a line
        // break and its indent have become one space.
        QVERIFY2(help.contains(QString::fromUtf8(key.keys)), key.keys);
        QVERIFY2(joined.contains(QString::fromUtf8(key.what)), key.what);
    }
    QFile readme(QStringLiteral(VEXILON_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = QStringLiteral("<!-- keys: written from app/keys.cpp -->\n");
    const QString end = QStringLiteral("<!-- /keys -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    QVERIFY(from >= 0 && to > from);
    // The start marker ends with its newline, so the copy begins on the line after it. With the
    // markers at 100 and 600 and a start marker of 41 characters, it takes 459 characters from
    // 141.
    const QString written = text.mid(from + begin.size(), to - from - begin.size());
    if (written != keys::markdown()) {
        // Printed unquoted, with its real line breaks, so that the text can be pasted between the
        // markers.
        qInfo().noquote() << "The README's keys should read:\n" + keys::markdown();
    }
    QCOMPARE(written, keys::markdown());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
