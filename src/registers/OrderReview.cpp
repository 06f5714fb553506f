#include "OrderReview.h"

#include "RegisterDomainTexts.h"
#include "platform/data/Connection.h"
#include "platform/print/Report.h"
#include "platform/rtf/PolishEscaper.h"
#include "platform/system/StoredDate.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

namespace tvx::registers {

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QString dateText(const QVariant& v)
{
    return formats::storedDate(v, QStringLiteral("---"));
}

/// A file name from a client's name: characters no file name may hold become "_".
QString fileNamePart(QString name)
{
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name.trimmed();
}

/// `first` and `second` as one text, a space between them unless one is
/// empty or `first` already ends with a blank ("Badania zawartości pyłu." and
/// "Pył całkowity" read "…pyłu. Pył całkowity").
QString joinedWithSpace(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty() || first.back().isSpace())
        return first + second;
    return first + QLatin1Char(' ') + second;
}

} // namespace

OrderReview loadOrderReview(data::Connection& connection, const QVariant& orderKey)
{
    OrderReview r;
    QSqlQuery lab =
        connection.exec(QStringLiteral("SELECT NazwaLaboratorium FROM LABORATORIUM ORDER BY NumerRec"));
    if (lab.next())
        r.laboratory = lab.value(0).toString();
    QSqlQuery order = connection.exec(
        QStringLiteral(
            "SELECT K.NazwaPelna, K.NazwaSkrocona, K.Adres, Z.ZglaszajacyNazwisko, Z.ZglaszajocyTelefon, "
            "Z.SposobZgloszenia, Z.DataPrzyjecia, Z.TerminRealizacji, Z.NumerEwidencyjnyZlecania, Z.Uwagi "
            "FROM ZLECENIE Z LEFT OUTER JOIN KLIENT K ON (Z.NrKlienta = K.NumerRec) WHERE Z.NumerRec = ?"),
        {orderKey});
    if (order.next()) {
        r.clientFullName = order.value(0).toString();
        r.clientShortName = order.value(1).toString();
        r.clientAddress = order.value(2).toString();
        r.requestedBy = order.value(3).toString();
        r.requesterPhone = order.value(4).toString();
        r.requestWay = order.value(5).toString();
        r.received = order.value(6);
        r.due = order.value(7);
        r.orderNumber = order.value(8).toString();
        r.remarks = order.value(9).toString();
    }
    QHash<qint64, QStringList> norms;
    QSqlQuery n = connection.exec(
        QStringLiteral(
            "SELECT NM.NrMetody, N.NrNormy FROM NORMYMETODY NM JOIN NORMY N ON (NM.NrNormy = N.NumerRec) "
            "WHERE NM.NrMetody IN (SELECT NrMetody FROM ZAKRESZLECENIA WHERE NrZlecenia = ?) "
            "ORDER BY NM.NrMetody, NM.NumerRec"),
        {orderKey});
    while (n.next())
        norms[n.value(0).toLongLong()] << n.value(1).toString();
    QSqlQuery lines = connection.exec(
        QStringLiteral("SELECT M.NumerRec, M.Dziedzina, M.CechaKrotko, M.Podwykonawca FROM ZAKRESZLECENIA L "
                       "LEFT OUTER JOIN METODYBADLAB M ON (L.NrMetody = M.NumerRec) WHERE L.NrZlecenia = ? "
                       "ORDER BY L.NumerRec"),
        {orderKey});
    while (lines.next())
        r.lines.append({lines.value(1).toString(), lines.value(2).toString(),
                        norms.value(lines.value(0).toLongLong()), lines.value(3).toString().trimmed()});
    return r;
}

QStringList subcontracting(const OrderReview& review)
{
    QStringList out;
    QString last;
    for (const OrderReview::Line& l : review.lines) {
        if (l.subcontractor.isEmpty() || l.subcontractor == last)
            continue;
        out << reviewDomainText(l.domain) + s(" Podwykonawstwo oznaczeń: ") + l.subcontractor;
        last = l.subcontractor;
    }
    return out;
}

RegisterExportForm orderReviewExport(std::shared_ptr<const OrderReview> review)
{
    RegisterExportForm form{"TForm143",
                            s("Eksportuj \"Przegląd zapytań, ofert i umów\"."),
                            s("Przeglod_") + fileNamePart(review->clientShortName) + s(".rtf"),
                            s("Przygotowano przegląd zapytań, ofert i umów: "),
                            s("Czy chcesz otworzyć przegląd."),
                            {}};
    form.content = [review] {
        RegisterExport e{s("PrzeglodZapytanA.rtf"), s("PrzeglodZapytanB.rtf"), s("PrzeglodZapytanD.rtf")};
        rtf::Placeholders head;
        // A client entered with its short name only is still named, not left as ", address".
        head.text(s("<KLIENTNAZWA>"), review->clientFullName.trimmed().isEmpty() ? review->clientShortName
                                                                                 : review->clientFullName)
            .text(s("<KLIENTADRES>"), review->clientAddress)
            .text(s("<SPOSOBZGLOSZENIA>"), review->requestWay)
            .text(s("<DATAPRZYJECIA>"), dateText(review->received))
            .text(s("<PRZEDSTAWICIELKLIENTA>"), review->requestedBy)
            .text(s("<DATAREALIZACJIPLAN>"), dateText(review->due))
            .text(s("<NRZLECENIA>"), review->orderNumber)
            .text(s("<UWAGIDOREALIZACJI>"), review->remarks);
        e.headValues = head;
        e.rowCount = int(review->lines.size());
        e.rowValues = [review](int index) {
            const OrderReview::Line& l = review->lines[index];
            rtf::Placeholders p;
            p.text(s("<METODABADAN>"), joinedWithSpace(reviewDomainText(l.domain), l.agent))
                .text(s("<NORMY>"), l.norms.join(s(", ")));
            return p;
        };
        e.beforeTail = {s("PrzeglodZapytanC.rtf")};
        rtf::Placeholders tail;
        tail.joined(s("<PODWYKONASTWOM>"), subcontracting(*review), s("\\par "));
        e.tailValues = tail;
        return e;
    };
    return form;
}

