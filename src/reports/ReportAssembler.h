#pragma once

#include <QString>

namespace tvx::reports {

struct ReportContext;
class ReportPlaceholders;

/// Writes the fragments of a test report in their order: the first page or
/// the opening without it, the descriptive sections with their numbers, the
/// methodology of each domain present, the result tables, the assessment and
/// the last page, as the report settings ask. The document is not saved here.
class ReportAssembler {
public:
    ReportAssembler(ReportContext& context, const ReportPlaceholders& values) : c_(context), values_(values)
    {
    }

    void write();

private:
    void firstPage();
    void openingWithoutFirstPage();
    void descriptive();
    void methodology(int section);
    void simple();
    void resultTables();
    /// Says in the report and in the progress list that `domain`, present in
    /// the scope, has no result tables in this program: one paragraph per
    /// scope line of the domain, instead of leaving its results out silently.
    void missingResultTables(const QString& domain);
    void lastPage(int section);
    /// `name` with the body substitution of section `n`.
    void section(const char* name, int n);

    ReportContext& c_;
    const ReportPlaceholders& values_;
};

} // namespace tvx::reports
