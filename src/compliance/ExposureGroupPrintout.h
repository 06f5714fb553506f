#pragma once

#include "AssessmentTexts.h"
#include "ProbabilityPlot.h"

#include <memory>

namespace tvx::data {
class DataSet;
}
namespace tvx::print {
class Report;
}

namespace tvx::compliance {

/// What the printout says about the group beside its results.
struct GroupSheet {
    QString client;
    QString name;
    QString description;
    QString work;
    QString agent;
    QString kind;
    QString limitName;
    double limit = 0;
    QString unit;
    AssessmentTexts texts;
    ProbabilityPlot plot;
};

/// "Ocena zgodności narażenia z wartością dopuszczalną": the group, its
/// limit and the assessment's figures and verdict, the table of `results`
/// (the group's result rows: date, person, value, below the limit of
/// quantification, source) and the log-probability plot under it.
std::unique_ptr<print::Report> assessmentReport(const GroupSheet& sheet, data::DataSet& results);

} // namespace tvx::compliance
