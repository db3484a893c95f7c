// Measures a program from outside, as a user sees it, on the X server in DISPLAY: input by
// XTest, frames read from the screen with XShm as fast as the server gives them.
//   vexilon-xprobe open WINDOW N PROGRAM [ARGS...]
//     Clicks the main window's button for circuit window WINDOW (0..3) in N fresh processes
//     when the program is idle, and in N more at the main window's first pixels; prints
//       open.idle MS, open.firstpixels MS   the click to the window's final frame
//   vexilon-xprobe reopen WINDOW N PROGRAM [ARGS...]
//     Opens the window, sets switch A0 (key 0), closes it (Escape) and opens it again, N
//     times. An opening is stale when a frame of it shows the LEDs as they were at the close.
//     Prints
//       switch.idle MS, switch.opened MS    key 0 to the LEDs it sets, when idle and at an
//                                           opening's first frame with the reset LEDs
//       stale K of N
//   vexilon-xprobe fullscreen WINDOW N PROGRAM [ARGS...]
//     Opens the window, then N times F11 into full screen and F11 out of it; prints
//       fullscreen.leave MS                 F11 to the final frame at the window's own size
// Every figure is a median, with the lowest and highest beside it. It leaves with status 3
// when a window it waited for never came up, 1 on any other failure. The places of the
// buttons and LEDs come from the floor's census of the windows, scaled to the sizes found.
#include "plainqt/floordata.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Keycodes of the X server's default keymap (Xvfb's, and every evdev one).
constexpr xcb_keycode_t keyEscape = 9;
constexpr xcb_keycode_t keyZero = 19;
constexpr xcb_keycode_t keyF11 = 95;

constexpr qint64 patienceMs = 20000;
// A window has settled when its frame has not changed for this long.
constexpr qint64 settleMs = 300;

// A window that never came up leaves with a status of its own, so that a caller can tell
// a click the window manager did not pass on from a frame that was wrong.
constexpr int neverShown = 3;

[[noreturn]] void fail(const QString &what, int status = 1)
{
    std::fprintf(stderr, "vexilon-xprobe: %s\n", qPrintable(what));
    std::exit(status);
}

struct Frame {
    QRect place;
    std::vector<quint32> pixels;
};

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            fail(QStringLiteral("no X display"));
        }
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        corner_ = QPoint(screen->width_in_pixels - 1, screen->height_in_pixels - 1);
        netWmName_ = atom("_NET_WM_NAME");
        const size_t bytes = size_t(screen->width_in_pixels) * screen->height_in_pixels * 4;
        shmId_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        memory_ = static_cast<quint32 *>(shmat(shmId_, nullptr, 0));
        segment_ = xcb_generate_id(connection_);
        xcb_shm_attach(connection_, segment_, quint32(shmId_), 0);
        // Gone with the last detach, whatever ends this process.
        shmctl(shmId_, IPC_RMID, nullptr);
    }
    ~Display()
    {
        xcb_shm_detach(connection_, segment_);
        shmdt(memory_);
        xcb_disconnect(connection_);
    }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // The viewable window with this title. The one found last is asked first: a search of
    // the tree costs a round trip per level.
    std::optional<xcb_window_t> window(const QString &title)
    {
        const QByteArray wanted = title.toUtf8();
        if (wanted == lastTitle_ && viewable(lastFound_)) {
            return lastFound_;
        }
        const std::optional<xcb_window_t> found = find(root_, wanted, 2);
        lastTitle_ = wanted;
        lastFound_ = found.value_or(XCB_WINDOW_NONE);
        return found;
    }

    // The window's pixels where it is now; none while it is not mapped.
    std::optional<Frame> frame(const QString &title)
    {
        const std::optional<xcb_window_t> found = window(title);
        if (!found) {
            return std::nullopt;
        }
        Frame frame{place(*found), {}};
        if (frame.place.isEmpty()) {
            return std::nullopt;
        }
        const QRect &r = frame.place;
        xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(
            connection_,
            xcb_shm_get_image(connection_, root_, qint16(r.x()), qint16(r.y()), quint16(r.width()),
                              quint16(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
            nullptr);
        if (reply == nullptr) {
            return std::nullopt;
        }
        std::free(reply);
        frame.pixels.assign(memory_, memory_ + size_t(r.width()) * size_t(r.height()));
        return frame;
    }

    // Gives the window the keyboard, as a window manager does; with none, keys would go
    // wherever the pointer happens to be.
    void focus(const QString &title)
    {
        if (const std::optional<xcb_window_t> found = window(title)) {
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, *found,
                                XCB_CURRENT_TIME);
            xcb_flush(connection_);
        }
    }

    void click(QPoint at)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            qint16(at.x()), qint16(at.y()), 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
    }

    // The pointer out of the way, in the screen's far corner: resting on a window it would
    // bring up a tooltip over the pixels watched.
    void park()
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            qint16(corner_.x()), qint16(corner_.y()), 0);
        xcb_flush(connection_);
    }

    void key(xcb_keycode_t code)
    {
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
    }

