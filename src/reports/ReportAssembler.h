#pragma once

#include "platform/rtf/Placeholders.h"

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

    /// The first page with `title` as its title fragment and `first` as its
    /// substitution.
    void firstPage(const QString& title, const rtf::Placeholders& first);
    /// The opening of a report without a first page.
    void openingWithoutFirstPage();
    /// An amendment's sentence naming the report it replaces and why.
    void amendmentNotice();
    /// The last page, its sections numbered from `section`, when the settings ask for it.
    void lastPage(int section);

private:
    void firstPage();
    void descriptive();
    void methodology(int section);
    void simple();
    void resultTables();
    /// Says in the report and in the progress list that `domain`, present in
    /// the scope, has no result tables in this program: one paragraph per
    /// scope line of the domain, instead of leaving its results out silently.
    void missingResultTables(const QString& domain);
    /// `name` with the body substitution of section `n`.
    void section(const char* name, int n);

    ReportContext& c_;
    const ReportPlaceholders& values_;
};

} // namespace tvx::reports
