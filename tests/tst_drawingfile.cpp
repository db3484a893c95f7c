// The saved SVG drawing as other programs draw it: librsvg (rsvg-convert) and Qt Svg each
// draw it as the saved PNG shows the window, text for text and LED for LED; it holds no
// bitmap, and its page is the design size whatever the zoom.
#include "harness/harness.h"
#include "harness/svgrenderers.h"

#include "pictures/worksheet.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using harness::Circuit;

namespace {

// Renderers smooth and place text by their own rules: Qt rounds a baseline to whole pixels,
// librsvg does not, and an underline comes out a pixel thinner. So both images are reduced
// to a quarter, which keeps where the ink is and drops how its edges are smoothed, and the
// drawing may lie up to 2 pixels of the PNG (under one pixel of the window) either way.
// Measured on every text and LED of the four windows, the two renderers differ from the
// PNG by at most 15 grey levels on average over a place (the underlined captions); a text
// at its natural width instead of its fitted one differs by 28 or more, an LED without its
// hatch by 23 or more.
constexpr double tolerance = 20.0;
constexpr int reduction = 4;
constexpr int shift = 2;

// Mean difference of grey levels between a place of one image and one of the other, both
// reduced.
double difference(const QImage &a, const QRect &here, const QImage &b, const QRect &there)
{
    const QSize reduced = here.size() / reduction;
    if (reduced.isEmpty()) {
        return 0;
    }
    const QImage x = a.copy(here).scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.copy(there).scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int row = 0; row < reduced.height(); ++row) {
        for (int column = 0; column < reduced.width(); ++column) {
            sum += std::abs(qGray(x.pixel(column, row)) - qGray(y.pixel(column, row)));
        }
    }
    return sum / (reduced.width() * reduced.height());
}

// The least difference over a place with the drawing moved by up to shift pixels either way.
double leastDifference(const QImage &a, const QImage &b, const QRect &place)
{
    double least = std::numeric_limits<double>::max();
    for (int dy = -shift; dy <= shift; ++dy) {
        for (int dx = -shift; dx <= shift; ++dx) {
            least = std::min(least, difference(a, place, b, place.translated(dx, dy)));
        }
    }
    return least;
}

// Every text and LED of the picture, by name, in the window's pixels.
QList<std::pair<QString, QRect>> placesOf(QWidget *window)
{
    QList<std::pair<QString, QRect>> places;
    for (const QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->property("inPictures") != QVariant(false)) {
            places.append({label->objectName(), label->geometry()});
        }
    }
    for (const auto *led : window->findChildren<widgets::Shape *>()) {
        if (led->shape() == widgets::Shape::Circle) {
            places.append({led->objectName(), led->geometry()});
        }
    }
    for (const auto *grid : window->findChildren<widgets::StringGrid *>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                places.append(
                    {QStringLiteral("%1 (%2, %3)").arg(grid->objectName()).arg(column).arg(row),
                     grid->cellRect(column, row).translated(grid->pos())});
            }
        }
    }
    return places;
}

QString saved(QWidget *window, const QString &path, const QByteArray &format)
{
    auto *worksheet = window->findChild<pictures::Worksheet *>();
    return worksheet != nullptr && worksheet->save(path, format) ? path : QString();
}

// "274.11mm" from the root element.
QString pageOf(const QString &svg)
{
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression root(
        QStringLiteral("<svg [^>]*width=\"([^\"]+)\" height=\"([^\"]+)\""));
    const QRegularExpressionMatch m = root.match(QString::fromUtf8(file.readAll()));
    return m.hasMatch() ? m.captured(1) + u' ' + m.captured(2) : QString();
}

} // namespace

class TestDrawingFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(std::nullopt); }
    void cleanupTestCase() { windows.reset(); }
    void drawnAlike_data();
    void drawnAlike();
    void pageKeepsItsSize_data() { harness::everyCircuit(); }
    void pageKeepsItsSize();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestDrawingFile::drawnAlike_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<QString>("renderer");
    for (const Circuit *circuit : harness::circuits) {
        for (const char *renderer : {"rsvg", "qt svg"}) {
            QTest::addRow("%s, %s", qPrintable(circuit->name), renderer) << circuit << renderer;
        }
    }
}

void TestDrawingFile::drawnAlike()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QString, renderer);
    QTemporaryDir dir;
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(5, circuit->hasM);
        const QString png = saved(window, dir.filePath(QStringLiteral("board.png")), "png");
        const QString svg = saved(window, dir.filePath(QStringLiteral("board.svg")), "svg");
        QVERIFY(!png.isEmpty() && !svg.isEmpty());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(file.readAll());
        QVERIFY2(!document.contains(QLatin1String("<image")), "a bitmap in the drawing");
        // The subscripts as text a reader can select.
        QVERIFY(document.contains(QStringLiteral(">A₀</text>")));
        QVERIFY(document.contains(QStringLiteral(">S₃</text>")));
        QVERIFY(!document.contains(QLatin1String("font-family=\"Sans Serif")));

        QImage expected;
        QVERIFY(expected.load(png));
        expected = expected.convertToFormat(QImage::Format_RGB32);
        QImage drawn = harness::drawnBy(renderer, svg, expected.size());
        QVERIFY2(!drawn.isNull(), qPrintable(renderer + QStringLiteral(" drew nothing")));
        drawn = drawn.convertToFormat(QImage::Format_RGB32);
        const QRect area = window->findChild<pictures::Worksheet *>()->area();
        const double scale = double(expected.width()) / area.width();
        QStringList unlike;
        for (const auto &[name, place] : placesOf(window)) {
            const QRect at = QRectF(QPointF(place.topLeft() - area.topLeft()) * scale,
                                    QSizeF(place.size()) * scale)
                                 .toAlignedRect()
                                 .intersected(expected.rect());
            if (const double d = leastDifference(expected, drawn, at); d > tolerance) {
                unlike.append(QStringLiteral("%1 by %2").arg(name).arg(d, 0, 'f', 1));
            }
        }
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(QStringLiteral(", "))));
    });
}

// At 80 % and at 150 % the page is the same: the design size at the design resolution.
void TestDrawingFile::pageKeepsItsSize()
{
    QFETCH(const Circuit *, circuit);
    QTemporaryDir dir;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QCOMPARE(widgets::Scale::of(window).factor(), 0.8);
        const QString small = pageOf(saved(window, dir.filePath(QStringLiteral("a.svg")), "svg"));
        while (widgets::Scale::of(window).factor() < 1.5 - 1e-3) {
            const double before = widgets::Scale::of(window).factor();
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY(widgets::Scale::of(window).factor() > before);
        }
        const QString large = pageOf(saved(window, dir.filePath(QStringLiteral("b.svg")), "svg"));
        QVERIFY(!small.isEmpty());
        QCOMPARE(large, small);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    });
}

QTEST_MAIN(TestDrawingFile)
#include "tst_drawingfile.moc"
