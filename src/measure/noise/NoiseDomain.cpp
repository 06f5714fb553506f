#include "NoiseDomain.h"

#include "NoiseSampleData.h"
#include "NoiseSchema.h"
#include "TForm29.h"
#include "TForm30.h"
#include "TForm31.h"
#include "TRaport1.h"
#include "TRaport19.h"
#include "measure/common/ScopeLinePrintData.h"
#include "platform/print/Report.h"

namespace tvx::measure::noise {

namespace {

QList<widgets::GridColumn> listColumns()
{
    const auto column = [](const char* field, const char* title) {
        return widgets::GridColumn{QLatin1String(field), QString::fromUtf8(title), {}, 0};
    };
    return {column("LEX8h", "Lex8h [dB]"),           column("ULEX8h", "U (Lex8h) [dB]"),
            column("KLEX8h", "K (Lex8h)"),           column("LMaks", "L A,max [dB]"),
            column("ULMaks", "U (L A,max) [dB]"),    column("KLMaks", "K (L A,max)"),
            column("LCPIK", "L C,peak [dB]"),        column("ULCPIK", "U (L c,peak) [dB]"),
            column("KLCPIK", "K (L C,peak)"),        column("LAEQTe", "L A,eq,Te [dB]"),
            column("ULAEQTe", "U (L A,eq,Te) [dB]"), column("Te", "Te [min]")};
}

template <class Form> DomainDescriptor::FormFactory form()
{
    return [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<Form>(session, parent);
    };
}

} // namespace

DomainDescriptor noiseDomain()
{
    DomainDescriptor d;
    d.code = QStringLiteral("HS");
    d.listCaption = QStringLiteral("Hałas słyszalny - lista stanowisk");
    d.positionTable = QStringLiteral("HALZLEC");
    d.resultsTable = QStringLiteral("HALWYNIKI");
    d.resultsLink = QStringLiteral("NrHalZlec");
    d.resultsIndex = QStringLiteral("HalasZlecenie");
    d.declareTables = addNoiseTables;
    d.cascades = {
        {QStringLiteral("HALZLEC"), {QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec")}},
        {QStringLiteral("HALWYNIKI"), {QStringLiteral("HALWYNWIDMO"), QStringLiteral("NrHalWyn")}},
    };
    d.freshDatabaseStep = insertSampleNoisePositions;

    d.listColumns = listColumns();
    d.resultFields = {QStringLiteral("LMaks"),   QStringLiteral("LCPIK"),  QStringLiteral("LEX8h"),
                      QStringLiteral("ULMaks"),  QStringLiteral("ULCPIK"), QStringLiteral("ULEX8h"),
                      QStringLiteral("ULAEQTe"), QStringLiteral("LAEQTe")};
    d.multipleFields = {QStringLiteral("KLMaks"), QStringLiteral("KLCPIK"), QStringLiteral("KLEX8h")};
    d.rowResultFields = {QStringLiteral("LAEQj"), QStringLiteral("LEX8j"), QStringLiteral("LMax"),
                         QStringLiteral("LPik")};
    d.mainResultField = QStringLiteral("LEX8h");

    d.keepOnCopy = {{QStringLiteral("HW"), {QStringLiteral("CzasTrwaniaDniaRob")}}};

    d.listForm = form<TForm30>();
    d.descriptionForm = form<TForm29>();
    d.resultsForm = form<TForm31>();
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [](PositionSession& session) { return TRaport1::build(loadScopeLinePrintData(session)); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [](PositionSession& session) { return TRaport19::build(loadScopeLinePrintData(session)); },
         Printout::Kind::Cards},
    };
    return d;
}

} // namespace tvx::measure::noise
