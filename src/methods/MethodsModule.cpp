namespace tvx::methods {}
