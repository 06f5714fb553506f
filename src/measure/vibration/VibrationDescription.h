#pragma once

#include "measure/kit/DomainDescription.h"

namespace tvx::measure::vibration {

/// Whole-body vibration (DO): DRGOGZLEC with its tasks in DRGOGWYNIKI; the
/// daily exposure per axis, A(8) of the dominant axis and A(30min).
DomainDescription wholeBodyDescription();

/// Hand-arm vibration (DM): DRGMIZLEC with its tasks in DRGMIWYNIKI; A(8) and
/// A(30min) of the first and of the second hand.
DomainDescription handArmDescription();

/// The folder's domains, in the order the program lists them.
QList<DomainDescription> vibrationDescriptions();

} // namespace tvx::measure::vibration
