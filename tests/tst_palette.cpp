// Texts stay readable whatever the desktop's colours: under the Fusion style with a dark
// palette (VEXILON_TEST_PALETTE=dark, as a dark colour scheme gives it) or the platform's
// own, every text of the five windows contrasts with what is behind it by 4.5 : 1 at least.
#include "harness/harness.h"

#include "widgets/stringgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using harness::Circuit;

namespace {

// The relative luminance and contrast ratio of the web's accessibility guidelines, written
// out here rather than taken from the program.
double luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as desktop colour tools set it: light text on dark greys.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

// What is behind a text: the colour most of the control's own pixels have.
QColor commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor(most.key());
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsStandOut_data() { harness::everyWindow(); }
    void textsStandOut();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestPalette::initTestCase()
{
    if (qgetenv("VEXILON_TEST_PALETTE") == "dark") {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        QVERIFY(luminance(QApplication::palette().color(QPalette::Window)) < 0.1);
    }
    windows = std::make_unique<harness::Windows>();
}

void TestPalette::textsStandOut()
{
    QFETCH(const Circuit *, circuit);
    QStringList faint;
    const auto check = [&](const QString &what, QColor text, QColor behind) {
        const double ratio = contrast(text, behind);
        if (ratio < 4.5) {
            faint.append(QStringLiteral("%1: %2 on %3 (%4 : 1)")
                             .arg(what, text.name(), behind.name())
                             .arg(ratio, 0, 'f', 2));
        }
    };
    const auto look = [&](QWidget *window) {
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const auto pixelsOf = [&](const QWidget *w) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            return image.copy(QRect((r.topLeft() * ratio), r.size() * ratio));
        };
        int texts = 0;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->text().isEmpty() && label->isVisibleTo(window)) {
                check(label->objectName(), label->palette().color(label->foregroundRole()),
                      commonest(pixelsOf(label)));
                ++texts;
            }
        }
        for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
            check(memo->objectName(), memo->palette().color(QPalette::Text),
                  commonest(pixelsOf(memo->viewport())));
            ++texts;
        }
        // A button's face is a gradient: what is behind its caption is the face at its height,
        // beside it.
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            const QImage face = pixelsOf(button);
            check(button->objectName(), button->palette().color(QPalette::ButtonText),
                  face.pixelColor(int(4 * ratio), face.height() / 2));
            ++texts;
        }
        // The grid paints its cells with these pairs of its palette.
        for (const widgets::StringGrid *grid : window->findChildren<widgets::StringGrid *>()) {
            const QPalette &p = grid->palette();
            check(grid->objectName() + QStringLiteral(" cells"), p.color(QPalette::Text),
                  p.color(QPalette::Base));
            check(grid->objectName() + QStringLiteral(" headers"), p.color(QPalette::ButtonText),
                  p.color(QPalette::Button));
            ++texts;
        }
        QVERIFY2(texts > 2, "no texts found");
    };
    if (circuit == nullptr) {
        QWidget *main = harness::window(QStringLiteral("TfIncDec"));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        look(main);
    } else {
        circuit->whileShown([&] { look(circuit->window()); });
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
