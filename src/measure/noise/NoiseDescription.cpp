#include "NoiseDescription.h"

#include "NoiseReport.h"
#include "NoiseSampleData.h"
#include "NoiseSchema.h"
#include "NoiseVocabulary.h"
#include "measure/noise/NoiseSampleMethods.h"

namespace tvx::measure::noise {

namespace {

const QString kHW = QStringLiteral("HW");

QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

ExposureIndex index(const char* value, const char* uncertainty, const char* multiple, const char* caption,
                    const QString& symbol, double limit)
{
    ExposureIndex i;
    i.valueField = QLatin1String(value);
    i.uncertaintyField = QLatin1String(uncertainty);
    i.multipleField = QLatin1String(multiple);
    i.caption = QString::fromUtf8(caption);
    i.symbol = symbol;
    i.unit = QStringLiteral("dB");
    i.limit = limit;
    return i;
}

DomainDescription describe(const NoiseVariant& v)
{
    DomainDescription d;
    d.code = v.code;
    d.vocabulary = v.weekly ? &weeklyNoiseVocabulary() : &dailyNoiseVocabulary();
    d.positionTable = v.positionTable;
    d.details = {
        {v.tasksTable, v.tasksLink, v.tasksIndex, v.positionTable, true,
         list({"CzasEksp", "LAEQi", "LAMaks", "LCPIK"}), list({"LAEQj", "LEX8j", "LMax", "LPik"})},
        {v.spectrumTable, QStringLiteral("NrHalWyn"), v.spectrumIndex, v.tasksTable, false, {}, {}},
    };
    d.workingTimeLabel = v.workingTime;
    d.workingTimeUnit = v.workingTimeUnit;
    d.declareTables = [v](data::Schema& schema) { addNoiseTables(schema, v); };
    d.indices = {
        index("LEX8h", "ULEX8h", "KLEX8h", "Poziom ekspozycji na hałas", v.exposureSymbol, kLimitLEX8h),
        index("LMaks", "ULMaks", "KLMaks", "Maksymalny poziom dźwięku A", QStringLiteral("L A,max"),
              kLimitLAMax),
        index("LCPIK", "ULCPIK", "KLCPIK", "Szczytowy poziom dźwięku C", QStringLiteral("L C,peak"),
              kLimitLCPeak),
        index("LAEQTe", "ULAEQTe", "", "Równoważny poziom dźwięku za czas ekspozycji",
              QStringLiteral("L A,eq,Te"), 0),
    };
    d.positionInputs = {}; // the noise computation reads no position field
    d.positionOutputs = list({"Te", "LAEQTe", "ULAEQTe", "LEX8h", "ULEX8h", "KLEX8h", "LMaks", "ULMaks",
                              "KLMaks", "LCPIK", "ULCPIK", "KLCPIK"});
    d.resultFields = list({"LMaks", "LCPIK", "LEX8h", "ULMaks", "ULCPIK", "ULEX8h", "ULAEQTe", "LAEQTe"});
    d.multipleFields = list({"KLMaks", "KLCPIK", "KLEX8h"});
    d.rowResultFields = list({"LAEQj", "LEX8j", "LMax", "LPik"});
    d.mainResultField = QStringLiteral("LEX8h");
    d.calculate = [v](const CalcRequest& request) { return computeNoiseFields(request, v); };
    // The working-day field holds minutes in one domain and weekly hours in the other.
    d.keepOnCopy = {{v.weekly ? QStringLiteral("HS") : kHW, {QStringLiteral("CzasTrwaniaDniaRob")}}};
    d.resultsCopySources = {QStringLiteral("HS"), kHW};
    d.samplePositions = [v] { return sampleNoisePositions(v); };
    if (!v.weekly) // the sample laboratory measures the daily exposure only
        d.sampleMethods = addDailyNoiseSampleMethod;
    d.reportTables = noiseReportTables(v);
    d.assessment = noiseAssessment(v);
    return d;
}

} // namespace

const NoiseVariant& dailyNoise()
{
    static const NoiseVariant v = [] {
        NoiseVariant n;
        n.code = QStringLiteral("HS");
        n.positionTable = QStringLiteral("HALZLEC");
        n.tasksTable = QStringLiteral("HALWYNIKI");
        n.tasksLink = QStringLiteral("NrHalZlec");
        n.tasksIndex = QStringLiteral("HalasZlecenie");
        n.spectrumTable = QStringLiteral("HALWYNWIDMO");
        n.spectrumIndex = QStringLiteral("HalasWyniki");
        n.exposureSymbol = QStringLiteral("L EX,8h");
        n.title = QStringLiteral("Hałas słyszalny");
        n.exposureIndex = QStringLiteral("EX,8h");
        n.listSymbol = QStringLiteral("Lex8h");
        n.copyCaption = QStringLiteral("Kopiuj wyniki dla hałasu, ekspozycja 8 godzinna.");
        n.protocolTitle = QStringLiteral("Protokół z badań hałasu");
        n.protocolSubtitle = QStringLiteral("wyznaczanie ekspozycji zawodowej na hałas");
        n.protocolExposure = QStringLiteral("Dzienny poziom ekspozycji na hałas");
        n.exposureTime = QStringLiteral("Czas ekspozycji na hałas");
        n.workingTime = QStringLiteral("Czas trwania dnia roboczego");
        n.workingTimeUnit = QStringLiteral("min");
        n.cardExposure = QStringLiteral("Dzienny poziom ekspozycji na hałas");
        n.cardSymbol = QStringLiteral("EX,8h");
        const char* forms[] = {"TForm30", "TForm29", "TForm31", "TForm32", "TForm34"};
        for (int i = 0; i < 5; ++i)
            n.formNames[i] = QLatin1String(forms[i]);
        n.printoutNames[0] = QStringLiteral("TRaport1");
        n.printoutNames[1] = QStringLiteral("TRaport19");
        return n;
    }();
    return v;
}

const NoiseVariant& weeklyNoise()
{
    static const NoiseVariant v = [] {
        NoiseVariant n;
        n.code = kHW;
        n.positionTable = QStringLiteral("HALWIKZLEC");
        n.tasksTable = QStringLiteral("HALWIKWYNIKI");
        n.tasksLink = QStringLiteral("NrHalWikZlec");
        n.tasksIndex = QStringLiteral("HalasWikZlecenie");
        n.spectrumTable = QStringLiteral("HALWIKWYNWIDMO");
        n.spectrumIndex = QStringLiteral("HalasWikWyniki");
        n.exposureSymbol = QStringLiteral("L EX,w");
        n.weekly = true;
        n.title = QStringLiteral("Hałas słyszalny, ekspozycja tygodniowa");
        n.exposureIndex = QStringLiteral("EX,w");
        n.listSymbol = QStringLiteral("Lex,w");
        n.copyCaption = QStringLiteral("Kopiuj wyniki dla hałasu, ekspozycja tygodniowa.");
        n.protocolTitle = QStringLiteral("Protokół z badań hałasu ekspozycja tygodniowa");
        n.protocolSubtitle = QStringLiteral("wyznaczanie ekspozycji tygodniowej na hałas");
        n.protocolExposure = QStringLiteral("Ekspozycja tygodniowa");
        n.exposureTime = QStringLiteral("Tygodniowy czas ekspozycji na hałas");
        n.workingTime = QStringLiteral("Tygodniowa norma czasu pracy");
        n.workingTimeUnit = QStringLiteral("godz.");
        n.cardExposure = QStringLiteral("Tygodniowy poziom ekspozycji");
        n.cardSymbol = QStringLiteral("EX,W");
        const char* forms[] = {"TForm76", "TForm77", "TForm78", "TForm79", "TForm80"};
        for (int i = 0; i < 5; ++i)
            n.formNames[i] = QLatin1String(forms[i]);
        n.printoutNames[0] = QStringLiteral("TRaport2");
        n.printoutNames[1] = QStringLiteral("TRaport20");
        return n;
    }();
    return v;
}

const NoiseVariant& noiseVariant(const QString& code)
{
    return code == kHW ? weeklyNoise() : dailyNoise();
}

NoiseMethod noiseMethod(const MethodSettings& m)
{
    NoiseMethod n;
    n.NiepewnoscBwProc = m.NiepewnoscBwProc;
    n.NiepewnoscBwJedn = m.NiepewnoscBwJedn;
    n.NiepewnoscRozszeLAMAX = m.NiepewnoscRozszeLAMAX;
    n.NiepewnoscRozszeLCPIK = m.NiepewnoscRozszeLCPIK;
    n.NiepWlasnaLab = m.NiepWlasnaLab;
    n.NiepWlasnaProc = m.NiepWlasnaProc;
    n.NiepWlasnaJedn = m.NiepWlasnaJedn;
    n.OblNiepRozsz = m.OblNiepRozsz;
    return n;
}

FieldValues positionValues(const NoiseResult& r)
{
    return {{QStringLiteral("Te"), r.Te},           {QStringLiteral("LAEQTe"), r.LAEQTe},
            {QStringLiteral("ULAEQTe"), r.ULAEQTe}, {QStringLiteral("LEX8h"), r.LEX8h},
            {QStringLiteral("ULEX8h"), r.ULEX8h},   {QStringLiteral("KLEX8h"), r.KLEX8h},
            {QStringLiteral("LMaks"), r.LMaks},     {QStringLiteral("ULMaks"), r.ULMaks},
            {QStringLiteral("KLMaks"), r.KLMaks},   {QStringLiteral("LCPIK"), r.LCPIK},
            {QStringLiteral("ULCPIK"), r.ULCPIK},   {QStringLiteral("KLCPIK"), r.KLCPIK}};
}

FieldValues taskValues(const NoiseTaskResult& row)
{
    return {{QStringLiteral("LAEQj"), row.LAEQj},
            {QStringLiteral("LEX8j"), row.LEX8j},
            {QStringLiteral("LMax"), row.LMax},
            {QStringLiteral("LPik"), row.LPik}};
}

CalcOutcome computeNoiseFields(const CalcRequest& request, const NoiseVariant& v)
{
    NoiseInput input;
    input.method = noiseMethod(request.method);
    input.period = v.weekly ? weeklyPeriod() : dailyPeriod();
    for (const FieldValues& row : request.rows.value(v.tasksTable))
        input.rows.append(
            {row.value(QStringLiteral("OpisCzynnosci")).toString(),
             row.value(QStringLiteral("CzasEksp")).toString(), row.value(QStringLiteral("LAEQi")).toString(),
             row.value(QStringLiteral("LAMaks")).toString(), row.value(QStringLiteral("LCPIK")).toString()});
    const NoiseOutcome computed = computeNoise(input);

    CalcOutcome out;
    const auto located = [&v](CalcError e) {
        if (e.row > 0)
            e.table = v.tasksTable;
        return e;
    };
    for (const CalcError& w : computed.warnings)
        out.warnings << located(w);
    if (computed.error) {
        out.error = located(*computed.error);
        return out;
    }
    const NoiseResult& r = *computed.result;
    out.position = positionValues(r);
    QList<FieldValues>& rows = out.rows[v.tasksTable];
    QVariantList steps;
    for (const NoiseTaskResult& t : r.rows) {
        rows << taskValues(t);
        steps << QVariantMap{{QStringLiteral("Tm"), t.Tm},
                             {QStringLiteral("uTm"), t.uTm},
                             {QStringLiteral("u1a"), t.u1a},
                             {QStringLiteral("ca"), t.ca},
                             {QStringLiteral("cb"), t.cb},
                             {QStringLiteral("da"), t.da},
                             {QStringLiteral("db"), t.db},
                             {QStringLiteral("levelTerm"), t.levelTerm},
                             {QStringLiteral("durationTerm"), t.durationTerm}};
    }
    out.intermediate = {{QStringLiteral("k"), r.k},
                        {QStringLiteral("uLEX8h"), r.uLEX8h},
                        {QStringLiteral("uLAEQTe"), r.uLAEQTe},
                        {QStringLiteral("rows"), steps}};
    return out;
}

QList<DomainDescription> noiseDescriptions()
{
    return {describe(dailyNoise()), describe(weeklyNoise())};
}

} // namespace tvx::measure::noise
