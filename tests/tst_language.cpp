// The program in the language of this run (VEXILON_TEST_LANGUAGE: en, de, fr or es), on an
// ordinary 1920 x 1080 screen at its own factor: every caption fits its place, no memo needs
// a scroll bar, no grid cell clips, and the menus, the About box, the sheet of keys, Qt's
// own dialogs and the spoken names speak the language. The real program chooses it from the
// system's languages or --language. English, at factor 1, is the pictures in docs/.
#include "harness/harness.h"

#include "app/commandline.h"
#include "app/keys.h"
#include "app/keysheet.h"
#include "levels/timingdiagram.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "windowing/design.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using harness::Circuit;

// Checks layout, wording and pictures in one language per run. A window test takes its window or
// circuit from a data row, opens it through harness::inWindow() or whileShown(), and usually
// gathers what is wrong in a list, so that one failure names it all. The helpers in the unnamed
// namespace measure captions, read menus and tooltips, and find English words. Qt Test runs the
// slots in the order declared here, on windows shared from initTestCase() on, so a state left
// behind reaches later tests. Tests bound to certain languages skip in the other runs, and two
// tests start the real program as a process of its own.
class TestLanguage : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;
    // The code of this run's language, set once in initTestCase(). Tests use it to choose the
    // expected text or to skip; in texts() a data column of the same name hides it.
    QString language;

private slots:
    void initTestCase();
    void cleanupTestCase() { windows.reset(); }
    // First, before any click has changed a caption for the rest of the run.
    void englishIsThePicturesInDocs_data() { harness::everyWindow(); }
    void englishIsThePicturesInDocs();
    // Rows of everyWindow() can carry a null circuit, which is the main window, so a slot using
    // them tests the pointer before reaching into it. Slots fed by everyCircuit() use theirs
    // without a test.
    void everyCaptionFits_data() { harness::everyWindow(); }
    void everyCaptionFits();
    void noMemoNeedsAScrollBar_data() { harness::everyWindow(); }
    void noMemoNeedsAScrollBar();
    void noGridCellClips_data() { harness::everyCircuit(); }
    void noGridCellClips();
    void texts_data();
    void texts();
    void timingDiagramAxisClear_data() { harness::everyCircuit(); }
    void timingDiagramAxisClear();
    void qtDialogsSpeakTheLanguage();
    void fileDialogColumnsWhole();
    void keyNamesAgree();
    void helpFitsATerminal();
    void picturesSpeakTheLanguage();
    void noCaptionLeftInEnglish_data() { harness::everyWindow(); }
    void noCaptionLeftInEnglish();
    void noTextLeftInEnglish_data() { harness::everyCircuit(); }
    void noTextLeftInEnglish();
    void chosenAsUsersExpect_data();
    void chosenAsUsersExpect();
    void commandLineRead_data();
    void commandLineRead();
};

namespace {

// The room a push button gives its text before the style's frame clips it.
int textRoom(const QPushButton *button)
{
    // The option carries the button's own state to the style, so the frame width is the one for
    // this button. At a frame of 2, a button 100 wide leaves 96 for the text.
    QStyleOptionButton option;
    option.initFrom(button);
    return button->width() -
           2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// Where the fitting keeps a label: the innermost board or panel it stands on in the
// definition, else its parent.
QRect boundsOf(const QLabel *label)
{
    // Which board a label belongs to is decided in the geometry of the definition, because the
    // fitting may have moved the label since. The rectangle returned is the board's present one,
    // to compare with the label's present place.
    const QRect designed = windowing::Design::designGeometry(label);
    QRect bounds = label->parentWidget()->rect();
    QRect boundsDesigned;
    // Direct children of the same parent share the label's coordinates, so their rectangles
    // compare without mapping.
    for (const widgets::Shape *shape :
         label->parentWidget()->findChildren<widgets::Shape *>(Qt::FindDirectChildrenOnly)) {
        const QRect shapeDesigned = windowing::Design::designGeometry(shape);
        // A rectangle replaces the one found so far if it holds the label and lies within that
        // one. With a panel inside a board, the panel wins in either order: met first, it is kept
        // because it does not contain the board.
        if (shape->shape() == widgets::Shape::Rectangle && shapeDesigned.contains(designed) &&
            (boundsDesigned.isNull() || boundsDesigned.contains(shapeDesigned))) {
            bounds = shape->geometry();
            boundsDesigned = shapeDesigned;
        }
    }
    return bounds;
}

// The captions of the window, as laid out, that do not fit: the text wider than its label,
// or the label out of its bounds, or a button's text wider than its room.
QStringList unfitCaptions(QWidget *window)
{
    QStringList unfit;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Visibility is asked relative to the window, so a label hidden on purpose is left out
        // whether or not the window is up. A wrapping label may break its lines, so its width hint
        // does not tell whether the text fits.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap()) {
            continue;
        }
        const QRect inParent = boundsOf(label);
        // Two separate faults: a text wider than its label is cut, and a label grown or moved to
        // fit its text may reach over the edge of its board.
        if (label->sizeHint().width() > label->width() || !inParent.contains(label->geometry())) {
            // The right edges are the last pixels inside, as QRect counts them: a label 50 wide at
            // x 10 reads 10..59.
            unfit.append(QStringLiteral("%1 \"%2\": %3 wide in %4, at %5..%6 of 0..%7")
                             .arg(label->objectName(), label->text())
                             .arg(label->sizeHint().width())
                             .arg(label->width())
                             .arg(label->x())
                             .arg(label->geometry().right())
                             .arg(inParent.right()));
        }
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        // Measured from the font and not from a size hint, so that the text is compared with the
        // room inside the frame. A text exactly as wide as the room fits.
        const int wide = button->fontMetrics().horizontalAdvance(button->text());
        if (button->isVisibleTo(window) && wide > textRoom(button)) {
            unfit.append(QStringLiteral("%1 \"%2\": %3 wide in %4")
                             .arg(button->objectName(), button->text())
                             .arg(wide)
                             .arg(textRoom(button)));
        }
    }
    return unfit;
}

