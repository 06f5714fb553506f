#include "reports/ReportDefaults.h"

#include "db/DomainNames.h"
#include "platform/data/Connection.h"
#include "platform/data/SqlErrors.h"
#include "reports/ReportDefaultTexts.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QVariant>

namespace tvx::reports {

namespace {

using Values = QList<QPair<QString, QVariant>>;

QVariant memo(const char* field)
{
    const QString text = defaultMemo(QString::fromLatin1(field));
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void insert(data::Connection& c, const QString& table, const Values& values)
{
    QStringList names, marks;
    QVariantList params;
    for (const auto& [name, value] : values) {
        names << data::quoted(name);
        marks << QStringLiteral("?");
        params << value;
    }
    c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
           params);
}

bool isEmpty(data::Connection& c, const QString& table)
{
    QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return q.next() && q.value(0).toInt() == 0;
}

Values generalDefaults()
{
    Values v{{"OpisUstawien", QStringLiteral("Ustawienia domyślne")}, {"Drukuj1Strone", true}};
    for (const char* side : {"Lewy", "Prawy", "Gora", "Dol"}) {
        v.append({QStringLiteral("MarginesPionowa") + QLatin1String(side), 2.0});
        v.append({QStringLiteral("MarginesPozioma") + QLatin1String(side), 2.0});
    }
    v += Values{
        {"CzcionkaTyp", QStringLiteral("Arial")},
        {"Str1Naglowek", true},
        {"Str1Stopka", true},
        {"Str1Klient", true},
        {"Str1TytulSpr", true},
        {"Str1TytulSprText", QStringLiteral("SPRAWOZDANIE Z BADAŃ")},
        {"Str1NrSprawozdania", true},
        {"Str1NrSprText", QStringLiteral("Sprawozdanie nr")},
        {"Str1NrZlecenia", true},
        {"Str1NrZleceniaText", QStringLiteral("Zlecenie nr")},
        {"Str1Wykonawcy", true},
        {"Str1ZarzodzDok", true},
        // Names rather than pictures: a fresh laboratory has no logo file yet.
        {"Str1NagLogo", QStringLiteral("Nazwa laboratorium i adres")},
        {"Str1NagDrugiZnak", false},
        {"Str1NagZnakPCA", false},
        {"Str1StopkaNazwa", QStringLiteral("Nazwa laboratorium")},
        {"Str1StopkaMail", QStringLiteral("Adres email i nr telefonu")},
        {"OpisNaglowek", true},
        {"OpisStopka", true},
        {"OpisNagLogo", QStringLiteral("Nazwa laboratorium")},
        {"OpisNagNrSpr", true},
        {"OpisNagNrSprText", QStringLiteral("Sprawozdanie nr")},
        {"OpisNagStrony", false},
        {"OpisStopkaNazwa", QStringLiteral("Nazwa laboratorium i adres")},
        {"OpisStopkaNrSpr", false},
        {"OpisStopkaNrSprText", QStringLiteral("Sprawozdanie nr")},
        {"OpisStopkaStrony", true},
        {"OstatniaStrona", true},
        {"OstatniaZawartosc", true},
        {"OstatniaInfo", true},
        {"OstatniaInfoText", memo("OstatniaInfoText")},
        {"OstatniaOswiadczenia", true},
        {"OstatniaOswiadczenieText", memo("OstatniaOswiadczenieText")},
        {"OststniaKoniec", true},
        {"Proste", false},
    };
    return v;
}

Values bodyDefaults()
{
    Values v;
    for (const char* section :
         {"Klient", "PodstawaBadan", "DataBadan", "UprawnieniaLab", "CalBadan", "ZakresBadan",
          "MatodykaBadan", "WarunkiMet", "OcenaPodstawa", "WartosciDopuszczalne", "WynikiBadan"})
        v.append({QString::fromLatin1(section), true});
    v.append({QStringLiteral("OcenaWyników"), true});
    for (const char* text :
         {"KlientTextPrzed", "KlientTextPo", "PodstawaBadanTextPrzed", "PodstawaBadanTextPo",
          "DataBadanTextPrzed", "DataBadanTextPo", "UprawnieniaLabText", "CelBadanText", "MetodykaBadanText",
          "WarunkiMetText", "OcenaPodstawaText", "WynikiBadanText", "OcenaWynikowText"})
        v.append({QString::fromLatin1(text), memo(text)});
    v.append({QStringLiteral("Dane1L"), false});
    v.append({QStringLiteral("Dane2L"), false});
    return v;
}

Values methodDefaults(const QString& domain)
{
    const DomainDefaultTexts t = domainDefaultTexts(domain);
    auto orNull = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    return {
        {"Dziedzina", domain},
        {"OpisMetody", true},
        {"OpisMetodyText", orNull(t.method)},
        {"AparaturaPomiarowa", true},
        {"AparaturaPomiarowaText", orNull(t.equipment)},
        {"Warunki", true},
        {"WarunkiText", orNull(t.conditions)},
        {"Podwykonastwo", t.subcontracted},
        {"PodwykonastwoText", orNull(t.subcontracting)},
        {"StrPionowa", t.portrait},
        {"Dane1A", QStringLiteral("1")},
        {"Dane1L", false},
        {"Dane2L", false},
        {"Dane3L", false},
        {"Dane4L", false},
        {"Dane5L", false},
    };
}

Values bodyBDefaults()
{
    return {{"PodstawaBadan", true}, {"PodstawaBadanText", memo("PodstawaBadanText")}};
}

} // namespace

QVariantMap defaultReportRecord(const QString& table, const QString& domain)
{
    Values values;
    if (table == QLatin1String("RaportOgolne"))
        values = generalDefaults();
    else if (table == QLatin1String("RaportCialo"))
        values = bodyDefaults();
    else if (table == QLatin1String("RaportCialoB"))
        values = bodyBDefaults();
    else if (table == QLatin1String("RaportMetody"))
        values = methodDefaults(domain);
    QVariantMap record;
    for (const auto& [name, value] : values)
        record.insert(name, value);
    return record;
}

void ensureReportDefaults(data::Connection& connection)
{
    data::Transaction tx(connection);
    if (isEmpty(connection, QStringLiteral("RaportOgolne")))
        insert(connection, QStringLiteral("RaportOgolne"), generalDefaults());
    if (isEmpty(connection, QStringLiteral("RaportCialo")))
        insert(connection, QStringLiteral("RaportCialo"), bodyDefaults());
    if (isEmpty(connection, QStringLiteral("RaportCialoB")))
        insert(connection, QStringLiteral("RaportCialoB"), bodyBDefaults());
    for (const QString& domain : db::domainCodes()) {
        QSqlQuery q = connection.exec(
            QStringLiteral("SELECT count(*) FROM RaportMetody WHERE Dziedzina = ?"), {domain});
        const bool missing = q.next() && q.value(0).toInt() == 0;
        q.finish();
        if (missing)
            insert(connection, QStringLiteral("RaportMetody"), methodDefaults(domain));
    }
    tx.commit();
}

} // namespace tvx::reports
