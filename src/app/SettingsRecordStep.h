#pragma once

#include <QDate>

namespace tvx {
class Interaction;
}
namespace tvx::data {
class Connection;
}

namespace tvx::app {

/// The start-up step over the settings record: greets the first start (and
/// records it), reminds about the archive when it is overdue, and tells
/// whether the equipment control search is due. `today` is passed in so the
/// rules can be checked on any date. Opens USTAWIENIA only for the step.
/// Returns true when the control search is due (the main window runs it when
/// first shown).
bool runSettingsRecordStep(data::Connection& connection, const QDate& today, Interaction& ui);

} // namespace tvx::app
