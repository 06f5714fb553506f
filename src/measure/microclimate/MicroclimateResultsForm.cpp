#include "MicroclimateResultsForm.h"

#include "MicroclimateCopy.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/FormattedTable.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsDelegates.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbGrid.h"

namespace tvx::measure::microclimate {

namespace {

using Kind = ResultsColumn::Kind;

ResultsColumn column(const QString& field, const QString& title, Kind kind, int width = 0)
{
    return {{field, title, {}, width}, kind};
}

ResultsColumn column(const char* field, const char* title, Kind kind, int width = 0)
{
    return column(QLatin1String(field), QString::fromUtf8(title), kind, width);
}

/// The three readings columns of a quantity: "<name> głowa", "… brzuch", "… kostki nóg".
QList<ResultsColumn> readings(const char* stem, const char* name)
{
    QList<ResultsColumn> out;
    const struct {
        const char *suffix, *height;
    } heights[] = {{"G", "głowa"}, {"B", "brzuch"}, {"K", "kostki nóg"}};
    for (const auto& h : heights)
        out << column(QLatin1String(stem) + QLatin1String(h.suffix),
                      QStringLiteral("%1 - %2").arg(QString::fromUtf8(name), QString::fromUtf8(h.height)),
                      Kind::SignedValueList, 110);
    return out;
}

QList<ResultsColumn> gridColumns(const QString& code)
{
    QList<ResultsColumn> c{column("OpisCzynnosci", "Opis czynności, miejsca badań", Kind::Description, 200),
                           column("CzasEksp", "Czas Tm [min]", Kind::Input, 70)};
    if (code == QLatin1String("MZ"))
        c << column("Metabolizm", "Tempo metabolizmu [W/m2]", Kind::Input, 90);
    if (code == QLatin1String("MG")) {
        c << readings("Tg", "Temp. kuli tg [st.C]") << readings("Tnw", "Temp. nat. wilgotna tnw [st.C]")
          << readings("Ta", "Temp. powietrza ta [st.C]");
        c << column("Tg", "Temp. kuli tg [st.C]", Kind::Computed)
          << column("Tnw", "Temp. nat. wilgotna tnw [st.C]", Kind::Computed)
          << column("Ta", "Temp. powietrza ta [st.C]", Kind::Computed)
          << column("WBGTG", "WBGT głowa [st.C]", Kind::Computed)
          << column("WBGTB", "WBGT brzuch [st.C]", Kind::Computed)
          << column("WBGTK", "WBGT kostki nóg [st.C]", Kind::Computed)
          << column("WBGT", "WBGT czynności [st.C]", Kind::Computed)
          << column("UWBGT", "U(WBGT czynności) [st.C]", Kind::Computed);
        return c;
    }
    c << readings("Tg", "Temp. kuli tg [st.C]") << readings("Ta", "Temp. powietrza ta [st.C]")
      << readings("RH", "Wilgotność względna RH [%]") << readings("Va", "Prędkość powietrza [m/s]");
    c << column("Tg", "Temp. kuli tg [st.C]", Kind::Computed)
      << column("Ta", "Temp. powietrza ta [st.C]", Kind::Computed)
      << column("RH", "Wilgotność względna RH [%]", Kind::Computed)
      << column("Va", "Prędkość powietrza [m/s]", Kind::Computed)
      << column("To", "Temperatura operacyjna to [st.C]", Kind::Computed)
      << column("Tr", "Temperatura promieniowania tr [st.C]", Kind::Computed)
      << column("Var", " Względna prędkość powietrza Var [m/s]", Kind::Computed);
    if (code == QLatin1String("MU")) {
        c << column("PMV", "Wskaźnik PMV", Kind::Computed) << column("UPMV", "U (PMV)", Kind::Computed)
          << column("PPD", "Wskaźnik PPD [%]", Kind::Computed)
          << column("UPPD", "U (PPD) [%]", Kind::Computed)
          << column("PDa", "Dyskomfort lokalny PDa [%]", Kind::Computed)
          << column("PDr", "Dyskomfort lokalny PDr [%]", Kind::Computed)
          << column("DR", "Dyskomfort wywołany przeciągiem DR [%]", Kind::Computed);
    } else {
        c << column("IREQm", "Wskaźnik IREQm [clo]", Kind::Computed)
          << column("UIREQm", "U (IREQ) [clo]", Kind::Computed)
          << column("IREQm2J", "Wskaźnik IREQm [m2KW-1]", Kind::Computed)
          << column("UIREQm2J", "U (IREQ) [m2Kw-1]", Kind::Computed)
          << column("IREQn", "Wskaźnik IREQn [clo]", Kind::Computed)
          << column("Iclm", "Icl,m [clo]", Kind::Computed) << column("Icln", "Icl,n [clo]", Kind::Computed)
          << column("Twc", "Wskaźnik twc [st.C]", Kind::Computed)
          << column("UTwc", "U (twc) [st.C]", Kind::Computed)
          << column("Tdop", "Dopuszczalny czas narażenia [min]", Kind::Computed);
    }
    return c;
}

QString caption(const QString& code)
{
    if (code == QLatin1String("MG"))
        return QStringLiteral(
            "Środowiska gorące - wyznaczanie wskaźnika obciążenia termicznego WBGT - wyniki "
            "badań");
    if (code == QLatin1String("MU"))
        return QStringLiteral("Środowiska umiarkowane - wyznaczanie komfortu termicznego - wyniki badań");
    return QStringLiteral("Środowiska zimne- wyznaczanie i interpretacja stresu termicznego - wyniki badań");
}

QString formName(const QString& code)
{
    if (code == QLatin1String("MG"))
        return QStringLiteral("TForm104");
    if (code == QLatin1String("MU"))
        return QStringLiteral("TForm110");
    return QStringLiteral("TForm114");
}

} // namespace

MicroclimateResultsForm::MicroclimateResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, caption(session.domain().code), gridColumns(session.domain().code),
                  QStringLiteral("Mikroklimat.pdf"), parent)
{
    const QString code = session.domain().code;
    setObjectName(formName(code));
    grid()->setItemDelegateForColumn(1, new DecimalDelegate(grid()));
    if (code == QLatin1String("MZ"))
        grid()->setItemDelegateForColumn(2, new DecimalDelegate(grid()));
    // A homogeneous environment is measured at abdomen height only.
    const QVariant homogeneous = session.positions().value(QStringLiteral("SrodowiskoJednorodne"));
    if (!homogeneous.isNull() && homogeneous.toBool()) {
        const QList<ResultsColumn>& shown = this->columns();
        for (int i = 0; i < shown.size(); ++i)
            if (shown[i].kind == Kind::SignedValueList && !shown[i].column.field.endsWith(QLatin1Char('B')))
                grid()->setColumnHidden(i, true);
    }
    if (code == QLatin1String("MG"))
        addHotPanel();
    else if (code == QLatin1String("MU"))
        addModeratePanel();
    else
        addColdPanel();
}

