#pragma once

#include <QFileDialog>

namespace pictures {

// Asks where to save a picture, as PNG, SVG or a PDF handout. The name's suffix is settled before
// the dialog decides, so that the question whether to replace a file is asked about the file that
// will be written: a typed .png or .svg is kept, anything else (no suffix, a bare dot, another
// format's) becomes the chosen filter's. A name that is a link or not a file, and one with a double
// quote, is refused with the reason, and the dialog stays. The program's other files (Verilog,
// waveforms) are asked for alike, with their own formats.
class PictureFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // A kind of file the dialog offers: its suffix and its filter, "Verilog (*.v)".
    struct Format {
        QString suffix;
        QString filter;
    };

    PictureFileDialog(QWidget *parent, const QString &proposedName);
    // Another kind of file than a picture, in the formats given, the first the default.
    PictureFileDialog(QWidget *parent, const QString &title, const QList<Format> &formats,
                      const QString &proposedName);

    // The format the accepted file is written in, by its settled suffix: "png", "svg", "pdf".
    QByteArray format() const;
    // The name the file will be written under, for what was typed with a filter's suffix.
    QString settled(const QString &name, const QString &filterSuffix) const;
    // Words as a file name takes them: "Incrémenteur simplifié" as "incrementeur-simplifie".
    static QString fileWord(const QString &words);
    // Why a picture (or another file) is not written at the path (a link, followed or
    // dangling, or something other than a file: a device, a FIFO), or nothing.
    static QString refusal(const QString &path, bool picture = true);

public slots:
    void accept() override;

private:
    bool known(const QString &suffix) const;
    QString filterSuffix() const;
    void followFilter();
    void fitTexts();

    QStringList suffixes_;
    bool pictures_;
};

} // namespace pictures
