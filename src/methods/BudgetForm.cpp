#include "BudgetForm.h"

#include "BudgetGridDelegate.h"
#include "FormHelpers.h"
#include "UncertaintyBudget.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

const char* const kIncompleteRow = "Wypełnij wszystkie pola rekordu (wiersza).";
const char* const kComputeFirst =
    "Po wprowadzeniu zmian należy wykonać obliczenia. Naciśnij przycisk \"Oblicz\".";

QString formName(Budget budget)
{
    switch (budget) {
    case Budget::A:
        return QStringLiteral("TForm12");
    case Budget::C:
        return QStringLiteral("TForm127");
    default:
        return QStringLiteral("TForm11");
    }
}

QList<widgets::GridColumn> columns()
{
    return {
        {QStringLiteral("ZrodloNiepewnosci"), QStringLiteral("Źródło niepewności"), {}, 240},
        {QStringLiteral("NiepewnoscRoz"), QStringLiteral("Niepewność rozszerzona"), {}, 140},
        {QStringLiteral("WProcentach"), QStringLiteral("Podana w"),
         [](const QVariant& v) -> QString {
             if (v.isNull())
                 return {};
             return v.toBool() ? budget::percentKindText() : budget::unitsKindText();
         },
         110},
        {QStringLiteral("Rozklad"), QStringLiteral("Rozkład"),
         [](const QVariant& v) -> QString {
             return v.isNull() ? QString() : budget::distributionName(v.toDouble());
         },
         190},
        {QStringLiteral("NiepewnoscStandartowa"), QStringLiteral("Niepewność standardowa"), {}, 150},
    };
}

QLineEdit* resultBox(const char* objectName, double value)
{
    auto* box = new QLineEdit(formats::fixed(value, 4));
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

BudgetForm::BudgetForm(data::Connection& connection, Budget budget, data::Table& method,
                       const QString& unitCaption, double percent, double units, QWidget* parent)
    : QDialog(parent)
{
    widgets::setListSelection(false);
    setObjectName(formName(budget));
    setWindowTitle(QStringLiteral("Składowe niepewności"));
    resize(860, 460);

    rows_ = std::make_unique<data::Table>(connection, budgetTable(budget));
    rows_->setIndexName(QStringLiteral("NumerMetody"));
    rows_->setMaster(&method, {{QStringLiteral("NrMetody"), QStringLiteral("NumerRec")}});
    rows_->open();
    // The results stop matching the rows as soon as a row is added, edited or deleted.
    connect(rows_.get(), &data::DataSet::stateChanged, this, [this] {
        if (rows_->isEditing())
            setComputed(false);
    });
    rows_->addAfterDelete([this](data::Table&) { setComputed(false); });

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    QPushButton* add = ui::button(QStringLiteral("Dodaj na końcu"), QStringLiteral("Dodaj rekord na końcu"),
                                  "addAtEndButton");
    QPushButton* compute = ui::button(
        QStringLiteral("Oblicz"), QStringLiteral("Oblicz złożoną niepewność standardową"), "computeButton");
    using Nav = widgets::DbNavigator;
    auto* nav = new Nav(rows_.get(), Nav::First | Nav::Prior | Nav::Next | Nav::Last | Nav::Delete |
                                         Nav::Edit | Nav::Post | Nav::Cancel);
    nav->setObjectName(QStringLiteral("navigator"));
    QPushButton* cancel = ui::button(QStringLiteral("Anuluj"),
                                     QStringLiteral("Zamknij formularz bez zapisywania."), "cancelButton");
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"),
                   QStringLiteral("Zamknij formularz i wprowadź obliczoną złożoną niepewność standardową."),
                   "closeButton");
    connect(add, &QPushButton::clicked, this, &BudgetForm::addAtEnd);
    connect(compute, &QPushButton::clicked, this, [this] { widgets::guarded([this] { this->compute(); }); });
    connect(cancel, &QPushButton::clicked, this, &BudgetForm::cancel);
    connect(close, &QPushButton::clicked, this, &BudgetForm::closeWithResults);
    for (QWidget* w : std::initializer_list<QWidget*>{add, compute, nav})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(cancel);
    bar->addWidget(close);
    layout->addLayout(bar);

    const QList<widgets::GridColumn> cols = columns();
    grid_ = new widgets::DbGrid(rows_.get(), cols);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setEditable(true);
    grid_->setItemDelegate(new BudgetGridDelegate(*rows_, grid_));
    for (int i = 0; i < cols.size(); ++i)
        grid_->setColumnWidth(i, cols[i].width);
    layout->addWidget(grid_, 1);

    auto* results = new QGridLayout;
    percentBox_ = resultBox("percentResult", percent);
    unitBox_ = resultBox("unitResult", units);
    results->addWidget(ui::label(QStringLiteral("Złożona niepewność standardowa")), 0, 0);
    results->addWidget(percentBox_, 0, 1);
    results->addWidget(ui::label(QStringLiteral("w %")), 0, 2);
    results->addWidget(ui::label(QStringLiteral("Złożona niepewność standardowa")), 1, 0);
    results->addWidget(unitBox_, 1, 1);
    results->addWidget(
        ui::label(unitCaption.isEmpty() ? QStringLiteral("w jednostkach") : unitCaption, "unitCaption"), 1,
        2);
    results->setColumnStretch(3, 1);
    layout->addLayout(results);
}

BudgetForm::~BudgetForm() = default;

double BudgetForm::percentResult() const
{
    return formats::parseNumber(percentBox_->text()).value_or(0.0);
}

double BudgetForm::unitResult() const
{
    return formats::parseNumber(unitBox_->text()).value_or(0.0);
}

void BudgetForm::addAtEnd()
{
    widgets::addAtEnd(*rows_, grid_, widgets::busyAddText());
}

void BudgetForm::compute()
{
    if (rows_->isEditing()) {
        try {
            rows_->post();
        } catch (const std::exception&) {
            interaction().error(QString::fromUtf8(kIncompleteRow));
            return;
        }
    }
    // An empty budget contributes nothing: both results are 0 and the form can close.
    QList<budget::Component> components;
    const int standard = rows_->fieldIndex(QStringLiteral("NiepewnoscStandartowa"));
    const int kind = rows_->fieldIndex(QStringLiteral("WProcentach"));
    for (int row = 0; row < rows_->recordCount(); ++row)
        components.append({rows_->valueAt(row, standard).toDouble(), rows_->valueAt(row, kind).toBool()});
    const budget::Combined combined = budget::combine(components);
    percentBox_->setText(formats::fixed(combined.percent, 4));
    unitBox_->setText(formats::fixed(combined.units, 4));
    setComputed(true);
}

void BudgetForm::closeWithResults()
{
    widgets::setListSelection(true);
    close();
}

void BudgetForm::cancel()
{
    widgets::setListSelection(false);
    close();
}

void BudgetForm::done(int result)
{
    if (widgets::listSelection()) {
        if (!computed_) {
            interaction().error(QString::fromUtf8(kComputeFirst));
            return;
        }
        if (rows_->isEditing() && !widgets::confirmClose({rows_.get()}))
            return;
    } else if (rows_->isEditing()) {
        widgets::guarded([this] { rows_->cancel(); });
    }
    rows_->close();
    QDialog::done(result);
}

} // namespace tvx::methods
