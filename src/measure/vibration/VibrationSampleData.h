#pragma once

#include "measure/kit/DomainDescription.h"

#include <QList>

namespace tvx::measure::vibration {

/// The whole-body vibration positions a fresh database shows: a wheel loader
/// operator (three tasks, one of them short) and a forklift driver.
QList<SamplePosition> sampleWholeBodyPositions();

/// The hand-arm vibration positions a fresh database shows: a grinder with
/// readings for both hands, and a chain-saw operator measured on one hand.
QList<SamplePosition> sampleHandArmPositions();

} // namespace tvx::measure::vibration