// The items of the context menu a right click on the board opens, read and closed from a
// timer, since the menu runs its own loop.
void readContextMenu(QWidget *window, QStringList &items)
{
    items.clear();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // There is no popup until the click has been handled. Ticks before that find none and
        // leave the timer running.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                items.append(action->text());
            }
            // Closing the menu ends its loop, and stopping the timer keeps the items from being
            // read twice.
            menu->close();
            poll.stop();
        }
    });
    // Started before the click: once the menu runs its own loop, code after the click may not be
    // reached until the menu closes, and the timer is what closes it.
    poll.start(10);
    auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
    // The click is sent to the native window, so Qt finds the widget under the point itself. The
    // board's geometry serves as a window position because the board stands directly on the
    // window.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, board->geometry().center());
    // On a timeout this returns from the helper alone, with the list empty. The caller goes on,
    // and its own comparison fails as well.
    QTRY_VERIFY_WITH_TIMEOUT(!items.isEmpty(), 5000);
}

// Every key the window's context menu shows beside its actions, its submenus' too, as the
// menu writes it.
QStringList menuKeys(QWidget *window)
{
    QStringList keys;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                // The action itself and, if it opens a submenu, that menu's actions are read in
                // one pass. This goes one level deep. The cast is there because the list holds
                // non-const pointers, as actions() returns them.
                QList<QAction *> shown{const_cast<QAction *>(action)};
                if (action->menu() != nullptr) {
                    shown += action->menu()->actions();
                }
                for (const QAction *item : shown) {
                    if (!item->shortcut().isEmpty()) {
                        // The native form is the one the menu displays, with the key names of the
                        // system and the language, and that is what keyNamesAgree() compares.
                        keys.append(item->shortcut().toString(QKeySequence::NativeText));
                    }
                }
            }
            menu->close();
            poll.stop();
        }
    });
    poll.start(10);
    auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, board->geometry().center());
    // A menu that did not open and a menu without shortcuts both end here after the wait, with an
    // empty list.
    if (!QTest::qWaitFor([&] { return !keys.isEmpty(); })) {
        return {};
    }
    return keys;
}

// The words of the program's English texts that its translation never uses: a shown text
// with one of these was left in English. From the run's own .ts, words of three letters up.
QSet<QString> untranslatedWords(const QString &language)
{
    QFile file(QStringLiteral(VEXILON_TRANSLATIONS "/vexilon_%1.ts").arg(language));
    // An empty set would let every text pass, so the caller has to check that it got words.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Accented letters end a match: "arrière" yields "arri", and the "re" left over is too short.
    // leftInEnglish() uses the same pattern, so both sides cut words alike.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QSet<QString> english;
    QSet<QString> translated;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            (reader.name() != u"source" && reader.name() != u"translation")) {
            continue;
        }
        // Both kinds of element go through the same loop and differ only in the set they fill.
        QSet<QString> &words = reader.name() == u"source" ? english : translated;
        // A translation may hold child elements, such as plural forms, and reading plain text
        // alone would stop with an error there.
        for (const QRegularExpressionMatch &m :
             word.globalMatch(reader.readElementText(QXmlStreamReader::IncludeChildElements))) {
            words.insert(m.captured().toLower());
        }
    }
    // A word found on both sides proves nothing and drops out. "Zoom out" becomes "Zoom arrière"
    // in French, so "zoom" is not held against a text.
    return english - translated;
}

// Each text given that holds an untranslated word, with the word, but the gates' names.
QStringList leftInEnglish(const QStringList &texts, const QSet<QString> &untranslated)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The gates' names stay, as their signals' names do ("XOR₀").
    static const QStringList gateNames{QStringLiteral("AND"), QStringLiteral("XOR"),
                                       QStringLiteral("NOT")};
    QStringList english;
    // Taken by value, since the tags are cut from this copy and the caller's list stays whole.
    for (QString text : texts) {
        // Without this the names inside the tags of a rich text would be read as words.
        text.remove(tag);
        for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
            // Compared with case, so "AND" passes as a gate while "and" in a sentence is still
            // looked up.
            if (gateNames.contains(m.captured())) {
                continue;
            }
            if (untranslated.contains(m.captured().toLower())) {
                english.append(QStringLiteral("\"%1\" in \"%2\"").arg(m.captured(), text));
                // One word is enough to report a text; going on would list the same text again.
                break;
            }
        }
    }
    return english;
}

// The tooltip shown once the real pointer rests on the control, at its centre or the point.
QString restingTip(QWidget *window, const QWidget *control, std::optional<QPoint> at = {})
{
    // A tooltip left from an earlier control would satisfy the wait below at once and be returned
    // for this one.
    QToolTip::hideText();
    const QPoint point = control->mapTo(window, at.value_or(control->rect().center()));
    // Two moves, the first one pixel off, make sure that the pointer really moves onto the point:
    // for (50, 20) it goes to (49, 19) and then to (50, 20), even if it already rested there.
    QTest::mouseMove(window->windowHandle(), point - QPoint(1, 1));
    QTest::mouseMove(window->windowHandle(), point);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); })) {
        return QStringLiteral("(no tooltip on %1)").arg(control->objectName());
    }
    // The text is the one tooltip Qt has on show for the whole application, which is why the old
    // one had to go first.
    return QToolTip::text();
}

QString accessibleName(QWidget *window, const QString &control)
{
    // Qt owns the interface, so it is not deleted here. Without one the name is empty, which none
    // of the expected texts is.
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(harness::control<QWidget>(window, control));
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

} // namespace

void TestLanguage::initTestCase()
{
    // Without the variable the run is the English one, so the program can be started by hand with
    // no preparation.
    language = qEnvironmentVariable("VEXILON_TEST_LANGUAGE", QStringLiteral("en"));
    // English's pictures are at factor 1, as docs/ has them; the other runs at the screen's.
    windows = std::make_unique<harness::Windows>(language == u"en" ? std::optional<double>(1.0)
                                                                   : std::nullopt);
}

