#include "reports/ReportPlaceholders.h"

#include "platform/rtf/RtfPicture.h"
#include "reports/AssessmentTable.h"
#include "reports/GeneratedTables.h"
#include "reports/ReportContext.h"
#include "reports/ReportDomains.h"
#include "reports/ReportSettings.h"
#include "reports/ReportValues.h"
#include "reports/TDMSprawozdanie.h"
#include "reports/TableAnnouncement.h"

#include <QImage>

#include <tuple>

namespace tvx::reports {

using rtf::Placeholders;

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kStaffSeparator = QStringLiteral("{\\f16\\fs22 \\par }");
const QString kLineBreak = QStringLiteral("\\par ");

QString field(data::Query& q, const char* name)
{
    return q.isEmpty() ? QString() : q.field(QLatin1String(name)).asString();
}

/// Rule of the date placeholders: one date alone, or the first and the last.
QString rangeText(const DateRange& r, bool longForm)
{
    if (r.isEmpty())
        return {};
    const QString first = values::date(r.first), last = values::date(r.last);
    if (r.first == r.last)
        return first;
    if (longForm)
        return QStringLiteral("od ") + first + QStringLiteral(" do ") + last;
    return first + QStringLiteral(" - ") + last;
}

} // namespace

ReportPlaceholders::ReportPlaceholders(ReportContext& context, GeneratedTables& tables,
                                       AssessmentTable& assessment)
    : c_(context), tables_(tables), assessment_(assessment)
{
    TDMSprawozdanie& d = c_.data;
    for (data::Query* q : {&d.TKlient, &d.TZlecenie, &d.TLaboratorium, &d.QPersonelZlec})
        q->open();
    for (d.QPersonelZlec.first(); !d.QPersonelZlec.eof(); d.QPersonelZlec.next())
        staff_ << d.QPersonelZlec.field(QStringLiteral("ImieNazwisko")).asString();
    labName_ = field(d.TLaboratorium, "NazwaLaboratorium");
    labAddress_ = field(d.TLaboratorium, "Adres");
    labEmail_ = field(d.TLaboratorium, "Email");
    labPhone_ = field(d.TLaboratorium, "Telefon");
    // An amendment carries its own number wherever the report names itself.
    reportNumber_ =
        d.target().amendment ? d.target().amendment->number : field(d.TZlecenie, "NumerSprawozdania");

    const DateRange tests = d.testDates();
    const DateRange calculations = d.calculationDates();
    base_.text(QStringLiteral("<KLIENTNAZWA>"), field(d.TKlient, "NazwaPelna"))
        .text(QStringLiteral("<KLIENTADRES>"), field(d.TKlient, "Adres"))
        .joined(QStringLiteral("<BADANIAWYKONAL>"), staff_, kStaffSeparator)
        .joined(QStringLiteral("<SPRAWOZDANIAOPRACOWAL>"), staff_, kStaffSeparator)
        .text(QStringLiteral("<DATASPRAWOZDANIA>"), rangeText(calculations, false))
        .text(QStringLiteral("<DATABADAN>"), rangeText(tests, false));

    const SettingsRecord& g = c_.settings.general();
    Placeholders first = base_;
    first.text(QStringLiteral("<TYTULSPRAWOZDANIA>"), g.text(QStringLiteral("Str1TytulSprText")))
        .text(QStringLiteral("<TEKSTSPRAWOZDANIA>"), g.text(QStringLiteral("Str1NrSprText")))
        .text(QStringLiteral("<NRSPRAWOZDANIA>"), reportNumber_)
        .text(QStringLiteral("<TEKSTZLECENIA>"), g.text(QStringLiteral("Str1NrZleceniaText")))
        .text(QStringLiteral("<NRZLECENIA>"), field(d.TZlecenie, "NumerEwidencyjnyZlecania"))
        .text(QStringLiteral("<AUTORYZACJA>"), field(d.TLaboratorium, "AutoryzacjaSprawozdan"))
        .text(QStringLiteral("<DATAWYDANIA>"),
              d.TZlecenie.isEmpty()
                  ? QString()
                  : values::date(d.TZlecenie.field(QStringLiteral("DataSprawozdanie")).asDate(), QString()));
    const QString logoChoice = g.text(QStringLiteral("Str1NagLogo"));
    if (logoChoice == QLatin1String("Logo laboratorium"))
        picture(first, QStringLiteral("<NAGLOWEK1>"), QStringLiteral("LogoK"), QStringLiteral("Logo"),
                QStringLiteral("nagłówek"));
    else
        headerFooter(first, logoChoice, QStringLiteral("<NAGLOWEK1>"));
    if (g.flag(QStringLiteral("Str1NagDrugiZnak")))
        picture(first, QStringLiteral("<NAGLOWEK2>"), QStringLiteral("ZnakDodatkowyK"),
                QStringLiteral("ZnakDodatkowy"), QStringLiteral("nagłówek"));
    else
        first.rtf(QStringLiteral("<NAGLOWEK2>"), kBlank);
    if (g.flag(QStringLiteral("Str1NagZnakPCA")))
        picture(first, QStringLiteral("<NAGLOWEK3>"), QStringLiteral("ZnakPCAK"), QStringLiteral("ZnakPCA"),
                QStringLiteral("nagłówek"));
    else
        first.rtf(QStringLiteral("<NAGLOWEK3>"), kBlank);
    headerFooter(first, g.text(QStringLiteral("Str1StopkaNazwa")), QStringLiteral("<STOPKA1>"));
    const QString mail = g.text(QStringLiteral("Str1StopkaMail"));
    if (mail == QLatin1String("Adres email"))
        first.text(QStringLiteral("<STOPKA2>"), labEmail_);
    else if (mail == QLatin1String("Adres email i nr telefonu"))
        first.joined(QStringLiteral("<STOPKA2>"), {labEmail_, QStringLiteral("tel: ") + labPhone_},
                     kLineBreak);
    else if (mail == QLatin1String("Nic"))
        first.rtf(QStringLiteral("<STOPKA2>"), kBlank);
    first_ = first;

    Placeholders body = base_;
    body.text(QStringLiteral("<DATABADAN>"), rangeText(tests, true));
    const QString bodyLogo = g.text(QStringLiteral("OpisNagLogo"));
    if (bodyLogo == QLatin1String("Logo laboratorium"))
        picture(body, QStringLiteral("<NAGLOWEK1>"), QStringLiteral("LogoK"), QStringLiteral("Logo"),
                QStringLiteral("logo"));
    else if (bodyLogo == QLatin1String("Znak akredytacji"))
        picture(body, QStringLiteral("<NAGLOWEK1>"), QStringLiteral("ZnakPCAK"), QStringLiteral("ZnakPCA"),
                QStringLiteral("znak PCA"));
    else
        headerFooter(body, bodyLogo, QStringLiteral("<NAGLOWEK1>"));
    if (g.flag(QStringLiteral("OpisNagNrSpr")))
        body.text(QStringLiteral("<NAGLOWEK2>"),
                  g.text(QStringLiteral("OpisNagNrSprText")) + kBlank + reportNumber_);
    else
        body.rtf(QStringLiteral("<NAGLOWEK2>"), kBlank);
    if (g.flag(QStringLiteral("OpisNagStrony")))
        body.pageNumbers(QStringLiteral("<NAGLOWEK3>"), QStringLiteral("nagłówek"));
    else
        body.rtf(QStringLiteral("<NAGLOWEK3>"), kBlank);
    headerFooter(body, g.text(QStringLiteral("OpisStopkaNazwa")), QStringLiteral("<STOPKA1>"));
    if (g.flag(QStringLiteral("OpisStopkaNrSpr")))
        body.text(QStringLiteral("<STOPKA2>"),
                  g.text(QStringLiteral("OpisStopkaNrSprText")) + kBlank + reportNumber_);
    else
        body.rtf(QStringLiteral("<STOPKA2>"), kBlank);
    if (g.flag(QStringLiteral("OpisStopkaStrony")))
        body.pageNumbers(QStringLiteral("<STOPKA3>"), QStringLiteral("stopka"));
    else
        body.rtf(QStringLiteral("<STOPKA3>"), kBlank);

    const SettingsRecord& b = c_.settings.body();
    const struct {
        const char* key;
        const SettingsRecord* record;
        const char* field;
    } memos[] = {
        {"<KLIENTTXT1>", &b, "KlientTextPrzed"},
        {"<KLIENTTXT2>", &b, "KlientTextPo"},
        {"<PODSTAWAPOMTXT>", &c_.settings.bodyB(), "PodstawaBadanText"},
        {"<DATATXT1>", &b, "DataBadanTextPrzed"},
        {"<DATATXT2>", &b, "DataBadanTextPo"},
        {"<UPRAWNIENIATEXT>", &b, "UprawnieniaLabText"},
        {"<CELBADANTEXT>", &b, "CelBadanText"},
        {"<METODYKATEXT>", &b, "MetodykaBadanText"},
        {"<METEOTXT>", &b, "WarunkiMetText"},
        {"<OCENAPODSTAWATXT>", &b, "OcenaPodstawaText"},
        {"<WYNIKITXT>", &b, "WynikiBadanText"},
        {"<OCENAWYNIKOWTXT>", &b, "OcenaWynikowText"},
        {"<OSTATNIAINFOTXT>", &g, "OstatniaInfoText"},
        {"<OSTATNIAOSWIADCZENIE>", &g, "OstatniaOswiadczenieText"},
    };
    for (const auto& m : memos)
        body.memo(QLatin1String(m.key), m.record->text(QLatin1String(m.field)));
    // A text that announces a table says nothing of it where the table will be empty.
    const auto withoutRows = [](data::Query& q) {
        q.close();
        q.open();
        const bool empty = q.isEmpty();
        q.close();
        return empty;
    };
    for (const auto& [key, field, table] :
         {std::tuple{"<METODYKATEXT>", "MetodykaBadanText", &d.QZakresA},
          std::tuple{"<OCENAWYNIKOWTXT>", "OcenaWynikowText", &d.QOcenaStan}}) {
        const QString text = b.text(QLatin1String(field));
        if (announcesTable(text) && withoutRows(*table))
            body.memo(QLatin1String(key), withoutTableAnnouncement(text));
    }
    body.rtf(QStringLiteral("<ZAKRESBADAN>"), tables_.scopeList());

    const QSet<QString> present = d.presentDomains();
    for (const QString& domain : domains::methodologyOrder()) {
        const QString l = domains::placeholderLetters(domain);
        const SettingsRecord& m = c_.settings.method(domain);
        const QString equipmentText = m.text(QStringLiteral("AparaturaPomiarowaText"));
        body.memo(QLatin1Char('<') + l + QStringLiteral("OPISTEXT>"),
                  m.text(QStringLiteral("OpisMetodyText")))
            .memo(QLatin1Char('<') + l + QStringLiteral("APARATURAOPIS>"),
                  present.contains(domain) && announcesTable(equipmentText) && !tables_.hasEquipment(domain)
                      ? withoutTableAnnouncement(equipmentText)
                      : equipmentText)
            .memo(QLatin1Char('<') + l + QStringLiteral("WARUNKITXT>"), m.text(QStringLiteral("WarunkiText")))
            .memo(QLatin1Char('<') + l + QStringLiteral("PODWYKONASTWOTXT>"),
                  m.text(QStringLiteral("PodwykonastwoText")))
            .table(QLatin1Char('<') + l + QStringLiteral("APARATURA>"), QStringLiteral("aparatura ") + domain,
                   [this, domain](rtf::RtfWriter&) { tables_.equipment(domain); });
    }
    body.table(QStringLiteral("<APARATURATAB>"), QStringLiteral("aparatura FUL"),
               [this](rtf::RtfWriter&) { tables_.equipment(QString()); })
        .table(QStringLiteral("<ZAKRESIMETODA>"), QStringLiteral("zakres badań"),
               [this](rtf::RtfWriter&) { tables_.scopeAndMethods(); })
        .table(QStringLiteral("<WARTOSCIDOP>"), QStringLiteral("podstawy NDS"),
               [this](rtf::RtfWriter&) { tables_.limitValues(); })
        .table(QStringLiteral("<OCENA>"), QStringLiteral("ocena"),
               [this](rtf::RtfWriter&) { assessment_.write(); });
    body_ = body;
}

