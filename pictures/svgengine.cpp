/*
 * Translates the calls of a QPainter into SVG elements appended as text to one growing string,
 * which SvgDrawing::document() wraps in the root element. The painter reports its state changes
 * through updateState() before the drawing call they apply to, and the copies kept there are what
 * the drawing methods read. Paths and polygons share shape(), which writes fill and outline apart;
 * texts and images build their elements themselves. Elements are never reordered, so later
 * painting covers earlier painting, as on screen. Neither begin() nor end() clears the string, so
 * a second painting on the same device adds to the first.
 */
#include "pictures/svgengine.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QTextBoundaryFinder>

#include <cmath>

namespace pictures {

namespace {

// Seven significant digits, with a dot as the decimal sign whatever the user's language, since a
// comma would separate two numbers in SVG.
QString number(qreal value)
{
    return QString::number(value, 'g', 7);
}

// Starts with a space so that it can follow another attribute directly. Qt's m11, m12, m21, m22,
// dx, dy are in the order in which SVG's matrix() takes its six values.
QString matrix(const QTransform &t)
{
    if (t.isIdentity()) {
        return {};
    }
    return QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()),
             number(t.dy()));
}

// A colour and, if it is not opaque, its opacity.
QString paint(const QString &attribute, const QColor &color)
{
    QString written = QStringLiteral(" %1=\"%2\"").arg(attribute, color.name(QColor::HexRgb));
    if (color.alpha() < 255) {
        written += QStringLiteral(" %1-opacity=\"%2\"").arg(attribute, number(color.alphaF()));
    }
    return written;
}

// Qt stores a cubic curve as three elements: the first control point, then two data elements for
// the second control point and the end. So C is written once and the data elements only add their
// pairs, as in "M0 0C1 2 3 4 5 6".
QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement:
            d += QStringLiteral("C%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToDataElement:
            d += QStringLiteral(" %1 %2").arg(number(e.x), number(e.y));
            break;
        }
    }
    return d;
}

// A gradient as its stops' mean colour: what is painted for a drawing has none that shows.
QColor brushColor(const QBrush &brush)
{
    const QGradient *gradient = brush.gradient();
    if (gradient == nullptr || gradient->stops().isEmpty()) {
        return brush.color();
    }
    // The stops count alike, wherever they lie: pure red and pure blue give #800080.
    double r = 0, g = 0, b = 0, a = 0;
    for (const QGradientStop &stop : gradient->stops()) {
        r += stop.second.redF();
        g += stop.second.greenF();
        b += stop.second.blueF();
        a += stop.second.alphaF();
    }
    const auto n = double(gradient->stops().size());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n), float(a / n));
}

// The installed family the font resolves to, alone: Qt Svg reads a list of families
// ("DejaVu Sans Mono, monospace") as the name of one it does not have, and falls back to its
// proportional default.
QString family(const QFont &font)
{
    return QFontInfo(font).family();
}

// The pixels travel inside the document as base64 PNG, so the drawing needs no second file.
// Without preserveAspectRatio="none" a renderer would fit the image into the rectangle instead of
// stretching it as Qt does.
QString imageElement(const QRectF &r, const QImage &image, const QTransform &transform)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return QStringLiteral(
               "<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
               "preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,%5\"%6/>\n")
        .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()),
             QString::fromLatin1(png.data().toBase64()), matrix(transform));
}

} // namespace

// Claiming all features keeps QPainter from emulating some of them, so transforms and brushes
// arrive here as they were set.
SvgEngine::SvgEngine() : QPaintEngine(AllFeatures) {}

bool SvgEngine::begin(QPaintDevice *)
{
    return true;
}

bool SvgEngine::end()
{
    return true;
}

// Only the parts flagged as dirty are read; the others keep the values of earlier calls.
void SvgEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) {
        pen_ = state.pen();
    }
    if (dirty & DirtyBrush) {
        brush_ = state.brush();
    }
    if (dirty & DirtyTransform) {
        transform_ = state.transform();
    }
    if (dirty & DirtyFont) {
        font_ = state.font();
    }
    if (dirty & DirtyHints) {
        antialiased_ = state.renderHints() & QPainter::Antialiasing;
    }
}