int MicroclimateResultsForm::captionWidth() const
{
    // The panel's fields line up behind its longest caption.
    return fontMetrics().horizontalAdvance(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży")) + 12;
}

void MicroclimateResultsForm::addHotPanel()
{
    const int width = captionWidth();
    addResultLine({QStringLiteral("Wskaźnik WBGT obciążenia"), QStringLiteral("WBGT"),
                   QStringLiteral("UWGBT"), QString(), QStringLiteral("°C"), width});
    addFieldLine(QStringLiteral("Wartość odniesienia WBGT"), QStringLiteral("WBGTodniesienia"),
                 QStringLiteral("°C"), width);
    addFieldLine(QStringLiteral("Tempo metabolizmu M"), QStringLiteral("Metabolizm"), QStringLiteral("W/m2"),
                 width);
    addFieldLine(QStringLiteral("Czas odniesienia"), QStringLiteral("Te"), QStringLiteral("min"), width);
    addFieldLine(QStringLiteral("Wskaźnik PMV"), QStringLiteral("PMV"), QString(), width);
    addFieldLine(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży"), QStringLiteral("Icl"),
                 QStringLiteral("clo"), width);
}

void MicroclimateResultsForm::addModeratePanel()
{
    const int width = captionWidth();
    addFieldLine(QStringLiteral("Tempo metabolizmu"), QStringLiteral("Metabolizm"), QStringLiteral("W/m2"),
                 width);
    addFieldLine(QStringLiteral("Czas odniesienia"), QStringLiteral("Te"), QStringLiteral("min"), width);
    addFieldLine(QStringLiteral("Temperatura operacyjna "), QStringLiteral("To"), QStringLiteral("°C"),
                 width);
    addFieldLine(QStringLiteral("Względna prędkość powietrza"), QStringLiteral("Var"), QStringLiteral("m/s"),
                 width);
    addResultLine({QStringLiteral("Wskaźnik PMV"), QStringLiteral("PMV"), QStringLiteral("UPMV"), QString(),
                   QString(), width});
    addResultLine({QStringLiteral("Wskaźnik PPD"), QStringLiteral("PPD"), QStringLiteral("UPPD"), QString(),
                   QStringLiteral("%"), width});
    addFieldLine(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży"), QStringLiteral("Icl"),
                 QStringLiteral("clo"), width);
}

void MicroclimateResultsForm::addColdPanel()
{
    const int width = captionWidth();
    addFieldLine(QStringLiteral("Wskaźnik PMV"), QStringLiteral("PMV"), QString(), width);
    addFieldLine(QStringLiteral("Czas ekspozycji"), QStringLiteral("Te"), QStringLiteral("min"), width);
    addFieldLine(QStringLiteral("Wskaźnik izolacyjności termicznej odzieży"), QStringLiteral("Icl"),
                 QStringLiteral("clo"), width);
    addFieldLine(QStringLiteral("Przenikalność pary wodnej"), QStringLiteral("PrzenikalnoscPary"),
                 QStringLiteral("l/m2s"), width);
}

void MicroclimateResultsForm::copyResults()
{
    ResultsCopyForm copy(session(), microclimateCopyRule(session().domain().code), this);
    copy.exec();
}

ResultsCopyRule microclimateCopyRule(const QString& code)
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla oceny środowisk cieplnych");
    rule.objectName = QStringLiteral("TForm107");
    const auto twoPlaces = [](const QVariant& v) {
        return v.isNull() ? QString() : formats::number(v.toDouble(), QStringLiteral("0.##"));
    };
    rule.shownColumns = {
        {QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności, miejsca badań"), {}, 260},
        {QStringLiteral("CzasEksp"), QStringLiteral("Czas Tm [min]"), twoPlaces, 90},
        {QStringLiteral("TaB"), QStringLiteral("Temp. powietrza ta [st.C]"), {}, 140},
        {QStringLiteral("TgB"), QStringLiteral("Temp. kuli tg [st.C]"), {}, 140}};
    rule.paste = [code](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const DomainDescription* target = domainCatalog().built(code);
        const QString table = target ? target->details.value(0).table : QString();
        return QHash<QString, QList<FieldValues>>{
            {table, copiedActivities(code, source.code, rows.value(source.details.value(0).table))}};
    };
    return rule;
}

} // namespace tvx::measure::microclimate
