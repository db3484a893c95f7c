// Saving a picture through the real file dialog, typed as a user types: the name's suffix is
// settled before the dialog asks whether to replace a file, so the question is about the
// file written; and a disk that is full gives the system's reason and keeps the old file.
#include "harness/harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// Drives the save dialog with real key events and checks the files left on disk and the messages
// shown. save() is the common path: it opens the dialog with Ctrl+S, types a name and presses
// Return, while an Answers object closes the message boxes and records their texts. The suffix and
// full-disk tests compare that record and the folder's listing with what they expect; the
// proposed-name test only reads the dialog's field and cancels. The circuit windows are created
// once and shared by all the tests.
const QByteArray oldContent = "the picture saved before";

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A missing or unreadable file gives an empty array, the same as an empty file; either one fails
// the comparisons made here, which expect some content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As a keyboard types it, letters beyond ASCII included (QTest::keyClicks takes ASCII only).
void type(QWidget *into, const QString &text)
{
    // The character travels in the event's text and the key code stays unknown, which is how ü
    // gets through. One event pair is sent per UTF-16 unit, so a character outside the basic plane
    // would arrive as two halves.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(into, &press);
        QApplication::sendEvent(into, &release);
    }
}

// The message boxes that come up while it lives: what they said, replacing answered Yes.
class Answers : public QObject {
public:
    // Polls every 5 ms because a modal box blocks its caller in a nested event loop, where timers
    // still fire. The object must therefore exist before the dialog opens and outlive it.
    Answers()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box already answered is hidden, so the check keeps it from being recorded twice.
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            said.append(box->text());
            // A box with a Yes button is taken as the question about replacing; one without, such
            // as a failure report, is just dismissed.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                box->accept();
            }
        });
        poll_.start(5);
    }
    QStringList said;

private:
    QTimer poll_;
};

// Ctrl+S in the incrementer, the name typed into the dialog under the filter given and
// confirmed with Return; what the message boxes said. A dialog that stays up after it fails
// the test, unless refused is given, which then tells that it stayed and was cancelled.
QStringList save(const QString &folder, const QString &typed, int filter, bool *refused = nullptr)
{
    Answers answers;
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::inSaveDialog(window, [&](QFileDialog *dialog) {
            dialog->setDirectory(folder);
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            // Typed into the focused field, as a user does: the dialog does not rewrite it then.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            name->setFocus();
            QTRY_VERIFY(name->hasFocus());
            name->clear();
            type(name, typed);
            QCOMPARE(name->text(), typed);
            QTest::keyClick(name, Qt::Key_Return);
            if (refused != nullptr) {
                *refused = dialog->isVisible();
            }
            if (dialog->isVisible()) {
                dialog->reject();
                QVERIFY2(refused != nullptr, "the dialog did not take the name");
            }
        });
    });
    return answers.said;
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void suffixes_data();
    void suffixes();
    void proposedName_data();
    void proposedName();
    void fullDisk_data();
    void fullDisk();
    void whatIsThereIsNotWrittenThrough_data();
    void whatIsThereIsNotWrittenThrough();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestSaveFile::suffixes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // 0 PNG, 1 SVG
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("written");
    // The file name the question must begin with; empty means that no message box may appear.
    QTest::addColumn<QString>("askedAbout");
    QTest::newRow("no suffix, PNG") << "board" << 0 << QStringList{} << "board.png"
                                    << "";
    QTest::newRow("no suffix, SVG") << "board" << 1 << QStringList{} << "board.svg"
                                    << "";
    QTest::newRow("a typed .png kept under the SVG filter")
        << "board.png" << 1 << QStringList{} << "board.png"
        << "";
    QTest::newRow("an upper-case suffix kept") << "Board.SVG" << 0 << QStringList{} << "Board.SVG"
                                               << "";
    QTest::newRow("another format's suffix replaced")
        << "board.jpg" << 0 << QStringList{} << "board.png"
        << "";
    QTest::newRow("a bare dot") << "board." << 1 << QStringList{} << "board.svg"
                                << "";
    // Only board.png exists while board is typed, so the question can come up only if the suffix
    // is added before the check for an existing file.
    QTest::newRow("an existing picture asked about, then replaced")
        << "board" << 0 << QStringList{"board.png"} << "board.png"
        << "board.png";
    // The reverse case: full exists but full.png is what gets written, so a question here would be
    // about the wrong file.
    QTest::newRow("a file of the typed name itself left alone")
        << "full" << 0 << QStringList{"full"} << "full.png"
        << "";
    QTest::newRow("spaces and letters beyond ASCII")
        << "Schaltung für Übung 1" << 0 << QStringList{} << "Schaltung für Übung 1.png"
        << "";
}

void TestSaveFile::suffixes()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QStringList, existing);
    QFETCH(QString, written);
    QFETCH(QString, askedAbout);
    // A save says nothing on the console.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPaintDevice|QPainter")));
    QTemporaryDir dir;
    for (const QString &name : existing) {
        writeFile(dir.filePath(name), oldContent);
    }
    const QStringList said = save(dir.path(), typed, filter);
    if (askedAbout.isEmpty()) {
        QCOMPARE(said, QStringList());
    } else {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().startsWith(askedAbout + u' '), qPrintable(said.front()));
    }
    QStringList files = existing;
    if (!files.contains(written)) {
        files.append(written);
    }
    files.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), files);
    // Written in the format its suffix names; the other files as they were.
    const QByteArray content = contentOf(dir.filePath(written));
    if (written.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QVERIFY(content.contains("<svg"));
    } else {
        QVERIFY(content.startsWith("\x89PNG"));
    }
    for (const QString &name : existing) {
        if (name != written) {
            QCOMPARE(contentOf(dir.filePath(name)), oldContent);
        }
    }
}