private:
    bool viewable(xcb_window_t window)
    {
        if (window == XCB_WINDOW_NONE) {
            return false;
        }
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool result =
            attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return result;
    }

    QByteArray text(xcb_get_property_cookie_t cookie)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(connection_, cookie, nullptr);
        if (reply == nullptr) {
            return {};
        }
        QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, quint16(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    // The viewable window with this title among the root's children and theirs (under a
    // window manager, in its frame). Each level's questions are sent at once, then answered.
    std::optional<xcb_window_t> find(xcb_window_t parent, const QByteArray &wanted, int depth)
    {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        if (tree == nullptr) {
            return std::nullopt;
        }
        const std::vector<xcb_window_t> children(xcb_query_tree_children(tree),
                                                 xcb_query_tree_children(tree) +
                                                     xcb_query_tree_children_length(tree));
        std::free(tree);
        struct Asked {
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t netName;
            xcb_get_property_cookie_t name;
        };
        std::vector<Asked> asked;
        asked.reserve(children.size());
        for (const xcb_window_t child : children) {
            asked.push_back({xcb_get_window_attributes(connection_, child),
                             xcb_get_property(connection_, 0, child, netWmName_,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             xcb_get_property(connection_, 0, child, XCB_ATOM_WM_NAME,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 1024)});
        }
        std::vector<xcb_window_t> viewableChildren;
        std::optional<xcb_window_t> found;
        for (size_t i = 0; i < children.size(); ++i) {
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(connection_, asked[i].attributes, nullptr);
            const bool isViewable =
                attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            QByteArray title = text(asked[i].netName);
            const QByteArray name = text(asked[i].name);
            if (title.isEmpty()) {
                title = name;
            }
            if (isViewable && !found && title == wanted) {
                found = children[i];
            } else if (isViewable) {
                viewableChildren.push_back(children[i]);
            }
        }
        if (found || depth <= 1) {
            return found;
        }
        for (const xcb_window_t child : viewableChildren) {
            if (std::optional<xcb_window_t> inside = find(child, wanted, depth - 1)) {
                return inside;
            }
        }
        return std::nullopt;
    }

    QRect place(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        QRect r;
        if (geometry != nullptr && origin != nullptr) {
            r = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        }
        std::free(geometry);
        std::free(origin);
        return r;
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    QPoint corner_;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    QByteArray lastTitle_;
    xcb_window_t lastFound_ = XCB_WINDOW_NONE;
    int shmId_ = -1;
    quint32 *memory_ = nullptr;
    xcb_shm_seg_t segment_ = 0;
};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// A census rectangle of a window's client area where it is in a frame of that window: the
// client area lies at the bottom, below the menu bar, and the census was taken at factor 0.8,
// so its sizes are scaled by the width found.
QRect onScreen(const floordata::Window &w, const QRect &window, const floordata::Rect &r)
{
    const double scale = double(window.width()) / w.width;
    const int clientTop = window.height() - qRound(w.height * scale);
    return {qRound(r.x * scale), clientTop + qRound(r.y * scale), qRound(r.width * scale),
            qRound(r.height * scale)};
}

bool blank(const Frame &frame)
{
    return std::all_of(frame.pixels.begin(), frame.pixels.end(),
                       [&](quint32 p) { return p == frame.pixels.front(); });
}

// What the LEDs show: each LED's pixels, hashed.
using Leds = QList<size_t>;

Leds leds(const floordata::Window &w, const Frame &frame)
{
    Leds result;
    for (const floordata::Control &c : w.controls) {
        if (c.kind != floordata::Kind::Shape || !c.circle) {
            continue;
        }
        const QRect r =
            onScreen(w, frame.place, c.geometry) & QRect(QPoint(0, 0), frame.place.size());
        size_t hash = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint32 *row = frame.pixels.data() + size_t(y) * size_t(frame.place.width());
            hash = qHashBits(row + r.left(), size_t(r.width()) * sizeof(quint32), hash);
        }
        result.append(hash);
    }
    return result;
}

// One frame as seen: when it first showed, and what it held.
struct Seen {
    double ms = 0;
    QRect place;
    size_t hash = 0;
    Leds leds;
    bool blank = false;
};

// The frames of a window from a moment on, each distinct one once, until `done` says so of
// the frames so far. The window may be missing meanwhile (not mapped yet, or gone).
class Watch {
public:
    Watch(Display &display, const floordata::Window &window)
        : display_(display), window_(window), title_(text(window.title))
    {
        clock_.start();
    }

    void restart()
    {
        park_ = true;
        clock_.start();
        seen_.clear();
        lastChange_ = 0;
    }

    const QList<Seen> &until(const std::function<bool(const QList<Seen> &)> &done, const char *what)
    {
        while (!done(seen_)) {
            if (clock_.elapsed() > patienceMs) {
                // What was on the screen instead: no window at all (a click not taken), or
                // its frames.
                fail(QStringLiteral("%1: not seen in %2 s; %3 frames of \"%4\" seen, the last "
                                    "at %5 ms%6")
                         .arg(what)
                         .arg(patienceMs / 1000)
                         .arg(seen_.size())
                         .arg(title_)
                         .arg(seen_.isEmpty() ? 0.0 : seen_.last().ms, 0, 'f', 1)
                         .arg(!seen_.isEmpty() && seen_.last().blank ? QStringLiteral(", blank")
                                                                     : QString()),
                     seen_.isEmpty() ? neverShown : 1);
            }
            const std::optional<Frame> frame = display_.frame(title_);
            const double ms = double(clock_.nsecsElapsed()) / 1e6;
            if (!frame) {
                continue;
            }
            // The window is up, so the click that opened it was taken: the pointer goes out
            // of the way, long before a tooltip's delay.
            if (std::exchange(park_, false)) {
                display_.park();
            }
            const size_t hash =
                qHashBits(frame->pixels.data(), frame->pixels.size() * sizeof(quint32),
                          size_t(frame->place.width()));
            if (seen_.isEmpty() || seen_.last().hash != hash ||
                seen_.last().place != frame->place) {
                seen_.append({ms, frame->place, hash, leds(window_, *frame), blank(*frame)});
                lastChange_ = ms;
            }
        }
        return seen_;
    }

    // Until the window's frame has not changed for a while, painted and as `wanted` says.
    const QList<Seen> &settled(
        const char *what,
        const std::function<bool(const Seen &)> &wanted = [](const Seen &) { return true; })
    {
        return until(
            [&](const QList<Seen> &seen) {
                return !seen.isEmpty() && !seen.last().blank && wanted(seen.last()) &&
                       double(clock_.nsecsElapsed()) / 1e6 - lastChange_ > settleMs;
            },
            what);
    }

    const QString &title() const { return title_; }

private:
    Display &display_;
    const floordata::Window &window_;
    QString title_;
    QElapsedTimer clock_;
    QList<Seen> seen_;
    double lastChange_ = 0;
    bool park_ = true;
};

// The moment the final frame first showed.
double finalFrame(const QList<Seen> &seen)
{
    return seen.last().ms;
}

// A process of the program under test.
class Program {
public:
    Program(Display &display, const QStringList &command) : display_(display)
    {
        process_.start(command.front(), command.mid(1));
        if (!process_.waitForStarted()) {
            fail(QStringLiteral("%1 did not start").arg(command.front()));
        }
        // Its first pixels: the main window mapped and painted.
        const QString title = text(main().title);
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < patienceMs) {
            if (const std::optional<Frame> frame = display.frame(title); frame && !blank(*frame)) {
                place_ = frame->place;
                return;
            }
        }
        fail(QStringLiteral("the main window never showed"));
    }
    ~Program()
    {
        process_.kill();
        process_.waitForFinished();
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Until the process has used no processor time for a while: what it prepares after its
    // first paint, it has done.
    void waitIdle()
    {
        QElapsedTimer since;
        since.start();
        QElapsedTimer still;
        still.start();
        qint64 used = cpuTicks();
        while (still.elapsed() < 200) {
            if (since.elapsed() > patienceMs) {
                fail(QStringLiteral("the program never went idle"));
            }
            const qint64 now = cpuTicks();
            if (now != used) {
                used = now;
                still.restart();
            }
        }
    }

    void open(int index)
    {
        const floordata::Window &m = main();
        const floordata::Rect &r =
            m.controls[size_t(floordata::windows[size_t(index) + 1].opener)].geometry;
        display_.click(place_.topLeft() + onScreen(m, place_, r).center());
    }

private:
    static const floordata::Window &main() { return floordata::windows.front(); }

    // User and system time from /proc/PID/stat, after the command's parenthesised name.
    qint64 cpuTicks()
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
        if (!stat.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("the program is gone"));
        }
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }

    Display &display_;
    QProcess process_;
    QRect place_;
};

