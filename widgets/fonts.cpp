#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <cstdio>

namespace widgets::Fonts {

namespace {

const QString consolas = QStringLiteral("Consolas");

} // namespace

void installStandIns()
{
    QFont::insertSubstitutions(
        consolas, {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("Noto Sans Mono"), QStringLiteral("Monospace")});
}

// One family beyond the generic names is enough to return true, even if it is not monospace.
bool reportMissingFonts()
{
    // Fontconfig names its generic families even when it has no face to give them.
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString &family) {
        return family == u"Sans Serif" || family == u"Serif" || family == u"Monospace";
    });
    if (!families.isEmpty()) {
        return true;
    }
    std::fprintf(stderr,
                 "%s: no fonts are installed, so every text shows as boxes: install a "
                 "sans-serif face and a monospace one, such as DejaVu Sans and DejaVu Sans "
                 "Mono (Debian: fonts-dejavu-core)\n",
                 qPrintable(QCoreApplication::applicationName().toLower()));
    return false;
}

void narrowConsolasStandIn(QFont &font)
{
    // Consolas advances 0.55 em.
    constexpr qreal consolasAdvance = 0.55;
    if (!font.families().contains(consolas) || QFontInfo(font).family() == consolas) {
        return;
    }
    // Measured unstretched, so that a second call on a narrowed font gives the same result.
    font.setStretch(QFont::Unstretched);
    // Needs a size set in pixels: pixelSize() is -1 for one set in points.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u'0') / font.pixelSize();
    if (advance > consolasAdvance) {
        // An advance of 0.6 em gives 100 * 0.55 / 0.6, rounded to 92.
        font.setStretch(qRound(100 * consolasAdvance / advance));
    }
}

} // namespace widgets::Fonts
