#pragma once

#include "ExposureGroupSchema.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace tvx::data {
class Connection;
}

namespace tvx::compliance {

/// An exposure index already computed for a position of the client: one
/// shift (or, for NDSCh, the highest short-term value) of one work position.
struct SourceResult {
    QString domain; ///< the code of a domain whose results feed groups
    qint64 position = 0;
    QString field;    ///< the index field, e.g. "Cw", "XgC"
    QDate date;       ///< the position's `DataBadan`
    QString person;   ///< the position's `Stanowisko`
    QString place;    ///< its `MiejscePomiarow`
    QString order;    ///< the order's register number
    QString agent;    ///< the method's factor, or the position's dust kind
    double limit = 0; ///< the limit value the index was judged against
    double value = 0;
    bool belowLoq = false; ///< the index text began with "poniżej "
    QString text;          ///< the index as stored

    /// "Zlecenie 7/2026, Spawacz (Hala 2), Cw" for the result's source column.
    QString describe() const;
};

/// Reads a stored index text: "0,123" or "poniżej 0,05". nullopt for an
/// empty or unreadable text.
std::optional<std::pair<double, bool>> readIndexText(const QString& text);

/// The exposure indices of `kind` computed in the client's CD, CS, GT, PD, PS
/// and PW positions (whichever of these domains the program has), across all
/// orders and dates, by date and position; one query per source.
QList<SourceResult> sourceResults(const data::Connection& connection, qint64 client, GroupKind kind);

} // namespace tvx::compliance
