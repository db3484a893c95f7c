#pragma once

#include "schematic/wiringelement.h"
#include "widgets/scale.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

namespace widgets {

// The fixed part of a schematic: wires, junction dots and switch contacts, one line each as
// schematic::WiringElement reads it. The control covers the client area from its top-left
// corner, below every other control of the circuit.
// On the screen a wire keeps one width along its run, whatever the factor, and an end that
// lies on a crossing wire ends where that wire's own pixels do, so corners have no spurs.
class Wiring : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList segments READ segments WRITE setSegments)
public:
    explicit Wiring(QWidget *parent = nullptr);

    QStringList segments() const { return segments_; }
    void setSegments(const QStringList &segments);
    const QList<schematic::WiringElement> &elements() const { return elements_; }

    // A wire's width on the screen.
    static int mappedWidth(const Scale &scale);
    // Where a wire that ends on no other wire lands, relative to the layout's origin: its
    // position across the run and its ends by their edges, its width by mappedWidth().
    // Picture leads use it too, so that they meet their wires row for row.
    static QRect mappedWire(const QRect &design, const Scale &scale);
    // Where element i lands on the screen, relative to the client area.
    QRect mapped(qsizetype i) const;

    // A wire's level as drawn: logic 0 (black, as the plain look), logic 1, or held back
    // while an exercise asks for it.
    enum class Level : quint8 { Low, High, Hidden };
    // The colour of a wire at logic 1 when levels are shown: Okabe and Ito's vermilion,
    // apart from black for every common colour-vision deficiency and clear on a projector.
    static QColor highColor();
    // A level held back: a mid grey, neither black nor vermilion, in every colour vision.
    static QColor hiddenColor();
    static QColor colorOf(Level level);
    // Each element's level, in their order; empty (the default) draws every one black.
    // Only what changes is repainted.
    void setLevels(const QList<Level> &levels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // For each wire, the crossing wire its start and its end lie on, if any.
    struct Ends {
        qsizetype start = -1;
        qsizetype end = -1;
    };
    void findEnds();
    QRect mapped(qsizetype i, const Scale &scale) const;

    QStringList segments_;
    QList<schematic::WiringElement> elements_;
    QList<Ends> ends_;
    QList<Level> levels_;
};

} // namespace widgets
