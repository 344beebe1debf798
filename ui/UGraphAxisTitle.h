#pragma once
// The title of a chart's value axis, written upwards beside it ("速度Vt(m/s)").
//
// Qt Charts' own vertical axis titles are cut to "..." whenever every tick label is narrower
// than "..." (ticks 0, 1, 2 …), so the graph window sets them beside the charts itself. The
// text is drawn as text, in bold, in the palette's text colour: it stays text in SVG and PDF
// files too. Screen readers are told the text.

#include <QString>
#include <QWidget>

namespace velomat {

class GraphAxisTitle : public QWidget {
    Q_OBJECT
public:
    GraphAxisTitle(const QString& text, QWidget* parent);

    const QString& Text() const { return text_; }
    /// Changes the text; the accessible name is the text.
    void SetText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace velomat
