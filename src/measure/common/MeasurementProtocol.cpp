#include "MeasurementProtocol.h"

#include "ReportLines.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure {

namespace {

QString workingText(const QVariant& working)
{
    if (working.isNull())
        return {};
    return working.toBool() ? QStringLiteral("sprawny") : QStringLiteral("nie sprawny");
}

void descriptionLines(ReportLines& out, const PrintRecord& p)
{
    static const struct {
        const char* label;
        const char* field;
    } kLines[] = {
        {"Opis pomieszczenia, obszaru:", "OpisPomieszczenia"},
        {"Procesy pracy:", "ProcesyPracy"},
        {"Urządzenia, narzędzia:", "Narzedzia"},
        {"Ochrony osobiste:", "OchronyOsobiste"},
        {"Ochrony zbiorowe:", "OchronyZbiorowe"},
        {"System pracy:", "SystemPracy"},
        {"Liczebność skład grupy:", "LiczebnoscSkladGrupy"},
        {"Warniki metrologiczne:", "WarunkiBadan"},
    };
    for (const auto& line : kLines)
        if (!p.isNull(QLatin1String(line.field)))
            out.labelValue(QString::fromUtf8(line.label), p.text(QLatin1String(line.field)));
}

void staffAndEquipment(ReportLines& out, const ScopeLinePrintData& data, bool equipment)
{
    out.heading(QStringLiteral("Personel realizujący badania:"));
    for (const QString& name : data.staff)
        out.text(name);
    if (!equipment)
        return;
    out.heading(QStringLiteral("Wyposażenie badawcze:"));
    for (const ScopeLinePrintData::Equipment& e : data.equipment)
        out.text(e.name + QStringLiteral(", Nr ewi. ") + e.inventory + QStringLiteral(", Sprawdzenie: ") +
                 workingText(e.workingBefore) + QLatin1Char('/') + workingText(e.workingAfter));
}

} // namespace

QString uncertaintyFootnote(int mode)
{
    switch (mode) {
    case 2:
        return QStringLiteral("* liczba po znaku ± jest niepewnością rozszerzoną obliczoną dla współczynnika "
                              "rozszerzenia k=2 co odpowiada poziomowi ufności około 95%.");
    case 3:
        return QStringLiteral("* liczba po znaku + jest niepewnością rozszerzoną dla jednostronnego poziomu "
                              "ufności 95% (k=1,65).");
    default:
        return QStringLiteral("* liczba po znaku ± jest niepewnością standardową.");
    }
}

std::unique_ptr<print::Report> measurementProtocol(const ScopeLinePrintData& data,
                                                   const ProtocolContent& content)
{
    LineDocument doc;
    ReportLines out(doc);
    for (int i = 0; i < content.titleLines.size(); ++i)
        i == 0 ? out.title(content.titleLines[i]) : out.subtitle(content.titleLines[i]);
    out.labelValue(QStringLiteral("Klient:"), data.clientName);
    out.text(data.clientAddress);
    out.labelValue(QStringLiteral("Nr zlecenia:"), data.orderNumber);
    out.labelValue(QStringLiteral("Data przyjęcia zlecenia:"), formats::date(data.orderDate));
    out.heading(QStringLiteral("Wykonanie pomiarów:"));

    for (int i = 0; i < data.positions.size(); ++i) {
        const PrintedPosition& position = data.positions[i];
        const PrintRecord& p = position.position;
        // A heading without "%1" (one description per scope line) has no number.
        out.heading(content.positionHeading.contains(QLatin1String("%1")) ? content.positionHeading.arg(i + 1)
                                                                          : content.positionHeading);
        out.labelValue(QStringLiteral("Data badań:"), p.text(QStringLiteral("DataBadan")));
        out.labelValue(QStringLiteral("Data obliczeń:"), p.text(QStringLiteral("DataObliczen")));
        if (content.describe) {
            content.describe(out, p);
        } else {
            out.labelValue(QStringLiteral("Stanowisko:"), p.text(QStringLiteral("Stanowisko")));
            out.labelValue(QStringLiteral("Miejsce pomiarów:"), p.text(QStringLiteral("MiejscePomiarow")));
            descriptionLines(out, p);
        }
        if (content.results)
            content.results(out, position, data);
        if (i == 0)
            staffAndEquipment(out, data, content.equipment);
    }

    doc.footer << uncertaintyFootnote(data.method.OblNiepRozsz)
               << QStringLiteral("Nr zlecenia: ") + data.orderNumber;
    return LineDocument::toReport(content.reportTitle, std::move(doc));
}

} // namespace tvx::measure
