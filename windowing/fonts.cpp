#include "windowing/fonts.h"

#include "windowing/fitting.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace windowing::Fonts {

namespace {

const QString consolas = QStringLiteral("Consolas");

const QStringList &standIns()
{
    static const QStringList faces{QStringLiteral("DejaVu Sans Mono"),
                                   QStringLiteral("Liberation Mono"),
                                   QStringLiteral("Noto Sans Mono"), QStringLiteral("Monospace")};
    return faces;
}

// The face that takes Consolas's place on this machine; empty where Consolas is installed.
const QString &standIn()
{
    static const QString face = [] {
        // One list, looked up in: hasFamily() asks fontconfig to resolve each name first.
        const QStringList installed = QFontDatabase::families();
        const auto has = [&](const QString &f) {
            return installed.contains(f, Qt::CaseInsensitive);
        };
        if (has(consolas)) {
            return QString();
        }
        const auto found = std::find_if(standIns().begin(), standIns().end(), has);
        return found != standIns().end() ? *found : standIns().back();
    }();
    return face;
}

} // namespace

void installStandIns()
{
    QFont::insertSubstitutions(consolas, standIns());
}

void askForStandIn(QFont &font)
{
    const QStringList families = font.families();
    if (!families.isEmpty() && families.front() == consolas && !standIn().isEmpty()) {
        font.setFamilies({standIn(), consolas});
    }
}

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
    const QStringList families = font.families();
    if (families.size() < 2 || families[1] != consolas || families[0] != standIn()) {
        return;
    }
    // Measured once a size and machine: each measurement loads a font engine of its own,
    // which nothing draws with.
    static QHash<int, int> stretches;
    int &stretch = stretches[font.pixelSize()];
    if (stretch == 0) {
        const QString key = standIn() + u' ' + QString::number(font.pixelSize());
        if (const std::optional<int> kept = Fitting::instance().stretch(key)) {
            stretch = *kept;
        } else {
            QFont unstretched = font;
            unstretched.setStretch(QFont::Unstretched);
            const qreal advance =
                QFontMetricsF(unstretched).horizontalAdvance(u'0') / font.pixelSize();
            stretch = advance > consolasAdvance ? qRound(100 * consolasAdvance / advance)
                                                : int(QFont::Unstretched);
            Fitting::instance().keep(key, stretch);
        }
    }
    font.setStretch(stretch);
}

void narrowToFit(QLabel *label, int room)
{
    static_assert((widestNarrowing - narrowestStretch) % narrowingStep == 0);
    const int width = label->sizeHint().width();
    if (width <= room) {
        return;
    }
    // A text narrows no more than its stretch (below a face's own width fontconfig picks a
    // condensed face, a little wider than the stretch alone) and its width rounds, so the
    // search starts at the widest step within the estimate in proportion, rounded up, and
    // only goes narrower.
    const int estimate =
        std::clamp((100 * room + width - 1) / width, narrowestStretch, widestNarrowing);
    int stretch = widestNarrowing -
                  (widestNarrowing - estimate + narrowingStep - 1) / narrowingStep * narrowingStep;
    QFont font = label->font();
    for (;; stretch -= narrowingStep) {
        font.setStretch(stretch);
        label->setFont(font);
        if (stretch == narrowestStretch || label->sizeHint().width() <= room) {
            return;
        }
    }
}

} // namespace windowing::Fonts
