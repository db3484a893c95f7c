// The drawing on the pixel grid: at the factor this run is given (VEXILON_TEST_FACTOR, a
// number, or "screen" for the one start-up picks), each wire keeps one width along its
// run, each picture's lead continues its wire row for row, and corners have no spurs.
#include "harness/harness.h"

#include "widgets/image.h"
#include "widgets/picture.h"
#include "widgets/scale.h"
#include "widgets/wiring.h"
#include "windowing/design.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using harness::Circuit;
using widgets::Wiring;

namespace {

// Two kinds of check share this code. The wire tests grab a shown window once into a Rendering,
// turn design coordinates into device pixels and compare the runs of dark pixels found across
// wires, leads and corners. The picture tests never draw: they read the SVG resources as XML and
// follow stroke widths and font sizes down the groups. The factor read here goes to the harness
// windows in initTestCase, before any test runs. The wire tests gather their faults in a list, so
// one failure names every wire, lead or corner that is wrong in that circuit.
std::optional<double> factorOfThisRun()
{
    const QByteArray given = qgetenv("VEXILON_TEST_FACTOR");
    if (given == "screen") {
        return std::nullopt;
    }
    return given.isEmpty() ? 1.0 : given.toDouble();
}

// The rendered window, read in design pixels.
class Rendering {
public:
    // The grab happens once, in the constructor, so a Rendering must be made while the window is
    // shown and does not follow later changes. The scale joins the program's factor and the
    // screen's pixel ratio: 0.8 on a screen of ratio 2 gives 1.6 device pixels to a design pixel.
    explicit Rendering(QWidget *window)
        : image_(window->grab().toImage()),
          scale_(widgets::Scale::of(window).factor() * image_.devicePixelRatio()),
          wireWidth_(Wiring::mappedWidth(widgets::Scale::of(window)))
    {
    }

    // The device pixel a design coordinate falls in.
    int device(double design) const { return int(std::floor(design * scale_)); }
    bool dark(int x, int y) const
    {
        // The bounds check comes first because runAcross steps outward until it meets a pixel that
        // is not dark; counting everything outside the image as light ends those loops at the
        // edge.
        return image_.rect().contains(x, y) && qGray(image_.pixel(x, y)) < 100;
    }
    // The dark run across a wire of the given direction, at a design position along it,
    // through the wire's middle: first and last device pixel, or nothing.
    std::optional<std::pair<int, int>> runAcross(const schematic::WiringElement &wire,
                                                 double along) const
    {
        const bool h = wire.horizontal();
        // Half a pixel is added to sample the centre of the design pixel, not its border, where
        // rounding could land on the neighbour. At scale 0.8, position 10 becomes 10.5 × 0.8 =
        // 8.4, device pixel 8.
        const int a = device(along + 0.5);
        // 1.5 is the middle of a wire three design pixels thick. With its top at 20 and a scale of
        // 0.8 this is 21.5 × 0.8 = 17.2, row 17; if rows 16 and 17 are dark, the result is 16 and
        // 17.
        const int middle = device((h ? wire.rect.y() : wire.rect.x()) + 1.5);
        const auto at = [&](int across) { return h ? dark(a, across) : dark(across, a); };
        if (!at(middle)) {
            return std::nullopt;
        }
        int first = middle;
        int last = middle;
        while (at(first - 1)) {
            --first;
        }
        while (at(last + 1)) {
            ++last;
        }
        return std::pair{first, last};
    }
    // The mapped width is in the widget's logical pixels, while the runs are counted in device
    // pixels, so it is multiplied by the pixel ratio before the two are compared.
    int width() const { return int(std::lround(wireWidth_ * image_.devicePixelRatio())); }

private:
    // Must stay declared before scale_: members are initialised in this order, and scale_ reads
    // the image's pixel ratio.
    QImage image_;
    double scale_;
    int wireWidth_;
};

QString rows(const std::optional<std::pair<int, int>> &run)
{
    return run ? QStringLiteral("%1–%2").arg(run->first).arg(run->second) : QStringLiteral("none");
}

// A place along a wire a few pixels in from one end, clear of the wire that meets it there.
int inward(const schematic::WiringElement &wire, bool fromStart)
{
    const QRect &r = wire.rect;
    const int start = wire.horizontal() ? r.left() : r.top();
    const int end = wire.horizontal() ? r.right() : r.bottom();
    // The clamp keeps the place inside a short wire. A wire from 10 to 40 gets the full 5 beyond
    // the wire width; one from 10 to 20 gets (10 - 6) / 2 = 2; one spanning 6 or less gets none.
    const int margin =
        schematic::WiringElement::wireWidth + std::clamp((end - start - 6) / 2, 0, 5);
    return fromStart ? start + margin : end - margin;
}

// Everything drawn in a window but its wiring, in design pixels.
QList<QRect> controlsOf(QWidget *window)
{
    QList<QRect> rects;
    // Each rectangle returned makes wiresKeepOneWidth skip the samples near it, so one that covers
    // the wires would leave that test nothing to measure. That is why some children are filtered
    // out by type, by empty picture or by name.
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *image = qobject_cast<widgets::Image *>(w);
        if (qobject_cast<Wiring *>(w) == nullptr && !(image && image->picture().isEmpty()) &&
            w->objectName() != u"Shape1" && w->objectName() != u"Shape2") {
            rects.append(windowing::Design::designGeometry(w));
        }
    }
    return rects;
}

