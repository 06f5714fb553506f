#include "reports/EnvironmentReport.h"

#include "db/DatabaseModule.h"
#include "measure/environment/EmissionReadings.h"
#include "measure/environment/EnvironmentSchema.h"
#include "platform/data/Connection.h"
#include "platform/data/SqlErrors.h"
#include "reports/AssessmentTable.h"
#include "reports/GeneratedTables.h"
#include "reports/ReportAssembler.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPlaceholders.h"
#include "reports/ReportRun.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tvx::reports {

namespace {

using rtf::Placeholders;
using Record = QVariantMap;
using measure::environment::Reading;

QList<Record> read(const data::Connection& c, const QString& sql, const QVariantList& params)
{
    QList<Record> out;
    QSqlQuery q = c.exec(sql, params);
    while (q.next()) {
        Record r;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            r.insert(rec.fieldName(i).toLower(), q.value(i));
        out << r;
    }
    return out;
}

QString text(const Record& r, const QString& field)
{
    const QVariant v = r.value(field.toLower());
    return v.isNull() ? QString() : v.toString();
}

std::optional<double> number(const Record& r, const QString& field)
{
    const QVariant v = r.value(field.toLower());
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toDouble();
}

/// Everything of the scope line the report reads.
struct EmissionData {
    Record description;
    QList<Record> sources;
    QList<Record> points;
    QHash<qint64, QList<Record>> day, night; ///< by point
    values::Places places;
};

EmissionData load(const data::Connection& c, qint64 line)
{
    using namespace measure::environment;
    EmissionData d;
    const QList<Record> descriptions = read(
        c, QStringLiteral("SELECT * FROM %1 WHERE NrZleceniaZakr = ? ORDER BY NumerRec").arg(QLatin1String(kDescriptions)),
        {line});
    if (!descriptions.isEmpty())
        d.description = descriptions.first();
    const QVariant key = d.description.value(QStringLiteral("numerrec"));
    if (key.isValid()) {
        d.sources = read(c, QStringLiteral("SELECT * FROM %1 WHERE NrHalSrZlec = ? ORDER BY NumerRec").arg(QLatin1String(kSources)),
                         {key});
        d.points = read(c, QStringLiteral("SELECT * FROM %1 WHERE NrHalSrZlec = ? ORDER BY NumerRec").arg(QLatin1String(kPoints)),
                        {key});
    }
    for (const Record& p : d.points) {
        const qint64 point = p.value(QStringLiteral("numerrec")).toLongLong();
        d.day[point] = read(c, QStringLiteral("SELECT * FROM %1 WHERE NrHalPPom = ? ORDER BY NumerRec").arg(QLatin1String(kDayRows)),
                            {point});
        d.night[point] = read(
            c, QStringLiteral("SELECT * FROM %1 WHERE NrHalPPom = ? ORDER BY NumerRec").arg(QLatin1String(kNightRows)), {point});
    }
    const QList<Record> method = read(c,
                                      QStringLiteral("SELECT M.WynikMiejsc AS WynikMiejsc, M.KrotnoscMiejsc AS "
                                                     "KrotnoscMiejsc, M.OblNiepRozsz AS OblNiepRozsz FROM METODYBADLAB M "
                                                     "JOIN ZAKRESZLECENIA Z ON (Z.NrMetody = M.NumerRec) WHERE Z.NumerRec = ?"),
                                      {line});
    if (!method.isEmpty()) {
        d.places.value = method.first().value(QStringLiteral("wynikmiejsc")).toInt();
        d.places.multiple = method.first().value(QStringLiteral("krotnoscmiejsc")).toInt();
        d.places.kind = method.first().value(QStringLiteral("oblnieprozsz")).toInt();
    }
    return d;
}

/// The description's placeholders on top of the engine's body substitution.
void describe(Placeholders& p, const EmissionData& d)
{
    const Record& r = d.description;
    const struct {
        const char* key;
        const char* field;
    } memos[] = {{"<CHARAKTERDZIALALNOSCI>", "CharDzialalnosci"},
                 {"<SYSTEMPRACY>", "SystemPracyZakladu"},
                 {"<OPISZRODEL>", "ZrudlaHalOpis"},
                 {"<OPISTERENU>", "OpisTerenu"},
                 {"<RODZAJPLAN>", "OkreslenieWgPlanu"},
                 {"<RODZAJZABUDOWY>", "RodzajZabudowy"},
                 {"<ODLEGLOSCZABUDOWY>", "OdlegloscZabudowy"},
                 {"<WYSOKOSCZABUDOWY>", "WysokocsZabudowy"},
                 {"<OBIEKTYODBIJAJOCE>", "InneObiektyOdb"},
                 {"<OPISLOKALIZACJI>", measure::environment::kPointLocations},
                 {"<WARUNKIMETEOOPIS>", "WarunkiMetrologiczne"},
                 {"<UWAGIDOTLA>", "UwagiTlo"},
                 {"<ORGAN>", "DopOrgan"},
                 {"<RODZAJDECYZJI>", "DopRodzajDecyzji"}};
    // Database text escaped, its lines joined as a memo's are.
    for (const auto& m : memos)
        p.joined(QLatin1String(m.key), text(r, QLatin1String(m.field)).split(QLatin1Char('\n')), QStringLiteral(" \\par "));
    const auto date = [&r](const char* field) {
        return values::date(QDate::fromString(text(r, QLatin1String(field)), Qt::ISODate), QString());
    };
    p.text(QStringLiteral("<DATACZASBADAN>"), text(r, QStringLiteral("DataiCzasPomiarow")))
        .text(QStringLiteral("<OPISKALIBRACJI>"), text(r, QStringLiteral("WynikiKalibracji")))
        .text(QStringLiteral("<DATABADAN>"), date("DataBadan"))
        .text(QStringLiteral("<DATAOBLICZEN>"), date("DataObliczen"))
        .text(QStringLiteral("<DATADECYZJI>"), text(r, QStringLiteral("DopData")))
        .text(QStringLiteral("<DOPLAD>"), text(r, QStringLiteral("DopLD")))
        .text(QStringLiteral("<DOPLAN>"), text(r, QStringLiteral("DopLN")))
        .text(QStringLiteral("<WSPROZH>"), values::uncertaintyStatement(d.places.kind))
        .number(QStringLiteral("<TABEL>"), 1);
}

void pointValues(Placeholders& p, const Record& point, const values::Places& places)
{
    const QString dash = QStringLiteral("--");
    p.text(QStringLiteral("<NRPKT>"), text(point, QStringLiteral("NumPunktuPom")))
        .text(QStringLiteral("<OPISPKT>"), text(point, QStringLiteral("OpisPunktu")))
        .text(QStringLiteral("<WYSOKOSCPKT>"), text(point, QStringLiteral("WysokoscPunktu")))
        .text(QStringLiteral("<WSPN>"), text(point, QStringLiteral("WspN")))
        .text(QStringLiteral("<WSPE>"), text(point, QStringLiteral("WspE")))
        .text(QStringLiteral("<UWAGIPKT>"), text(point, QStringLiteral("UwagiObserwacje")))
        .text(QStringLiteral("<TD>"), text(point, QStringLiteral("Temp")))
        .text(QStringLiteral("<RHD>"), text(point, QStringLiteral("Wilgotnosc")))
        .text(QStringLiteral("<PD>"), text(point, QStringLiteral("Cisnienie")))
        .text(QStringLiteral("<WAD>"), text(point, QStringLiteral("Predkosc")))
        .text(QStringLiteral("<KWD>"), text(point, QStringLiteral("Kierunek")))
        .text(QStringLiteral("<TN>"), text(point, QStringLiteral("TempNoc")))
        .text(QStringLiteral("<RHN>"), text(point, QStringLiteral("WilgotnoscNoc")))
        .text(QStringLiteral("<PN>"), text(point, QStringLiteral("CisnienieNoc")))
        .text(QStringLiteral("<WAN>"), text(point, QStringLiteral("PrednoscNoc")))
        .text(QStringLiteral("<KWN>"), text(point, QStringLiteral("KierunekNoc")))
        .text(QStringLiteral("<LHD>"), values::measured(number(point, QStringLiteral("LAeqD")), places.value, dash))
        .text(QStringLiteral("<ULHD>"),
              values::uncertainty(number(point, QStringLiteral("ULAeqD")), places.value, places.kind, dash))
        .text(QStringLiteral("<LHN>"), values::measured(number(point, QStringLiteral("LAeqN")), places.value, dash))
        .text(QStringLiteral("<ULHN>"),
              values::uncertainty(number(point, QStringLiteral("ULAeqN")), places.value, places.kind, dash));
}

/// A result row's placeholders: the day ones ("<ZRODLOD>"...) or the night ones.
void rowValues(Placeholders& p, const Record& row, bool day, const values::Places& places)
{
    const QString dash = QStringLiteral("--");
    const QString s = day ? QStringLiteral("D") : QStringLiteral("N");
    p.text(QStringLiteral("<ZRODLO%1>").arg(s), text(row, QStringLiteral("ZrodloHalasu")))
        .text(QStringLiteral("<TP%1>").arg(s), text(row, QStringLiteral("CzasTp")))
        .text(QStringLiteral("<TLOI%1>").arg(s), text(row, QStringLiteral("LATlo")))
        .text(QStringLiteral("<LSR%1>").arg(s), values::measured(number(row, QStringLiteral("LAsr")), places.value, dash))
        .text(QStringLiteral("<LT%1>").arg(s), values::measured(number(row, QStringLiteral("LAsrTlo")), places.value, dash))
        .text(QStringLiteral("<LE%1>").arg(s), values::measured(number(row, QStringLiteral("LAek")), places.value, dash));
}

void readingValues(Placeholders& p, const QList<Reading>& readings, int entry, bool day)
{
    const Reading r = entry <= readings.size() ? readings[entry - 1] : Reading{};
    p.number(QStringLiteral("<NR>"), entry)
        .text(day ? QStringLiteral("<LAKD>") : QStringLiteral("<LAKN>"), r.level)
        .text(day ? QStringLiteral("<TOD>") : QStringLiteral("<TON>"), r.seconds);
}

/// One period's rows of a point: the first with `first`, the others with
/// `further`, each followed by one `entry` fragment per further measurement.
void periodRows(ReportDocument& doc, const Placeholders& point, const QList<Record>& rows, bool day, const char* first,
                const char* further, const char* entry, const values::Places& places)
{
    for (int i = 0; i < rows.size(); ++i) {
        Placeholders p = point;
        rowValues(p, rows[i], day, places);
        const QList<Reading> readings = measure::environment::splitReadings(text(rows[i], QStringLiteral("LAK")));
        readingValues(p, readings, 1, day);
        doc.fragment(QLatin1String(i == 0 ? first : further), p);
        for (int e = 2; e <= readings.size(); ++e) {
            readingValues(p, readings, e, day);
            doc.fragment(QLatin1String(entry), p);
        }
    }
}

void body(ReportContext& c, GeneratedTables& tables, const Placeholders& base, const EmissionData& d)
{
    ReportDocument& doc = c.doc;
    c.stage(QStringLiteral("Część opisowa sprawozdania z badań"));
    doc.fragment(QStringLiteral("HSROWSTEPA.rtf"), base);
    doc.fragment(QStringLiteral("HSROWSTEPAZRODLANAG.rtf"), base);
    for (const Record& s : d.sources) {
        Placeholders p = base;
        p.text(QStringLiteral("<ZRUDLOHALASU>"), text(s, QStringLiteral("ZrudloHalasu")))
            .text(QStringLiteral("<CZASPRACYZRODLA>"), text(s, QStringLiteral("CzasPracy")));
        doc.fragment(QStringLiteral("HSROWSTEPAZRODLA.rtf"), p);
    }
    doc.fragment(QStringLiteral("HSROWSTEPAZRODLAEND.rtf"), base);
    doc.fragment(QStringLiteral("HSROWSTEPB.rtf"), base);
    doc.fragment(QStringLiteral("HSROWSTEPPUNKTYNAG.rtf"), base);
    for (const Record& point : d.points) {
        Placeholders p = base;
        pointValues(p, point, d.places);
        doc.fragment(QStringLiteral("HSROWSTEPPUNKTY.rtf"), p);
    }
    doc.fragment(QStringLiteral("HSROWSTEPPUNKTYEND.rtf"), base);
    doc.fragment(QStringLiteral("HSROWSTEPC.rtf"), base);
    tables.equipment(QStringLiteral("HZ"), QStringLiteral("HSROWYPNAG.rtf"), QStringLiteral("HSROWYPWIERSZE.rtf"),
                     QStringLiteral("HSROWYPEND.rtf"));
    doc.fragment(QStringLiteral("HSROWSTEPD.rtf"), base);
    doc.fragment(QStringLiteral("HSROWARMETNAG.rtf"), base);
    for (const Record& point : d.points) {
        Placeholders p = base;
        pointValues(p, point, d.places);
        doc.fragment(QStringLiteral("HSROWARMETPKT.rtf"), p);
    }
    doc.fragment(QStringLiteral("HSROWARMETEND.rtf"), base);
    doc.fragment(QStringLiteral("HSROWSTEPE.rtf"), base);
    c.done();
    c.percent(50);

    c.stage(QStringLiteral("Tabele - Emisja hałasu do środowiska"));
    c.sectionBreak(false);
    doc.fragment(QStringLiteral("HSRTABA.rtf"), base);
    doc.fragment(QStringLiteral("HSRTABNAG.rtf"), base);
    for (const Record& point : d.points) {
        Placeholders p = base;
        pointValues(p, point, d.places);
        const qint64 key = point.value(QStringLiteral("numerrec")).toLongLong();
        periodRows(doc, p, d.day.value(key), true, "HSRTABWPUNKT.rtf", "HSRTABWZRUDLO.rtf", "HSRTABWWYNIK.rtf",
                   d.places);
        periodRows(doc, p, d.night.value(key), false, "HSRTABWNC.rtf", "HSRTABWZRUDLONOC.rtf",
                   "HSRTABWWYNIKNOC.rtf", d.places);
    }
    doc.fragment(QStringLiteral("HSRTABEND.rtf"), base);
    doc.fragment(QStringLiteral("HSRTABOBJ.rtf"), base);
    c.sectionBreak(true);
    doc.fragment(QStringLiteral("HSROWSTEPF.rtf"), base);
    c.done();
    c.percent(95);
}

} // namespace

