namespace tvx::orders {}
