#include "floor.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

Floor::Floor(const QList<int> &childrenPerDialog)
{
    auto main = std::make_unique<QMainWindow>();
    main->setWindowTitle(QStringLiteral("Floor"));
    QMenu *file = main->menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"));
    QMenu *help = main->menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    auto *client = new QWidget;
    main->setCentralWidget(client);
    for (int i = 0; i < 4; ++i) {
        auto *memo =
            new QPlainTextEdit(QStringLiteral("Some text.\n===\n\nA longer line of text."), client);
        memo->setReadOnly(true);
        memo->setGeometry(8, 45 + 140 * i, 886, 90);
        auto *button = new QPushButton(QStringLiteral("Open"), client);
        button->setGeometry(674, 140 + 140 * i, 220, 25);
    }
    main->resize(900, 605);
    windows_.push_back(std::move(main));
    for (const int children : childrenPerDialog) {
        auto dialog = std::make_unique<QDialog>();
        for (int i = 0; i < children; ++i) {
            auto *child = new QWidget(dialog.get());
            child->setGeometry(10 + (i % 20) * 40, 10 + (i / 20) * 40, 30, 30);
        }
        auto *table = new QTableWidget(5, 7, dialog.get());
        table->setGeometry(880, 80, 280, 120);
        dialog->resize(1178, 618);
        windows_.push_back(std::move(dialog));
    }
}
