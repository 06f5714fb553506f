#pragma once

#include <QString>

namespace tvx::reports {

struct ReportContext;

/// The embedded tables of the descriptive part that do not depend on a
/// domain's result tables: the equipment list, the scope and methods, and the
/// limit values. Each writes its head fragment, one row fragment per record
/// and its end fragment into the run's document.
class GeneratedTables {
public:
    explicit GeneratedTables(ReportContext& context) : c_(context) {}

    /// The equipment used for `domain` ("<HSAPARATURA>"), or for every domain
    /// but HZ when `domain` is empty ("<APARATURATAB>"): WYPNAG, WYPWIERSZ per
    /// item, WYPEND; nothing at all when no equipment is assigned.
    void equipment(const QString& domain);
    /// The same with the fragments `head`, `row` and `end` (the environmental
    /// noise report's own equipment table).
    void equipment(const QString& domain, const QString& head, const QString& row, const QString& end);
    /// Whether equipment(`domain`) would write a table.
    bool hasEquipment(const QString& domain);
    /// "<ZAKRESIMETODA>": each method with its standards.
    void scopeAndMethods();
    /// "<WARTOSCIDOP>": the limit values of the agents and domains reported.
    void limitValues();
    /// "<ZAKRESBADAN>": the scope as RTF, chemical agents first.
    QString scopeList();

private:
    ReportContext& c_;
};

} // namespace tvx::reports
