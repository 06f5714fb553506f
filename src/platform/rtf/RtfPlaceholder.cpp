namespace tvx::rtf {}
