#pragma once

#include <QDialog>
#include <QPrinter>

class QPrintPreviewWidget;

namespace pictures {

class Worksheet;

// The handout as it will print, beside the choice of what it holds: the window's page, and
// the further pages and the worksheet variant its worksheet offers. From here it is printed,
// through the print dialog, or saved as PDF.
class HandoutDialog : public QDialog {
    Q_OBJECT
public:
    HandoutDialog(Worksheet *sheet, QWidget *window);

private:
    void printPages();
    void savePages();

    Worksheet *sheet_;
    QPrinter printer_;
    QPrintPreviewWidget *preview_;
};

} // namespace pictures
