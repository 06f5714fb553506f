#pragma once

#include "platform/data/Query.h"
#include "reports/ReportTarget.h"

#include <QDate>
#include <QSet>
#include <QString>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// The first and the last of a set of dates (null when the set is empty).
struct DateRange {
    QDate first;
    QDate last;
    bool isEmpty() const { return !first.isValid(); }
};

/// The report data module: every query the test report reads, bound to the
/// whole order or to one scope line of it (ReportTarget). The queries that
/// walk the domains' position tables are unions over the position tables
/// declared in the connection's schema, so the module covers whatever domains
/// are built into the program. Environmental noise (HZ) and clothing
/// insulation (IC) never take part in the scope-driven queries.
///
/// Each query keeps its original name. Open them as needed; the details
/// (QNrSwiadectwa, QNrSwiadectwaFul, QZakresFul, QOcenaWyniki) follow their
/// masters.
class TDMSprawozdanie {
public:
    /// Binds the queries to `target`. For a scope line the order is taken
    /// from the scope line itself. Throws DatabaseError when the order or
    /// the scope line does not exist.
    TDMSprawozdanie(data::Connection& connection, const ReportTarget& target);
    TDMSprawozdanie(const TDMSprawozdanie&) = delete;
    TDMSprawozdanie& operator=(const TDMSprawozdanie&) = delete;

    data::Connection& connection() const { return connection_; }
    const ReportTarget& target() const { return target_; }

    data::Query TKlient;       ///< the order's client (one row)
    data::Query TZlecenie;     ///< the order (one row)
    data::Query TLaboratorium; ///< the laboratory record
    data::Query QPersonelZlec; ///< ImieNazwisko of the staff, distinct, by name
    data::Query QDataBadan;    ///< DataBadan of every position, by date (with the scope line NumerRec)
    data::Query QDataObliczen; ///< DataObliczen likewise
    data::Query QZakres;       ///< distinct Dziedzina, CechaKrotko, by domain
    data::Query QFizyczne;     ///< distinct Dziedzina
    data::Query QDopChemia;    ///< chemical agents with NDS, NDSCH, NDSP, WynikMiejsc
    data::Query QDopPyl;       ///< industrial dusts with NDSC, NDSR, NDST, WynikMiejsc
    data::Query QDopWlo;       ///< respirable dusts and fibres likewise
    data::Query
        QDopOswietlenie;       ///< lighting requirements (NormaTyt, Okreslenie, NormaE, NormaU) of the order
    data::Query QWypZlecenia;  ///< equipment of the domain :ParD with its latest calibration
    data::Query QNrSwiadectwa; ///< the certificate of that calibration (detail)
    data::Query QWypZleceniaFul; ///< equipment of every domain but HZ
    data::Query QNrSwiadectwaFul;
    data::Query QZakresA;         ///< distinct methods (NumerRec, Dziedzina, CechaKrotko)
    data::Query QZakresFul;       ///< the method's standards NrNormy, Tytul (detail)
    data::Query QWynikZakresZlec; ///< scope lines of the domain :Dziedzina with their method's columns
    data::Query QOcenaStan;       ///< distinct work positions (NumerRec = order, Stanowisko, MiejscePomiarow)
    data::Query QOcenaWyniki;     ///< assessment rows of the current work position (detail)

    /// The domain codes of the reported scope (QFizyczne).
    QSet<QString> presentDomains();
    /// The first and last test date (QDataBadan), respectively calculation date (QDataObliczen).
    DateRange testDates();
    DateRange calculationDates();

    /// True when `table` is declared in the connection's schema.
    bool hasTable(const QString& table) const;
    /// The SQL condition that restricts the scope line alias Z to the target,
    /// with the domain exclusions on the method alias M; parameters :NumerRec,
    /// :Hz, :Ic, bound by bind().
    QString scopeCondition() const;
    /// Sets the target's parameters on `query`.
    void bind(data::Query& query) const;

private:
    void prepare();
    QString positionUnion(const QString& select, const QStringList& requiredFields, const QString& empty,
                          const QString& orderBy, const QStringList& tables) const;
    DateRange range(data::Query& dates, const QString& field);

    data::Connection& connection_;
    ReportTarget target_;
};

} // namespace tvx::reports
