#include "windowing/fitting.h"

#include "widgets/machinecache.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTimer>

namespace windowing {

namespace {

// The file's own first words: another format, or a later one, is not read.
const QString magic = QStringLiteral("vexilon fitting 1");
// Far more than the program's captions and memos at every size.
constexpr qint64 largestFile = 4 * 1024 * 1024;
const QString fileName = QStringLiteral("fitting");

} // namespace

Fitting &Fitting::instance()
{
    static Fitting fitting;
    return fitting;
}

Fitting::Fitting()
{
    if (widgets::MachineCache::folder().isEmpty()) {
        return;
    }
    QFile file(widgets::MachineCache::folder() + u'/' + fileName);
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
    if (in.status() == QDataStream::Ok && kind == magic &&
        measured == widgets::MachineCache::fingerprint()) {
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

std::optional<int> Fitting::stretch(const QString &key) const
{
    bool ok = false;
    const int value = entries_.value(u's' + key).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void Fitting::keep(const QString &key, int stretch)
{
    keepEntry(u's' + key, QString::number(stretch));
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
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << widgets::MachineCache::fingerprint() << entries_;
    widgets::MachineCache::write(fileName, data);
}

} // namespace windowing
