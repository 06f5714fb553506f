#include "ProbabilityPlotPainter.h"

#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tvx::compliance {

namespace {

struct Axes {
    QRectF frame;
    double lowLog = 0, highLog = 1, lowScore = -3, highScore = 3;

    double x(double value) const
    {
        return frame.left() + (tvx::math::log10(value) - lowLog) / (highLog - lowLog) * frame.width();
    }
    double y(double score) const
    {
        return frame.bottom() - (score - lowScore) / (highScore - lowScore) * frame.height();
    }
};

void verticalLimit(QPainter& p, const Axes& a, double value, const QColor& colour, Qt::PenStyle style,
                   const QString& name)
{
    if (!(value > 0) || !std::isfinite(value))
        return;
    const double x = a.x(value);
    if (x < a.frame.left() - 0.5 || x > a.frame.right() + 0.5)
        return;
    p.setPen(QPen(colour, 0, style));
    p.drawLine(QPointF(x, a.frame.top()), QPointF(x, a.frame.bottom()));
    // The name beside the line, on the side with room for it.
    const double width = QFontMetricsF(p.font()).horizontalAdvance(name) + 4;
    const bool left = x + width > a.frame.right();
    const double height = QFontMetricsF(p.font()).height();
    p.drawText(QRectF(left ? x - width : x + 2, a.frame.top() + 2 + (style == Qt::SolidLine ? 0 : height),
                      width, height),
               int(left ? Qt::AlignRight : Qt::AlignLeft) | int(Qt::AlignTop), name);
}

} // namespace

void paintProbabilityPlot(QPainter& p, const QRectF& area, const ProbabilityPlot& plot,
                          const QString& limitName)
{
    p.save();
    const QFontMetricsF fm(p.font());
    const double left = fm.horizontalAdvance(QStringLiteral("99 %")) + 8;
    const double bottom = fm.height() * 2 + 6;
    Axes a;
    a.frame =
        QRectF(area.left() + left, area.top() + 4, area.width() - left - 20, area.height() - bottom - 4);
    a.lowLog = tvx::math::log10(plot.lowValue > 0 ? plot.lowValue : 0.01);
    a.highLog = tvx::math::log10(plot.highValue > 0 ? plot.highValue : 1);
    if (a.highLog <= a.lowLog)
        a.highLog = a.lowLog + 1;
    a.lowScore = plot.lowScore;
    a.highScore = plot.highScore;
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a.frame);
    // Decades on the value axis, percentages on the score axis.
    for (int k = int(std::lround(a.lowLog)); k <= int(std::lround(a.highLog)); ++k) {
        const double x = a.x(tvx::math::pow(10.0, k));
        p.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
        p.drawLine(QPointF(x, a.frame.top()), QPointF(x, a.frame.bottom()));
        p.setPen(QPen(Qt::black, 0));
        p.drawText(QRectF(x - 40, a.frame.bottom() + 2, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   formats::general(tvx::math::pow(10.0, k)));
    }
    for (const auto& [percent, score] : percentMarks()) {
        if (score < a.lowScore || score > a.highScore)
            continue;
        const double y = a.y(score);
        p.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
        p.drawLine(QPointF(a.frame.left(), y), QPointF(a.frame.right(), y));
        p.setPen(QPen(Qt::black, 0));
        p.drawText(QRectF(area.left(), y - fm.height() / 2, left - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, formats::general(percent) + QStringLiteral(" %"));
    }
    p.drawText(QRectF(a.frame.left(), a.frame.bottom() + fm.height() + 2, a.frame.width(), fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Stężenie (skala logarytmiczna)"));
    p.save();
    p.setClipRect(a.frame);
    if (plot.fitted()) {
        p.setPen(QPen(QColor(0, 110, 0), 0));
        const double s = tvx::math::log(plot.gsd);
        const double m = tvx::math::log(plot.gm);
        p.drawLine(QPointF(a.x(tvx::math::exp(m + a.lowScore * s)), a.y(a.lowScore)),
                   QPointF(a.x(tvx::math::exp(m + a.highScore * s)), a.y(a.highScore)));
    }
    for (const PlotPoint& pt : plot.points) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(pt.belowLoq ? QBrush(Qt::NoBrush) : QBrush(Qt::black));
        p.drawEllipse(QPointF(a.x(pt.value), a.y(pt.score)), 3, 3);
    }
    p.restore();
    verticalLimit(p, a, plot.oel, Qt::red, Qt::SolidLine, limitName);
    verticalLimit(p, a, plot.utl, Qt::blue, Qt::DashLine, QStringLiteral("UTL"));
    p.restore();
}

ProbabilityPlotWidget::ProbabilityPlotWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wykresProbabilistyczny"));
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void ProbabilityPlotWidget::setPlot(const ProbabilityPlot& plot, const QString& limitName)
{
    plot_ = plot;
    limitName_ = limitName;
    update();
}

void ProbabilityPlotWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintProbabilityPlot(p, QRectF(rect()), plot_, limitName_);
}

} // namespace tvx::compliance