void TestSaveFile::proposedName_data()
{
    QTest::addColumn<const harness::Circuit *>("circuit");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("proposed");
    // The input appears as four binary digits, so 5 gives A0101 and 12 gives A1100.
    QTest::newRow("incrementer") << &harness::adder4f << 5 << "incrementer-A0101.png";
    QTest::newRow("contraction") << &harness::adder4fct << 12
                                 << "incrementer-contraction-A1100.png";
    QTest::newRow("decrementer") << &harness::subtractor4f << 0 << "decrementer-A0000.png";
    QTest::newRow("incrementer-decrementer")
        << &harness::addsub4f << 10 << "incrementer-decrementer-A1010-M1.png";
}

// The dialog proposes a name that says what the picture shows: the circuit and its inputs.
void TestSaveFile::proposedName()
{
    QFETCH(const harness::Circuit *, circuit);
    QFETCH(int, a);
    QFETCH(QString, proposed);
    harness::Model model(*circuit);
    QString shown;
    circuit->whileShown([&] {
        model.set(a, circuit->hasM);
        harness::inSaveDialog(circuit->window(), [&](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            shown = name->text();
            dialog->reject();
        });
    });
    QCOMPARE(shown, proposed);
}

void TestSaveFile::fullDisk_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << 0 << "board.png";
    QTest::newRow("SVG") << 1 << "board.svg";
}

void TestSaveFile::fullDisk()
{
    QFETCH(int, filter);
    QFETCH(QString, name);
    const QString disk = qEnvironmentVariable("VEXILON_FULL_DISK");
    QVERIFY2(!disk.isEmpty(), "needs tests/with-full-disk, which mounts a small file system");
    // The path must itself be a mount point. A plain folder would pass the check above, and the
    // loop below would then fill the file system it lies on.
    QCOMPARE(QStorageInfo(disk).rootPath(), disk);
    const QString path = QDir(disk).filePath(name);
    writeFile(path, oldContent);
    QCOMPARE(contentOf(path), oldContent);
    // Filled to the last block.
    QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the system and its result tells at once whether there was
    // room.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    // Ends at the first short or failed write: with 1000 bytes left, write() returns 1000 or an
    // error, not 4096.
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    const QStringList said = save(disk, QStringLiteral("board"), filter);
    QCOMPARE(said.size(), 2); // replace? then the failure
    const QString failure = said.back();
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    // The expected reason is the system's own text for ENOSPC, so the check holds in whatever
    // language the system reports it.
    QVERIFY2(failure.contains(qt_error_string(ENOSPC)), qPrintable(failure));
    QCOMPARE(contentOf(path), oldContent);
    // The exact listing also shows that the failed save left no temporary or partial file behind.
    QCOMPARE(QDir(disk).entryList(QDir::Files, QDir::Name), (QStringList{name, "filler"}));
    // Room again for the next case.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::remove(filler.fileName()));
}

void TestSaveFile::whatIsThereIsNotWrittenThrough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said"); // what the refusal says
    QTest::newRow("a link to a picture elsewhere") << "link"
                                                   << "link.png"
                                                   << "is a link to";
    QTest::newRow("a link to nothing") << "dangling"
                                       << "link.png"
                                       << "is a link to";
    QTest::newRow("a device") << "device"
                              << "device.png"
                              << "is not a regular file";
    QTest::newRow("a FIFO") << "fifo"
                            << "fifo.png"
                            << "is not a regular file";
    QTest::newRow("a name with quotes") << "quotes"
                                        << "a 'b\" c #$ d.png"
                                        << "double quote";
}

// A name that is a link, a device or a FIFO is refused before Qt asks to replace it, and so
// is one that Qt's dialog would split at its quotes: the dialog stays, nothing is written.
void TestSaveFile::whatIsThereIsNotWrittenThrough()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    const QString victim = dir.filePath(QStringLiteral("elsewhere/victim.png"));
    writeFile(victim, oldContent);
    const QString path = dir.filePath(typed);
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"link") {
        QVERIFY(QFile::link(victim, path));
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere/made.png")), path));
    } else if (kind == u"device") {
        // The null device itself at the path: bound over a file, which needs no right to make
        // device nodes (the test's mount namespace has none).
        writeFile(path, QByteArray());
        QVERIFY2(::mount("/dev/null", name.constData(), nullptr, MS_BIND, nullptr) == 0,
                 std::strerror(errno));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);
    bool refused = false;
    const QStringList heard = save(dir.path(), typed, 0, &refused);
    QVERIFY(refused);
    QCOMPARE(heard.size(), 1);
    QVERIFY2(heard.front().contains(said), qPrintable(heard.front()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), before);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files),
             QStringList{"victim.png"});
    QCOMPARE(contentOf(victim), oldContent);
    if (kind == u"device") {
        struct stat status {};
        QCOMPARE(::stat(name.constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(::umount(name.constData()), 0);
    }
}

QTEST_MAIN(TestSaveFile)
#include "tst_savefile.moc"
