#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace tvx::data {
class Table;
}
namespace tvx::widgets {
class DbEdit;
class DbRadioGroup;
} // namespace tvx::widgets

namespace tvx::methods {

class UncertaintyGroupBox;

/// The fields of one method, captioned, shown and enabled as its domain's
/// layout says: the editor's body (editable, with its "..." and "Budżet"
/// buttons) and the catalogue's read-only detail panel. Every child carries
/// the name of its field (or a descriptive object name) for tests.
class MethodFieldsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Use { Editor, Catalogue };

    MethodFieldsPanel(data::Table& method, Use use, QWidget* parent = nullptr);

    /// Applies the current record's domain and uncertainty mode: captions,
    /// units, visibility and enabled state.
    void applyLayout();

    UncertaintyGroupBox* group(int index) const { return groups_[std::size_t(index)]; } ///< 0, 1, 2
    QWidget* ownEstimate() const { return ownEstimate_; }
    QPushButton* ireqButton() const { return ireq_; }
    widgets::DbEdit* multiplePlaces() const { return multiple_; }

Q_SIGNALS:
    void pickFactor();
    void pickSampling();
    void pickSubcontractor();
    void budgetRequested(int group); ///< 0, 1, 2
    void ireqRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DbEdit* edit(const char* field);
    QPushButton* pickButton(const char* objectName, const QString& hint);
    widgets::DbRadioGroup* radio(const char* field, const QString& title, const QStringList& captions,
                                 const QVariantList& values, int columns);

    data::Table& method_;
    Use use_;
    QLabel* domain_ = nullptr;
    QList<QWidget*> factorWidgets_;
    QLabel* ppmCaption_ = nullptr;
    widgets::DbEdit* ppm_ = nullptr;
    QLabel* quantUnit_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    widgets::DbEdit* multiple_ = nullptr;
    QWidget* ownEstimate_ = nullptr;
    QLabel* ownUnit_ = nullptr;
    std::array<UncertaintyGroupBox*, 3> groups_{};
    QPushButton* ireq_ = nullptr;
};

} // namespace tvx::methods
