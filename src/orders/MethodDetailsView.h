#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace tvx::data {
class DataSet;
}

namespace tvx::orders {

/// The six details of a method under the scope form's grids: "Dziedzina:",
/// "Związek:", "Opis:", "Pobieranie na:", "Podwykonawca:", "Granica ozn.:",
/// read from the current record of a dataset (the method list, or a scope
/// line through its lookups of the method) and kept up to date as it moves.
class MethodDetailsView : public QWidget {
    Q_OBJECT
public:
    /// The fields holding the six details, in the order above.
    struct Fields {
        QString domain, factor, description, sampling, subcontractor, quantificationLimit;
    };
    /// The fields of the method table, and the lookups of a scope line.
    static Fields methodFields();
    static Fields scopeLineFields();

    MethodDetailsView(data::DataSet* dataSet, Fields fields, QWidget* parent = nullptr);

    /// The texts shown now, in the order above.
    QStringList shownTexts() const;

private:
    void refresh();

    QPointer<data::DataSet> dataSet_;
    QStringList fields_;
    QList<QLabel*> values_;
};

} // namespace tvx::orders
