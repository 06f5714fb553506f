#pragma once

#include <QStringList>

namespace tvx::reports {

/// Every template fragment the test report can use, by file name; they are
/// shipped in resources/SZABLONY. The opening fragments (openingFragments())
/// leave the document group open for the rest of the report; every other
/// fragment is a balanced piece of RTF.
QStringList namedFragments();

/// The fragments that open the document ("START.rtf" ...).
QStringList openingFragments();

} // namespace tvx::reports
