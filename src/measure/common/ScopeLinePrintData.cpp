#include "ScopeLinePrintData.h"

#include "DisplayFormats.h"
#include "DomainDescriptor.h"
#include "FormattedTable.h"
#include "PositionSession.h"
#include "db/DatabaseModule.h"

#include <QHash>
#include <QSqlQuery>

namespace tvx::measure {

namespace {

void readParties(data::Connection& c, const QVariant& line, ScopeLinePrintData& out)
{
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT K.NazwaSkrocona, K.Adres, Z.NumerEwidencyjnyZlecania, Z.DataPrzyjecia "
                              "FROM ZAKRESZLECENIA S JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                              "JOIN KLIENT K ON K.NumerRec = Z.NrKlienta WHERE S.NumerRec = ?"),
               {line});
    if (q.next()) {
        out.clientName = q.value(0).toString();
        out.clientAddress = q.value(1).toString();
        out.orderNumber = q.value(2).toString();
        out.orderDate = QDate::fromString(q.value(3).toString(), Qt::ISODate);
    }
    q = c.exec(QStringLiteral("SELECT ImieNazwisko FROM PERSONELZLEC WHERE NrZlecZakr = ? ORDER BY NumerRec"),
               {line});
    while (q.next())
        out.staff << q.value(0).toString();
    q = c.exec(QStringLiteral("SELECT W.Nazwa, W.NrEwidencyjny, E.StanPrPom, E.StanPoPom FROM WYPZLEC E "
                              "LEFT JOIN WYPOSAZENIE W ON W.NumerRec = E.NrWyposazenia "
                              "WHERE E.NrZlecZakr = ? ORDER BY E.NumerRec"),
               {line});
    while (q.next())
        out.equipment.append({q.value(0).toString(), q.value(1).toString(),
                              q.isNull(2) ? QVariant() : QVariant(q.value(2).toInt() != 0),
                              q.isNull(3) ? QVariant() : QVariant(q.value(3).toInt() != 0)});
}

void readLaboratoryAndNorms(data::Connection& c, const QVariant& method, ScopeLinePrintData& out)
{
    QSqlQuery q = c.exec(QStringLiteral(
        "SELECT NazwaLaboratorium, NrCertyfikatu, Telefon FROM LABORATORIUM ORDER BY NumerRec LIMIT 1"));
    if (q.next()) {
        out.laboratoryName = q.value(0).toString();
        out.laboratoryCertificate = q.value(1).toString();
        out.laboratoryPhone = q.value(2).toString();
    }
    q = c.exec(
        QStringLiteral("SELECT N.Tytul, N.NrNormy FROM NORMYMETODY M JOIN NORMY N ON N.NumerRec = M.NrNormy "
                       "WHERE M.NrMetody = ? ORDER BY M.NumerRec"),
        {method});
    while (q.next())
        out.norms.append({q.value(0).toString(), q.value(1).toString()});
}

std::shared_ptr<const QList<data::FieldDef>> fieldsOf(const data::DataSet& ds)
{
    return std::make_shared<const QList<data::FieldDef>>(ds.fieldDefs());
}

std::unique_ptr<FormattedTable> detailRows(data::Connection& c, const DomainDescriptor& domain,
                                           const DetailTable& detail, const QVariant& line)
{
    auto rows = std::make_unique<FormattedTable>(c, detail.table);
    rows->setReadOnly(true);
    if (!detail.index.isEmpty())
        rows->setIndexName(detail.index);
    // Every row of the line's positions in one read, not one read per position
    // (a detail of a detail through its master's rows).
    QString owners = QStringLiteral("SELECT NumerRec FROM %1 WHERE NrZleceniaZakr = ?").arg(domain.positionTable);
    for (const DetailTable* master = domain.detail(detail.master); master; master = domain.detail(master->master))
        owners = QStringLiteral("SELECT NumerRec FROM %1 WHERE %2 IN (%3)").arg(master->table, master->linkField, owners);
    rows->setFilter(QStringLiteral("m.%1 IN (%2)").arg(detail.linkField, owners), {line});
    return rows;
}

void readPositions(PositionSession& session, ScopeLinePrintData& out)
{
    const DomainDescriptor& domain = session.domain();
    data::Connection& c = session.database().connection();
    const QVariant line = session.scopeLineKey();

    FormattedTable positions(c, domain.positionTable);
    positions.setReadOnly(true);
    positions.setIndexName(QStringLiteral("ZlecenieZakres"));
    positions.setFilter(QStringLiteral("m.NrZleceniaZakr = ?"), {line});
    applyDisplayFormats(domain, out.method, positions, nullptr);
    positions.open();
    const auto positionFields = fieldsOf(positions);
    QHash<qint64, int> byKey;
    const int key = positions.fieldIndex(QStringLiteral("NumerRec"));
    for (int r = 0; r < positions.recordCount(); ++r) {
        byKey.insert(positions.valueAt(r, key).toLongLong(), int(out.positions.size()));
        out.positions.append({PrintRecord(positionFields, positions, r), {}, {}});
    }

    const QString firstTable = domain.resultsTable();
    // The position each row belongs to, by table and the row's key, for the details of details.
    QHash<QString, QHash<qint64, int>> owners;
    const auto readDetail = [&](const DetailTable& detail, const QHash<qint64, int>& ownerOf) {
        const auto rows = detailRows(c, domain, detail, line);
        applyDisplayFormats(domain, out.method, positions, rows.get());
        rows->open();
        fitTypedDecimals(domain, *rows);
        const auto rowFields = fieldsOf(*rows);
        const int link = rows->fieldIndex(detail.linkField);
        const int rowKey = rows->fieldIndex(QStringLiteral("NumerRec"));
        for (int r = 0; r < rows->recordCount(); ++r) {
            const auto it = ownerOf.constFind(rows->valueAt(r, link).toLongLong());
            if (it == ownerOf.constEnd())
                continue;
            owners[detail.table].insert(rows->valueAt(r, rowKey).toLongLong(), *it);
            PrintedPosition& position = out.positions[*it];
            PrintRecord record(rowFields, *rows, r);
            if (detail.table == firstTable)
                position.rows.append(record);
            position.details[detail.table].append(std::move(record));
        }
    };
    for (const DetailTable& detail : domain.details)
        if (detail.master == domain.positionTable)
            readDetail(detail, byKey);
    for (const DetailTable& detail : domain.details)
        if (detail.master != domain.positionTable && owners.contains(detail.master))
            readDetail(detail, owners.value(detail.master));
}

} // namespace

ScopeLinePrintData loadScopeLinePrintData(PositionSession& session)
{
    ScopeLinePrintData out;
    data::Connection& c = session.database().connection();
    out.method = readMethodSettings(c, session.methodKey());
    out.card = readCardSettings(c);
    readParties(c, session.scopeLineKey(), out);
    readLaboratoryAndNorms(c, session.methodKey(), out);
    readPositions(session, out);
    return out;
}

} // namespace tvx::measure