std::unique_ptr<print::Report> orderReviewReport(const OrderReview& r)
{
    using print::TextStyle;
    auto report = std::make_unique<print::Report>(s("Przegląd zapytań, ofert i umów"));
    const double width = report->bandWidth();
    const TextStyle caption{.size = 9, .bold = true};
    const TextStyle hint{.size = 7.5, .italic = true};
    const TextStyle value{.size = 9, .wordWrap = true};
    print::Band& head = report->titleBand(96);
    head.text(0, 0, width, 6, r.laboratory, {.size = 10, .align = Qt::AlignHCenter | Qt::AlignTop});
    head.text(0, 8, width, 8, s("PRZEGLĄD ZAPYTAŃ, OFERT i UMÓW"),
              {.size = 13, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop});
    double y = 20;
    auto entry = [&](const char* label, const char* note, const QString& text, double height = 10) {
        head.text(0, y, 55, 5, s(label), caption);
        if (note)
            head.text(0, y + 4.5, 55, 4, s(note), hint);
        head.text(56, y, width - 56, height, text, value);
        head.line(56, y + height, width, y + height, 0.1);
        y += height + 2;
    };
    entry("Klient:", "(nazwa, adres)", r.clientShortName + s(", ") + r.clientAddress);
    entry("Sposób zapytania:", "(telefon, e-mail, korespondencja list.)",
          r.requestWay + s("     Data: ") + dateText(r.received));
    entry("Przedstawiciel klienta:", nullptr, r.requestedBy + s("     tel.: ") + r.requesterPhone);
    entry("Przyjęto do realizacji:", "(termin realizacji)",
          dateText(r.due) + s("     Nr zlecenia: ") + r.orderNumber);
    entry("Uwagi do realizacji:", nullptr, r.remarks, 14);
    head.text(0, y + 2, width, 6, s("ZAKRES BADAŃ"), {.size = 10, .bold = true});

    // One row per distinct domain and agent, with the first norm of its method.
    struct Row {
        QString method, norm;
    };
    auto rows = std::make_shared<QList<Row>>();
    QStringList seen;
    for (const OrderReview::Line& l : r.lines) {
        const QString key = l.domain + QLatin1Char('\x1f') + l.agent;
        if (seen.contains(key))
            continue;
        seen << key;
        rows->append({reviewPrintDomainText(l.domain) + (l.agent.isEmpty() ? QString() : s(" ") + l.agent),
                      l.norms.value(0)});
    }
    auto current = std::make_shared<int>(-1);
    report->setRows(int(rows->size()), [current](int i) { *current = i; });
    const TextStyle cellHead{.size = 8.5, .bold = true, .align = Qt::AlignCenter, .frame = true};
    const TextStyle cell{.size = 8.5, .wordWrap = true, .frame = true};
    print::Band& tableHead = report->addGroup([] { return QVariant(1); }).header(7);
    tableHead.text(0, 1, width * 0.65, 6, s("Metody badań"), cellHead);
    tableHead.text(width * 0.65, 1, width * 0.35, 6, s("Norma lub procedura "), cellHead);
    print::Band& row = report->detail(6).setStretch();
    row.text(
           0, 0, width * 0.65, 6, [rows, current] { return rows->value(*current).method; }, cell)
        .setStretchWithBand();
    row.text(
           width * 0.65, 0, width * 0.35, 6, [rows, current] { return rows->value(*current).norm; }, cell)
        .setStretchWithBand();

    print::Band& end = report->summary(92);
    double z = 6;
    const struct {
        const char* label;
        const char* note;
    } blanks[] = {{"Podwykonawstwo oznaczeń:", "(poinformowanie klienta) "},
                  {"Odstępstwa od metod badań:", nullptr},
                  {"Termin zakończenia:", "(sposób przekazania sprawozdania)"}};
    for (const auto& b : blanks) {
        end.text(0, z, 55, 5, s(b.label), caption);
        if (b.note)
            end.text(0, z + 4.5, 55, 4, s(b.note), hint);
        end.line(56, z + 10, width, z + 10, 0.1);
        z += 14;
    }
    end.text(0, z, 55, 5, s("Akceptacja: "), caption);
    end.line(56, z + 10, 110, z + 10, 0.1);
    end.text(56, z + 11, 54, 4, s("(klient)"),
             {.size = 7.5, .italic = true, .align = Qt::AlignHCenter | Qt::AlignTop});
    end.line(120, z + 10, width, z + 10, 0.1);
    end.text(120, z + 11, width - 120, 4, s("(laboratorium)"),
             {.size = 7.5, .italic = true, .align = Qt::AlignHCenter | Qt::AlignTop});
    z += 20;
    end.text(0, z, 55, 5, s("Uwagi:"), caption);
    end.line(56, z + 10, width, z + 10, 0.1);
    report->pageFooter(7).pageNumber(0, 1, 50, 5, {.size = 8}, s("Strona: %1 z %2"));
    return report;
}

} // namespace tvx::registers
