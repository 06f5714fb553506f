#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tvx::cli {

/// What `tervenix-cli calc` prints and how it ends.
struct CalcJsonOutcome {
    enum Status { Computed = 0, DataError = 1, MalformedFile = 2 };
    Status status = Computed;
    QJsonObject output;  ///< the JSON printed on standard output
    QString problem;     ///< for a malformed file: what is wrong, printed on standard error
};

/// The codes of the domains whose computation `calc` runs, in program order.
QStringList calcDomainCodes();

/// The largest data file `calc` reads: far above any position's rows, small
/// enough that a wrong file (a log, an image) is refused at once.
inline constexpr qint64 kMaxCalcFileBytes = 4 * 1024 * 1024;

/// Reads a JSON file and runs the domain's calculation on it. A file larger
/// than kMaxCalcFileBytes is refused as malformed without being parsed.
CalcJsonOutcome runCalcFile(const QString& domain, const QString& path);

/// Where `value` holds a number that is not finite (JSON would print it as
/// null): its path such as "result.rows[1].ca", or nullopt when every number
/// is finite.
std::optional<QString> nonFiniteNumber(const QJsonValue& value, const QString& path = {});

/// `outcome` as printed: a computed output holding a number that is not
/// finite becomes a data error naming that value, and keeps no result, so
/// no value is ever printed as null.
CalcJsonOutcome withFiniteNumbers(CalcJsonOutcome outcome);

/// The whole numbers a field can hold.
struct IntegerRange {
    qint64 lowest;
    qint64 highest;
};
inline constexpr IntegerRange kShortRange{-32768, 32767};
inline constexpr IntegerRange kIntegerRange{-2147483648LL, 2147483647LL};

/// Helpers shared by the domain adapters: strict readers that record what is
/// wrong instead of guessing.
class JsonReader {
public:
    explicit JsonReader(QString context) : context_(std::move(context)) {}
    double number(const QJsonObject& o, const QString& key, double fallback = 0);
    /// A whole number within `range` (a value the field cannot hold is wrong).
    int integer(const QJsonObject& o, const QString& key, int fallback = 0,
                IntegerRange range = kIntegerRange);
    bool boolean(const QJsonObject& o, const QString& key, bool fallback = false);
    QString text(const QJsonObject& o, const QString& key);
    /// The first problem met, or empty.
    const QString& problem() const { return problem_; }

private:
    void fail(const QString& key, const QString& expected);
    QString context_;
    QString problem_;
};

} // namespace tvx::cli
