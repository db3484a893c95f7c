#include "pictures/worksheet.h"

#include "pictures/handoutdialog.h"
#include "pictures/picturefiledialog.h"
#include "pictures/svgdrawing.h"
#include "widgets/scale.h"
#include "widgets/wiring.h"
#include "windowing/design.h"
#include "windowing/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSaveFile>
#include <QWidget>

namespace pictures {

Worksheet::Worksheet(QWidget *window, std::function<QString()> name)
    : QObject(window), window_(window), name_(std::move(name)),
      copy_(new QAction(tr("Copy picture"), window)),
      save_(new QAction(tr("Save picture…"), window)), print_(new QAction(tr("Print…"), window))
{
    for (QAction *action : {copy_, save_, print_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // A panel inside a window has its pictures from its menu: the keys are the window's.
    if (window->isWindow()) {
        copy_->setShortcut(QKeySequence::Copy);
        save_->setShortcut(QKeySequence::Save);
        print_->setShortcut(QKeySequence::Print);
    }
    connect(copy_, &QAction::triggered, this, &Worksheet::copy);
    connect(save_, &QAction::triggered, this, &Worksheet::saveAs);
    connect(print_, &QAction::triggered, this, &Worksheet::print);
}

QRect Worksheet::area() const
{
    return collect(false);
}

QRect Worksheet::collect(bool design) const
{
    QRect area;
    for (const QWidget *w : window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Not the buttons, nor a hint how to use the window: a worksheet has no use for them.
        // The wiring spans the client area; what it draws is its wires.
        if (const auto *wiring = qobject_cast<const widgets::Wiring *>(w)) {
            for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
                area |= design ? wiring->elements()[i].rect : wiring->mapped(i);
            }
            continue;
        }
        const QVariant shown = w->property("inPictures");
        if (!w->isWindow() && !w->isHidden() &&
            qobject_cast<const QAbstractButton *>(w) == nullptr &&
            (!shown.isValid() || shown.toBool())) {
            area |= design ? windowing::Design::designGeometry(w) : w->geometry();
        }
    }
    if (area.isNull()) {
        const QRect client = window_->rect();
        return design
                   ? QRect(QPoint(),
                           (QSizeF(client.size()) / widgets::Scale::of(window_).factor()).toSize())
                   : client;
    }
    return area;
}

QImage Worksheet::image(double pixelsPerPixel) const
{
    const QRect source = area();
    QImage image(source.size() * pixelsPerPixel, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelsPerPixel);
    image.fill(window_->palette().color(QPalette::Window));
    window_->render(&image, QPoint(), QRegion(source));
    return image;
}

void Worksheet::copy() const
{
    QGuiApplication::clipboard()->setImage(image(window_->devicePixelRatioF()));
}

QString Worksheet::pictureName() const
{
    const auto *circuit = qobject_cast<const windowing::Dialog *>(window_);
    return name_ ? name_() : circuit != nullptr ? circuit->pictureName() : window_->windowTitle();
}

QString Worksheet::handoutName() const
{
    return chosen(worksheetChoice())
               ? pictureName() + u'-' + PictureFileDialog::fileWord(tr("worksheet"))
               : pictureName();
}

void Worksheet::saveAs()
{
    PictureFileDialog dialog(window_, pictureName() + QStringLiteral(".png"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        save(dialog.selectedFiles().constFirst(), dialog.format());
    }
}

bool Worksheet::save(const QString &path, const QByteArray &format)
{
    // Written under a temporary name and renamed when complete: a failure leaves nothing,
    // and a file of that name as it was.
    QSaveFile file(path);
    // What is at the path is not written through: QSaveFile would follow a link.
    QString failure = PictureFileDialog::refusal(path);
    if (failure.isEmpty() && !file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
    } else if (failure.isEmpty() && format == "pdf") {
        file.write(handout());
    } else if (failure.isEmpty() && format == "svg") {
        // The page is the picture's design size at the design resolution, whatever the zoom.
        const QRect source = area();
        const QSizeF page = QSizeF(collect(true).size()) / widgets::Scale::designDpi * 25.4;
        SvgDrawing drawing(source.size(), page, window_->windowTitle());
        {
            QPainter painter(&drawing);
            painter.fillRect(QRect(QPoint(), source.size()),
                             window_->palette().color(QPalette::Window));
            window_->render(&painter, QPoint(), QRegion(source));
        }
        file.write(drawing.document());
    } else if (failure.isEmpty()) {
        // Twice the design size, so that it prints sharply. Encoded in memory, since libpng
        // gives up on a failed write by a long jump that leaks Qt's image.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter writer(&png, "png");
        if (!writer.write(image(2.0 / widgets::Scale::of(window_).factor()))) {
            failure = writer.errorString();
        } else {
            file.write(png.data());
        }
    }
    // A write the system refused (a full disk) is the file's error, with its reason, which
    // commit() would forget.
    if (failure.isEmpty() && file.error() != QFileDevice::NoError) {
        failure = file.errorString();
    }
    if (failure.isEmpty() && !file.commit()) {
        failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        QMessageBox::warning(window_, tr("Save picture"),
                             tr("The picture could not be saved to \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    return true;
}

QPageSize Worksheet::handoutPage()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

QPageLayout Worksheet::handoutLayout() const
{
    const QRect source = area();
    return QPageLayout(handoutPage(),
                       source.width() >= source.height() ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait,
                       QMarginsF(handoutMargin, handoutMargin, handoutMargin, handoutMargin),
                       QPageLayout::Millimeter);
}

namespace {

// The page's heading, the window's title and what the page holds under it; the room left.
QRect paintHeading(QPainter &painter, const QRect &room, const QFont &font, const QString &title,
                   const QString &holds)
{
    QFont heading = font;
    heading.setBold(true);
    heading.setPointSizeF(14);
    painter.setFont(heading);
    QRect taken = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, title);
    painter.drawText(taken, Qt::AlignLeft | Qt::AlignTop, title);
    if (!holds.isEmpty()) {
        heading.setBold(false);
        heading.setPointSizeF(11);
        painter.setFont(heading);
        const QRect under = painter.boundingRect(room.adjusted(0, taken.height(), 0, 0),
                                                 Qt::AlignLeft | Qt::AlignTop, holds);
        painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, holds);
        taken |= under;
    }
    return room.adjusted(0, taken.height() + taken.height() / 2, 0, 0);
}

} // namespace

void Worksheet::paintHandout(QPagedPaintDevice *device) const
{
    const QRect source = area();
    QPainter painter(device);
    const QRect room = painter.viewport();
    const bool covered = chosen(worksheetChoice());
    const QRect below = paintHeading(painter, room, window_->font(), window_->windowTitle(),
                                     covered ? worksheetChoice() : QString());
    // The picture under it, as large as fits: the window's own painting, scaled.
    const double scale =
        std::min(double(below.width()) / source.width(), double(below.height()) / source.height());
    painter.save();
    painter.translate(below.topLeft());
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(), source.size()), window_->palette().color(QPalette::Window));
    if (covered) {
        cover_(true);
    }
    // Recorded first: a widget rendered straight onto a printer is drawn as one image, which
    // would print its texts as pixels.
    QPicture drawing;
    {
        QPainter recorder(&drawing);
        window_->render(&recorder, QPoint(), QRegion(source));
    }
    if (covered) {
        cover_(false);
    }
    // A picture is played at the page's resolution: it is drawn at the window's size here.
    const double resolution = double(drawing.logicalDpiX()) / device->logicalDpiX();
    painter.scale(resolution, resolution);
    painter.drawPicture(0, 0, drawing);
    painter.restore();
    for (const Page &page : pages_) {
        if (chosen(page.choice)) {
            device->newPage();
            page.paint(painter, paintHeading(painter, room, window_->font(), window_->windowTitle(),
                                             page.choice));
        }
    }
}

QString Worksheet::worksheetChoice()
{
    return tr("Worksheet: the outputs and the result left blank");
}

QStringList Worksheet::choices() const
{
    QStringList offered;
    for (const Page &page : pages_) {
        offered.append(page.choice);
    }
    if (cover_) {
        offered.append(worksheetChoice());
    }
    return offered;
}

bool Worksheet::available(const QString &choice) const
{
    if (choice == worksheetChoice()) {
        return cover_ && coverAvailable_();
    }
    for (const Page &page : pages_) {
        if (page.choice == choice) {
            return page.available();
        }
    }
    return false;
}

void Worksheet::choose(const QString &choice, bool chosen)
{
    if (chosen) {
        chosen_.insert(choice);
    } else {
        chosen_.remove(choice);
    }
}

QByteArray Worksheet::handout() const
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(window_->windowTitle());
        writer.setCreator(QStringLiteral("Vexilon"));
        writer.setResolution(300);
        writer.setPageLayout(handoutLayout());
        paintHandout(&writer);
    }
    return pdf.data();
}

void Worksheet::print()
{
    HandoutDialog dialog(this, window_);
    dialog.exec();
}

} // namespace pictures
