#pragma once

#include "measure/common/ResultsForm.h"

namespace tvx::widgets {
class DbEdit;
class DbRadioGroup;
} // namespace tvx::widgets

namespace tvx::measure::chemical {

/// TForm58
/// "Czynniki chemiczne [agent], … - wyniki badań": the shift samples (against
/// NDS) and the short-term samples (against NDSCh) in two grids, each with
/// its aspirator flow; the sampling-time choice with the exposure time; the
/// conversion to 20 °C and 1013 hPa with the temperature and pressure; and
/// the position's Cw and two highest short-term concentrations.
class ChemicalResultsForm : public ResultsForm {
    Q_OBJECT
public:
    explicit ChemicalResultsForm(PositionSession& session, QWidget* parent = nullptr);

    widgets::DbRadioGroup* samplingTime() const { return samplingTime_; }
    widgets::DbRadioGroup* conversion() const { return conversion_; }
    widgets::DbEdit* field(const QString& name) const;

protected:
    void copyResults() override;

private:
    widgets::DbEdit* addEdit(QLayout* row, const QString& caption, const QString& field, const QString& unit);
    void addResultLine(const QString& caption, const QString& value, const QString& uncertainty,
                       const QString& multiple);
    void followChoices();

    widgets::DbRadioGroup* samplingTime_ = nullptr;
    widgets::DbRadioGroup* conversion_ = nullptr;
    QList<widgets::DbEdit*> edits_;
};

} // namespace tvx::measure::chemical
