#pragma once

#include <QIdentityProxyModel>

namespace pictures {

// A file dialog's files with their sizes, folders' type and dates written as the program's language
// writes them: Qt's file model writes them in the system's, whatever the program speaks.
class FilesInLanguage : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
};

} // namespace pictures
