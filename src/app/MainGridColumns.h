#pragma once

#include "platform/widgets/DataSetModel.h"

namespace tvx::app {

/// Columns of the main window's grids, with their titles.
QList<widgets::GridColumn> clientColumns();
QList<widgets::GridColumn> orderColumns();
QList<widgets::GridColumn> scopeColumns();

} // namespace tvx::app
