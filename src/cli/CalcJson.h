#pragma once

#include <QJsonObject>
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

/// One domain's calculation as the command line runs it: the same function
/// as the domain's "Oblicz", fed from a JSON file and answering in JSON.
struct DomainCalc {
    QString code;
    std::function<CalcJsonOutcome(const QJsonObject& input)> run;
};

/// The domains whose calculation the command line can run.
const QList<DomainCalc>& domainCalcs();
const DomainCalc* findDomainCalc(const QString& code);

/// Reads a JSON file and runs the domain's calculation on it.
CalcJsonOutcome runCalcFile(const QString& domain, const QString& path);

/// Helpers shared by the domain adapters: strict readers that record what is
/// wrong instead of guessing.
class JsonReader {
public:
    explicit JsonReader(QString context) : context_(std::move(context)) {}
    double number(const QJsonObject& o, const QString& key, double fallback = 0);
    int integer(const QJsonObject& o, const QString& key, int fallback = 0);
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