// Every caption in every window, after the fitting has done what it can: the definition's,
// the operation caption of the incrementer-decrementer in both its modes, the zoom's
// refusal and the ripple's caption.
void TestLanguage::everyCaptionFits()
{
    QFETCH(const Circuit *, circuit);
    harness::inWindow(circuit, [&](QWidget *window) {
        const QStringList unfit = unfitCaptions(window);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
        // The operation caption changes with M, so both modes are measured. The switch is put back
        // before the check, because a failing QVERIFY2 leaves the lambda at once and would leave M
        // set.
        if (circuit != nullptr && circuit->hasM) {
            circuit->click(QStringLiteral("imSwitchM"));
            const QStringList unfitM = unfitCaptions(window);
            circuit->click(QStringLiteral("imSwitchM"));
            QVERIFY2(unfitM.isEmpty(), qPrintable(unfitM.join(u'\n')));
        }
        // The zoom's refusal: the window is at the screen's own size already.
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        auto *refusal = harness::control<QLabel>(window, QStringLiteral("laZoomRefused"));
        QVERIFY(refusal != nullptr && refusal->isVisible());
        const QStringList unfitRefusal = unfitCaptions(window);
        // Hidden once measured and before the check that may return, so that the refusal does not
        // stay over the window.
        refusal->hide();
        QVERIFY2(unfitRefusal.isEmpty(), qPrintable(unfitRefusal.join(u'\n')));
        // The main window has no circuit, hence no switch to click and no ripple to caption.
        if (circuit == nullptr) {
            return;
        }
        // The ripple's caption, paused on a change.
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        circuit->click(QStringLiteral("imSwitchA0"));
        QTest::keyClick(window, Qt::Key_P);
        auto *ripple = harness::control<QLabel>(window, QStringLiteral("laRipple"));
        QVERIFY(ripple != nullptr && ripple->isVisible());
        const QStringList unfitRipple = unfitCaptions(window);
        // Left before the check, so that a caption that does not fit does not leave this view open
        // for the next test.
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY2(unfitRipple.isEmpty(), qPrintable(unfitRipple.join(u'\n')));
    });
}

// The main window's memos and the contracted incrementer's derivation, each whole.
void TestLanguage::noMemoNeedsAScrollBar()
{
    QFETCH(const Circuit *, circuit);
    harness::inWindow(circuit, [&](QWidget *window) {
        // A window without memos has nothing to check and passes.
        for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
            QVERIFY2(!memo->verticalScrollBar()->isVisible(), qPrintable(memo->objectName()));
            QVERIFY2(!memo->horizontalScrollBar()->isVisible(), qPrintable(memo->objectName()));
        }
    });
}

// Each cell's text within the cell, as the grid paints it: padded 2 design pixels left, and
// as many on the right free of ink.
void TestLanguage::noGridCellClips()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        auto *grid = harness::control<widgets::StringGrid>(circuit->window(), circuit->grid);
        // The padding is given in design pixels and grows with the zoom, as the cells do.
        const int padding = widgets::Scale::of(grid).map(2);
        // One picture serves for all cells, so they are judged in the same state.
        const QImage shown = grid->grab().toImage();
        // Cell rectangles are in logical pixels and the image in device pixels. At a ratio of 2 a
        // strip 2 wide covers 4 columns of the image.
        const qreal ratio = shown.devicePixelRatio();
        QStringList clipped;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QString text = grid->cell(column, row);
                // One pixel goes to the grid line and the padding to the left side: a cell 50 wide
                // with a padding of 2 has 47 left for its text.
                const int room = grid->cellRect(column, row).width() - 1 - padding;
                // The font's measure finds a text too long for its cell; the pixels below find ink
                // in the margin that the measure did not foresee.
                if (grid->fontMetrics().horizontalAdvance(text) > room) {
                    clipped.append(QStringLiteral("\"%1\" in %2 pixels").arg(text).arg(room));
                }
                // The cell's inside, less its light top line, its last columns.
                const QRect inner = grid->cellRect(column, row).adjusted(0, 1, -1, -1);
                // The strip is as wide as the padding and ends before the grid line. For a cell
                // covering 0 to 49 at ratio 1 the inside ends at 48, and with a padding of 2 the
                // strip is columns 47 and 48.
                const QRect margin(int((inner.right() + 1 - padding) * ratio),
                                   int(inner.top() * ratio), int(padding * ratio),
                                   int(inner.height() * ratio));
                // The strip's own corner gives the colour to compare with, so cells of different
                // fills need no table of colours.
                const QRgb fill = shown.pixel(margin.topLeft());
                for (int y = margin.top(); y <= margin.bottom(); ++y) {
                    for (int x = margin.left(); x <= margin.right(); ++x) {
                        if (shown.pixel(x, y) != fill) {
                            clipped.append(QStringLiteral("\"%1\" inked at its right").arg(text));
                            // Moving y to the last row ends the outer loop as well, so a cell is
                            // reported once and not once for each inked row.
                            y = margin.bottom();
                            break;
                        }
                    }
                }
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", ")));
    });
}

// Rows for all four languages stand in one table, and texts() skips those of the other runs. The
// "where" column is a small command: a word such as "title", a word with arguments such as "cell 0
// 4", or the plain name of a control.
void TestLanguage::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<const Circuit *>("circuit"); // null for the main window
    // title, a control's text or spoken name, the context menu's first items, About, F1
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");
    const Circuit *main = nullptr;
    const struct {
        const char *language;
        const Circuit *circuit;
        const char *where;
        const char *expected;
    } rows[] = {
        {"en", main, "title", "Binary incrementers and decrementers"},
        {"en", &harness::adder4f, "StaticText1",
         "4-bit binary incrementer, based on a 4-bit "
         "full-adder."},
        {"en", &harness::adder4f, "spoken imSwitchA0", "Switch A₀, open"},
        {"en", &harness::adder4f, "menu", "Zoom out|Full screen|Copy picture"},
        {"de", main, "title", "Binäre Inkrementierer und Dekrementierer"},
        {"de", main, "btSubtractor1f", "Inkrementierer (vereinfacht)"},
        {"de", main, "about", "Elektroniksimulation."},
        {"de", main, "sheet", "Tasten und Ansichten"},
        {"de", &harness::adder4f, "title", "4-Bit-Inkrementierer"},
        {"de", &harness::adder4f, "btClose", "Schließen"},
        {"de", &harness::adder4f, "spoken imSwitchA0", "Schalter A₀, offen"},
        {"de", &harness::adder4f, "spoken shLedS0", "LED S₀, leuchtet"},
        {"de", &harness::adder4f, "menu", "Verkleinern|Vollbild|Bild kopieren"},
        {"de", &harness::subtractor4f, "cell 0 4", "Zweierkompl."},
        {"de", &harness::adder4fct, "proposed", "inkrementierer-vereinfacht-A0000.png"},
        {"fr", &harness::addsub4f, "proposed", "incrementeur-decrementeur-A0000-M0.png"},
        {"es", &harness::subtractor4f, "proposed", "decrementador-A0000.png"},
        {"en", &harness::adder4fct, "proposed", "incrementer-contraction-A0000.png"},
        {"de", &harness::adder4f, "dialog dates", "1"},
        {"fr", &harness::adder4f, "dialog dates", "1"},
        {"es", &harness::adder4f, "dialog dates", "1"},
        {"en", &harness::adder4f, "dialog types", "Folder|PNG image"},
        {"de", &harness::adder4f, "dialog types", "Ordner|PNG-Bild"},
        {"fr", &harness::adder4f, "dialog types", "Dossier|image PNG"},
        {"es", &harness::adder4f, "dialog types", "Carpeta|imagen PNG"},
        {"de", &harness::addsub4f, "laOperation after M", "Binäre 4-Bit-SUBTRAKTION:"},
        {"fr", &harness::addsub4f, "laOperation after M", "SOUSTRACTION binaire 4 bits\u00a0:"},
        {"fr", main, "title", "Incrémenteurs et décrémenteurs binaires"},
        {"fr", main, "about", "Simulation électronique."},
        {"fr", main, "sheet", "Touches et vues"},
        {"fr", &harness::adder4f, "StaticText1",
         "Incrémenteur binaire 4 bits, à base d’un additionneur complet 4 bits."},
        {"fr", &harness::adder4f, "spoken imSwitchA0", "Interrupteur A₀, ouvert"},
        {"fr", &harness::adder4f, "menu", "Zoom arrière|Plein écran|Copier l’image"},
        {"fr", &harness::subtractor4f, "cell 0 4", "Compl. à deux"},
        {"es", main, "title", "Incrementadores y decrementadores binarios"},
        {"es", main, "about", "Simulación electrónica."},
        {"es", main, "sheet", "Teclas y vistas"},
        {"es", &harness::adder4f, "StaticText1",
         "Incrementador binario de 4 bits basado en un sumador completo de 4 bits."},
        {"es", &harness::adder4f, "spoken shLedS1", "LED S₁, apagado"},
        {"es", &harness::adder4f, "menu", "Reducir|Pantalla completa|Copiar imagen"},
        {"es", &harness::subtractor4f, "cell 0 4", "Compl. a dos"},
    };
    // The code of the language is plain ASCII; the texts hold accents, subscripts and no-break
    // spaces and are therefore read as UTF-8.
    for (const auto &row : rows) {
        // Language, window and place together name the row, since the same place is asked for in
        // several languages and windows.
        QTest::addRow("%s: %s %s", row.language,
                      row.circuit == nullptr ? "main" : qPrintable(row.circuit->name), row.where)
            << QString::fromLatin1(row.language) << row.circuit << QString::fromUtf8(row.where)
            << QString::fromUtf8(row.expected);
    }
}

