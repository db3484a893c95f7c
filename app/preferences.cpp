#include "app/preferences.h"

#include "windowing/preferences.h"
#include "windowing/zoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preferences {

namespace {

const QString zoomKey = QStringLiteral("zoom");
// Set where the size was chosen by zooming out, to be kept below the windows' own fit.
const QString zoomShrinksKey = QStringLiteral("zoomShrinks");
const QString levelsKey = QStringLiteral("signalLevels");
// Far more than two values need; a larger file is not ours.
constexpr qsizetype largestFile = 64 * 1024;

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vexilon/Vexilon.conf");
}

// The stored values, as QSettings writes them in its INI format, so that a configuration
// written by an earlier version is read. The file is read without blocking and replaced
// whole with no lock: a lock or a file that another program holds never stops a lesson.
struct Store {
    std::map<QString, QString> values;
    bool kept = true; // false once the file turned out unusable: nothing is written again
};

Store &store()
{
    static Store instance;
    return instance;
}

// Said once, and from then on the settings live in memory only.
void notKept(const QString &why)
{
    if (store().kept) {
        store().kept = false;
        std::fprintf(stderr, "vexilon: settings are not kept this time: %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(path())), qPrintable(why));
    }
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file's bytes; nothing for a file that is not there yet. A FIFO, a device or a
// directory is not opened for reading in earnest: opening does not wait for a writer.
std::optional<QByteArray> readFile()
{
    const QByteArray name = QFile::encodeName(path());
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            notKept(systemReason(errno));
        }
        return std::nullopt;
    }
    struct stat status {};
    QByteArray bytes;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        notKept(QStringLiteral("not a regular file"));
    } else if (status.st_size > largestFile) {
        notKept(QStringLiteral("larger than a settings file"));
    } else {
        bytes.resize(qsizetype(status.st_size));
        const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
        if (got < 0) {
            notKept(systemReason(errno));
            bytes.clear();
        } else {
            bytes.truncate(got);
        }
    }
    ::close(fd);
    return bytes;
}

void load()
{
    store() = Store();
    const std::optional<QByteArray> bytes = readFile();
    if (!bytes) {
        return;
    }
    bool general = false;
    for (const QByteArray &raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            general = line == u"[General]";
        } else if (const qsizetype equals = line.indexOf(u'='); general && equals > 0) {
            store().values[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
        }
    }
}

void save()
{
    if (!store().kept) {
        return;
    }
    const QString file = path();
    if (store().values.empty()) {
        if (QFileInfo(file).isFile() && !QFile::remove(file)) {
            notKept(QStringLiteral("cannot be removed"));
        }
        return;
    }
    if (!QDir().mkpath(QFileInfo(file).path())) {
        notKept(QStringLiteral("its folder cannot be made"));
        return;
    }
    QByteArray text("[General]\n");
    for (const auto &[key, value] : store().values) {
        text += key.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        notKept(out.errorString());
    }
}

void put(const QString &key, std::optional<QString> value)
{
    if (value) {
        store().values[key] = *value;
    } else {
        store().values.erase(key);
    }
}

// Long beside a frame, short beside a person closing the program after a zoom step.
constexpr std::chrono::milliseconds saveAfter{300};

// The write to come, on a timer owned by the main window: written when it fires or when the
// window goes, whichever comes first.
class PendingSave : public QObject {
public:
    explicit PendingSave(QObject *owner) : QObject(owner)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(saveAfter);
        connect(&timer_, &QTimer::timeout, this, [] { save(); });
    }
    ~PendingSave() override
    {
        if (timer_.isActive()) {
            save();
        }
    }
    void start() { timer_.start(); }

private:
    QTimer timer_;
};

QPointer<PendingSave> &pending()
{
    static QPointer<PendingSave> instance;
    return instance;
}

void saveSoon()
{
    if (pending() != nullptr) {
        pending()->start();
    } else {
        save();
    }
}

void set(const QString &key, std::optional<QString> value)
{
    put(key, std::move(value));
    saveSoon();
}

QString value(const QString &key)
{
    const auto found = store().values.find(key);
    return found != store().values.end() ? found->second : QString();
}

// One of the zoom steps, written as "1.25"; anything else is no size at all.
std::optional<double> readZoom()
{
    bool ok = false;
    const double level = QLocale::c().toDouble(value(zoomKey), &ok);
    const auto &steps = windowing::Zoom::steps;
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [level](double s) { return std::abs(s - level) < 1e-6; });
    return ok && step != steps.end() ? std::optional(*step) : std::nullopt;
}

} // namespace

void restore(QObject *mainWindow)
{
    delete pending();
    pending() = new PendingSave(mainWindow);
    load();
    windowing::Preferences &chosen = windowing::Preferences::instance();
    chosen.setPresentation(readZoom(), value(zoomShrinksKey) == u"true");
    chosen.setLevelsShown(value(levelsKey) == u"true");
    // What is chosen from now on is kept; a second restore (a test's) hears once still.
    static QMetaObject::Connection presentation;
    static QMetaObject::Connection levels;
    QObject::disconnect(presentation);
    QObject::disconnect(levels);
    presentation = QObject::connect(&chosen, &windowing::Preferences::presentationChanged, [] {
        const windowing::Preferences &now = windowing::Preferences::instance();
        const std::optional<double> level = now.presentation();
        put(zoomKey, level ? std::optional(QLocale::c().toString(*level)) : std::nullopt);
        put(zoomShrinksKey,
            now.presentationShrinks() ? std::optional(QStringLiteral("true")) : std::nullopt);
        saveSoon();
    });
    levels = QObject::connect(&chosen, &windowing::Preferences::levelsShownChanged, [](bool shown) {
        set(levelsKey, shown ? std::optional(QStringLiteral("true")) : std::nullopt);
    });
}

void forget()
{
    store().values.clear();
    save();
}

} // namespace preferences
