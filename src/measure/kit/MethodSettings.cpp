/*
 * Reads a method's uncertainty and reporting settings from METODYBADLAB into MethodSettings and
 * derives display helpers from them. readMethodSettings runs a single SELECT kept on the
 * connection. It then reads the columns strictly in kMethodFields order through a cursor lambda,
 * normalizing each value by the field's declared type. Any failure other than a Refusal is
 * replaced by the refusal carrying methodReadErrorText. The small accessors pass OblNiepRozsz,
 * WynikMiejsc or KrotnoscMiejsc to the coverage-factor and decimals helpers.
 */
#include "MethodSettings.h"

#include "CoverageFactor.h"
#include "methods/Refusal.h"
#include "platform/data/Connection.h"
#include "platform/data/Field.h"
#include "platform/data/SqlErrors.h"
#include "platform/data/TableDef.h"

#include <QSqlQuery>

#include <stdexcept>

namespace tvx::measure {

double MethodSettings::k() const
{
    return coverageFactor(OblNiepRozsz);
}

QString MethodSettings::sign() const
{
    return uncertaintySign(OblNiepRozsz);
}

QString MethodSettings::resultPattern() const
{
    return decimalsPattern(WynikMiejsc);
}

QString MethodSettings::multiplePattern() const
{
    return decimalsPattern(KrotnoscMiejsc);
}

QString methodReadErrorText()
{
    return QStringLiteral("Wystąpił błąd podczas odczytu składowych niepewności metody badawczej.");
}

namespace {

/// The method's fields the computations read, in the order of the SELECT.
constexpr const char* kMethodFields[] = {"NiepewnoscBwProc",
                                         "NiepewnoscBwJedn",
                                         "NiepewnoscAwProc",
                                         "NiepewnoscAwJedn",
                                         "NiepewnoscRozszeLAMAX",
                                         "NiepewnoscRozszeLCPIK",
                                         "NiepWlasnaLab",
                                         "NiepWlasnaProc",
                                         "NiepWlasnaJedn",
                                         "KrotnoscMiejsc",
                                         "WynikMiejsc",
                                         "OblNiepRozsz",
                                         "GranicaOznaczalnosci",
                                         "NDS",
                                         "NDSCH",
                                         "NDSP",
                                         "PrzelicznikPPMnaMG",
                                         "Cecha",
                                         "Wlasna",
                                         "Podwykonawca",
                                         "NrCertyfikatuPodwykonawcy"};

/// Lets the kept statement go of its row on every way out.
struct Finished {
    QSqlQuery& query;
    // finish() tells the driver no more rows will be fetched, so the query can be executed again
    // on the next read.
    ~Finished() { query.finish(); }
};

} // namespace

MethodSettings readMethodSettings(data::Connection& connection, const QVariant& methodKey)
{
    MethodSettings m;
    // Everything that can fail sits inside this try, so the caller only ever sees a Refusal.
    try {
        const QString table = QStringLiteral("METODYBADLAB");
        // Read on every "Oblicz": one statement kept prepared, its values
        // converted as the method's table converts them for its fields.
        QSqlQuery& q =
            connection
                .kept(QStringLiteral("method-settings"),
                      [&] {
                          QStringList fields;
                          // The SELECT lists columns in kMethodFields order, and the positional
                          // reads below depend on exactly that order.
                          for (const char* f : kMethodFields)
                              fields << data::quoted(QLatin1String(f));
                          return std::pair{QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                               .arg(fields.join(QStringLiteral(", ")), data::quoted(table),
                                                    data::quoted(QStringLiteral("NumerRec"))),
                                           QStringList()};
                      })
                .query;
        // Declared before exec, so finish() also runs when exec or a later read throws.
        const Finished done{q};
        q.bindValue(0, methodKey);
        connection.exec(q);
        // A key that matches no method record yields no row and is refused with the same message
        // as a read failure.
        if (!q.next())
            throw methods::Refusal(methodReadErrorText());
        const data::TableDef& def = connection.tableDef(table);
        int column = 0;
        // Each call consumes one column: it looks up the definition of the field named at the same
        // index and then advances column. A name the table definition lacks is a logic_error,
        // which the catch below turns into a refusal.
        const auto next = [&]() -> std::pair<const data::FieldDef&, QVariant> {
            const char* name = kMethodFields[column];
            const data::FieldDef* f = def.field(QLatin1String(name));
            if (!f)
                throw std::logic_error("a method field the computations read is not declared");
            return {*f, data::normalizedValue(f->type, q.value(column++))};
        };
        const auto real = [&] { return next().second.toDouble(); };
        const auto whole = [&] { return next().second.toInt(); };
        // A null column reads as false through toBool.
        const auto flag = [&] { return next().second.toBool(); };
        const auto text = [&] {
            const auto [f, v] = next();
            return data::textOf(f, v);
        };
        // These calls must follow kMethodFields one for one; a field added to one list but not the
        // other shifts every later value into the wrong member.
        m.NiepewnoscBwProc = real();
        m.NiepewnoscBwJedn = real();
        m.NiepewnoscAwProc = real();
        m.NiepewnoscAwJedn = real();
        m.NiepewnoscRozszeLAMAX = real();
        m.NiepewnoscRozszeLCPIK = real();
        m.NiepWlasnaLab = flag();
        m.NiepWlasnaProc = real();
        m.NiepWlasnaJedn = real();
        m.KrotnoscMiejsc = whole();
        m.WynikMiejsc = whole();
        m.OblNiepRozsz = whole();
        m.GranicaOznaczalnosci = real();
        m.NDS = real();
        m.NDSCH = real();
        m.NDSP = real();
        m.PrzelicznikPPMnaMG = real();
        m.Cecha = text();
        // Wlasna is read raw so that a null counts as an own method, unlike NiepWlasnaLab, where
        // null reads as false.
        const QVariant own = next().second;
        m.Wlasna = own.isNull() || own.toBool();
        m.Podwykonawca = text();
        m.NrCertyfikatuPodwykonawcy = text();
    } catch (const methods::Refusal&) {
        throw;
    } catch (const std::exception&) {
        // What failed underneath is of no help here: the user needs to know
        // that the method's uncertainty settings could not be read.
        throw methods::Refusal(methodReadErrorText());
    }
    return m;
}

} // namespace tvx::measure
