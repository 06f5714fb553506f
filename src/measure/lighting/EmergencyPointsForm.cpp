/*
 * Shows and edits the measuring points of one zone in a grid, over a points table of its own that
 * shares the zones table's connection and is tied to the zones table as its master. A navigator
 * inserts, deletes, posts and cancels points. After every post or delete the form marks itself
 * changed and recomputes the mean shown under the grid. The mean is only displayed here; the
 * zone's stored results come from the calculation. The destructor removes the grid before it
 * closes the points table.
 */
#include "EmergencyPointsForm.h"

#include "measure/common/FormTools.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::lighting {

EmergencyPointsForm::EmergencyPointsForm(data::Table& zones, QWidget* parent)
    : RecordDialog(parent), points_(std::make_unique<data::Table>(zones.connection(), QStringLiteral("OSWEWPUNKT")))
{
    setObjectName(QStringLiteral("TForm89"));
    setWindowTitle(QStringLiteral("Wyniki pomiarów oświetlenia ewakuacyjnego w punktach pomiarowych."));
    points_->setIndexName(QStringLiteral("NrOswEwWyniki"));
    // The points are tied to the zones through NrOswStrefa against NumerRec, the same pair the
    // calculation and the protocol use to match a point to its zone.
    points_->setMaster(&zones, {{QStringLiteral("NrOswStrefa"), QStringLiteral("NumerRec")}});
    points_->open();
    addRecordTable(points_.get());

    // The zone's name is shown for orientation only and is forced read-only, so this form cannot
    // edit the zone.
    auto* zone = new widgets::DbEdit(&zones, QStringLiteral("RodzajStrefy"));
    zone->setForceReadOnly(true);
    grid_ = new widgets::DbGrid(points_.get(),
                                {{QStringLiteral("PunktPomiarowy"), QStringLiteral("Nr punktu pomiarowego"), {}, 160},
                                 {QStringLiteral("WynikE"), QStringLiteral("Natężenie oświetlenia Ei [lx]"), {}, 200}});
    grid_->setObjectName(QStringLiteral("pointsGrid"));
    grid_->setEditable(true);
    auto* navigator =
        new widgets::DbNavigator(points_.get(), widgets::DbNavigator::Insert | widgets::DbNavigator::Delete |
                                                    widgets::DbNavigator::Edit | widgets::DbNavigator::Post |
                                                    widgets::DbNavigator::Cancel);
    navigator->setObjectName(QStringLiteral("pointsNavigator"));
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &EmergencyPointsForm::closeClicked);
    mean_ = new QLabel;
    mean_->setObjectName(QStringLiteral("mean"));
    // changed_ is reported through changed() to whoever opened the form, so it can tell that the
    // points differ from the ones last computed.
    points_->addAfterPost([this](data::Table&) {
        changed_ = true;
        showMean();
    });
    points_->addAfterDelete([this](data::Table&) {
        changed_ = true;
        showMean();
    });
    // The first mean covers the points already stored when the form opens.
    showMean();

    auto* tools = new QHBoxLayout;
    tools->addWidget(navigator);
    tools->addStretch(1);
    tools->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(new QLabel(QStringLiteral("Strefa:")));
    layout->addWidget(zone);
    layout->addWidget(grid_, 1);
    layout->addWidget(mean_);
    resize(480, 420);
}

EmergencyPointsForm::~EmergencyPointsForm()
{
    // Without this the grid, a child of the dialog through the layout, would be deleted only by
    // the base-class destructor, after points_ has already been destroyed.
    delete grid_; // it reads the points while it lives
    points_->close();
}

QString EmergencyPointsForm::meanText() const
{
    const int field = points_->fieldIndex(QStringLiteral("WynikE"));
    double sum = 0;
    int n = 0;
    // Null results are skipped rather than counted as zero: for 2, null and 4 the loop gives sum 6
    // and n 2, so the mean is 3.
    for (int r = 0; r < points_->recordCount(); ++r) {
        const QVariant v = points_->valueAt(r, field);
        if (v.isNull())
            continue;
        sum += v.toDouble();
        ++n;
    }
    // With no non-null result the guard avoids dividing by zero and returns "", which showMean
    // treats as nothing to show.
    return n == 0 ? QString() : formats::general(sum / n);
}

void EmergencyPointsForm::showMean()
{
    const QString mean = meanText();
    // An empty mean clears the label. Otherwise the text points out that the zone's results come
    // from "Oblicz", because this mean is never stored.
    mean_->setText(mean.isEmpty() ? QString()
                                  : QStringLiteral("Średnie natężenie oświetlenia w punktach: ") + mean +
                                        QStringLiteral(" lx (wyniki strefy oblicza \"Oblicz\")"));
}

void EmergencyPointsForm::closeClicked()
{
    // A point still being edited is posted first. If guarded reports a failure, the form stays
    // open.
    if (points_->isEditing() && !widgets::guarded([this] { points_->post(); }))
        return;
    close();
}

} // namespace tvx::measure::lighting
