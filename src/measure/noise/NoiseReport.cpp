#include "NoiseReport.h"

#include "NoiseDescription.h"

namespace tvx::measure::noise {

namespace {

using F = ReportFormat;

ReportValue value(const char* placeholder, const QString& field, F format)
{
    return {QLatin1String(placeholder), field, format, {}};
}

const char* const kBands[][2] = {{"<WI31>", "W31Hz"},   {"<WI63>", "W63Hz"},   {"<WI125>", "W125Hz"},
                                 {"<WI250>", "W250Hz"}, {"<WI500>", "W500Hz"}, {"<WI1K>", "W1kHz"},
                                 {"<WI2K>", "W2kHz"},   {"<WI4K>", "W4kHz"},   {"<WI8K>", "W8kHz"},
                                 {"<WI16K>", "W16kHz"}};

} // namespace

ReportTables noiseReportTables(const NoiseVariant& v)
{
    const QString w = v.weekly ? QStringLiteral("W") : QString();
    ReportTables t;
    t.sequence = QStringLiteral("noise");
    // Roles: head, task row, end of the rows, spectrum head, spectrum row,
    // end of the spectrum, assessment; layout 3: head, position, task row, end.
    t.layouts[1] = fragmentNames(QStringLiteral("HALAS") + w + QStringLiteral("TAB"),
                                 {"NAG", "WY", "WYEND", "WIDMONAG", "WIDMOWY", "WIDMOEND", "OCENA"});
    t.layouts[2] = fragmentNames(QStringLiteral("Halas") + w + QStringLiteral("Tabela2"),
                                 {"A", "B", "F", "C", "D", "F", "E"});
    t.layouts[3] =
        fragmentNames(QStringLiteral("Halas") + w + QStringLiteral("Tabela3"), {"A", "B", "C", "D"});

    t.position = {value("<TEH>", QStringLiteral("Te"), F::General)};
    const struct {
        const char *value, *uncertainty, *multiple, *field;
    } triples[] = {{"<LEX8>", "<ULEX8>", "<KLX8>", "LEX8h"},
                   {"<LMAX>", "<ULMAX>", "<KLMAX>", "LMaks"},
                   {"<LPIK>", "<ULPIK>", "<KLPIK>", "LCPIK"}};
    for (const auto& x : triples) {
        const QString f = QLatin1String(x.field);
        t.position << value(x.value, f, F::Value) << value(x.uncertainty, QLatin1Char('U') + f, F::Uncertainty)
                   << value(x.multiple, QLatin1Char('K') + f, F::Multiple);
    }
    // Readings are the user's own lists, written as typed (still escaped, so a
    // stray brace cannot break the document).
    t.rows[v.tasksTable] = {value("<CZYNNOSCH>", QStringLiteral("OpisCzynnosci"), F::Text),
                            value("<CZASZH>", QStringLiteral("CzasEksp"), F::Stored),
                            value("<WYPOMRH>", QStringLiteral("LAEQi"), F::Stored),
                            value("<WYPOMMH>", QStringLiteral("LAMaks"), F::Stored),
                            value("<WYPOMPH>", QStringLiteral("LCPIK"), F::Stored),
                            value("<WRH>", QStringLiteral("LAEQj"), F::Value),
                            value("<WMH>", QStringLiteral("LMax"), F::Value),
                            value("<WPH>", QStringLiteral("LPik"), F::Value),
                            value("<WUDH>", QStringLiteral("LEX8j"), F::Value)};
    QList<ReportValue>& bands = t.rows[v.spectrumTable];
    for (const auto& band : kBands)
        bands << value(band[0], QLatin1String(band[1]), F::Value);
    return t;
}

AssessmentRows noiseAssessment(const NoiseVariant& v)
{
    const QString suffix = v.weekly ? QStringLiteral("HW") : QString();
    AssessmentRows a;
    a.tableFragment = v.weekly ? QStringLiteral("OCENATABWYHW.rtf") : QStringLiteral("OCENATABWYH.rtf");
    a.listFragment = v.weekly ? QStringLiteral("OCENATABLICAHW.rtf") : QStringLiteral("OCENATABLICAHS.rtf");
    // 1 = L EX, 2 = L A,max, 3 = L C,peak, each value, uncertainty, multiple.
    const struct {
        const char *field, *name, *uncertaintyName;
    } indices[] = {{"LEX8h", "RU", "RUA"}, {"LMaks", "MA", "MA"}, {"LCPIK", "PI", "PI"}};
    int slot = 0;
    for (const auto& i : indices) {
        const QString n = QString::number(++slot);
        const QString f = QLatin1String(i.field);
        const QString name = QLatin1String(i.name);
        a.columns << qMakePair(QStringLiteral("WYNIK%1W").arg(n), f)
                  << qMakePair(QStringLiteral("WYNIK%1U").arg(n), QLatin1Char('U') + f)
                  << qMakePair(QStringLiteral("WYNIK%1K").arg(n), QLatin1Char('K') + f);
        a.cells << ReportValue{QStringLiteral("<WSKAZNIK%1OCENA%2>").arg(name, suffix), QStringLiteral("WYNIK%1W").arg(n),
                               F::Value, {}}
                << ReportValue{QStringLiteral("<NIEPEWNOSC%1OCENA%2>").arg(QLatin1String(i.uncertaintyName), suffix),
                               QStringLiteral("WYNIK%1U").arg(n), F::Uncertainty, {}}
                << ReportValue{QStringLiteral("<KROTNOSC%1OCENA%2>").arg(name, suffix), QStringLiteral("WYNIK%1K").arg(n),
                               F::Multiple, {}};
    }
    return a;
}

} // namespace tvx::measure::noise
