#pragma once

namespace tvx::print {

/// Makes the fonts shipped beside the program (the folder "fonts" of the
/// Windows package: DejaVu, which printouts and documents are laid out in)
/// known to Qt, unless the system already has DejaVu Sans (Linux, through
/// fonts-dejavu-core). Needs a GUI application. Returns how many font files
/// were added.
int registerShippedFonts();

} // namespace tvx::print