void TestLanguage::texts()
{
    QFETCH(QString, language);
    QFETCH(const Circuit *, circuit);
    QFETCH(QString, where);
    QFETCH(QString, expected);
    // The plain name is the row's language here; the run's is reached through this->.
    if (language != this->language) {
        QSKIP("another language's run");
    }
    harness::inWindow(circuit, [&](QWidget *window) {
        // Stays empty where a branch finds nothing to read, and the one comparison at the end then
        // fails, as no expected text is empty.
        QString actual;
        if (where == u"title") {
            actual = window->windowTitle();
        } else if (where == u"menu") {
            // With "Zoom in", "Zoom out", "Full screen" and "Copy picture" in the menu, the row
            // expecting "Zoom out|Full screen|Copy picture" starts at index 1 and takes three
            // items, its two bars plus one. If the first item is not found, the comparison fails.
            QStringList items;
            readContextMenu(window, items);
            // The items from the first expected on; whether Zoom in comes first depends on
            // the screen.
            actual = items.mid(items.indexOf(expected.section(u'|', 0, 0)))
                         .mid(0, int(expected.count(u'|')) + 1)
                         .join(u'|');
        } else if (where == u"about") {
            // Set up before the action is triggered, because the box then holds control until it
            // is closed. Rejecting it lets trigger() return.
            harness::whenModal([&](QWidget *box) {
                // Only the first line is compared, so the rest of the box may change without
                // touching the table.
                actual = qobject_cast<QMessageBox *>(box)->text().section(u'\n', 0, 0);
                qobject_cast<QDialog *>(box)->reject();
            });
            window->findChild<QAction *>(QStringLiteral("mHelpAbout"))->trigger();
        } else if (where.startsWith(u"dialog ")) {
            // docs/ as the save dialog's detailed view lists it: "dates" is "1" where the
            // first entry's date is as the language writes it; "types" the types of its
            // first folder and its first file.
            harness::inSaveDialog(window, [&](QFileDialog *dialog) {
                dialog->setDirectory(QStringLiteral(VEXILON_DOCS));
                // The dialog is read through its proxy, where the program's own dates and types
                // would appear. Without a proxy nothing counts as listed, and the row fails on an
                // empty text.
                QAbstractItemModel *files = dialog->proxyModel();
                const QDir pictures(QStringLiteral(VEXILON_DOCS));
                // The folder is looked up in the file system model beneath and mapped to the
                // proxy, since the rows below are asked of the proxy and need an index of its own.
                const QModelIndex folder =
                    files != nullptr
                        ? dialog->proxyModel()->mapFromSource(
                              static_cast<QFileSystemModel *>(dialog->proxyModel()->sourceModel())
                                  ->index(pictures.absolutePath()))
                        : QModelIndex();
                // The file system model fills in the background, so the rows arrive some time
                // after the directory is set.
                const bool listed = QTest::qWaitFor(
                    [&] { return files != nullptr && files->rowCount(folder) > 0; });
                if (listed && where == u"dialog types") {
                    QStringList types;
                    // First the folder, then the file, which fixes the order of the two types:
                    // "Ordner|PNG-Bild". Whatever order the view sorts in, the first entry of its
                    // kind is taken.
                    for (const bool dir : {true, false}) {
                        for (int row = 0; row < files->rowCount(folder); ++row) {
                            const QString name = files->index(row, 0, folder).data().toString();
                            // Whether an entry is a folder is asked of the disk and not of the
                            // model, whose wording is what is being tested.
                            if (QFileInfo(pictures.filePath(name)).isDir() == dir) {
                                types.append(files->index(row, 2, folder).data().toString());
                                break;
                            }
                        }
                    }
                    actual = types.join(u'|');
                } else if (listed) {
                    const QModelIndex name = files->index(0, 0, folder);
                    const QString file = pictures.filePath(name.data().toString());
                    const QString date = files->index(0, 3, folder).data().toString();
                    // The expected date is worked out from the file itself, since it differs from
                    // one checkout to the next. A date written otherwise is returned as shown, so
                    // that the failure displays it.
                    actual = date == QLocale(language).toString(QFileInfo(file).lastModified(),
                                                                QLocale::ShortFormat)
                                 ? QStringLiteral("1")
                                 : date;
                }
                // The dialog is closed whether or not the listing came, and the comparison waits
                // until after that.
                dialog->reject();
            });
        } else if (where == u"proposed") {
            // The name the save dialog proposes for a picture.
            harness::inSaveDialog(window, [&](QFileDialog *dialog) {
                // This is the object name inside Qt's own dialog, not a control of the program; if
                // it is not found, the text stays empty and the row fails.
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                    actual = name->text();
                }
                dialog->reject();
            });
        } else if (where == u"sheet") {
            QTest::keyClick(window, Qt::Key_F1);
            auto *sheet = window->findChild<KeySheet *>();
            QVERIFY(sheet != nullptr && QTest::qWaitForWindowExposed(sheet));
            // The title is read before the sheet is rejected, since the sheet may be destroyed by
            // closing.
            actual = sheet->windowTitle();
            sheet->reject();
        } else if (where.startsWith(u"spoken ")) {
            actual = accessibleName(window, where.section(u' ', 1));
        } else if (where.startsWith(u"cell ")) {
            // "cell 0 4" gives the numbers 0 and 4, passed on in that order. The text is trimmed,
            // so blanks around it in the grid do not count.
            actual = harness::cell(window, circuit->grid, where.section(u' ', 1, 1).toInt(),
                                   where.section(u' ', 2, 2).toInt())
                         .trimmed();
        } else if (where == u"laOperation after M") {
            // Set, read and set back before the comparison, which leaves the lambda if it fails.
            circuit->click(QStringLiteral("imSwitchM"));
            actual = harness::control<QLabel>(window, QStringLiteral("laOperation"))->text();
            circuit->click(QStringLiteral("imSwitchM"));
        } else if (auto *label = harness::control<QLabel>(window, where)) {
            actual = label->text();
        } else {
            actual = harness::control<QAbstractButton>(window, where)->text();
        }
        QCOMPARE(actual, expected);
    });
}

