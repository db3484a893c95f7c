/*
 * Applies the stored zoom and signal-level choice at start and writes later changes back through
 * callbacks. Defaults are not stored: clearing the zoom or hiding the levels removes the key, and
 * a missing key reads as the default. Each access opens its own QSettings, which writes its
 * changes when it is destroyed.
 */
#include "app/preferences.h"

#include "circuits/signalview.h"
#include "widgets/zoom.h"

#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace preferences {

namespace {

const QString zoomKey = QStringLiteral("zoom");
const QString levelsKey = QStringLiteral("signalLevels");

// Named by the program, not by whatever names the application has been given.
std::unique_ptr<QSettings> stored()
{
    return std::make_unique<QSettings>(QStringLiteral("Vexilon"), QStringLiteral("Vexilon"));
}

// One of the zoom steps, written as "1.25"; anything else is no size at all.
std::optional<double> readZoom(const QSettings &settings)
{
    bool ok = false;
    // The C locale reads a decimal point whatever the user's language, matching how restore()
    // writes it. A missing key gives an empty string, which leaves ok false.
    const double value = QLocale::c().toDouble(settings.value(zoomKey).toString(), &ok);
    const auto &steps = widgets::Zoom::steps;
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [value](double s) { return std::abs(s - value) < 1e-6; });
    // Returns the step itself, not the number read, so a tiny rounding difference in the text is
    // not carried on.
    return ok && step != steps.end() ? std::optional(*step) : std::nullopt;
}

bool readLevels(const QSettings &settings)
{
    return settings.value(levelsKey).toString() == u"true";
}

} // namespace

void restore()
{
    {
        const std::unique_ptr<QSettings> settings = stored();
        widgets::Zoom::setPresentation(readZoom(*settings));
        circuits::SignalView::setLevelsChosen(readLevels(*settings));
    }
    // Registered after the stored values are applied, so that applying them does not write them
    // back.
    widgets::Zoom::onPresentationChanged([](std::optional<double> level) {
        const std::unique_ptr<QSettings> settings = stored();
        if (level) {
            settings->setValue(zoomKey, QLocale::c().toString(*level));
        } else {
            settings->remove(zoomKey);
        }
    });
    circuits::SignalView::onLevelsChosen([](bool shown) {
        const std::unique_ptr<QSettings> settings = stored();
        if (shown) {
            settings->setValue(levelsKey, QStringLiteral("true"));
        } else {
            settings->remove(levelsKey);
        }
    });
}

void forget()
{
    // Takes effect in the same run only if called before restore().
    stored()->clear();
}

} // namespace preferences
