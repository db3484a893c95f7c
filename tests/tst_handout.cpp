// The PDF handout of each circuit window, read back by poppler's tools: its texts (the title,
// the captions, the labels and the grid's values) found by pdftotext in the run's language,
// its fonts embedded, its page A4 or Letter as the locale measures, and no ink within 10 mm
// of any edge.
#include "harness/harness.h"

#include "pictures/worksheet.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using harness::Circuit;
using namespace Qt::StringLiterals;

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
    void svgAsPdfKeepsItsCaptions_data();
    void svgAsPdfKeepsItsCaptions();
    void handoutDialogChoosesItsPages();
    void furtherPagesReadBack_data();
    void furtherPagesReadBack();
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

namespace {

// What a picture of the window shows as text: its title, the labels within it and every
// row of its grid.
QStringList pictureTexts(QWidget *window, const pictures::Worksheet *sheet)
{
    QStringList texts{window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty() &&
            sheet->area().contains(label->geometry()) && label->property("inPictures") != false) {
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
    return texts;
}

// Every text found whole in the PDF, every fonts embedded, and nothing within 10 mm of an
// edge: no word's box (pdftotext -bbox) and no ink (pdftoppm at 150 dpi).
void checkPage(const QString &pdf, const QStringList &texts)
{
    const QString read = words(poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (const QString &text : texts) {
        QVERIFY2(read.contains(words(text)),
                 qPrintable(QStringLiteral("\"%1\" not in: %2").arg(words(text), read)));
    }
    const QStringList fonts = poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n');
    QVERIFY2(fonts.size() > 3, qPrintable(fonts.join(u'\n')));
    for (const QString &line : fonts.mid(2)) {
        if (!line.trimmed().isEmpty()) {
            QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line));
        }
    }
    constexpr double edgeMm = 10;
    const double edgePoints = edgeMm / 25.4 * 72;
    const QString boxes =
        poppler(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch page =
        QRegularExpression(uR"re(<page width="([\d.]+)" height="([\d.]+)">)re"_s).match(boxes);
    QVERIFY2(page.hasMatch(), qPrintable(boxes.left(400)));
    const QRectF inside = QRectF(0, 0, page.captured(1).toDouble(), page.captured(2).toDouble())
                              .adjusted(edgePoints, edgePoints, -edgePoints, -edgePoints);
    const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    int found = 0;
    for (const QRegularExpressionMatch &box : word.globalMatch(boxes)) {
        const QRectF at(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                        QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
        QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("\"%1\" at %2,%3–%4,%5 pt")
                                                     .arg(box.captured(5))
                                                     .arg(at.left())
                                                     .arg(at.top())
                                                     .arg(at.right())
                                                     .arg(at.bottom())));
        ++found;
    }
    QVERIFY(found > 0);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, png});
    const QImage shot(png + QStringLiteral(".png"));
    QVERIFY(!shot.isNull());
    const int edge = int(edgeMm / 25.4 * 150);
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

} // namespace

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
        texts = pictureTexts(window, sheet);
    });
    checkPage(pdf, texts);
    QVERIFY2(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(page),
             qPrintable(poppler(QStringLiteral("pdfinfo"), {pdf})));
}

void TestHandout::svgAsPdfKeepsItsCaptions_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    for (const Circuit *circuit : harness::circuits) {
        QTest::newRow(qPrintable(circuit->name)) << circuit;
    }
}

// The SVG picture turned into a PDF by another program (librsvg's rsvg-convert): its margin
// keeps every caption whole on the page, as that program's fonts draw it.
void TestHandout::svgAsPdfKeepsItsCaptions()
{
    QFETCH(const Circuit *, circuit);
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("picture.svg"));
    const QString pdf = folder.filePath(QStringLiteral("picture.pdf"));
    QStringList texts;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        auto *sheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(sheet->save(svg, "svg"));
        texts = pictureTexts(window, sheet);
    });
    // The window's title is the picture's, not drawn in it.
    texts.removeFirst();
    const QString failure =
        poppler(QStringLiteral("rsvg-convert"),
                {QStringLiteral("-f"), QStringLiteral("pdf"), QStringLiteral("-o"), pdf, svg});
    QVERIFY2(!failure.startsWith(u'<'), qPrintable(failure));
    checkPage(pdf, texts);
}

namespace {

// The handout dialog's choice of that text.
QCheckBox *choice(QWidget *dialog, const QString &text)
{
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (box->text() == text) {
            return box;
        }
    }
    return nullptr;
}

QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *push : dialog->findChildren<QPushButton *>()) {
        if (push->text() == text) {
            return push;
        }
    }
    return nullptr;
}

// Ctrl+P in the window, and its handout dialog, once it is up, handed to answer.
void inHandoutDialog(QWidget *window, const std::function<void(QDialog *)> &answer)
{
    // Offscreen, the window is not active again by itself once a dialog of it has closed.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    bool shown = false;
    harness::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY2(dialog != nullptr && dialog->findChild<QPrintPreviewWidget *>() != nullptr,
                 "Ctrl+P showed no print preview");
        shown = true;
        answer(dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(shown, "Ctrl+P showed no dialog");
}

// The pages the preview shows, once it has laid them out; 0 if it never does.
int pagesShown(QDialog *dialog)
{
    auto *preview = dialog->findChild<QPrintPreviewWidget *>();
    return QTest::qWaitFor([preview] { return preview->pageCount() > 0; }) ? preview->pageCount()
                                                                           : 0;
}

} // namespace

