#include "MethodDeletionDialog.h"

#include "FormHelpers.h"
#include "MethodUsage.h"
#include "platform/data/Query.h"
#include "platform/print/PrintPath.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

MethodDeletionDialog::MethodDeletionDialog(data::Connection& connection, const QVariant& method, QWidget* parent)
    : QDialog(parent), connection_(connection), method_(method)
{
    setObjectName(QStringLiteral("TForm35"));
    setWindowTitle(QStringLiteral("Usuwanie metody badawczej."));
    resize(620, 420);
    orders_ = std::make_unique<data::Query>(connection_, methodUsageSql());
    orders_->setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    orders_->setParam(QStringLiteral("NumerRec"), method_);
    orders_->open();

    auto* layout = new QVBoxLayout(this);
    QLabel* warning = ui::label(QStringLiteral("UWAGA:"));
    warning->setStyleSheet(QStringLiteral("font-weight: bold; color: red"));
    layout->addWidget(warning);
    for (const char* line : {"Metoda badawcza, którą chcesz usunąć była wykorzystana w badaniach.",
                             "Usunięcie metody spowoduje zagubienie danych. Przed usunięciem metody należy",
                             "usunąć metodę z zakresu zlecenia lub usunąć całe zlecenie lub klienta.",
                             "Lista zleceń w których była wykorzystana metoda:"})
        layout->addWidget(ui::label(QString::fromUtf8(line)));
    auto* grid = new widgets::DbGrid(
        orders_.get(), {{QStringLiteral("NazwaSkrocona"), QStringLiteral("Klient"), {}, 260},
                        {QStringLiteral("NumerEwidencyjnyZlecania"), QStringLiteral("Nr zlecenia"), {}, 140},
                        {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data zlecenia"), {}, 120}});
    grid->setObjectName(QStringLiteral("grid"));
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    QPushButton* print = ui::button(QStringLiteral("Drukuj"), QStringLiteral("Drukuj listę"), "printButton");
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(print, &QPushButton::clicked, this, [this] { widgets::guarded([this] { this->print(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bar->addWidget(print);
    bar->addWidget(close);
    layout->addLayout(bar);
}

MethodDeletionDialog::~MethodDeletionDialog() = default;

void MethodDeletionDialog::print()
{
    const QStringList lines = usagePrintLines(ordersUsingMethod(connection_, method_));
    const QFont gridFont = font();
    print::PrintPath().run([&] {
        auto report = std::make_unique<print::Report>(QStringLiteral("Lista zleceń"));
        auto current = std::make_shared<int>(0);
        report->setRows(int(lines.size()), [current](int row) { *current = row; });
        const print::TextStyle style{.family = gridFont.family(),
                                     .size = gridFont.pointSizeF() > 0 ? gridFont.pointSizeF() : 10.0};
        report->detail(5).text(
            0, 0, report->bandWidth(), 5, [lines, current]() -> QString { return lines.value(*current); },
            style);
        return report;
    });
}

} // namespace tvx::methods
