#include "NoiseProtocol.h"

#include "NoiseCalculator.h"
#include "NoiseDescription.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::noise {

namespace {

void assessment(ReportLines& out, const PrintRecord& p, const MethodSettings& method, const NoiseVariant& v)
{
    out.heading(QStringLiteral("OCENA NARAŻENIA ZAWODOWEGO"));
    const QList<double> widths{80, 30, 50, 30};
    const int head = out.tableLayout(widths, true, false);
    const int row = out.tableLayout(widths, false, true);
    out.row(head, {QStringLiteral("Wskaźnik oceny"), QStringLiteral("Norma [dB]"),
                   QStringLiteral("Narażenie zawodowe [dB]"), QStringLiteral("Krotność normy")});
    const struct {
        QString caption;
        double limit;
        const char* level;
        const char* uncertainty;
        const char* multiple;
    } kRows[] = {
        {v.protocolExposure + QStringLiteral(" L<sub>%1</sub>").arg(v.exposureIndex), kLimitLEX8h, "LEX8h",
         "ULEX8h", "KLEX8h"},
        {QStringLiteral("Maksymalny poziom dźwięku L<sub>A,max</sub>"), kLimitLAMax, "LMaks", "ULMaks", "KLMaks"},
        {QStringLiteral("Szczytowy poziom dźwięku L<sub>C,Peak</sub>"), kLimitLCPeak, "LCPIK", "ULCPIK",
         "KLCPIK"},
    };
    for (const auto& r : kRows)
        out.row(row, {r.caption, formats::general(r.limit),
                      escapeMarkup(valueWithUncertainty(p, QLatin1String(r.level),
                                                        QLatin1String(r.uncertainty), method)),
                      p.text(QLatin1String(r.multiple))});
}

void exposure(ReportLines& out, const PrintRecord& p, const MethodSettings& method, const NoiseVariant& v)
{
    out.labelValue(v.exposureTime + QStringLiteral(" T<sub>e</sub>"),
                   valueWithUnit(p, QStringLiteral("Te"), QStringLiteral("min")));
    out.labelValue(v.workingTime, valueWithUnit(p, QStringLiteral("CzasTrwaniaDniaRob"), v.workingTimeUnit));
    const QString laeq = valueWithUncertainty(p, QStringLiteral("LAEQTe"), QStringLiteral("ULAEQTe"), method);
    out.labelValue(QStringLiteral("Równoważny poziom dźwięku za czas ekspozycji:"),
                   laeq.isEmpty() ? QString() : QStringLiteral("LAeq,Te = ") + laeq + QStringLiteral(" dB"));
}

void tasks(ReportLines& out, const PrintedPosition& position)
{
    out.heading(QStringLiteral("WYNIKI POMIARÓW"));
    const int head1 = out.tableLayout({48, 18, 78, 46}, true, true);
    const int head2 = out.tableLayout({48, 18, 26, 26, 26, 23, 23}, true, true);
    const int row = out.tableLayout({48, 18, 26, 26, 26, 23, 23}, false, false);
    out.row(head1,
            {QStringLiteral("BADANE CZYNNOŚCI ZAWODOWE"), QStringLiteral("Czas trwania<br>zadania [min]"),
             QStringLiteral("POZIOM  DŹWIĘKU - wyniki pomiarów [dB] "),
             QStringLiteral("POZIOM  DŹWIĘKU [dB]")});
    out.row(head2, {QString(), QString(), QStringLiteral("Równoważny "), QStringLiteral("Maksymalny"),
                    QStringLiteral("Szczytowy"), QStringLiteral("Równoważny"),
                    QStringLiteral("Udział<br>- zadania")});
    for (const PrintRecord& r : position.rows)
        out.row(row, {r.text(QStringLiteral("OpisCzynnosci")), r.text(QStringLiteral("CzasEksp")),
                      r.text(QStringLiteral("LAEQi")), r.text(QStringLiteral("LAMaks")),
                      r.text(QStringLiteral("LCPIK")), r.text(QStringLiteral("LAEQj")),
                      r.text(QStringLiteral("LEX8j"))});
}

} // namespace

ProtocolContent NoiseProtocol::content(const NoiseVariant& v)
{
    ProtocolContent c;
    c.reportTitle = v.protocolTitle;
    c.titleLines = {QStringLiteral("PROTOKÓŁ Z POMIARÓW"), v.protocolSubtitle};
    c.results = [&v](ReportLines& out, const PrintedPosition& position, const ScopeLinePrintData& data) {
        assessment(out, position.position, data.method, v);
        exposure(out, position.position, data.method, v);
        tasks(out, position);
    };
    return c;
}

std::unique_ptr<print::Report> NoiseProtocol::build(const ScopeLinePrintData& data, const NoiseVariant& variant)
{
    return measurementProtocol(data, content(variant));
}

} // namespace tvx::measure::noise
