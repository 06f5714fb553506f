#pragma once
// TForm16

#include "platform/widgets/RecordDialog.h"

#include <memory>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// "Dane laboratorium": the laboratory's one record, with its logo and marks
/// loaded from bitmap files whose paths are kept beside them.
class LaboratoryForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    /// The three pictures and their path fields.
    enum Picture { Logo, Additional, Accreditation };

    LaboratoryForm(data::Connection& connection, QWidget* parent = nullptr);
    ~LaboratoryForm() override;

    data::Table& table() { return *table_; }

    /// "...": asks for a bitmap file and stores the bitmap and its full name.
    void loadPicture(Picture which);
    /// The clear button: empties the picture and its path.
    void clearPicture(Picture which);

private:
    std::unique_ptr<data::Table> table_;
};

} // namespace tvx::methods
