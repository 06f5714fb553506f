#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

class QSqlDatabase;

/// The sample laboratory of a fresh database: its staff, instruments, norms
/// and the methods each domain declares, with their uncertainty budgets.
namespace tvx::measure {

/// One component of an uncertainty budget, as the budget form takes it.
struct BudgetComponent {
    const char* source;
    double stated;
    bool inPercent;
    double divisor;
};

/// The method's own fields.
struct SampleMethodRow {
    const char* domain;
    const char* factor;
    const char* factorShort;
    double quantLimit;
    bool own;
    const char* subcontractor;
    const char* subcontractorCertificate;
    int multiplePlaces;
    int resultPlaces;
    QVariant nds, ndsch;
    const char* sampling;
    QVariant laMax, lcPeak;
    const char* description;
};

/// A range of the method's scope of accreditation.
struct SampleRange {
    const char* feature;
    const char* from;
    const char* to;
};

/// A method with its budgets and what it is linked to, each list in the order
/// the links are made.
struct SampleMethod {
    SampleMethodRow row;
    std::vector<BudgetComponent> typeB;
    std::optional<std::vector<BudgetComponent>> typeA; ///< none: the budget A fields stay empty
    std::optional<double> ppmFactor;                   ///< PrzelicznikPPMnaMG
    std::vector<QVariant> norms;
    bool limitBasis = true; ///< linked to the regulation of limit values
    std::vector<QVariant> staff;
    std::vector<QVariant> equipment;
    std::vector<SampleRange> ranges;
};

/// An instrument of the laboratory; its inventory number names it.
struct SampleInstrument {
    const char* name;
    const char* type;
    const char* serial;
    const char* number; ///< NrEwidencyjny, "LAB/001"
    const char* label;
    bool standard;
    int calibrationMonths;
};

/// An instrument's last calibration.
struct SampleCalibration {
    const char* laboratory;
    const char* certificate;
    QDate date;
    int months; ///< until the next one
};

/// Writes the sample laboratory's rows and finds them again by what names
/// them (a person's name, an inventory number, a norm's number), so that
/// domains sharing an instrument or a norm add it once. Every write throws
/// std::runtime_error on failure; the caller holds the transaction.
class SampleLaboratory {
public:
    explicit SampleLaboratory(QSqlDatabase& db);

    /// Runs one statement with bound values; an INSERT returns the new key.
    QVariant exec(const QString& sql, std::initializer_list<QVariant> values);

    QVariant addPerson(const char* name, const char* position, const char* function);
    QVariant person(const QString& name) const;

    /// The instrument, added with no calibration when it is new.
    QVariant addInstrument(const SampleInstrument& item);
    void addCalibration(const QVariant& item, const SampleCalibration& calibration);
    /// The instrument, added with its calibration the first time it is named.
    QVariant instrument(const SampleInstrument& item, const SampleCalibration& calibration);
    QVariant instrument(const QString& number) const;

    /// The norm, added the first time it is named.
    QVariant norm(const char* number, const char* title);
    QVariant norm(const QString& number) const;

    void setRegulation(const QVariant& regulation) { regulation_ = regulation; }

    QVariant addMethod(const SampleMethod& method);

private:
    QVariant find(const QHash<QString, QVariant>& keys, const QString& key, const char* what) const;

    QSqlDatabase& db_;
    QHash<QString, QVariant> people_;
    QHash<QString, QVariant> instruments_;
    QHash<QString, QVariant> norms_;
    QVariant regulation_;
};

/// Text for a bound value: an empty one is NULL, as the forms store it.
QVariant sampleText(const char* s);

} // namespace tvx::measure
