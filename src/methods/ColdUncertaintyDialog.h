#pragma once
// TForm106

#include <QDialog>

namespace tvx::data {
class Table;
}

namespace tvx::methods {

/// "Niepewność wskaźnika IREQmin" of a cold-environment method: two values
/// of the method record, which the method editor posts or cancels.
class ColdUncertaintyDialog : public QDialog {
    Q_OBJECT
public:
    ColdUncertaintyDialog(data::Table& method, QWidget* parent = nullptr);
};

} // namespace tvx::methods