struct Spread {
    QList<double> values;
    void add(double v) { values.append(v); }
    void print(const char *name) const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%s %.2f ms (%.2f to %.2f, %lld runs)\n", name, sorted[sorted.size() / 2],
                    sorted.front(), sorted.back(), qlonglong(sorted.size()));
    }
};

void open(Display &display, int index, int count, const QStringList &command)
{
    const floordata::Window &w = floordata::windows[size_t(index) + 1];
    Spread openIdle;
    Spread openFirst;
    for (int run = 0; run < count; ++run) {
        {
            Program program(display, command);
            program.waitIdle();
            Watch watch(display, w);
            program.open(index);
            openIdle.add(finalFrame(watch.settled("opening when idle")));
        }
        Program program(display, command);
        Watch watch(display, w);
        program.open(index);
        openFirst.add(finalFrame(watch.settled("opening at the first pixels")));
    }
    openIdle.print("open.idle");
    openFirst.print("open.firstpixels");
}

void reopen(Display &display, int index, int count, const QStringList &command)
{
    const floordata::Window &w = floordata::windows[size_t(index) + 1];

    Program program(display, command);
    program.waitIdle();
    Watch watch(display, w);
    program.open(index);
    const Leds reset = watch.settled("the first opening").last().leds;
    const auto showing = [](const Leds &wanted) {
        return [wanted](const Seen &s) { return s.leds == wanted; };
    };
    // The LEDs switch A0 gives, learnt once.
    display.focus(watch.title());
    watch.restart();
    display.key(keyZero);
    const Leds switched =
        watch.settled("switch A0", [&](const Seen &s) { return s.leds != reset; }).last().leds;
    display.key(keyZero);
    watch.settled("switch A0 back", showing(reset));

    // The moment the LEDs first show what switch A0 gives.
    const auto switchedAt = [&](const char *what) {
        return watch
            .until(
                [&](const QList<Seen> &seen) {
                    return !seen.isEmpty() && seen.last().leds == switched;
                },
                what)
            .last()
            .ms;
    };
    Spread switchIdle;
    Spread switchOpened;
    int stale = 0;
    for (int n = 0; n < count; ++n) {
        // Closed with A0 set, so that the old LEDs differ from the reset ones.
        watch.restart();
        display.key(keyZero);
        switchIdle.add(switchedAt("switch A0 when idle"));
        watch.settled("switch A0 when idle", showing(switched));
        display.key(keyEscape);
        QElapsedTimer closing;
        closing.start();
        while (display.window(watch.title())) {
            if (closing.elapsed() > patienceMs) {
                fail(QStringLiteral("the window did not close"));
            }
        }

        watch.restart();
        program.open(index);
        const QList<Seen> &first = watch.until(
            [&](const QList<Seen> &seen) {
                return !seen.isEmpty() && !seen.last().blank && seen.last().leds == reset;
            },
            "the reset LEDs");
        stale += int(std::any_of(first.begin(), first.end(),
                                 [&](const Seen &s) { return s.leds == switched; }));
        // A switch at once, while the opening still settles.
        display.focus(watch.title());
        watch.restart();
        display.key(keyZero);
        switchOpened.add(switchedAt("switch A0 after an opening"));
        watch.restart();
        display.key(keyZero);
        watch.settled("switch A0 back after an opening", showing(reset));
    }
    switchIdle.print("switch.idle");
    switchOpened.print("switch.opened");
    std::printf("stale %d of %d\n", stale, count);
}

