namespace tvx::measure {}
