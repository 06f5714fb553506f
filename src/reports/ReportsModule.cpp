namespace tvx::reports {}
