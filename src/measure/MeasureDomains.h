#pragma once

namespace tvx::measure {

class DomainRegistry;

/// The measurement domains built into this program, each by its descriptor.
/// A constant table: made once, never changed afterwards.
const DomainRegistry& builtDomains();

} // namespace tvx::measure
