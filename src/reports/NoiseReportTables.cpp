#include "reports/NoiseReportTables.h"

#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"

#include <cmath>

namespace tvx::reports {

using rtf::Placeholders;

namespace {

const QString kPositions = QStringLiteral("HALZLEC");
const QString kTasks = QStringLiteral("HALWYNIKI");
const QString kSpectrum = QStringLiteral("HALWYNWIDMO");
const QString kTasksIndex = QStringLiteral("HalasZlecenie");
const QString kSpectrumIndex = QStringLiteral("HalasWyniki");

/// The field behind the index that links a detail table to its master.
QString linkField(const data::Schema& schema, const QString& table, const QString& index)
{
    const data::TableDef* t = schema.table(table);
    const data::IndexDef* i = t ? t->index(index) : nullptr;
    return i && !i->fields.isEmpty() ? i->fields.first() : QString();
}

/// The rows of `table` whose `link` is the master's NumerRec, in key order,
/// typed as the table declares its fields.
std::unique_ptr<data::Query> detailOf(data::Connection& c, const QString& table, const QString& link,
                                      data::DataSet* master)
{
    auto q = std::make_unique<data::Query>(
        c, QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = :Wiersz ORDER BY NumerRec").arg(table, link));
    for (const data::FieldDef& f : c.schema().table(table)->fields())
        q->setFieldType(f.name, f.type);
    q->setMaster(master, {{QStringLiteral("Wiersz"), QStringLiteral("NumerRec")}});
    return q;
}

const char* const kBands[][2] = {{"<WI31>", "W31Hz"},   {"<WI63>", "W63Hz"},   {"<WI125>", "W125Hz"},
                                 {"<WI250>", "W250Hz"}, {"<WI500>", "W500Hz"}, {"<WI1K>", "W1kHz"},
                                 {"<WI2K>", "W2kHz"},   {"<WI4K>", "W4kHz"},   {"<WI8K>", "W8kHz"},
                                 {"<WI16K>", "W16kHz"}};

} // namespace

bool NoiseReportTables::available(const data::Schema& schema)
{
    return schema.table(kPositions) && !linkField(schema, kTasks, kTasksIndex).isEmpty() &&
           !linkField(schema, kSpectrum, kSpectrumIndex).isEmpty();
}

NoiseReportTables::NoiseReportTables(ReportContext& context) : c_(context)
{
    data::Connection& conn = c_.data.connection();
    const data::Schema& schema = conn.schema();
    positions_ = detailOf(conn, kPositions, QStringLiteral("NrZleceniaZakr"), &c_.data.QWynikZakresZlec);
    const QString taskLink = linkField(schema, kTasks, kTasksIndex);
    tasks_ = detailOf(conn, kTasks, taskLink, positions_.get());
    // The spectra of all the position's tasks in one query, rather than one query per task.
    spectrum_ = std::make_unique<data::Query>(
        conn, QStringLiteral("SELECT W.* FROM \"%1\" W JOIN \"%2\" T ON (W.\"%3\" = T.NumerRec) "
                             "WHERE T.\"%4\" = :Wiersz ORDER BY W.NumerRec")
                  .arg(kSpectrum, kTasks, linkField(schema, kSpectrum, kSpectrumIndex), taskLink));
    for (const data::FieldDef& f : schema.table(kSpectrum)->fields())
        spectrum_->setFieldType(f.name, f.type);
    spectrum_->setMaster(positions_.get(), {{QStringLiteral("Wiersz"), QStringLiteral("NumerRec")}});
    spectrumLink_ = linkField(schema, kSpectrum, kSpectrumIndex);
}

NoiseReportTables::~NoiseReportTables()
{
    // Details first: each holds its master.
    spectrum_.reset();
    tasks_.reset();
    positions_.reset();
}

QStringList NoiseReportTables::fragments(int layout)
{
    switch (layout) {
    case 1:
        return {QStringLiteral("HALASTABNAG.rtf"),     QStringLiteral("HALASTABWY.rtf"),
                QStringLiteral("HALASTABWYEND.rtf"),   QStringLiteral("HALASTABWIDMONAG.rtf"),
                QStringLiteral("HALASTABWIDMOWY.rtf"), QStringLiteral("HALASTABWIDMOEND.rtf"),
                QStringLiteral("HALASTABOCENA.rtf")};
    case 2:
        return {QStringLiteral("HalasTabela2A.rtf"), QStringLiteral("HalasTabela2B.rtf"),
                QStringLiteral("HalasTabela2F.rtf"), QStringLiteral("HalasTabela2C.rtf"),
                QStringLiteral("HalasTabela2D.rtf"), QStringLiteral("HalasTabela2F.rtf"),
                QStringLiteral("HalasTabela2E.rtf")};
    case 3:
        return {QStringLiteral("HalasTabela3A.rtf"), QStringLiteral("HalasTabela3B.rtf"),
                QStringLiteral("HalasTabela3C.rtf"), QStringLiteral("HalasTabela3D.rtf")};
    default:
        return {};
    }
}

void NoiseReportTables::write(int layout)
{
    if (layout < 1 || layout > 3)
        return;
    data::Query& scope = c_.data.QWynikZakresZlec;
    scope.setParam(QStringLiteral("Dziedzina"), QStringLiteral("HS"));
    scope.close();
    scope.open();
    for (data::Query* q : {positions_.get(), tasks_.get(), spectrum_.get()}) {
        q->close();
        q->open();
    }
    if (layout == 3)
        onePerScope();
    else
        perPosition(layout);
}

bool NoiseReportTables::findSpectrum()
{
    // The first spectrum record of the current task.
    const QVariant task = tasks_->field(QStringLiteral("NumerRec")).value();
    for (spectrum_->first(); !spectrum_->eof(); spectrum_->next())
        if (spectrum_->field(spectrumLink_).value() == task)
            return true;
    return false;
}

void NoiseReportTables::perPosition(int layout)
{
    const QStringList f = fragments(layout);
    data::Query& scope = c_.data.QWynikZakresZlec;
    const bool portrait = c_.settings.portrait(QStringLiteral("HS"));
    bool firstTable = true;
    for (scope.first(); !scope.eof(); scope.next()) {
        for (positions_->first(); !positions_->eof(); positions_->next()) {
            if (!firstTable)
                c_.sectionBreak(portrait);
            firstTable = false;
            const Placeholders position = positionValues(1);
            c_.doc.fragment(f[0], position);
            int ordinal = 0;
            for (tasks_->first(); !tasks_->eof(); tasks_->next())
                c_.doc.fragment(f[1], taskValues(position, ++ordinal));
            c_.doc.fragment(f[2], position);
            if (!spectrum_->isEmpty()) {
                c_.doc.fragment(f[3], position);
                ordinal = 0;
                for (tasks_->first(); !tasks_->eof(); tasks_->next()) {
                    ++ordinal;
                    if (findSpectrum())
                        c_.doc.fragment(f[4], spectrumValues(position, ordinal));
                }
                c_.doc.fragment(f[5], position);
            }
            c_.doc.fragment(f[6], position);
            ++c_.tableCounter;
        }
    }
}

void NoiseReportTables::onePerScope()
{
    const QStringList f = fragments(3);
    data::Query& scope = c_.data.QWynikZakresZlec;
    scope.first();
    // The head and the end carry the table's number, the client and the first method's statements.
    const Placeholders table = positionValues(0);
    c_.doc.fragment(f[0], table);
    int lp = 0;
    for (scope.first(); !scope.eof(); scope.next()) {
        for (positions_->first(); !positions_->eof(); positions_->next()) {
            const Placeholders position = positionValues(++lp);
            c_.doc.fragment(f[1], position);
            int ordinal = 0;
            for (tasks_->first(); !tasks_->eof(); tasks_->next())
                c_.doc.fragment(f[2], taskValues(position, ++ordinal));
        }
    }
    c_.doc.fragment(f[3], table);
    ++c_.tableCounter;
}

Placeholders NoiseReportTables::positionValues(int lp) const
{
    data::Query& scope = c_.data.QWynikZakresZlec;
    data::Query& p = *positions_;
    const int places = scope.isEmpty() ? 1 : scope.field(QStringLiteral("WynikMiejsc")).asInteger();
    const int multiplePlaces =
        scope.isEmpty() ? 2 : scope.field(QStringLiteral("KrotnoscMiejsc")).asInteger();
    const int kind = scope.isEmpty() ? 2 : scope.field(QStringLiteral("OblNiepRozsz")).asInteger();
    Placeholders v;
    v.number(QStringLiteral("<NRTABELI>"), c_.tableCounter)
        .number(QStringLiteral("<LP>"), lp)
        .text(QStringLiteral("<KLIENTNAZWAH>"),
              c_.data.TKlient.isEmpty() ? QString()
                                        : c_.data.TKlient.field(QStringLiteral("NazwaSkrocona")).asString())
        .text(QStringLiteral("<PODWYKONASTWOH>"),
              scope.isEmpty()
                  ? QString()
                  : values::subcontracting(scope.field(QStringLiteral("Podwykonawca")).asString()))
        .text(QStringLiteral("<WSPROZH>"), values::uncertaintyStatement(kind));
    if (p.isEmpty() || lp == 0)
        return v;

    auto text = [&p](const char* field) { return p.field(QLatin1String(field)).asString(); };
    auto number = [&p](const char* field) { return values::of(p.field(QLatin1String(field))); };
    const auto shift = number("CzasTrwaniaDniaRob");
    v.text(QStringLiteral("<MIEJSCEBADANH>"), text("MiejscePomiarow"))
        .text(QStringLiteral("<STANOWISKOH>"), text("Stanowisko"))
        .text(QStringLiteral("<DATABADANH>"), values::date(p.field(QStringLiteral("DataBadan")).asDate()))
        .text(QStringLiteral("<DATAOBLICZENH>"),
              values::date(p.field(QStringLiteral("DataObliczen")).asDate()))
        .text(QStringLiteral("<OPISPOMH>"), text("OpisPomieszczenia"))
        .text(QStringLiteral("<LICZEBNOSCH>"), text("LiczebnoscSkladGrupy"))
        .text(QStringLiteral("<URZODZENIAH>"), text("Narzedzia"))
        .text(QStringLiteral("<OCHRONYZBIOROWEH>"), text("OchronyZbiorowe"))
        .text(QStringLiteral("<OCHRONYINDYWH>"), text("OchronyOsobiste"))
        .text(QStringLiteral("<PROCESYPRACYH>"), text("ProcesyPracy"))
        .text(QStringLiteral("<SYSTEMPRACYH>"), text("SystemPracy"))
        .text(QStringLiteral("<TZMIANYH>"), shift ? QString::number(std::llround(*shift)) : values::kNull)
        .text(QStringLiteral("<TEH>"), values::general(number("Te")))
        .text(QStringLiteral("<WARUNKIMETEOH>"), text("WarunkiBadan"));
    const struct {
        const char *value, *uncertainty, *multiple, *field;
    } triples[] = {{"<LEX8>", "<ULEX8>", "<KLX8>", "LEX8h"},
                   {"<LMAX>", "<ULMAX>", "<KLMAX>", "LMaks"},
                   {"<LPIK>", "<ULPIK>", "<KLPIK>", "LCPIK"}};
    for (const auto& t : triples) {
        const QString f = QLatin1String(t.field);
        v.text(QLatin1String(t.value), values::measured(number(t.field), places))
            .text(QLatin1String(t.uncertainty),
                  values::uncertainty(values::of(p.field(QLatin1Char('U') + f)), places, kind))
            .text(QLatin1String(t.multiple),
                  values::measured(values::of(p.field(QLatin1Char('K') + f)), multiplePlaces));
    }
    return v;
}

Placeholders NoiseReportTables::taskValues(const Placeholders& position, int ordinal) const
{
    data::Query& scope = c_.data.QWynikZakresZlec;
    data::Query& t = *tasks_;
    const int places = scope.isEmpty() ? 1 : scope.field(QStringLiteral("WynikMiejsc")).asInteger();
    auto measured = [&](const char* field) {
        return values::measured(values::of(t.field(QLatin1String(field))), places);
    };
    // Readings are the user's own lists; they are still escaped, so a stray brace cannot break the document.
    auto readings = [&t](const char* field) { return t.field(QLatin1String(field)).asString(); };
    // A row fragment numbers its row: "<LP>" is the row's ordinal, as "<LPDO>" is, not the position's.
    Placeholders v = position;
    v.number(QStringLiteral("<LP>"), ordinal)
        .number(QStringLiteral("<LPDO>"), ordinal)
        .text(QStringLiteral("<CZYNNOSCH>"), t.field(QStringLiteral("OpisCzynnosci")).asString())
        .text(QStringLiteral("<CZASZH>"), readings("CzasEksp"))
        .text(QStringLiteral("<WYPOMRH>"), readings("LAEQi"))
        .text(QStringLiteral("<WYPOMMH>"), readings("LAMaks"))
        .text(QStringLiteral("<WYPOMPH>"), readings("LCPIK"))
        .text(QStringLiteral("<WRH>"), measured("LAEQj"))
        .text(QStringLiteral("<WMH>"), measured("LMax"))
        .text(QStringLiteral("<WPH>"), measured("LPik"))
        .text(QStringLiteral("<WUDH>"), measured("LEX8j"));
    return v;
}

Placeholders NoiseReportTables::spectrumValues(const Placeholders& position, int ordinal) const
{
    data::Query& scope = c_.data.QWynikZakresZlec;
    const int places = scope.isEmpty() ? 1 : scope.field(QStringLiteral("WynikMiejsc")).asInteger();
    Placeholders v = position;
    v.number(QStringLiteral("<LP>"), ordinal).number(QStringLiteral("<LPDO>"), ordinal);
    for (const auto& band : kBands)
        v.text(QLatin1String(band[0]),
               values::measured(values::of(spectrum_->field(QLatin1String(band[1]))), places));
    return v;
}

} // namespace tvx::reports
