// The board's Export menu on the real windows: Verilog of the last change (Ctrl+E) and of
// every change, and the timing diagram's changes as a VCD, each through the save dialog, its
// file read back by Icarus Verilog and by a VCD reader; nothing to export, and a link in the
// way, each said.
#include "harness/harness.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using harness::Circuit;

namespace {

// The Export submenu's entry of that text.
QAction *exportAction(QWidget *window, const QString &text)
{
    for (QAction *action : window->actions()) {
        if (action->menu() != nullptr && action->text() == u"Export") {
            for (QAction *entry : action->menu()->actions()) {
                if (entry->text() == text) {
                    return entry;
                }
            }
        }
    }
    return nullptr;
}

// Answers the save dialog the action brings with the name typed in the folder, as a user
// types it; false where the dialog stayed up (and was cancelled then).
bool saveAs(const std::function<void()> &open, const QString &folder, const QString &typed)
{
    bool taken = false;
    harness::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog != nullptr, "no file dialog");
        dialog->setDirectory(folder);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        taken = !dialog->isVisible();
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    open();
    return taken;
}

// Runs a program of the tools of the next course in the folder; its exit status, or -1.
int run(const QString &folder, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

const QString reader = QStringLiteral(VEXILON_TESTS) + QStringLiteral("/vcdcompare.py");

} // namespace

class TestExport : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void exportsReadBack_data() { harness::everyCircuit(); }
    void exportsReadBack();
    void nothingToExportYet();
    void linkInTheWayIsRefused();
};

void TestExport::exportsReadBack()
{
    QFETCH(const Circuit *, circuit);
    QTemporaryDir folder;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        // Ctrl+E: the last change's Verilog, its suffix settled.
        QVERIFY(saveAs([&] { QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier); },
                       folder.path(), QStringLiteral("last")));
        QFile last(folder.filePath(QStringLiteral("last.v")));
        QVERIFY(last.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(last.readAll());
        QVERIFY2(text.contains(u"A2 = 1;") && text.contains(u"$dumpfile(\"last.vcd\")"),
                 qPrintable(text.right(400)));
        QCOMPARE(run(folder.path(), QStringLiteral("iverilog"),
                     {QStringLiteral("-o"), QStringLiteral("last.vvp"), QStringLiteral("last.v")}),
                 0);
        QCOMPARE(run(folder.path(), QStringLiteral("vvp"),
                     {QStringLiteral("-n"), QStringLiteral("last.vvp")}),
                 0);
        QCOMPARE(run(folder.path(), QStringLiteral("python3"),
                     {reader, QStringLiteral("check"), QStringLiteral("last.vcd")}),
                 0);
        // Every change, from the menu.
        QAction *every = exportAction(window, QStringLiteral("Verilog of every change…"));
        QVERIFY(every != nullptr);
        QVERIFY(saveAs([&] { every->trigger(); }, folder.path(), QStringLiteral("every.v")));
        QCOMPARE(
            run(folder.path(), QStringLiteral("iverilog"),
                {QStringLiteral("-o"), QStringLiteral("every.vvp"), QStringLiteral("every.v")}),
            0);
        // The changes the diagram keeps, as the program simulated them.
        QAction *waves = exportAction(window, QStringLiteral("Waveforms (VCD)…"));
        QVERIFY(waves != nullptr);
        QVERIFY(saveAs([&] { waves->trigger(); }, folder.path(), QStringLiteral("waves")));
        QCOMPARE(run(folder.path(), QStringLiteral("python3"),
                     {reader, QStringLiteral("check"), QStringLiteral("waves.vcd")}),
                 0);
        QCOMPARE(run(folder.path(), QStringLiteral("vcd2fst"),
                     {QStringLiteral("waves.vcd"), QStringLiteral("waves.fst")}),
                 0);
        QFile waveforms(folder.filePath(QStringLiteral("waves.vcd")));
        QVERIFY(waveforms.open(QIODevice::ReadOnly));
        const QByteArray vcd = waveforms.readAll();
        QVERIFY2(vcd.contains("2 changes, one after another: A 0000 -> 0001; A 0001 -> 0101"),
                 vcd.left(400).constData());
    });
}

void TestExport::nothingToExportYet()
{
    harness::adder4f.whileShown([&] {
        QString said;
        harness::whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box != nullptr);
            said = box->text();
            box->accept();
        });
        exportAction(harness::adder4f.window(), QStringLiteral("Waveforms (VCD)…"))->trigger();
        QCOMPARE(said, QStringLiteral("There is no change to write yet: click a switch first."));
    });
}

void TestExport::linkInTheWayIsRefused()
{
    QTemporaryDir folder;
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere.v")),
                        folder.filePath(QStringLiteral("link.v"))));
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        QString said;
        bool stayed = false;
        harness::whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog != nullptr, "no file dialog");
            dialog->setDirectory(folder.path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("link.v"));
            // The warning comes over the dialog, which stays for another name.
            harness::whenModal([&](QWidget *box) {
                said = qobject_cast<QMessageBox *>(box) != nullptr
                           ? qobject_cast<QMessageBox *>(box)->text()
                           : QStringLiteral("<no message box>");
                qobject_cast<QDialog *>(box)->accept();
            });
            QTest::keyClick(name, Qt::Key_Return);
            stayed = dialog->isVisible();
            dialog->reject();
        });
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(stayed);
        QVERIFY2(said.startsWith(u"The file cannot be saved as"), qPrintable(said));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("elsewhere.v"))));
    });
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
