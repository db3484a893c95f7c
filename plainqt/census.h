#pragma once

#include <QList>
#include <QString>

class QWidget;

// Takes what each of the program's windows shows, control by control, as laid out on this
// screen, and writes it out as the floor's source: floordata.cpp, the pictures as PNG files
// at pixel ratios 1 and 2, and floorpictures.qrc listing them.
namespace census {

struct Window {
    QWidget *widget = nullptr;
    QString opener; // the object name of the main window's button that shows it
};

// The main window first. Returns false, having said why on stderr, where a file cannot be
// written.
bool write(const QList<Window> &windows, const QString &directory);

} // namespace census
