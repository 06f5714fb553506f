#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

namespace tvx::data {
class Connection;
}
namespace tvx::print {
class Report;
}

namespace tvx::methods {

/// Everything the method card prints about one method, read at once.
struct MethodCardData {
    struct Pair {
        QString first, second;
    };
    struct Equipment {
        QString inventory, name, label;
    };
    struct Range {
        QString quantity, from, to;
    };
    struct BudgetRow {
        QString source;
        double stated = 0;
        bool inPercent = false;
        double divisor = 0;
        double standard = 0;
    };

    QString domain;
    QList<Pair> norms; ///< number, title
    QList<Pair> bases; ///< number, title
    QString factorShort, description, samplingMethod;
    bool own = true;
    QString subcontractor, subcontractorCertificate;
    std::optional<double> nds, ndsch, ndsp, ppmFactor;
    QList<Equipment> equipment;
    QList<Range> ranges;
    QList<Pair> staff; ///< name, position
    bool ownEstimate = false;
    /// The method's uncertainty fields by name; absent when empty.
    QMap<QString, double> values;
    /// The rows of budgets B, A and C (the layout's groups 1, 2 and 3).
    std::array<QList<BudgetRow>, 3> budgets;
};

/// Reads the card's data of method `method` (its NumerRec).
MethodCardData loadMethodCard(const data::Connection& connection, const QVariant& method);

/// One printed line of the card: a caption in the left column and up to four
/// cells. Cells may carry markup (sub- and superscripts) when `rich` is set.
struct CardLine {
    enum class Kind {
        Heading,    ///< the caption alone, bold
        Value,      ///< caption and one wide value
        Columns,    ///< caption and up to four cells
        BudgetHead, ///< the column heads of a budget
        BudgetRow,  ///< a budget component
    };
    Kind kind = Kind::Value;
    QString caption;
    QStringList cells;
    bool rich = false;
};

/// The card's lines in print order, each section only when it has data.
QList<CardLine> methodCardLines(const MethodCardData& card);

/// The card "KARTA METODY BADAWCZEJ" of `card`, ready for the print path.
std::unique_ptr<print::Report> methodCardReport(const MethodCardData& card);

} // namespace tvx::methods
