#pragma once

#include "ProbabilityPlot.h"

#include <QRectF>
#include <QWidget>

class QPainter;

namespace tvx::compliance {

/// Draws a log-probability plot into `area`: the value axis in decades, the
/// score axis marked in cumulative percent, the results (hollow for those
/// below the limit of quantification), the fitted line, the limit (red) and
/// the upper tolerance limit (blue, dashed) with their names. The same
/// drawing serves the form and the printout.
void paintProbabilityPlot(QPainter& painter, const QRectF& area, const ProbabilityPlot& plot,
                          const QString& limitName);

/// The plot as a widget of the group's form.
class ProbabilityPlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProbabilityPlotWidget(QWidget* parent = nullptr);
    void setPlot(const ProbabilityPlot& plot, const QString& limitName);
    const ProbabilityPlot& plot() const { return plot_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProbabilityPlot plot_;
    QString limitName_;
};

} // namespace tvx::compliance
