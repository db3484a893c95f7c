#include "widgets/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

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

void narrowConsolasStandIn(QFont &font)
{
    // Consolas advances 0.55 em.
    constexpr qreal consolasAdvance = 0.55;
    if (!font.families().contains(consolas) || QFontInfo(font).family() == consolas) {
        return;
    }
    font.setStretch(QFont::Unstretched);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u'0') / font.pixelSize();
    if (advance > consolasAdvance) {
        font.setStretch(qRound(100 * consolasAdvance / advance));
    }
}

} // namespace widgets::Fonts
