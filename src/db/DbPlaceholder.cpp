namespace tvx::db {}
