#include "ExposureGroupPrintout.h"

#include "ProbabilityPlotPainter.h"
#include "platform/data/DataSet.h"
#include "platform/print/ListReport.h"
#include "platform/system/Formats.h"
#include "platform/system/StoredDate.h"

#include <QImage>
#include <QPainter>

namespace tvx::compliance {

std::unique_ptr<print::Report> assessmentReport(const GroupSheet& sheet, data::DataSet& results)
{
    print::ListLayout layout;
    layout.title = QStringLiteral("Ocena zgodności narażenia z wartością dopuszczalną");
    layout.heading = QStringLiteral("OCENA ZGODNOŚCI NARAŻENIA Z WARTOŚCIĄ DOPUSZCZALNĄ (PN-EN 689)");
    layout.about << QStringLiteral("Klient: ") + sheet.client
                 << QStringLiteral("Grupa narażenia jednorodnego: ") + sheet.name;
    if (!sheet.description.isEmpty())
        layout.about << QStringLiteral("Opis grupy: ") + sheet.description;
    if (!sheet.work.isEmpty())
        layout.about << QStringLiteral("Opis pracy: ") + sheet.work;
    layout.about << QStringLiteral("Czynnik: %1 (%2)").arg(sheet.agent, sheet.kind)
                 << QStringLiteral("Wartość dopuszczalna: %1 = %2 %3")
                        .arg(sheet.limitName, formats::general(sheet.limit), sheet.unit);
    layout.about << sheet.texts.lines();
    data::DataSet* rows = &results;
    auto text = [rows](const char* field) {
        return [rows, field] { return rows->value(QString::fromLatin1(field)).toString(); };
    };
    layout.columns = {
        {QStringLiteral("Data pomiaru"), 22,
         [rows] { return formats::storedDate(rows->value(QStringLiteral("DataPomiaru"))); }},
        {QStringLiteral("Osoba / stanowisko"), 45, text("Osoba")},
        {QStringLiteral("Wynik\n[") + sheet.unit + QLatin1Char(']'), 22,
         [rows] {
             const QVariant v = rows->value(QStringLiteral("Wynik"));
             const QString number = v.isNull() ? QString() : formats::general(v.toDouble());
             return rows->value(QStringLiteral("PonizejGO")).toBool() ? QStringLiteral("< ") + number
                                                                      : number;
         },
         Qt::AlignRight},
        {QStringLiteral("Źródło wyniku"), 90, text("ZrodloOpis")},
    };
    layout.legend =
        QStringLiteral("< wynik poniżej granicy oznaczalności (podana wartość, poniżej której leży)");
    std::unique_ptr<print::Report> report = print::listReport(layout, results);
    if (!sheet.plot.points.empty()) {
        const ProbabilityPlot plot = sheet.plot;
        const QString limitName = sheet.limitName;
        print::Band& band = report->summary(95);
        band.text(0, 2, 180, 6, QStringLiteral("Wykres logarytmiczno-probabilistyczny wyników"));
        band.picture(0, 9, 170, 85, [plot, limitName] {
            QImage image(1360, 680, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            QFont f = p.font();
            f.setPixelSize(18);
            p.setFont(f);
            paintProbabilityPlot(p, QRectF(0, 0, image.width(), image.height()), plot, limitName);
            return image;
        });
    }
    return report;
}

} // namespace tvx::compliance