// Empty means that shape() writes no filled element. Hatched and dense patterns reach the default
// case and fill solidly in the brush's colour.
QString SvgEngine::fill() const
{
    switch (brush_.style()) {
    case Qt::NoBrush:
    case Qt::TexturePattern:
        return {};
    default:
        return paint(QStringLiteral("fill"), brushColor(brush_));
    }
}

QString SvgEngine::stroke() const
{
    if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush) {
        return {};
    }
    // A cosmetic pen is as wide on the device whatever the transform.
    const double scale = std::sqrt(std::abs(transform_.determinant()));
    // The element's transform will multiply the width again, so a cosmetic pen is divided by the
    // scale first: width 1 under a scale of 2 is written as 0.5. A width of 0 counts as 1, and the
    // lower bound keeps a collapsed transform from dividing by zero.
    const double width =
        pen_.isCosmetic() ? std::max(1.0, pen_.widthF()) / std::max(scale, 1e-9) : pen_.widthF();
    QString written = paint(QStringLiteral("stroke"), brushColor(pen_.brush())) +
                      QStringLiteral(" stroke-width=\"%1\"").arg(number(width));
    // Flat caps, and mitred joins below, are SVG's defaults and need no attribute.
    switch (pen_.capStyle()) {
    case Qt::SquareCap:
        written += QStringLiteral(" stroke-linecap=\"square\"");
        break;
    case Qt::RoundCap:
        written += QStringLiteral(" stroke-linecap=\"round\"");
        break;
    default:
        break;
    }
    switch (pen_.joinStyle()) {
    case Qt::BevelJoin:
        written += QStringLiteral(" stroke-linejoin=\"bevel\"");
        break;
    case Qt::RoundJoin:
        written += QStringLiteral(" stroke-linejoin=\"round\"");
        break;
    default:
        break;
    }
    if (pen_.style() != Qt::SolidLine) {
        QStringList dashes;
        // Qt counts dashes in pen widths, SVG in user units: a pattern of 4 2 with a width of 1.5
        // becomes "6 3".
        for (const qreal dash : pen_.dashPattern()) {
            dashes.append(number(dash * width));
        }
        written += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(u' '));
    }
    return written;
}

// The element comes as a tag still open, such as <path d="...", so that attributes can be added.
// Fill and outline are two elements because the outline may be shifted and the fill not; the fill
// goes first, to lie under it. The outline says fill="none" since SVG otherwise fills in black.
void SvgEngine::shape(const QString &element, bool closed)
{
    const QString filled = closed ? fill() : QString();
    const QString stroked = stroke();
    if (!filled.isEmpty()) {
        body_ += element + filled + matrix(transform_) + QStringLiteral("/>\n");
    }
    if (!stroked.isEmpty()) {
        // Without antialiasing Qt puts a thin line on the pixels right of and below it.
        QTransform t = transform_;
        const double scale = std::sqrt(std::abs(t.determinant()));
        if (!antialiased_ && (pen_.isCosmetic() ? 1.0 : pen_.widthF() * scale) < 1.5) {
            // Multiplied on the right, the shift comes after the painter's transform and is half a
            // device pixel at any zoom.
            t *= QTransform::fromTranslate(0.5, 0.5);
        }
        body_ += element + QStringLiteral(" fill=\"none\"") + stroked + matrix(t) +
                 QStringLiteral("/>\n");
    }
}

// Rectangles and ellipses have no override of their own: QPaintEngine's defaults pass them on as
// paths or polygons.
void SvgEngine::drawPath(const QPainterPath &path)
{
    shape(QStringLiteral("<path d=\"%1\" fill-rule=\"%2\"")
              .arg(pathData(path), path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                      : QStringLiteral("nonzero")),
          true);
}

void SvgEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    QStringList coordinates;
    for (int i = 0; i < count; ++i) {
        coordinates.append(number(points[i].x()) + u',' + number(points[i].y()));
    }
    const QString list = coordinates.join(u' ');
    if (mode == PolylineMode) {
        shape(QStringLiteral("<polyline points=\"%1\"").arg(list), false);
    } else {
        shape(QStringLiteral("<polygon points=\"%1\" fill-rule=\"%2\"")
                  .arg(list,
                       mode == OddEvenMode ? QStringLiteral("evenodd") : QStringLiteral("nonzero")),
              true);
    }
}

void SvgEngine::drawTextItem(const QPointF &p, const QTextItem &item)
{
    const QString text = item.text();
    if (text.trimmed().isEmpty()) {
        return;
    }
    const QFont font = item.font();
    // Renderers draw a font at its own width: a narrowed one is scaled to the width Qt gave.
    QFont natural = font;
    natural.setStretch(QFont::Unstretched);
    const QFontMetricsF metrics(natural, paintDevice());
    const qreal width = metrics.horizontalAdvance(text);
    // A text 45 wide that would naturally take 50 gives 0.9. Differences up to half a percent are
    // ignored below, so that ordinary texts stay whole.
    const qreal across = width > 0 ? item.width() / width : 1.0;
    QTransform t = QTransform::fromTranslate(p.x(), p.y()) * transform_;
    const bool narrowed = std::abs(across - 1.0) > 0.005;
    if (narrowed) {
        // On the left, so applied first: the letters are squeezed about the text's start, then
        // moved to p, then transformed as the painter asks.
        t = QTransform::fromScale(across, 1.0) * t;
    }
    // pixelSize() is -1 for a font set in points, which is then converted by the device's
    // resolution.
    const qreal size = font.pixelSize() > 0
                           ? font.pixelSize()
                           : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    QString attributes =
        QStringLiteral(" font-family=\"%1\" font-size=\"%2\"").arg(family(font), number(size));
    if (font.weight() != QFont::Normal) {
        attributes += QStringLiteral(" font-weight=\"%1\"").arg(int(font.weight()));
    }
    if (font.italic()) {
        attributes += QStringLiteral(" font-style=\"italic\"");
    }
    // Qt draws text in the pen's colour, which in SVG is the fill.
    attributes += paint(QStringLiteral("fill"), brushColor(pen_.brush())) + matrix(t);
    if (!narrowed) {
        // Both values go into one arg() call, so a "%1" within the text is not taken for a
        // placeholder.
        body_ += QStringLiteral("<text x=\"0\" y=\"0\" xml:space=\"preserve\"%1>%2</text>\n")
                     .arg(attributes, text.toHtmlEscaped());
        return;
    }
    // A narrowed text letter by letter, each where Qt put it: some renderers (librsvg writing
    // a PDF) scale a text's letters but not the steps between them, which would run the text
    // past its end.
    body_ += QStringLiteral("<g%1>").arg(attributes);
    // Graphemes, not QChars: a letter with its combining accent, or a surrogate pair, must stay in
    // one element.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = letters.toNextBoundary(); to > 0;
         from = to, to = letters.toNextBoundary()) {
        const QString letter = text.mid(from, to - from);
        if (!letter.trimmed().isEmpty()) {
            // Positions are natural widths, since the group's matrix narrows them too: 20 lands at
            // 18 when scaled by 0.9. Blanks are not written but count in the width before the next
            // letter.
            body_ += QStringLiteral("<text x=\"%1\" y=\"0\">%2</text>")
                         .arg(number(metrics.horizontalAdvance(text.left(from))),
                              letter.toHtmlEscaped());
        }
    }
    body_ += QStringLiteral("</g>\n");
}

void SvgEngine::drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source)
{
    drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
}

void SvgEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &source,
                          Qt::ImageConversionFlags)
{
    // The source is widened to whole pixels before the cut, so 10 pixels starting at 0.5 become 11
    // starting at 0, and the piece is stretched over r.
    body_ += imageElement(r, image.copy(source.toAlignedRect()), transform_);
}

} // namespace pictures