ReportResult assembleEnvironmentReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                                       const ReportProgress& progress)
{
    ReportRun run(connection, target, progress);
    ReportContext& context = run.context;
    const ReportPlaceholders& placeholders = run.placeholders;
    const EmissionData emission = load(connection, target.scopeLine.value_or(0));

    ReportAssembler assembler(context, placeholders);
    context.stage(QStringLiteral("Przygotowanie danych"));
    context.done();
    context.percent(5);
    if (run.settings.general().flag(QStringLiteral("Drukuj1Strone"))) {
        Placeholders first = placeholders.firstPage();
        const auto date = [&emission](const char* field) {
            return values::date(QDate::fromString(text(emission.description, QLatin1String(field)), Qt::ISODate),
                                QString());
        };
        // One description: its own dates, not a range over the order.
        first.text(QStringLiteral("<DATABADAN>"), date("DataBadan"))
            .text(QStringLiteral("<DATASPRAWOZDANIA>"), date("DataObliczen"));
        assembler.firstPage(QStringLiteral("TYTULSPRAWOZDANIAHE.rtf"), first);
    } else {
        assembler.openingWithoutFirstPage();
    }
    Placeholders base = placeholders.body(1);
    describe(base, emission);
    body(context, run.tables, base, emission);
    // Its one table of results, which the last page counts as every report counts its tables.
    context.tablesWritten = 1;
    assembler.lastPage(1);
    context.percent(100);

    return run.finish(path);
}

} // namespace tvx::reports