// The timing diagram paints its axis's name left of the first tick's label: within that
// label's cell the ink is the "0" alone, one run of columns.
void TestLanguage::timingDiagramAxisClear()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_D);
        auto *diagram = window->findChild<levels::TimingDiagram *>();
        QVERIFY(diagram != nullptr && QTest::qWaitForWindowExposed(diagram));
        circuit->click(QStringLiteral("imSwitchA0"));
        // The change reaches the diagram with some delay, and until there is more than one column
        // there is no tick to look at.
        QTRY_VERIFY(diagram->columnCount() > 1);
        const QImage shot = diagram->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        // Column 1 in row 0 is the cell of the first tick's label, next to the column where the
        // axis has its name.
        const QRect tick = diagram->cellRect(1, 0);
        QVERIFY(tick.isValid());
        // Counts the stretches of inked columns from left to right. A "0" is one stretch, since
        // its top and bottom join its sides. Part of a letter beside it, with a gap between, would
        // make two.
        int runs = 0;
        bool inked = false;
        for (int x = int(tick.left() * ratio); x <= int(tick.right() * ratio); ++x) {
            bool ink = false;
            for (int y = int(tick.top() * ratio); y <= int(tick.bottom() * ratio); ++y) {
                // A column counts as inked from one pixel darker than middle grey, so the faint
                // edges of smoothed letters do not join two stretches.
                ink = ink || qGray(shot.pixel(x, y)) < 128;
            }
            // Counted where ink begins, that is, where this column has some and the one before had
            // none.
            runs += ink && !inked ? 1 : 0;
            inked = ink;
        }
        // The diagram is closed before the comparison, which would otherwise leave it open on a
        // failure.
        QTest::keyClick(window, Qt::Key_D);
        QCOMPARE(runs, 1);
    });
}