void ReportPlaceholders::headerFooter(Placeholders& p, const QString& nameChoice, const QString& key) const
{
    // Any other choice leaves the placeholder in the line, as the settings hold something unknown.
    if (nameChoice == QLatin1String("Nazwa laboratorium"))
        p.text(key, labName_);
    else if (nameChoice == QLatin1String("Nazwa laboratorium i adres"))
        p.joined(key, {labName_, labAddress_}, kLineBreak);
    else if (nameChoice == QLatin1String("Nic"))
        p.rtf(key, kBlank);
}

void ReportPlaceholders::picture(Placeholders& p, const QString& key, const QString& pathField,
                                 const QString& blobField, const QString& label) const
{
    // The stored picture travels with the database; the file path is only where it was loaded from.
    data::Query& lab = c_.data.TLaboratorium;
    QImage image;
    if (!lab.isEmpty()) {
        const QByteArray stored = lab.field(blobField).asBytes();
        if (!stored.isEmpty())
            image.loadFromData(stored);
    }
    const rtf::RtfPicture pic =
        image.isNull()
            ? rtf::RtfPicture::fromFile(lab.isEmpty() ? QString() : lab.field(pathField).asString())
            : rtf::RtfPicture::fromImage(image);
    p.picture(key, pic, label);
}

Placeholders ReportPlaceholders::firstPage() const
{
    return first_;
}

Placeholders ReportPlaceholders::body(int n) const
{
    if (numberedFor_ != n || n < 0) {
        Placeholders p = body_;
        for (const char* key :
             {"<NRK>", "<NRPO>", "<NRD>", "<NRU>", "<NRC>", "<NRM>", "<NRW>", "<NRO>", "<NRP>"})
            p.number(QLatin1String(key), n);
        for (const QString& domain : domains::methodologyOrder()) {
            const QString l = domains::placeholderLetters(domain);
            for (int i = 1; i <= 4; ++i)
                p.rtf(QStringLiteral("<NR%1%2>").arg(i).arg(l), QStringLiteral("%1.%2").arg(n).arg(i));
        }
        numberedBody_ = std::move(p);
        numberedFor_ = n;
    }
    Placeholders p = numberedBody_;
    p.number(QStringLiteral("<TABEL>"), c_.tablesWritten);
    return p;
}

} // namespace tvx::reports
