/*
 * Adds two pages to a worksheet: the truth tables of the circuit's gates and the timing diagram.
 * Each page is a title, a test and a painting function; the functions keep the view's pointer and
 * read it when called, so the view must still exist whenever the sheet uses them.
 */
#include "levels/handoutpages.h"

#include "levels/signalview.h"
#include "levels/timingdiagram.h"
#include "pictures/worksheet.h"
#include "schematic/truthtable.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QTextDocument>

namespace levels {

namespace {

// The tables side by side, as the tooltips show them.
void paintTables(QPainter &painter, const QRectF &room, const QStringList &tables)
{
    QTextDocument page;
    // Set before the layout, so that point sizes are measured at the resolution of the device
    // painted on, such as a printer.
    page.documentLayout()->setPaintDevice(painter.device());
    QFont font = painter.font();
    font.setBold(false);
    font.setPointSizeF(13);
    page.setDefaultFont(font);
    page.setDefaultStyleSheet(QStringLiteral("th, td { padding: 3px 8px; white-space: nowrap; }"));
    QString html = QStringLiteral("<table cellspacing=\"30\"><tr>");
    for (const QString &table : tables) {
        html += QStringLiteral("<td valign=\"top\">%1</td>").arg(table);
    }
    page.setHtml(html + QStringLiteral("</tr></table>"));
    page.setTextWidth(room.width());
    painter.save();
    painter.translate(room.topLeft());
    // The rectangle clips: tables reaching beyond the room are cut off there, not scaled down.
    page.drawContents(&painter, QRectF(QPointF(), room.size()));
    painter.restore();
}

} // namespace

void offerHandoutPages(pictures::Worksheet *sheet, SignalView *view)
{
    sheet->addPage(
        {QCoreApplication::translate("levels::HandoutPages", "Truth tables of its gates"),
         [] { return true; },
         [view](QPainter &painter, const QRectF &room) {
             QList<const schematic::Simulation::Kind *> kinds;
             QStringList tables;
             for (const widgets::Image *gate : view->circuit().gates()) {
                 const schematic::TruthTable table =
                     view->circuit().truthTable(gate, BoardCircuit::Row::None);
                 // Kinds are compared by address, so gates giving kinds K, L, K leave two tables,
                 // in the order the gates come.
                 if (!kinds.contains(&table.kind())) {
                     kinds.append(&table.kind());
                     tables.append(table.rich());
                 }
             }
             paintTables(painter, room, tables);
         }});
    // With no change kept, the test is false, as there is nothing to draw.
    sheet->addPage(
        {QCoreApplication::translate("levels::HandoutPages", "Timing diagram of the last changes"),
         [view] { return !view->keptChanges().isEmpty(); },
         [view](QPainter &painter, const QRectF &room) {
             view->madeDiagram()->paintPage(painter, room);
         }});
}

} // namespace levels
