#pragma once

#include <QDialog>

namespace tvx::data {
class Table;
}

namespace tvx::methods {

/// "Niepewność wskaźnika IREQmin" of a cold-environment method: two values
/// of the method record, which the method editor posts or cancels.
class TForm106 : public QDialog {
    Q_OBJECT
public:
    TForm106(data::Table& method, QWidget* parent = nullptr);
};

} // namespace tvx::methods
