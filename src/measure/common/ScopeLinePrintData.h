#pragma once

#include "CardSettings.h"
#include "measure/kit/MethodSettings.h"
#include "PrintRecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tvx::measure {

class PositionSession;

/// A position of the scope line with its result rows, as printed.
struct PrintedPosition {
    PrintRecord position;
    QList<PrintRecord> rows; ///< rows of the domain's first detail table
    /// Rows of every table below the position, by table (the first table's
    /// rows included; a detail of a detail holds the rows of all its masters).
    QHash<QString, QList<PrintRecord>> details;

    QList<PrintRecord> rowsOf(const QString& table) const { return details.value(table); }
};

/// Everything a measurement protocol or card prints about one scope line,
/// read at once when the printout is made.
struct ScopeLinePrintData {
    struct Equipment {
        QString name;
        QString inventory;
        QVariant workingBefore; ///< true, false or null
        QVariant workingAfter;
    };
    struct Norm {
        QString title;
        QString number;
    };

    QString clientName;
    QString clientAddress;
    QString orderNumber;
    QDate orderDate;
    QStringList staff;
    QList<Equipment> equipment;
    QString laboratoryName;
    QString laboratoryCertificate;
    QString laboratoryPhone;
    QList<Norm> norms;
    MethodSettings method;
    CardSettings card;
    QList<PrintedPosition> positions;
};

/// Reads the session's current scope line: its client and order, staff and
/// equipment, the laboratory, the method's norms and settings, the card
/// settings, and every position with its rows in list order, the computed
/// fields formatted from the method's decimal places.
ScopeLinePrintData loadScopeLinePrintData(PositionSession& session);

} // namespace tvx::measure