// Ctrl+P: the page as it will print, across it, beside the choice of what the handout holds;
// each further page chosen is one more page, the diagram's once there is a change.
void TestHandout::handoutDialogChoosesItsPages()
{
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        inHandoutDialog(window, [&](QDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Print — 4-bit incrementer"));
            QCOMPARE(pagesShown(dialog), 1);
            QCOMPARE(dialog->findChild<QPrintPreviewWidget *>()->orientation(),
                     QPageLayout::Landscape);
            QCheckBox *circuit = choice(dialog, QStringLiteral("The circuit as it stands"));
            QVERIFY(circuit != nullptr && circuit->isChecked() && !circuit->isEnabled());
            QCheckBox *diagram =
                choice(dialog, QStringLiteral("Timing diagram of the last changes"));
            QVERIFY(diagram != nullptr && !diagram->isEnabled());
            QCheckBox *tables = choice(dialog, QStringLiteral("Truth tables of its gates"));
            QVERIFY(tables != nullptr && tables->isEnabled() && !tables->isChecked());
            QTest::mouseClick(tables, Qt::LeftButton);
            QTRY_COMPARE(pagesShown(dialog), 2);
        });
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        // The choice kept; the diagram there to choose now.
        inHandoutDialog(window, [&](QDialog *dialog) {
            QCOMPARE(pagesShown(dialog), 2);
            QCheckBox *diagram =
                choice(dialog, QStringLiteral("Timing diagram of the last changes"));
            QVERIFY(diagram->isEnabled());
            QTest::mouseClick(diagram, Qt::LeftButton);
            QTRY_COMPARE(pagesShown(dialog), 3);
            QTest::mouseClick(diagram, Qt::LeftButton);
            QTest::mouseClick(choice(dialog, QStringLiteral("Truth tables of its gates")),
                              Qt::LeftButton);
            QTRY_COMPARE(pagesShown(dialog), 1);
        });
    });
}

void TestHandout::furtherPagesReadBack_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<QStringList>("tables");
    QTest::newRow("incrementer") << &harness::adder4f
                                 << QStringList{u"Full adder FA₀"_s, u"A₀ B₀ Cin S₀ C₁"_s,
                                                u"1 1 1 → 1 1"_s};
    QTest::newRow("contraction") << &harness::adder4fct
                                 << QStringList{u"NOT₀ gate"_s, u"A₀ S₀"_s,     u"XOR₁ gate"_s,
                                                u"A₁ A₀ S₁"_s,  u"AND₁ gate"_s, u"A₁ A₀ C₂"_s};
    QTest::newRow("incrementer-decrementer")
        << &harness::addsub4f
        << QStringList{u"XOR₀ gate"_s, u"B₀ M B₀′"_s, u"Full adder FA₀"_s, u"A₀ B₀′ M S₀ C₁"_s};
}

// The truth tables' page and the diagram's, read back: every kind of gate's table, named by
// its signals, and the diagram's change with its axis.
void TestHandout::furtherPagesReadBack()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QStringList, tables);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        auto *sheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        const QStringList offered = sheet->choices();
        for (const QString &page : offered) {
            sheet->choose(page, page != pictures::Worksheet::worksheetChoice());
        }
        QVERIFY(sheet->save(pdf, "pdf"));
        for (const QString &page : offered) {
            sheet->choose(page, false);
        }
    });
    QVERIFY2(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(u"Pages: +3"_s)),
             qPrintable(poppler(QStringLiteral("pdfinfo"), {pdf})));
    const auto page = [&](int number) {
        return poppler(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(number),
                        QStringLiteral("-l"), QString::number(number), pdf, QStringLiteral("-")})
            .simplified();
    };
    const QString tablesPage = page(2);
    tables.prepend(u"Truth tables of its gates"_s);
    for (const QString &text : tables) {
        QVERIFY2(tablesPage.contains(text), qPrintable(text + u" not in: "_s + tablesPage));
    }
    const QString diagramPage = page(3);
    for (const QString &text :
         {u"Timing diagram of the last changes"_s, u"A 0000 → 0001"_s, u"gate delay 0 1 2 3"_s}) {
        QVERIFY2(diagramPage.contains(text), qPrintable(text + u" not in: "_s + diagramPage));
    }
}

// The worksheet variant, chosen in the dialog and saved from there: the inputs and the
// operands there, the outputs and the result left for the class ("?"); the window as it was
// after.
void TestHandout::worksheetLeavesTheOutputsBlank()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    harness::adder4f.whileShown([&] {
        QWidget *window = harness::adder4f.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        const QImage before = window->grab().toImage();
        QString proposed;
        inHandoutDialog(window, [&](QDialog *dialog) {
            QCheckBox *worksheet = choice(dialog, pictures::Worksheet::worksheetChoice());
            QVERIFY(worksheet != nullptr && worksheet->isEnabled());
            QTest::mouseClick(worksheet, Qt::LeftButton);
            harness::whenModal([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                QVERIFY(files != nullptr);
                proposed = files->selectedFiles().value(0).section(u'/', -1);
                files->selectFile(pdf);
                static_cast<QDialog *>(files)->accept();
            });
            QTest::mouseClick(button(dialog, QStringLiteral("&Save as PDF…")), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(proposed, QStringLiteral("incrementer-A0101-worksheet.pdf"));
        QVERIFY(window->grab().toImage() == before);
        auto *sheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        sheet->choose(pictures::Worksheet::worksheetChoice(), false);
    });
    const QString read = words(poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QVERIFY2(read.contains(pictures::Worksheet::worksheetChoice()), qPrintable(read));
    QVERIFY2(read.contains(u"Number 1 0 1 0 1 5"), qPrintable(read));
    QVERIFY2(read.contains(u"Result ? ? ? ? ? ?"), qPrintable(read));
    QVERIFY2(!read.contains(u"0 1 1 0 6"), qPrintable(read));
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
