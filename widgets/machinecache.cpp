#include "widgets/machinecache.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace widgets::MachineCache {

namespace {

// A way of measuring not used for this long is forgotten.
constexpr int staleDays = 60;

// Where fontconfig keeps what it knows of the installed fonts and how it renders them: a
// font added, removed or updated makes fc-cache write cache files of other names, and a
// setting turned on or off adds or removes a link, which changes a folder's time; a setting
// edited changes its file's.
QStringList fontPlaces()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QStringLiteral("/var/cache/fontconfig"),
            cache + QStringLiteral("/fontconfig"),
            QStringLiteral("/etc/fonts/conf.d"),
            QStringLiteral("/etc/fonts/fonts.conf"),
            QStringLiteral("/etc/fonts/local.conf"),
            config + QStringLiteral("/fontconfig"),
            config + QStringLiteral("/fontconfig/fonts.conf")};
}

QString made()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString way = QString::fromLatin1(
        QCryptographicHash::hash(fingerprint().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    QDir folder(root);
    if (!folder.mkpath(way)) {
        return {};
    }
    // A file's time says when its way was last used.
    const QString used = QStringLiteral("/used");
    QFile(folder.filePath(way + used)).open(QIODevice::WriteOnly);
    const QDateTime stale = QDateTime::currentDateTime().addDays(-staleDays);
    for (const QFileInfo &other : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (other.fileName() != way &&
            QFileInfo(other.absoluteFilePath() + used).lastModified() < stale) {
            QDir(other.absoluteFilePath()).removeRecursively();
        }
    }
    return folder.filePath(way);
}

} // namespace

QString fingerprint()
{
    static const QString measured = [] {
        QStringList parts{QString::fromLatin1(qVersion()), QGuiApplication::platformName()};
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            parts.append(QString::number(screen->logicalDotsPerInch()));
            parts.append(QString::number(screen->devicePixelRatio()));
        }
        // The default face as it measures here: its hinting and resolution, whatever set them.
        parts.append(QString::number(QFontMetrics(QApplication::font())
                                         .horizontalAdvance(QStringLiteral("Hamburgefonstiv"))));
        // Where there is nothing, there is nothing to tell: a settings folder elsewhere with no
        // font settings in it measures as before.
        for (const QString &place : fontPlaces()) {
            const QFileInfo file(place);
            if (!file.exists()) {
                continue;
            }
            parts.append(QStringLiteral("%1 %2 %3")
                             .arg(place)
                             .arg(file.size())
                             .arg(file.lastModified().toMSecsSinceEpoch()));
        }
        return parts.join(u'\n');
    }();
    return measured;
}

QString folder()
{
    static const QString path = made();
    return path;
}

bool write(const QString &name, const QByteArray &data)
{
    if (folder().isEmpty()) {
        return false;
    }
    QSaveFile file(folder() + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace widgets::MachineCache
