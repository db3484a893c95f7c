#include "pictures/filesinlanguage.h"

#include <QFileSystemModel>
#include <QLocale>

namespace pictures {

namespace {

// The file model's columns.
constexpr int sizeColumn = 1;
constexpr int typeColumn = 2;
constexpr int dateColumn = 3;

} // namespace

QVariant FilesInLanguage::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex file = mapToSource(index);
    if (index.column() == dateColumn) {
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }
    // Qt's translations lack the folders' type; the files' types come from the MIME database,
    // in the default locale's language.
    if (index.column() == typeColumn && files->isDir(file)) {
        return tr("Folder");
    }
    if (index.column() == sizeColumn && !files->isDir(file)) {
        return QLocale().formattedDataSize(files->size(file));
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace pictures
