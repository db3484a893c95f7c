#include "pictures/picturefiledialog.h"

#include "pictures/filesinlanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace pictures {

namespace {

// Where the file name's own suffix begins (its last dot), or -1.
qsizetype suffixDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = name.lastIndexOf(u'/');
    return dot > slash + 1 ? dot : -1;
}

} // namespace

PictureFileDialog::PictureFileDialog(QWidget *parent, const QString &proposedName)
    : PictureFileDialog(parent, tr("Save picture"),
                        {{QStringLiteral("png"), tr("PNG image (*.png)")},
                         {QStringLiteral("svg"), tr("SVG drawing (*.svg)")},
                         {QStringLiteral("pdf"), tr("PDF handout (*.pdf)")}},
                        proposedName)
{
    pictures_ = true;
}

PictureFileDialog::PictureFileDialog(QWidget *parent, const QString &title,
                                     const QList<Format> &formats, const QString &proposedName)
    : QFileDialog(parent, title), pictures_(false)
{
    QStringList filters;
    for (const Format &format : formats) {
        suffixes_.append(format.suffix);
        filters.append(format.filter);
    }
    // The same dialog on every desktop, and one the tests can drive.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(filters);
    setDefaultSuffix(suffixes_.front());
    setProxyModel(new FilesInLanguage(this));
    selectFile(proposedName);
    connect(this, &QFileDialog::filterSelected, this, &PictureFileDialog::followFilter);
    if (auto *files = findChild<QFileSystemModel *>()) {
        connect(files, &QFileSystemModel::directoryLoaded, this, &PictureFileDialog::fitTexts);
    }
}

// Qt sizes the places and the detail view's columns for English samples; in other languages
// a place ("Ordinateur"), a heading or a folder's type or date is cut. The places get what
// their names need, each column but the name what its heading and its shown entries need,
// and the dialog grows, within the screen, to keep every column in view.
void PictureFileDialog::fitTexts()
{
    auto *view = findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *places = findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
    if (view == nullptr || places == nullptr || splitter == nullptr) {
        return;
    }
    const QAbstractItemView *items = view; // where sizeHintForColumn() is public
    QHeaderView *header = view->header();
    int needed = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column > 0) {
            const int size =
                std::max(header->sectionSize(column), std::max(header->sectionSizeHint(column),
                                                               items->sizeHintForColumn(column)));
            header->resizeSection(column, size);
        }
        needed += header->sectionSize(column);
    }
    const QAbstractItemView *placeItems = places;
    const int placesNeeded = placeItems->sizeHintForColumn(0) + 2 * places->frameWidth();
    // The vertical scroll bar counted whether it shows yet or not: a long folder gets one.
    const int room =
        view->maximumViewportSize().width() - view->verticalScrollBar()->sizeHint().width();
    QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2 || screen() == nullptr) {
        return;
    }
    const int placesMore = std::max(0, placesNeeded - sizes[0]);
    const int columnsMore = std::max(0, needed - room);
    if (placesMore + columnsMore == 0) {
        return;
    }
    resize(std::min(width() + placesMore + columnsMore, screen()->availableGeometry().width()),
           height());
    splitter->setSizes({sizes[0] + placesMore, sizes[1] + columnsMore});
}

QString PictureFileDialog::fileWord(const QString &words)
{
    // Letters without their accents, in lower case, words joined by hyphens: a name every
    // file system and mail program takes as it is.
    QString word;
    for (const QChar c : words.normalized(QString::NormalizationForm_KD).toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            word += c;
        } else if ((c == u' ' || c == u'-') && !word.isEmpty() && !word.endsWith(u'-')) {
            word += u'-';
        }
    }
    return word;
}

bool PictureFileDialog::known(const QString &suffix) const
{
    return suffixes_.contains(suffix.toLower());
}

QString PictureFileDialog::settled(const QString &name, const QString &filterSuffix) const
{
    const qsizetype dot = suffixDot(name);
    if (dot >= 0 && known(name.mid(dot + 1))) {
        return name;
    }
    return (dot >= 0 ? name.left(dot) : name) + u'.' + filterSuffix;
}

QString PictureFileDialog::filterSuffix() const
{
    const qsizetype at = nameFilters().indexOf(selectedNameFilter());
    return suffixes_.value(at, suffixes_.front());
}

QByteArray PictureFileDialog::format() const
{
    const QStringList files = selectedFiles();
    const QString suffix = files.isEmpty() ? QString() : QFileInfo(files.front()).suffix();
    return known(suffix) ? suffix.toLower().toLatin1() : filterSuffix().toLatin1();
}

QString PictureFileDialog::refusal(const QString &path, bool picture)
{
    const QFileInfo file(path);
    if (file.isSymLink()) {
        return (picture ? tr("it is a link to \"%1\", and pictures are not saved through links")
                        : tr("it is a link to \"%1\", and files are not saved through links"))
            .arg(QDir::toNativeSeparators(file.symLinkTarget()));
    }
    if (file.exists() && !file.isFile()) {
        return tr("it is not a regular file");
    }
    return {};
}

void PictureFileDialog::accept()
{
    // The name field is Qt's own; selectFile() leaves it alone while it has the focus.
    auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name != nullptr && !name->text().isEmpty() &&
        !QFileInfo(directory().filePath(name->text())).isDir()) {
        // Qt's dialog reads quotes as several names, each in a folder of its own choosing.
        if (name->text().contains(u'"')) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("A file name with a double quote (\") cannot be used here. "
                                    "Choose another name."));
            return;
        }
        const QString fixed = settled(name->text(), filterSuffix());
        if (fixed != name->text()) {
            name->setText(fixed);
        }
        // Before Qt asks whether to replace it: what is there is not written through.
        const QString path = directory().filePath(fixed);
        if (const QString why = refusal(path, pictures_); !why.isEmpty()) {
            QMessageBox::warning(
                this, windowTitle(),
                (pictures_ ? tr("The picture cannot be saved as \"%1\": %2. Choose another "
                                "name.")
                           : tr("The file cannot be saved as \"%1\": %2. Choose another name."))
                    .arg(QDir::toNativeSeparators(path), why));
            return;
        }
    }
    QFileDialog::accept();
}

// A proposed or typed name follows a change of filter from one known suffix to the other.
void PictureFileDialog::followFilter()
{
    setDefaultSuffix(filterSuffix());
    auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
        return;
    }
    const QString text = name->text();
    const qsizetype dot = suffixDot(text);
    if (dot >= 0 && known(text.mid(dot + 1))) {
        name->setText(text.left(dot + 1) + filterSuffix());
    }
}

} // namespace pictures
