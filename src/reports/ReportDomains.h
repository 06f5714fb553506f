#pragma once

#include <QString>
#include <QStringList>

/// The domain vocabulary of the test report: the orders in which domains are
/// written, their names in the report, and how their fragments and
/// placeholders are spelt.
namespace tvx::reports::domains {

/// The name of a domain in the report's texts ("Hałas", "Czynnik chemiczny").
QString reportName(const QString& code);

/// True for the chemical agent domains CD, CS and GT.
bool isChemical(const QString& code);

/// Domains never covered by the general test report (they have reports of
/// their own or none): environmental noise HZ and clothing insulation IC.
QStringList excluded();

/// Domains whose results come from tables rather than measuring instruments
/// (energy expenditure by tables, clothing insulation): their scope lines
/// need no equipment.
QStringList withoutInstruments();

/// The methodology subsections, in the order they are written.
QStringList methodologyOrder();
/// The fragment name prefix of a domain's methodology ("CHDI" for CD, "HS" for HS).
QString fragmentPrefix(const QString& code);
/// The two letters of the domain's placeholders ("CG" for GT, the code otherwise).
QString placeholderLetters(const QString& code);

/// The result tables, in the order they are written.
QStringList resultTableOrder();
/// The progress row of a domain's result tables ("Tabele - Hałas ekspozycja 8 godzinna").
QString resultTableStage(const QString& code);
/// The builder's progress, in per cent, once domain `code`'s result tables are written; 0: unchanged.
int resultTableProgress(const QString& code);

/// The rows of the summary assessment table, in the order they are written.
QStringList assessmentOrder();

/// Every domain position table, in the order their dates are united.
QStringList positionTables();
/// The position table of a domain ("HALZLEC" for HS); empty when unknown.
QString positionTable(const QString& code);

} // namespace tvx::reports::domains