// The file dialog that saves a picture and its buttons, from Qt's own translations.
// One name for each key: every key the menu shows is written so on the sheet of keys and in
// --help, each named key (Ctrl, Shift, Home) and each whole combination but those with the
// sheet's words for + and - ("Ctrl+Plus").
void TestLanguage::keyNamesAgree()
{
    harness::addsub4f.whileShown([&] {
        QWidget *window = harness::addsub4f.window();
        const QStringList shown = menuKeys(window);
        // Without this a menu that did not open would give no keys, and the loop below would pass
        // with nothing compared.
        QVERIFY(shown.size() > 10);
        QTest::keyClick(window, Qt::Key_F1);
        auto *sheet = window->findChild<KeySheet *>();
        QVERIFY(sheet != nullptr && QTest::qWaitForWindowExposed(sheet));
        // The text of all labels goes into one string, a line for each, so a key is found
        // whichever label holds it.
        QString written;
        for (const QLabel *label : sheet->findChildren<QLabel *>()) {
            written += label->text() + u'\n';
        }
        sheet->reject();
        const QString help = keys::helpText();
        static const QRegularExpression functionKey(QStringLiteral("^F\\d+$"));
        QStringList missing;
        for (const QString &key : shown) {
            // "Ctrl+S" is split into "Ctrl" and "S", and the whole is added as a third name.
            // "Ctrl++" leaves "Ctrl" alone, as its empty parts are dropped and its whole is not
            // added.
            QStringList names = key.split(u'+', Qt::SkipEmptyParts);
            if (!key.endsWith(u'+') && !key.endsWith(u'-')) {
                names.append(key);
            }
            for (const QString &name : std::as_const(names)) {
                // A single letter or digit would be found in almost any text and prove nothing.
                // Function keys have the same name in each language and are passed over when they
                // stand alone.
                if (name.size() < 2 || functionKey.match(name).hasMatch()) {
                    continue;
                }
                // A name has to stand in both places, and the report gives the combination it came
                // from.
                if (!written.contains(name) || !help.contains(name)) {
                    missing.append(name + QStringLiteral(" (of ") + key + u')');
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    });
}

void TestLanguage::qtDialogsSpeakTheLanguage()
{
    // The ampersands mark the letters for the keyboard and belong to the button's text. The bar at
    // the end is there because the loop below adds one after each button.
    const QString buttons = language == u"de"   ? QStringLiteral("S&peichern|Abbrechen|")
                            : language == u"fr" ? QStringLiteral("&Enregistrer|Annuler|")
                            : language == u"es" ? QStringLiteral("&Guardar|Cancelar|")
                                                : QStringLiteral("&Save|Cancel|");
    harness::adder4f.whileShown([&] {
        QString shown;
        // Has to be set up before the key press, since the dialog it opens is modal. The
        // comparison after the press relies on the dialog having been read and rejected by then.
        harness::whenModal([&](QWidget *dialog) {
            for (const QAbstractButton *button :
                 dialog->findChild<QDialogButtonBox *>()->buttons()) {
                shown += button->text() + u'|';
            }
            qobject_cast<QDialog *>(dialog)->reject();
        });
        QTest::keyClick(harness::adder4f.window(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(shown, buttons);
    });
}

// Qt sizes the save dialog's columns for English samples ("10/29/81 02:02PM", "mp3Folder"):
// in the run's language every heading and every listed folder's type and date is whole, and
// every column is in view.
void TestLanguage::fileDialogColumnsWhole()
{
    harness::adder4f.whileShown([&] {
        harness::inSaveDialog(harness::adder4f.window(), [&](QFileDialog *dialog) {
            dialog->setDirectory(QStringLiteral(VEXILON_DOCS));
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(view != nullptr);
            const QAbstractItemView *items = view; // where sizeHintForColumn() is public
            // Waits for more than one entry, since the folder is read in the background and an
            // early look would measure an empty list.
            const bool listed =
                QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 1; });
            QHeaderView *header = view->header();
            QStringList cut;
            // Starts from an empty list on each call, so that after the wait "cut" holds the last
            // measurement alone. The return value tells the wait when to stop.
            const auto measure = [&] {
                cut.clear();
                for (int column = 0; column < header->count(); ++column) {
                    const int room = header->sectionSize(column);
                    // The name column is measured by its heading alone, so a long file name may be
                    // shortened. The others need the wider of heading and contents: with a heading
                    // of 60 and contents of 110, a column of 100 is reported as "100 of 110".
                    const int needed = column == 0 ? header->sectionSizeHint(column)
                                                   : std::max(header->sectionSizeHint(column),
                                                              items->sizeHintForColumn(column));
                    if (room < needed) {
                        cut.append(
                            QStringLiteral("%1 (%2 of %3)")
                                .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                                .arg(room)
                                .arg(needed));
                    }
                }
                return cut.isEmpty();
            };
            // The columns follow the listing once it is loaded.
            static_cast<void>(QTest::qWaitFor(measure));
            const int width = header->length();
            // Closed before the checks, as a failing one returns and would leave the dialog open.
            // The list and the width were taken beforehand.
            dialog->reject();
            QVERIFY2(listed, "the folder was not listed");
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
            // Wide enough columns are not enough: their sum also has to fit the view, or the last
            // would be out of sight.
            QVERIFY2(
                width <= view->viewport()->width(),
                qPrintable(QStringLiteral("%1 of %2").arg(width).arg(view->viewport()->width())));
        });
    });
}

void TestLanguage::commandLineRead_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    // What it read: "help", "version", "reset", "platform" as set, "language=CODE", and
    // "verilog=WINDOW file=FILE" or "vcd=WINDOW file=FILE".
    QTest::addColumn<QString>("read");
    // A null string compares equal to the empty one that joining an empty list gives.
    const QString none;
    QTest::newRow("nothing") << QStringList{} << none;
    QTest::newRow("language, a word apart")
        << QStringList{"--language", "de"} << QStringLiteral("language=de");
    QTest::newRow("language joined")
        << QStringList{"--language=fr"} << QStringLiteral("language=fr");
    QTest::newRow("the last language")
        << QStringList{"--language", "de", "--language", "es"} << QStringLiteral("language=es");
    // Qt's own options may stand before and after ours. "-platform" is noted as given, while
    // "-style" and "-reverse" leave no trace in what was read.
    QTest::newRow("among Qt's options")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--language", "fr", "-reverse"}
        << QStringLiteral("platform language=fr");
    // Unknown options and stray words are passed over without stopping the reading, so "-h"
    // between them still counts.
    QTest::newRow("help among unknown options")
        << QStringList{"--frobnicate", "-h", "stray"} << QStringLiteral("help");
    QTest::newRow("version and reset")
        << QStringList{"--version", "--reset-settings"} << QStringLiteral("version reset");
    QTest::newRow("letters run together are no short options") << QStringList{"-hv"} << none;
    QTest::newRow("export Verilog") << QStringList{"--export-verilog", "incrementer", "inc.v"}
                                    << QStringLiteral("verilog=incrementer file=inc.v");
    QTest::newRow("export VCD among Qt's options")
        << QStringList{"-platform", "offscreen", "--export-vcd", "decrementer", "dec.vcd"}
        << QStringLiteral("platform vcd=decrementer file=dec.vcd");
}

void TestLanguage::commandLineRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    // Reading the command line does not depend on the language, so one of the runs is enough.
    if (language != u"en") {
        QSKIP("the same in every language");
    }
    // The reader gets the whole list, with the program's name first, as the system would pass it.
    const auto line =
        startup::CommandLine::read(QStringList{QStringLiteral("vexilon")} + arguments);
    QStringList set;
    // The words are gathered in a fixed order, whatever the order on the command line: the four
    // switches, then the language, then the exports. The expected texts keep to it, as in
    // "platform language=fr".
    for (const auto &[name, on] :
         {std::pair{"help", line.help}, std::pair{"version", line.version},
          std::pair{"reset", line.resetSettings}, std::pair{"platform", line.platformGiven}}) {
        if (on) {
            set.append(QLatin1String(name));
        }
    }
    if (!line.language.isEmpty()) {
        set.append(QStringLiteral("language=") + line.language);
    }
    // The file is written out only beside an export, so a file name read without one would not
    // show in the result.
    for (const auto &[name, value] :
         {std::pair{"verilog", line.exportVerilog}, std::pair{"vcd", line.exportVcd}}) {
        if (!value.isEmpty()) {
            set.append(QLatin1String(name) + u'=' + value + QStringLiteral(" file=") +
                       line.exportFile);
        }
    }
    QCOMPARE(set.join(u' '), read);
}

void TestLanguage::chosenAsUsersExpect_data()
{
    // The first line of the help shows which language was chosen, since it differs in all four.
    QTest::addColumn<QStringList>("environment"); // besides LANG=C, LC_ALL and LANGUAGE unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    const QString english = QStringLiteral("Usage: vexilon [options] [Qt options]");
    const QString german = QStringLiteral("Aufruf: vexilon [Optionen] [Qt-Optionen]");
    const QString french = QStringLiteral("Utilisation\u00a0: vexilon [options] [options de Qt]");
    const QString spanish = QStringLiteral("Uso: vexilon [opciones] [opciones de Qt]");
    QTest::newRow("no locale") << QStringList() << QStringList() << english;
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList() << german;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << QStringList() << spanish;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LC_ALL=fr_FR.UTF-8"} << QStringList() << french;
    // LANGUAGE outranks LANG and is a list in order of preference. Of "pt_BR:fr:de" there is no
    // Portuguese, so French is taken although LANG asks for German.
    QTest::newRow("LANGUAGE, first one we have")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pt_BR:fr:de"} << QStringList() << french;
    // English counts as a language we have: "en_GB" ends the search, and the German after it is
    // not reached.
    QTest::newRow("LANGUAGE, English before ours")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << QStringList() << english;
    QTest::newRow("a region of ours") << QStringList{"LANG=fr_CA.UTF-8"} << QStringList() << french;
    QTest::newRow("a locale we lack")
        << QStringList{"LANG=ja_JP.UTF-8"} << QStringList() << english;
    QTest::newRow("--language over the locale")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--language", "es"} << spanish;
    QTest::newRow("--language=") << QStringList() << QStringList{"--language=fr"} << french;
    QTest::newRow("--language en")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--language", "en"} << english;
    // An unknown code on the command line leads to English and not back to the locale, which is
    // German here.
    QTest::newRow("--language unknown")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--language", "xx"} << english;
    QTest::newRow("--language, a path")
        << QStringList() << QStringList{"--language", "../../de"} << english;
}

// The real program's --help: the language is chosen before anything is said.
void TestLanguage::chosenAsUsersExpect()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Taken out so that the settings of whoever runs the tests do not decide the outcome.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        variables.remove(QString::fromLatin1(name));
    }
    // The base for each row. The row's own variables come after it, so a row with LANG replaces
    // this value.
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QString &variable : environment) {
        // Split at the first equals sign, with all that follows as the value: "LANG=de_DE.UTF-8"
        // sets LANG to "de_DE.UTF-8".
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    program.setProcessEnvironment(variables);
    // "--help" comes last, after the row's arguments, and makes the program print its text and
    // exit without opening a window.
    program.start(QStringLiteral(VEXILON_PROGRAM), arguments + QStringList{"--help"});
    // Also false where the program could not be started, so a wrong path fails here and not on an
    // empty text.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(out.section(u'\n', 0, 0), firstLine);
    // This covers the rows with an unknown language too: the program falls back to English without
    // a warning.
    QVERIFY2(program.readAllStandardError().isEmpty(), "a language is chosen without a word");
}

