#pragma once

#include <QString>

namespace tvx::reports {

struct ReportContext;

/// The summary assessment table "<OCENA>": for every work position of the
/// reported scope its head fragment, then its assessment rows domain by
/// domain in the fixed order, then its closing fragment. RaportCialo.Dane1L
/// chooses the layout: one list of positions (OCENATABLICA...) or one table
/// per position (OCENATAB...).
class AssessmentTable {
public:
    explicit AssessmentTable(ReportContext& context) : c_(context) {}

    void write();

    /// The row fragment of `domain` in the layout chosen; empty when the
    /// domain's rows are not written by the report.
    static QString rowFragment(const QString& domain, bool list);

private:
    ReportContext& c_;
};

} // namespace tvx::reports
