#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace tvx::test {

/// One table of a laboratory's Paradox directory as a test writes it, with
/// the rows the import must produce: each value as the database gives it
/// back (text, whole number, number, ISO date, 0/1), null for an empty field.
struct ExpectedTable {
    QString table;
    QStringList columns;
    std::vector<QVariantList> rows;
};

/// Writes a small laboratory into `directory`: clients with Polish letters
/// (cp1250), orders in a cp852 table with memos in ZLECENIE.MB (one short
/// enough to stay in its record, one in the memo file), scope lines, a
/// noise method, a noise position (HALZLEC) with its task rows (HALWYNIKI),
/// an equipment item with two calibrations, and report texts in memos of
/// every length (RaportCialo.MB). The client table's counter
/// stands at 20, past its largest key. Returns what each table must hold.
std::vector<ExpectedTable> writeLaboratory(const QString& directory);

/// The memo of order 3, which lies in ZLECENIE.MB.
QString longOrderRemark();

} // namespace tvx::test