// The real program's --help in this run's language: 80 columns at most, its headings as the
// language writes them (French puts a no-break space before the colon), and every key line
// beside its keys.
void TestLanguage::helpFitsATerminal()
{
    QProcess program;
    // The language is given on the command line, which outranks the locale, so the environment can
    // stay as it is.
    program.start(QStringLiteral(VEXILON_PROGRAM),
                  {QStringLiteral("--language"), language, QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    QStringList tooLong;
    for (const QString &line : lines) {
        // The bytes are decoded first, so letters are counted: "ü" is one here, though it takes
        // two bytes in the output.
        if (line.size() > 80) {
            tooLong.append(QStringLiteral("%1: %2").arg(line.size()).arg(line));
        }
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u'\n')));
    // The heading comes from this process and the lines from the other one, so the two have to be
    // in the same language to match.
    const QString heading = keys::groupOf(keys::table().front());
    // The list is searched for a whole line, so the heading has to stand alone on its line, colon
    // included.
    QVERIFY(
        lines.contains(language == u"fr" ? heading + QStringLiteral("\u00a0:") : heading + u':'));
}

// Every word the pictures write, each line of the block diagrams and the adders' boxes, is in
// the language of the run: none is left in English but signal names ("Cin", "Cout", "out"),
// numbers and the chip's "7483".
void TestLanguage::picturesSpeakTheLanguage()
{
    if (language == u"en") {
        QSKIP("English is the pictures' own language");
    }
    // Matches text elements with nothing nested in them and captures what stands between the tags.
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    const QStringList names{QStringLiteral("Cin"), QStringLiteral("Cout"), QStringLiteral("out")};
    QStringList english;
    // The pictures are read from the resources built into this program, not from the source
    // folder.
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString &name : pictures.entryList({QStringLiteral("*.svg")})) {
        QFile file(pictures.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : text.globalMatch(svg)) {
            const QString line = m.captured(1);
            // Names are exempt only as a whole line: "Cin" passes, while a longer line containing
            // it is checked.
            if (!word.match(line).hasMatch() || names.contains(line)) {
                continue;
            }
            // translate() gives the source text back where it has no translation, so an equal text
            // counts as left in English. A translation spelled exactly like the English would be
            // reported as well.
            if (QCoreApplication::translate("widgets::Picture", line.toUtf8()) == line) {
                english.append(name + QStringLiteral(": ") + line);
            }
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
}

// Every text a window's definition gives its controls (captions, buttons, memos, menus and
// the title) reads otherwise in the run's language, but those that are names or numbers
// ("Cin", "+Vs", "0V", "7483", "S₀").
void TestLanguage::noCaptionLeftInEnglish()
{
    QFETCH(const Circuit *, circuit);
    if (language == u"en") {
        QSKIP("English is the definitions' own language");
    }
    harness::inWindow(circuit, [&](QWidget *window) {
        // The file's name comes from the window's object name without its first two letters, in
        // small letters: "TfAdder4f" is read from "adder4f.ui".
        QFile definition(
            QStringLiteral(VEXILON_FORMS "/%1.ui").arg(window->objectName().mid(2).toLower()));
        QVERIFY2(definition.open(QIODevice::ReadOnly), qPrintable(definition.fileName()));
        static const QRegularExpression words(QStringLiteral("[A-Za-z]{3,}"));
        static const QStringList names{QStringLiteral("Cin"), QStringLiteral("Cout")};
        QStringList english;
        QXmlStreamReader reader(&definition);
        QStringList owners; // the objects the properties read belong to, innermost last
        QString property;
        while (!reader.atEnd()) {
            reader.readNext();
            const auto name = reader.name();
            if (reader.isStartElement() && (name == u"widget" || name == u"action")) {
                // A widget or action is put on the list at its start and taken off at its end, so
                // that the last entry is the one a property belongs to, however deep the nesting.
                owners.append(reader.attributes().value(QStringLiteral("name")).toString());
            } else if (reader.isEndElement() && (name == u"widget" || name == u"action")) {
                owners.removeLast();
            } else if (reader.isStartElement() && name == u"property") {
                // Kept until the next property begins, since the text comes in an element inside
                // this one.
                property = reader.attributes().value(QStringLiteral("name")).toString();
            } else if (reader.isStartElement() && name == u"string" &&
                       reader.attributes().value(QStringLiteral("notr")) != u"true" &&
                       !owners.isEmpty()) {
                // Reads on to the end of the element, so the loop continues behind the text.
                const QString text = reader.readElementText();
                if (!words.match(text).hasMatch() || names.contains(text)) {
                    continue;
                }
                // The first owner is the window itself, which findChild() would not find, as it
                // searches below the object it is called on.
                QObject *owner =
                    owners.size() == 1 ? window : window->findChild<QObject *>(owners.last());
                QVERIFY2(owner != nullptr, qPrintable(owners.last()));
                // Read from the live object, so that the text is compared as it is shown after
                // translation. A property the object does not have gives an empty text.
                QString shown = owner->property(property.toLatin1()).toString();
                if (auto *menu = qobject_cast<QMenu *>(owner); menu != nullptr && shown.isEmpty()) {
                    shown = menu->title();
                }
                if (shown == text) {
                    english.append(owners.last() + u'.' + property + QStringLiteral(": ") + text);
                }
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u"; ")));
    });
}

