#include "app/startup.h"

#include "app/incdec.h"
#include "circuits/adder4f.h"
#include "circuits/adder4fct.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor4f.h"
#include "widgets/application.h"
#include "widgets/scale.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

namespace startup {

void initialize()
{
    // Room for the title bar and the borders a window manager adds, in screen pixels.
    constexpr int frame = 48;
    double factor = 96.0 / widgets::Scale::designDpi;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        factor = std::min({factor, double(room.width() - frame) / largestWindow.width(),
                           double(room.height() - frame) / largestWindow.height()});
    }
    widgets::Scale::setFactor(factor);

    QApplication::setApplicationName(QStringLiteral("Vexilon"));
    QApplication::setApplicationVersion(QStringLiteral(VEXILON_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Vexilon"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXILON_APP_ID));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/vexilon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

void createWindows(widgets::Application &application)
{
    application.createForm(incdec::fIncDec);
    application.createForm(adder4f::fAdder4f);
    application.createForm(subtractor4f::fSubtractor4f);
    application.createForm(addsub4f::fAddSub4f);
    application.createForm(adder4fct::fAdder4fCt);
}

void createProgram(widgets::Application &application, std::optional<double> factor)
{
    application.setRequireDefinitions(true);
    initialize();
    if (factor) {
        widgets::Scale::setFactor(*factor);
    }
    createWindows(application);
}

} // namespace startup
