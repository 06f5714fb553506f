#pragma once

#include "ReferenceListDef.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

class QWidget;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// Shows `list` for maintenance, modally, with the buttons of that use hidden.
void openReferenceList(ReferenceList list, data::Connection& connection, QWidget* parent);

/// Shows `list` as a picker, modally. The chosen row (field name -> value)
/// when the user closed it with its choosing button, nullopt otherwise. For
/// the limit values, `agentKind` ("C" or "P") limits the rows and the search.
std::optional<QVariantMap> pickReference(ReferenceList list, data::Connection& connection, QWidget* parent,
                                         const QString& agentKind = {});

/// A lighting requirement chosen with "Wprowadź".
struct LightingChoice {
    QString table;        ///< the group's Tabela
    QString item;         ///< Okreslenie
    QVariant illuminance; ///< Natezenie, lx
    QVariant uniformity;  ///< Rownomiernosc
};

/// Shows the lighting requirements as a picker; the chosen requirement or nullopt.
std::optional<LightingChoice> pickLightingRequirement(data::Connection& connection, QWidget* parent);

/// Copies a chosen requirement into a lighting result record: NormaTyt,
/// Okreslenie, NormaE and NormaU, putting the record into edit mode if needed.
void applyLightingChoice(data::Table& result, const LightingChoice& choice);

} // namespace tvx::methods