// What the window's code writes reads in the run's language too: every item of the context
// menu and its submenus with their tooltips, the sheet of keys, the tooltips of a switch, an
// LED and a grid cell, a truth table and the timing diagram of a change.
void TestLanguage::noTextLeftInEnglish()
{
    QFETCH(const Circuit *, circuit);
    if (language == u"en") {
        QSKIP("English is the code's own language");
    }
    const QSet<QString> untranslated = untranslatedWords(language);
    // An empty set would mean that the translation file was not read, and then no text at all
    // could be found wanting.
    QVERIFY(!untranslated.isEmpty());
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QStringList texts;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                QList<QAction *> items = menu->actions();
                // The list grows while it is read: the actions of a submenu are added at its end
                // and read in their turn, submenus within them too. An index stays valid as the
                // list grows, which an iterator would not.
                for (qsizetype i = 0; i < items.size(); ++i) {
                    texts << items[i]->text() << items[i]->toolTip();
                    if (items[i]->menu() != nullptr) {
                        texts << items[i]->menu()->title();
                        items += items[i]->menu()->actions();
                    }
                }
                menu->close();
                poll.stop();
            }
        });
        poll.start(10);
        auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, board->geometry().center());
        // Waits until the menu has been read. The timer closes it in the same step, so the F1
        // below reaches the window and not an open menu.
        QVERIFY(QTest::qWaitFor([&] { return !texts.isEmpty(); }));

        QTest::keyClick(window, Qt::Key_F1);
        auto *sheet = window->findChild<KeySheet *>();
        QVERIFY(sheet != nullptr && QTest::qWaitForWindowExposed(sheet));
        texts << sheet->windowTitle();
        for (const QLabel *label : sheet->findChildren<QLabel *>()) {
            texts << label->text();
        }
        // Closed once its texts are copied, so that the pointer then meets the window's own
        // controls for their tooltips.
        sheet->reject();

        texts << restingTip(window,
                            harness::control<QWidget>(window, QStringLiteral("imSwitchA0")));
        texts << restingTip(window, harness::control<QWidget>(window, QStringLiteral("shLedA0")));
        auto *grid = harness::control<widgets::StringGrid>(window, circuit->grid);
        // The point is in the grid's own coordinates and restingTip() maps it to the window. The
        // grid's tooltip depends on the cell, so its centre as a whole would not do.
        texts << restingTip(window, grid, grid->cellRect(1, 1).center());
        QToolTip::hideText();

        QTest::keyClick(window, Qt::Key_T);
        auto *table = window->findChild<QLabel *>(QStringLiteral("laTruthTable"));
        QVERIFY(table != nullptr && table->isVisible());
        texts << table->text();
        // Sent to the widget that has the focus and not to the window, so that the key arrives
        // where the open table listens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QTest::keyClick(window, Qt::Key_D);
        auto *diagram = window->findChild<levels::TimingDiagram *>();
        QVERIFY(diagram != nullptr && diagram->isVisible());
        // Without a change the diagram would have no column of values, and its cells would show
        // little to read.
        circuit->click(QStringLiteral("imSwitchA0"));
        QVERIFY(QTest::qWaitFor([&] { return diagram->columnCount() > 1; }));
        for (int row = 0; row < diagram->rowCount(); ++row) {
            for (int column = 0; column < diagram->columnCount(); ++column) {
                // The text is taken as the diagram shows it, so what is checked is what the user
                // sees.
                texts << diagram->shownCell(column, row);
            }
        }
        QTest::keyClick(window, Qt::Key_D);

        // Checked once, after everything has been gathered and the views are closed, so that one
        // failure lists the texts of all places.
        const QStringList english = leftInEnglish(texts, untranslated);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u"; ")));
    });
}

// English is laid out as it always was: each window at reset is the picture docs/ has.
void TestLanguage::englishIsThePicturesInDocs()
{
    QFETCH(const Circuit *, circuit);
    if (language != u"en") {
        QSKIP("English's run only");
    }
    // From the window's object name to its picture. A window that is not in the table gives an
    // empty name, no picture is found, and the check on the loaded image fails with the path.
    static const QHash<QString, QString> pictures{
        {QStringLiteral("TfIncDec"), QStringLiteral("main")},
        {QStringLiteral("TfAdder4f"), QStringLiteral("adder4f-reset")},
        {QStringLiteral("TfAdder4fCt"), QStringLiteral("adder4fct-reset")},
        {QStringLiteral("TfSubtractor4f"), QStringLiteral("subtractor4f-reset")},
        {QStringLiteral("TfAddSub4f"), QStringLiteral("addsub4f-reset")},
    };
    harness::inWindow(circuit, [&](QWidget *window) {
        const QString file =
            QStringLiteral(VEXILON_DOCS "/%1.png").arg(pictures.value(window->objectName()));
        const QImage expected(file);
        QVERIFY2(!expected.isNull(), qPrintable(file));
        // Images of different formats can differ although they look the same, so the grab is
        // brought to the format of the file before comparing.
        const QImage shown = window->grab().toImage().convertToFormat(expected.format());
        // Sizes come first, so that a window laid out larger or smaller is reported in numbers and
        // not just as a different picture.
        QCOMPARE(shown.size(), expected.size());
        // Compared pixel by pixel with no tolerance: a caption moved by one pixel is enough to
        // fail.
        QVERIFY2(shown == expected, qPrintable(file));
    });
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
