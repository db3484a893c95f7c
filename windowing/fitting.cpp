#include "windowing/fitting.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

namespace windowing {

namespace {

// The file's own first words: another format, or a later one, is not read.
const QString magic = QStringLiteral("vexilon fitting 1");
// Far more than the program's captions and memos at every size.
constexpr qint64 largestFile = 4 * 1024 * 1024;
// A way of measuring not used for this long is forgotten.
constexpr int staleDays = 60;

// Where fontconfig keeps what it knows of the installed fonts and how it renders them: a
// font added, removed or updated, or a setting changed, changes a file's time or size here.
QStringList fontPlaces()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QStringLiteral("/var/cache/fontconfig"), cache + QStringLiteral("/fontconfig"),
            QStringLiteral("/etc/fonts"), QStringLiteral("/etc/fonts/conf.d"),
            config + QStringLiteral("/fontconfig")};
}

} // namespace

QString Fitting::fingerprint()
{
    QStringList parts{QString::fromLatin1(qVersion()), QGuiApplication::platformName()};
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        parts.append(QString::number(screen->logicalDotsPerInch()));
        parts.append(QString::number(screen->devicePixelRatio()));
    }
    // The default face as it measures here: its hinting and resolution, whatever set them.
    parts.append(QString::number(
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Hamburgefonstiv"))));
    for (const QString &place : fontPlaces()) {
        const QDir folder(place);
        for (const QFileInfo &file :
             folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            parts.append(QStringLiteral("%1 %2 %3")
                             .arg(file.absoluteFilePath())
                             .arg(file.size())
                             .arg(file.lastModified().toMSecsSinceEpoch()));
        }
    }
    return parts.join(u'\n');
}

Fitting &Fitting::instance()
{
    static Fitting fitting;
    return fitting;
}

Fitting::Fitting() : fingerprint_(fingerprint())
{
    // A file for each way of measuring: tests on other screens, or a second display, do not
    // wipe out each other's.
    path_ = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
            QStringLiteral("/fitting-") +
            QString::fromLatin1(
                QCryptographicHash::hash(fingerprint_.toUtf8(), QCryptographicHash::Sha1)
                    .toHex()
                    .left(16));
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile) {
        return;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    QString kind;
    QString measured;
    QHash<QString, QString> entries;
    in >> kind >> measured >> entries;
    // Measured otherwise, or unreadable: measured again.
    if (in.status() == QDataStream::Ok && kind == magic && measured == fingerprint_) {
        entries_ = std::move(entries);
    }
}

std::optional<Fitting::Caption> Fitting::caption(const QString &key) const
{
    const QStringList value = entries_.value(u'c' + key).split(u' ');
    if (value.size() != 3) {
        return std::nullopt;
    }
    return Caption{value[0].toInt(), QSize(value[1].toInt(), value[2].toInt())};
}

void Fitting::keep(const QString &key, Caption fitted)
{
    keepEntry(u'c' + key, QStringLiteral("%1 %2 %3")
                              .arg(fitted.stretch)
                              .arg(fitted.hint.width())
                              .arg(fitted.hint.height()));
}

std::optional<Fitting::Memo> Fitting::memo(const QString &key) const
{
    const QStringList value = entries_.value(u'm' + key).split(u' ');
    if (value.size() != 2) {
        return std::nullopt;
    }
    return Memo{value[0].toInt(), value[1] == u"1"};
}

void Fitting::keep(const QString &key, Memo fitted)
{
    keepEntry(u'm' + key, QStringLiteral("%1 %2").arg(fitted.pixelSize).arg(int(fitted.fits)));
}

void Fitting::keepEntry(const QString &key, const QString &value)
{
    if (entries_.value(key) == value) {
        return;
    }
    entries_.insert(key, value);
    // Written once the work at hand is done: one file for all that a start-up measures.
    if (!savePending_ && QCoreApplication::instance() != nullptr) {
        savePending_ = true;
        QTimer::singleShot(0, qApp, [this] { save(); });
    }
}

void Fitting::save()
{
    savePending_ = false;
    // A cache that cannot be written is measured again next time, nothing more.
    if (!QDir().mkpath(QFileInfo(path_).path())) {
        return;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << fingerprint_ << entries_;
    if (!file.commit()) {
        return;
    }
    // The files of fonts and settings long gone go.
    const QDir folder = QFileInfo(path_).dir();
    const QDateTime stale = QDateTime::currentDateTime().addDays(-staleDays);
    for (const QFileInfo &other : folder.entryInfoList({QStringLiteral("fitting-*")}, QDir::Files)) {
        if (other.lastModified() < stale) {
            QFile::remove(other.absoluteFilePath());
        }
    }
}

} // namespace windowing
