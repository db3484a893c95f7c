/*
 * Previews a worksheet's handout beside check boxes for its parts, then prints it or saves it as a
 * PDF. The worksheet paints the pages for the preview and the printer alike and writes the PDF
 * itself. Each box changes the worksheet at once, so all three follow the same choices, and
 * closing the dialog does not take them back.
 */
#include "pictures/handoutdialog.h"

#include "pictures/picturefiledialog.h"
#include "pictures/worksheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pictures {

HandoutDialog::HandoutDialog(Worksheet *sheet, QWidget *window)
    : QDialog(window), sheet_(sheet), printer_(QPrinter::HighResolution),
      preview_(new QPrintPreviewWidget(&printer_, this))
{
    setWindowTitle(tr("Print — %1").arg(window->windowTitle()));
    printer_.setDocName(window->windowTitle());
    printer_.setPageLayout(sheet->handoutLayout());
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { sheet_->paintHandout(printer); });

    auto *holds = new QGroupBox(tr("The handout holds"), this);
    auto *choices = new QVBoxLayout(holds);
    auto *circuit = new QCheckBox(tr("The circuit as it stands"), holds);
    // Ticked and disabled, as this part cannot be left out; it is not connected to the worksheet.
    circuit->setChecked(true);
    circuit->setEnabled(false);
    choices->addWidget(circuit);
    for (const QString &choice : sheet->choices()) {
        auto *box = new QCheckBox(choice, holds);
        // Set before the connection below, so filling in the present choice does not redraw the
        // preview.
        box->setChecked(sheet->chosen(choice));
        box->setEnabled(sheet->available(choice));
        connect(box, &QCheckBox::toggled, this, [this, choice](bool on) {
            sheet_->choose(choice, on);
            preview_->updatePreview();
        });
        choices->addWidget(box);
    }

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton *print = buttons->addButton(tr("&Print…"), QDialogButtonBox::AcceptRole);
    QPushButton *save = buttons->addButton(tr("&Save as PDF…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &HandoutDialog::printPages);
    connect(save, &QPushButton::clicked, this, &HandoutDialog::savePages);
    // Close arrives here as a rejection. The other two buttons end the dialog only through their
    // handlers, so cancelling there leaves it open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *side = new QVBoxLayout;
    side->addWidget(holds);
    side->addStretch();
    side->addWidget(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(preview_, 1);
    layout->addLayout(side);

    // As large as a page reads well, within the screen the window is on.
    const QRect screen = window->screen()->availableGeometry();
    // On a 1024 by 768 area this gives 921 by 691; on 1920 by 1080 the caps of 1100 by 760 apply.
    resize(std::min(screen.width() * 9 / 10, 1100), std::min(screen.height() * 9 / 10, 760));
}

void HandoutDialog::printPages()
{
    // The dialog works on the preview's own printer, so the settings chosen in it apply to the
    // painting below.
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() == QDialog::Accepted) {
        sheet_->paintHandout(&printer_);
        accept();
    }
}

void HandoutDialog::savePages()
{
    PictureFileDialog dialog(
        this, tr("Save handout"),
        {{QStringLiteral("pdf"), PictureFileDialog::tr("PDF handout (*.pdf)")}},
        sheet_->handoutName() + QStringLiteral(".pdf"));
    // The empty check must precede constFirst(). If saving fails, the dialog stays open for
    // another try.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() &&
        sheet_->save(dialog.selectedFiles().constFirst(), "pdf")) {
        accept();
    }
}

} // namespace pictures