// The thinnest stroke a picture draws outside its leads, in its own units.
double thinnestOutline(const QString &picture)
{
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(picture));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QXmlStreamReader svg(&file);
    // Both lists are stacks, pushed at each start tag and popped at each end tag. The entry they
    // begin with stands for the document itself, so back() is valid at the root element too. A
    // path without a width inside a group of width 2 counts as 2.
    QList<double> widths{1.0}; // SVG's default, inherited down the groups
    QList<bool> inLeads{false};
    double thinnest = std::numeric_limits<double>::max();
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = svg.attributes();
            widths.append(a.hasAttribute(QLatin1String("stroke-width"))
                              ? a.value(QLatin1String("stroke-width")).toDouble()
                              : widths.back());
            // Once a group has the id "leads", everything nested in it is marked as well, until
            // that group's end tag pops the mark.
            inLeads.append(inLeads.back() ||
                           a.value(QLatin1String("id")) == QLatin1String("leads"));
            // A path counts even without a stroke attribute of its own, as it may inherit one from
            // its group; other shapes count only if they name a stroke themselves.
            const bool stroked =
                a.hasAttribute(QLatin1String("stroke")) || svg.name() == QLatin1String("path");
            if (svg.name() != QLatin1String("g") && svg.name() != QLatin1String("svg") && stroked &&
                !inLeads.back() && a.value(QLatin1String("stroke")) != QLatin1String("none")) {
                thinnest = std::min(thinnest, widths.back());
            }
        } else if (svg.isEndElement()) {
            widths.removeLast();
            inLeads.removeLast();
        }
    }
    return thinnest;
}

// Each text of a picture, with the font size it inherits down the groups.
QList<std::pair<QString, double>> textsOf(const QString &file)
{
    QFile svgFile(file);
    if (!svgFile.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader svg(&svgFile);
    // A text for which no size is found is reported with 0, which then fails the minimum in
    // picturesTextsLegible.
    QList<double> sizes{0.0}; // none until a group or the text gives one
    QList<std::pair<QString, double>> texts;
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = svg.attributes();
            sizes.append(a.hasAttribute(QLatin1String("font-size"))
                             ? a.value(QLatin1String("font-size")).toDouble()
                             : sizes.back());
            if (svg.name() == QLatin1String("text")) {
                const double size = sizes.back();
                // Words in nested elements are joined to the text's own, under the size found for
                // the text element.
                texts.append({svg.readElementText(QXmlStreamReader::IncludeChildElements), size});
                // readElementText has already consumed the end tag, so the branch below never sees
                // it. Without this pop the text's size would stay on the stack and be inherited by
                // the elements after it.
                sizes.removeLast();
            }
        } else if (svg.isEndElement()) {
            sizes.removeLast();
        }
    }
    return texts;
}

} // namespace

class TestPixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { windows.reset(); }
    void wiresKeepOneWidth_data() { harness::everyCircuit(); }
    void wiresKeepOneWidth();
    void leadsContinueTheirWires_data() { harness::everyCircuit(); }
    void leadsContinueTheirWires();
    void cornersHaveNoSpurs_data() { harness::everyCircuit(); }
    void cornersHaveNoSpurs();
    void smallGatesAsHeavyAsLarge_data();
    void smallGatesAsHeavyAsLarge();
    void picturesTextsLegible_data();
    void picturesTextsLegible();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestPixels::initTestCase()
{
    windows = std::make_unique<harness::Windows>(factorOfThisRun());
    // With "screen" the factor is chosen at start-up, so the log is where a reader learns which
    // one the results belong to.
    qInfo("factor %g", widgets::Scale::defaultFactor());
}

void TestPixels::wiresKeepOneWidth()
{
    QFETCH(const Circuit *, circuit);
    QWidget *window = circuit->window();
    const QList<schematic::WiringElement> elements = window->findChild<Wiring *>()->elements();
    const QList<QRect> controls = controlsOf(window);
    circuit->whileShown([&] {
        const Rendering picture(window);
        QStringList faults;
        for (const schematic::WiringElement &wire : elements) {
            if (wire.dot) {
                continue;
            }
            const bool h = wire.horizontal();
            const QRect &r = wire.rect;
            // Eight design pixels are left out at either end, where other wires meet this one. A
            // wire shorter than 17 has no position left and is passed over: from 0 to 15, the loop
            // would run from 8 to 7.
            const int from = (h ? r.left() : r.top()) + 8;
            const int to = (h ? r.right() : r.bottom()) - 8;
            std::optional<std::pair<int, int>> first;
            for (int s = from; s <= to; ++s) {
                // Away from anything else drawn there.
                const QRect near =
                    h ? QRect(s - 4, r.y() - 6, 9, 15) : QRect(r.x() - 6, s - 4, 15, 9);
                const auto crosses = [&](const QRect &other) {
                    // The wire is itself in the list of elements and would otherwise rule out all
                    // of its own samples.
                    return other != r && other.intersects(near);
                };
                if (std::any_of(elements.begin(), elements.end(),
                                [&](const auto &e) { return crosses(e.rect); }) ||
                    std::any_of(controls.begin(), controls.end(), crosses)) {
                    continue;
                }
                const auto run = picture.runAcross(wire, s);
                // Width alone is not enough: a run at rows 16–17 that moves to 17–18 keeps its
                // width but has a step in it, so the place must match the previous sample too. The
                // first sample has only its width to meet.
                if (!run || run->second - run->first + 1 != picture.width() ||
                    (first && run != first)) {
                    faults.append(QStringLiteral("%1: rows %2 at %3, %4 before")
                                      .arg(schematic::WiringElement::notation(wire), rows(run))
                                      .arg(s)
                                      .arg(rows(first)));
                    break;
                }
                first = run;
            }
        }
        // QVERIFY2 returns from the lambda only, not from the test, so anything put after
        // whileShown would still run after a failure.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    });
}

void TestPixels::leadsContinueTheirWires()
{
    QFETCH(const Circuit *, circuit);
    QWidget *window = circuit->window();
    const QList<schematic::WiringElement> elements = window->findChild<Wiring *>()->elements();
    circuit->whileShown([&] {
        const Rendering picture(window);
        QStringList faults;
        int checked = 0;
        for (const widgets::Image *image : window->findChildren<widgets::Image *>()) {
            if (image->picture().isEmpty()) {
                continue;
            }
            const QRect box = image->designGeometry();
            for (const auto &pin : widgets::Picture::shared(image->picture()).pins()) {
                // Pins are given relative to their picture; the shift puts the lead in the same
                // design coordinates as the wires.
                const QRect lead = pin.lead.translated(box.topLeft());
                const auto wire =
                    std::find_if(elements.begin(), elements.end(), [&](const auto &e) {
                        return e.horizontal() && e.rect.intersects(lead);
                    });
                // A pin that no horizontal wire touches is not a fault; it is passed over and does
                // not add to the count checked below.
                if (wire == elements.end()) {
                    continue;
                }
                // The half of the lead at the picture's edge, clear of the symbol's body.
                const bool input = lead.left() == box.left();
                // The reference is taken 5 design pixels outside the picture, where the wire runs
                // alone, on the side where the lead leaves it. A lead that does not start at the
                // left edge is taken to leave on the right.
                const int outside = input ? box.left() - 5 : box.right() + 5;
                const auto reference = picture.runAcross(*wire, outside);
                // For a lead 10 wide, an input from 100 to 109 is sampled from 101 to 105, and an
                // output from 130 to 139 from 134 to 138. The outermost pixel is left out in both
                // cases.
                const int from = input ? lead.left() + 1 : lead.right() - lead.width() / 2;
                const int to = input ? lead.left() + lead.width() / 2 : lead.right() - 1;
                for (int s = from; s <= to; ++s) {
                    // The wire supplies only the direction and the row to look along, so s may lie
                    // past the wire's own end, in the picture.
                    const auto run = picture.runAcross(*wire, s);
                    if (!reference || run != reference) {
                        faults.append(QStringLiteral("%1.%2: rows %3 at %4, the wire's %5")
                                          .arg(image->objectName(), pin.name, rows(run))
                                          .arg(s)
                                          .arg(rows(reference)));
                        break;
                    }
                }
                ++checked;
            }
        }
        // Without this, a circuit whose pins all miss the wires would pass with nothing compared.
        QVERIFY2(checked > 0, "no lead meets a wire");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    });
}

void TestPixels::cornersHaveNoSpurs()
{
    QFETCH(const Circuit *, circuit);
    QWidget *window = circuit->window();
    const QList<schematic::WiringElement> elements = window->findChild<Wiring *>()->elements();
    circuit->whileShown([&] {
        const Rendering picture(window);
        QStringList faults;
        int corners = 0;
        for (const schematic::WiringElement &a : elements) {
            // Every ordered pair is visited, so each corner comes up twice with the roles swapped,
            // and both wires are tested for running past the other.
            for (const schematic::WiringElement &b : elements) {
                if (a.dot || b.dot || a.horizontal() == b.horizontal() ||
                    !a.rect.intersects(b.rect)) {
                    continue;
                }
                // A corner: the crossing is at an end of both.
                const QRect meet = a.rect.intersected(b.rect);
                const bool endOfA =
                    a.horizontal() ? meet.left() == a.rect.left() || meet.right() == a.rect.right()
                                   : meet.top() == a.rect.top() || meet.bottom() == a.rect.bottom();
                const bool endOfB =
                    b.horizontal() ? meet.left() == b.rect.left() || meet.right() == b.rect.right()
                                   : meet.top() == b.rect.top() || meet.bottom() == b.rect.bottom();
                // Where one wire ends in the middle of another, the crossing is at an end of only
                // one of them. That is a branch, not a corner, and is skipped.
                if (!endOfA || !endOfB) {
                    continue;
                }
                ++corners;
                // a's rows (or columns) just beyond b's far side, where a ends, must be light.
                const bool atStart =
                    a.horizontal() ? meet.left() == a.rect.left() : meet.top() == a.rect.top();
                const bool bAtStart =
                    b.horizontal() ? meet.left() == b.rect.left() : meet.top() == b.rect.top();
                // Both runs are measured a little way from the corner, because at the corner
                // itself the other wire's dark pixels would join the run and make it far too long.
                const auto acrossA = picture.runAcross(a, inward(a, atStart));
                const auto acrossB = picture.runAcross(b, inward(b, bAtStart));
                if (!acrossA || !acrossB) {
                    faults.append(schematic::WiringElement::notation(a) + QStringLiteral(" / ") +
                                  schematic::WiringElement::notation(b) +
                                  QStringLiteral(": not drawn"));
                    continue;
                }
                // If a starts at the corner and b is drawn in columns 10–12, column 9 is examined
                // over all of a's rows; if a ends there, column 13 is.
                const int beyond = atStart ? acrossB->first - 1 : acrossB->second + 1;
                for (int i = acrossA->first; i <= acrossA->second; ++i) {
                    // For a horizontal wire i is a row and beyond a column; for a vertical one
                    // they change places.
                    if (a.horizontal() ? picture.dark(beyond, i) : picture.dark(i, beyond)) {
                        faults.append(QStringLiteral("%1 runs past %2 at %3")
                                          .arg(schematic::WiringElement::notation(a),
                                               schematic::WiringElement::notation(b))
                                          .arg(beyond));
                        break;
                    }
                }
            }
        }
        QVERIFY2(corners > 0, "no corner found");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    });
}

void TestPixels::smallGatesAsHeavyAsLarge_data()
{
    QTest::addColumn<QString>("small");
    QTest::addColumn<QString>("large");
    QTest::newRow("XOR") << "xorsmall"
                         << "xor";
    QTest::newRow("NOT") << "notsmall"
                         << "not";
}

// Both are drawn at their natural size, beside the same wires: the small one's thinnest
// outline is no lighter than the large one's.
void TestPixels::smallGatesAsHeavyAsLarge()
{
    QFETCH(QString, small);
    QFETCH(QString, large);
    const double thin = thinnestOutline(small);
    // Equal widths pass; a small gate with a 1.5 outline against a large one with 2 fails.
    QVERIFY2(
        thin >= thinnestOutline(large),
        qPrintable(
            QStringLiteral("%1: %2 against %3").arg(small).arg(thin).arg(thinnestOutline(large))));
}

void TestPixels::picturesTextsLegible_data()
{
    QTest::addColumn<QString>("file");
    const QDir pictures(QStringLiteral(":/pictures"));
    // The rows come from the resource directory itself, so a picture added there is tested without
    // being listed here.
    for (const QString &name : pictures.entryList({QStringLiteral("*.svg")})) {
        QTest::newRow(qPrintable(name)) << pictures.filePath(name);
    }
}

// Every text at least 9 design pixels (7 at the usual 0.8), subscripts included: a subscript
// is a text of its own, lowered, not one of Unicode's subscript glyphs, which a font draws at
// a fraction of its size.
void TestPixels::picturesTextsLegible()
{
    QFETCH(QString, file);
    // Static, so that the pattern is compiled once for all pictures. A label that writes its index
    // with the glyph U+2080 fails, while a plain "0" in a text of its own passes if it is large
    // enough.
    static const QRegularExpression subscriptGlyph(
        QStringLiteral("[\\x{2080}-\\x{209C}\\x{1D62}-\\x{1D6A}]"));
    const QList<std::pair<QString, double>> texts = textsOf(file);
    for (const auto &[text, size] : texts) {
        QVERIFY2(size >= 9, qPrintable(QStringLiteral("\"%1\" at %2 px").arg(text).arg(size)));
        QVERIFY2(!subscriptGlyph.match(text).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" has a subscript glyph").arg(text)));
    }
}

QTEST_MAIN(TestPixels)
#include "tst_pixels.moc"
