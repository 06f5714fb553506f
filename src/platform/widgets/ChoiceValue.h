#pragma once

#include "platform/data/Field.h"

#include <QVariant>

namespace tvx::widgets {

/// The comparison every choice control (radio group, check box, coded combo
/// box) makes between the value a choice stands for and what its field
/// holds, by the field's type: a boolean field compares truth ("1", 1, true
/// and its true text are all true), a numeric field compares numbers ("1"
/// and 1,0 are one value), any other field compares text. A null field holds
/// no choice.
bool holdsChoice(const data::Field& field, const QVariant& choice);

/// Writes the value `choice` stands for into `field` (in Edit or Insert), by
/// the same rules: a boolean field receives its truth, a numeric field the
/// number, any other field the text.
void writeChoice(const data::Field& field, const QVariant& choice);

} // namespace tvx::widgets
