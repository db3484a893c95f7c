// The PDF handout of each circuit window, read back by poppler's tools: its texts (the title,
// the captions, the labels and the grid's values) found by pdftotext in the run's language,
// its fonts embedded, its page A4 or Letter as the locale measures, and no ink within 10 mm
// of any edge.
#include "harness/harness.h"

#include "pictures/worksheet.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using harness::Circuit;

namespace {

// What a poppler tool prints for the file, or a note that it failed.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a text, whitespace of any kind between them, compared by their letters: a
// PDF's text keeps a ligature ("ﬁ") where the page draws one.
QString words(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

class TestHandout : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void handoutReadBack_data();
    void handoutReadBack();
    void printShowsThePage();
    void worksheetLeavesTheOutputsBlank();
};

void TestHandout::handoutReadBack_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::newRow("incrementer, de_DE") << &harness::adder4f << "de_DE"
                                        << "(A4)";
    QTest::newRow("contraction, fr_FR") << &harness::adder4fct << "fr_FR"
                                        << "(A4)";
    QTest::newRow("decrementer, en_US") << &harness::subtractor4f << "en_US"
                                        << "(letter)";
    QTest::newRow("incrementer-decrementer, en_GB") << &harness::addsub4f << "en_GB"
                                                    << "(A4)";
}

void TestHandout::handoutReadBack()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("handout.pdf"));
    QStringList texts;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        auto *sheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(sheet->save(pdf, "pdf"));
        texts.append(window->windowTitle());
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QRect inside = sheet->area();
            if (label->isVisible() && !label->text().isEmpty() &&
                inside.contains(label->geometry()) && label->property("inPictures") != false) {
                texts.append(label->text());
            }
        }
        auto *grid = window->findChild<widgets::StringGrid *>();
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (!grid->cell(column, row).trimmed().isEmpty()) {
                    cells.append(grid->cell(column, row).trimmed());
                }
            }
            texts.append(cells.join(u' '));
        }
    });
    const QString read = words(poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (const QString &text : texts) {
        QVERIFY2(read.contains(words(text)),
                 qPrintable(QStringLiteral("\"%1\" not in: %2").arg(words(text), read)));
    }
    // Every font embedded.
    const QStringList fonts = poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
    QVERIFY2(fonts.size() > 3, qPrintable(fonts.join(u'\n')));
    for (const QString &line : fonts.mid(2)) {
        if (!line.trimmed().isEmpty()) {
            QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line));
        }
    }
    QVERIFY2(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(page),
             qPrintable(poppler(QStringLiteral("pdfinfo"), {pdf})));
    // Nothing within 10 mm of an edge, at 150 dpi.
    const QString png = folder.filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, png});
    const QImage shot(png + QStringLiteral(".png"));
    QVERIFY(!shot.isNull());
    const int edge = int(10 / 25.4 * 150);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const bool near =
                x < edge || y < edge || x >= shot.width() - edge || y >= shot.height() - edge;
            if (near && shot.pixel(x, y) != qRgb(255, 255, 255)) {
                QFAIL(qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

// Ctrl+P: Qt's print dialog with its preview of the same page, across it.
void TestHandout::printShowsThePage()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        QString title;
        int pages = -1;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        harness::whenModal([&](QWidget *modal) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
            QVERIFY2(preview != nullptr, "Ctrl+P showed no print preview");
            title = preview->windowTitle();
            auto *pagesShown = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(pagesShown != nullptr);
            QTRY_VERIFY(pagesShown->pageCount() > 0);
            pages = pagesShown->pageCount();
            orientation = pagesShown->orientation();
            preview->reject();
        });
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Print — 4-bit incrementer"));
        QCOMPARE(pages, 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
    });
}

// The worksheet variant: the inputs and the operands there, the outputs and the result left
// for the class ("?"); the window as it was after.
void TestHandout::worksheetLeavesTheOutputsBlank()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        const QImage before = window->grab().toImage();
        QAction *worksheet = nullptr;
        for (QAction *action : window->actions()) {
            worksheet = action->text() == u"Worksheet (PDF)…" ? action : worksheet;
        }
        QVERIFY(worksheet != nullptr);
        harness::whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->selectedFiles().value(0).section(u'/', -1),
                     QStringLiteral("incrementer-A0101-worksheet.pdf"));
            dialog->selectFile(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        worksheet->trigger();
        QVERIFY(window->grab().toImage() == before);
    });
    const QString read = words(poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QVERIFY2(read.contains(u"Number 1 0 1 0 1 5"), qPrintable(read));
    QVERIFY2(read.contains(u"Result ? ? ? ? ? ?"), qPrintable(read));
    QVERIFY2(!read.contains(u"0 1 1 0 6"), qPrintable(read));
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
