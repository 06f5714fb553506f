#pragma once

#include "ExposureAssessment.h"
#include "ExposureSources.h"

#include <QDate>
#include <QList>
#include <QVariant>

#include <optional>

namespace tvx::data {
class Connection;
}

namespace tvx::compliance {

/// A group as the assessment sees it: its limit, agent and kind, and its
/// results in the order of their dates.
struct StoredGroup {
    qint64 id = 0;
    qint64 client = 0;
    QString name;
    QString agent;
    GroupKind kind = GroupKind::Chemical8h;
    double limit = 0;
    AssessmentInput input;
    QList<QDate> dates; ///< of each result of `input`
};

/// Reads group `id` and its results; throws DatabaseError when it is gone.
StoredGroup loadGroup(const data::Connection& connection, qint64 id);

/// Appends the chosen positions' indices to the group's results through the
/// table's rules, all in one transaction (a refused one leaves none added).
/// Returns how many were added.
int addSourceResults(data::Connection& connection, qint64 group, const QList<SourceResult>& chosen);

/// The sources (domain, position, field) already among the group's results.
QList<std::tuple<QString, qint64, QString>> sourcesInGroup(const data::Connection& connection, qint64 group);

/// What a group opened from scope line `scopeLine` starts with: for a
/// chemical method its factor and NDS (8-hour kind), for a dust method the
/// total fraction with the factor's name and no limit (the positions carry
/// it); nullopt for a scope line of any other domain.
std::optional<GroupDefaults> defaultsForScopeLine(const data::Connection& connection, qint64 scopeLine);

/// Writes the outcome of an assessment made on `day` into the group: its
/// verdict, and the interval with the date of the next measurement when one
/// is offered (cleared otherwise), so that the due-date register lists it.
/// `completedBy`, when not 0, is the order that completed the series: the
/// group's table then goes into that order's test report.
void storeAssessment(data::Connection& connection, qint64 group, const AssessmentResult& result,
                     const QDate& day, qint64 completedBy = 0);

} // namespace tvx::compliance
