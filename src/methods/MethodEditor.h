#pragma once
// TForm90

#include "MethodDetailList.h"

#include <QDialog>

#include <array>
#include <memory>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

class MethodFieldsPanel;

/// "Metoda badawcza": the editor of the catalogue's current method. It opens
/// the method's five detail tables, lays its fields out by the method's
/// domain, and offers the pickers, the detail lists, the budgets and (for
/// cold environments) ColdUncertaintyDialog. Detail lists and budgets need a saved
/// method; otherwise their buttons refuse with the matching message.
/// Closing with unposted changes asks whether to return to the form.
class MethodEditor : public QDialog {
    Q_OBJECT
public:
    MethodEditor(data::Connection& connection, data::Table& method, QWidget* parent = nullptr);
    ~MethodEditor() override;

    MethodFieldsPanel* panel() const { return panel_; }
    data::Table& detail(MethodDetail which) { return *details_[std::size_t(which)]; }

    /// "Zatwierdź zmiany, rekord." and "Cofnij zmiany.".
    void postMethod();
    void cancelMethod();
    /// The "..." buttons: the limit values (chemical agents), the sampling
    /// methods and the subcontractors, each copying the chosen row.
    void pickFactor();
    void pickSampling();
    void pickSubcontractor();
    /// A detail list; throws Refusal on an unsaved method.
    void openDetail(MethodDetail which);
    /// The budget of group 0, 1 or 2; throws Refusal on an unsaved method.
    void openBudget(int group);
    /// "IREQ"; throws Refusal on an unsaved method.
    void openIreq();

    void done(int result) override;

private:
    void requireSaved(const QString& refusal) const;

    data::Connection& connection_;
    data::Table& method_;
    std::array<std::unique_ptr<data::Table>, 5> details_;
    MethodFieldsPanel* panel_ = nullptr;
};

} // namespace tvx::methods
