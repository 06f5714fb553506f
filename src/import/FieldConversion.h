#pragma once

#include "import/ParadoxFile.h"
#include "platform/data/FieldDef.h"

#include <QString>
#include <QVariant>

namespace tvx::import {

/// True when a field of Paradox type `from` can hold values of our field
/// type `to` at all (each value may still fail on its own, e.g. a text that
/// is no number). A field that cannot is left out and reported.
bool convertible(SourceType from, data::FieldType to);

/// A value ready to be written, and why it was not taken whole: `problem`
/// empty means taken as it was; otherwise `value` is what is written (null,
/// or a text cut to its field's size) and `problem` says what happened.
struct Converted {
    QVariant value;
    QString problem;
};

/// Converts one value of `field` (text in `codePage`) into the form our
/// field `to` stores: text, whole number, double, 0/1, ISO date, "HH:mm:ss",
/// bytes. A value that does not fit the field (a number out of range or not
/// whole, a text that is no number or date, a date that does not exist) is
/// written as empty and reported.
Converted convertValue(const SourceValue& value, const SourceField& field, const data::FieldDef& to,
                       int codePage);

} // namespace tvx::import
