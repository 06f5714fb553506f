#include "MeasurementCard.h"

#include "LineDocument.h"
#include "MeasurementProtocol.h"
#include "ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure {

CardLines::CardLines(LineDocument& document) : doc_(document)
{
    // The value of a plain box is the user's text, never markup.
    box_ = makeLayout({ReportLines::kWidth - kCaptionWidth}, false);
}

void CardLines::box(const QString& captionMarkup, const QString& value)
{
    doc_.add(box_, {captionMarkup, value});
}

int CardLines::tableLayout(const QList<double>& widths)
{
    // Every card asks for the same tables: one layout each, not one per card.
    QString key;
    for (double w : widths)
        key += QLatin1Char(';') + QString::number(w);
    if (const auto it = tables_.constFind(key); it != tables_.constEnd())
        return *it;
    const int id = makeLayout(widths, true);
    tables_.insert(key, id);
    return id;
}

int CardLines::makeLayout(const QList<double>& widths, bool richContent)
{
    LineLayout layout;
    layout.framed = true;
    layout.height = 6;
    layout.cells.append(
        {0, kCaptionWidth, {.size = 8, .bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter}, true});
    double x = kCaptionWidth;
    for (double w : widths) {
        layout.cells.append(
            {x,
             w,
             {.size = 9, .align = (richContent ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter},
             richContent});
        x += w;
    }
    return doc_.addLayout(layout);
}

void CardLines::tableRow(int layout, const QString& captionMarkup, const QStringList& cells)
{
    doc_.add(layout, QStringList{captionMarkup} + cells);
}

std::unique_ptr<print::Report> measurementCards(const ScopeLinePrintData& data, const CardContent& content)
{
    LineDocument doc;
    const int pageTitle = doc.addLayout(
        {{{0, ReportLines::kWidth, {.size = 12, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop}}},
         7,
         false,
         true});
    const int group = doc.addLayout(
        {{{0, ReportLines::kWidth, {.size = 11, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop}}},
         9});
    CardLines card(doc);

    for (const PrintedPosition& position : data.positions) {
        const PrintRecord& p = position.position;
        doc.add(pageTitle, {QStringLiteral("KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH ")});
        doc.add(group, {content.factorGroup});
        card.box(QStringLiteral("NAZWA CZYNNIKA"), content.factorName);
        card.box(QStringLiteral("DATA POMIARU"), p.text(QStringLiteral("DataBadan")));
        card.box(QStringLiteral("MIEJSCE POMIARU"), p.text(QStringLiteral("MiejscePomiarow")));
        card.box(QStringLiteral("WYKONUJĄCY POMIAR"), data.laboratoryName);
        card.box(QString(), QStringLiteral("Nr certyfikatu: ") + data.laboratoryCertificate);
        card.box(QString(), QStringLiteral("Telefon: ") + data.laboratoryPhone);
        for (int i = 0; i < data.norms.size(); ++i)
            card.box(i == 0 ? QStringLiteral("METODA POMIARU") : QString(),
                     data.norms[i].title + QLatin1Char(' ') + data.norms[i].number);
        if (data.norms.isEmpty())
            card.box(QStringLiteral("METODA POMIARU"), QString());
        if (content.result)
            content.result(card, position, data);
        if (content.interpretation)
            content.interpretation(card, position, data);
        card.box(QStringLiteral("STANOWISKO PRACY"), p.text(QStringLiteral("Stanowisko")));

        const struct {
            bool shown;
            const char* caption;
            const char* field;
        } sections[] = {
            {data.card.processes, "PROCESY PRACY", "ProcesyPracy"},
            {data.card.tools, "OBSŁUGIWANE NARZĘDZIA", "Narzedzia"},
            {data.card.personal, "STOSOWANE OCHRONY<br>OSOBISTE", "OchronyOsobiste"},
            {data.card.collective, "OCHRONY ZBIOROWE", "OchronyZbiorowe"},
            {data.card.workSystem, "SYSTEM PRACY", "SystemPracy"},
            {data.card.group, "LICZEBNOŚĆ SKŁAD GRUPY ", "LiczebnoscSkladGrupy"},
        };
        for (const auto& s : sections)
            if (s.shown)
                card.box(QString::fromUtf8(s.caption), p.text(QLatin1String(s.field)));
    }
    doc.footer << uncertaintyFootnote(data.method.OblNiepRozsz);
    return LineDocument::toReport(content.reportTitle, std::move(doc));
}

} // namespace tvx::measure
