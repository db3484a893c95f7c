#pragma once

#include "ui_incdec.h"

#include <QMainWindow>

namespace incdec {

// The main window: the four circuits explained, each opened by its button.
class TfIncDec : public QMainWindow, private Ui::TfIncDec {
    Q_OBJECT
public:
    explicit TfIncDec(QWidget *parent = nullptr);

private slots:
    void mFileExitClick();
    void mHelpAboutClick();
    void btSubtractor1hClick();
    void btSubtractor1fClick();
    void btSubtractor4fClick();
    void btAddSub4fClick();
};

extern TfIncDec *fIncDec;

} // namespace incdec