void fullScreen(Display &display, int index, int count, const QStringList &command)
{
    const floordata::Window &w = floordata::windows[size_t(index) + 1];
    Program program(display, command);
    program.waitIdle();
    Watch watch(display, w);
    program.open(index);
    const QRect normal = watch.settled("the opening").last().place;
    Spread leave;
    for (int n = 0; n < count; ++n) {
        display.focus(watch.title());
        watch.restart();
        display.key(keyF11);
        watch.settled("full screen", [&](const Seen &s) { return s.place != normal; });
        watch.restart();
        display.key(keyF11);
        leave.add(finalFrame(watch.settled("leaving full screen",
                                           [&](const Seen &s) { return s.place == normal; })));
    }
    leave.print("fullscreen.leave");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: vexilon-xprobe open|reopen|fullscreen WINDOW N PROGRAM...\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const int index = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    QStringList command;
    for (int i = 4; i < argc; ++i) {
        command.append(QString::fromLocal8Bit(argv[i]));
    }
    if (index < 0 || index >= int(floordata::windows.size()) - 1 || count < 1) {
        fail(QStringLiteral("no such window, or no rounds"));
    }
    Display display;
    if (mode == "open") {
        open(display, index, count, command);
    } else if (mode == "reopen") {
        reopen(display, index, count, command);
    } else if (mode == "fullscreen") {
        fullScreen(display, index, count, command);
    } else {
        fail(QStringLiteral("no such mode"));
    }
    return 0;
}
