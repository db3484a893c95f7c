#include "windowing/application.h"

#include "accessibility/accessibility.h"
#include "widgets/scale.h"
#include "windowing/fonts.h"
#include "windowing/idlesteps.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace windowing {

namespace {

// The creation left for after the main window's first paint, and its steps once it paints.
QList<std::function<void()>> pendingCreation;
IdleSteps *creationSteps = nullptr;
Application *running = nullptr;

void startCreation()
{
    while (!pendingCreation.isEmpty() && creationSteps != nullptr) {
        creationSteps->add(pendingCreation.takeFirst());
    }
}

// A main window that never paints (started minimised, say) does not hold the rest back
// for longer than this.
constexpr auto creationAtLatest = std::chrono::seconds(3);

// Runs the pending creation once a widget of the window has painted, after the frame, or
// at the latest after a while; gone then, its timer with it, so that an idle program has
// no timer of its own left to wake it.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget *window) : QObject(window), window_(window)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(creationAtLatest, this, &AfterFirstPaint::begin);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->window() == window_) {
            begin();
        }
        return false;
    }

private:
    void begin()
    {
        qApp->removeEventFilter(this);
        startCreation();
        deleteLater();
    }

    QWidget *window_;
};

} // namespace

Application::Application() : creation_(std::make_unique<IdleSteps>())
{
    creationSteps = creation_.get();
    running = this;
    // Qt's pixmap cache, which the style draws its buttons through, flushes by a timer that
    // wakes an idle program for as long as it holds a pixmap; what the program draws again
    // and again keeps its own.
    QPixmapCache::setCacheLimit(0);
    accessibility::Accessibility::install();
    Fonts::installStandIns();
    watchScreens();
}

void Application::watchScreens()
{
    const auto follow = [] {
        widgets::Scale::setDefaultFactor(widgets::Scale::fitting(QGuiApplication::primaryScreen()));
    };
    const auto watch = [this, follow](QScreen *screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, &screenWatch_, follow);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &screenWatch_, follow);
    };
    for (QScreen *screen : QGuiApplication::screens()) {
        watch(screen);
    }
    QObject::connect(qApp, &QGuiApplication::screenAdded, &screenWatch_,
                     [watch, follow](QScreen *screen) {
                         watch(screen);
                         follow();
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &screenWatch_, follow);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &screenWatch_, follow);
}

Application::~Application()
{
    pendingCreation.clear();
    creationSteps = nullptr;
    running = nullptr;
    while (!forms_.empty()) {
        forms_.back().forget();
        forms_.pop_back();
    }
}

void Application::deferCreation(QList<std::function<void()>> steps)
{
    pendingCreation = std::move(steps);
    new AfterFirstPaint(mainForm());
}

Application *Application::instance()
{
    return running;
}

int Application::run()
{
    if (QWidget *main = mainForm()) {
        main->show();
    }
    return QApplication::exec();
}

void Application::missingDefinition(const char *className)
{
    std::fprintf(stderr, "%s: the window class %s has no window definition\n",
                 qPrintable(QCoreApplication::applicationName()), className);
    std::exit(EXIT_FAILURE);
}

} // namespace windowing
