#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tvx::reports {

struct ReportContext;

/// Result tables a subsystem outside the measurement domains adds to the
/// test report (the assessments of similar exposure groups): written after
/// the domains' tables, numbered with them, from fragments of their own.
struct ExtraResultTables {
    QString key;           ///< one registration per key: a second one replaces the first
    QStringList fragments; ///< the fragment files it uses, checked with every other fragment
    std::function<void(ReportContext&)> write;
};

void addExtraResultTables(ExtraResultTables tables);
const QList<ExtraResultTables>& extraResultTables();

} // namespace tvx::reports
