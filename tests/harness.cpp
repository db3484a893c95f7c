/*
 * Creates the program's windows and lets a test operate them through simulated mouse clicks.
 * Windows are looked up by object name, and their controls by name within them. A dialog is shown
 * by clicking its button on the main window, with the test's body run from a timer while that
 * click is still in progress. The remaining functions click a switch or read one LED, position or
 * grid cell.
 */
#include "harness.h"

#include "app/startup.h"
#include "widgets/image.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace harness {

Windows::Windows()
{
    // The factor and the demand for definitions are set first, so that both are in force when the
    // windows are created.
    widgets::Scale::setFactor(1.0);
    application.setRequireDefinitions(true);
    startup::initialize();
    startup::createWindows(application);
}

QWidget *window(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) {
            return top;
        }
    }
    return nullptr;
}

void whileShown(const QString &button, const QString &name, const std::function<void()> &body)
{
    QWidget *main = window(QStringLiteral("TfIncDec"));
    auto *dialog = qobject_cast<QDialog *>(window(name));
    QVERIFY(main != nullptr && dialog != nullptr);
    if (!main->isVisible()) {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    bool ran = false;
    // Must be queued before the click below, which is expected to return only after the dialog
    // closes.
    QTimer::singleShot(0, dialog, [&] {
        if (QTest::qWaitForWindowActive(dialog)) {
            body();
        }
        ran = true;
        // Clicked whether or not the body ran, because the dialog has to close before the opening
        // click can return.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btClose")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(main->findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

void clickSwitch(QWidget *window, const QString &image)
{
    auto *target = control<widgets::Image>(window, image);
    QVERIFY2(target != nullptr, qPrintable(image));
    // Away from blade and handle: the transparent part of the click area.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
}

bool lit(QWidget *window, const QString &led)
{
    auto *shape = control<widgets::Shape>(window, led);
    // A shape that is not found counts as dark.
    return shape != nullptr && shape->brushStyle() == Qt::SolidPattern;
}

int top(QWidget *window, const QString &name)
{
    auto *c = control<widgets::Control>(window, name);
    // -1000 stands for a control that is not found.
    return c != nullptr ? c->top() : -1000;
}

QString cell(QWidget *window, const QString &grid, int column, int row)
{
    auto *g = control<widgets::StringGrid>(window, grid);
    return g != nullptr ? g->cell(column, row) : QStringLiteral("<no grid>");
}

} // namespace harness
