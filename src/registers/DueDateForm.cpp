#include "DueDateForm.h"

#include "DueDateSearch.h"
#include "RegisterDomainTexts.h"
#include "platform/data/Query.h"
#include "platform/print/ListReport.h"
#include "platform/print/PrintPath.h"
#include "platform/system/StoredDate.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/FormParts.h"
#include "platform/widgets/GridColumns.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <stdexcept>

namespace tvx::registers {

namespace {

QString dateText(const QVariant& v)
{
    return formats::storedDate(v, QString());
}

} // namespace

DueDateForm::DueDateForm(data::Connection& connection, TableCheck hasTable, const QDate& today,
                         QWidget* parent)
    : QDialog(parent), connection_(connection), query_(std::make_unique<data::Query>(connection)),
      hasTable_(std::move(hasTable)),
      today_(today)
{
    setObjectName(QStringLiteral("TForm125"));
    setWindowTitle(QStringLiteral("Wyszukaj klientów z mijającym terminem badań."));
    resize(1000, 600);

    days_ = new QLineEdit(QStringLiteral("90"));
    days_->setObjectName(QStringLiteral("daysEdit"));
    days_->setMaximumWidth(70);
    days_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), days_));
    auto* run =
        widgets::ui::button(QStringLiteral("Wykonaj"), QStringLiteral("Wyszukaj klientów"), "searchButton");
    connect(run, &QPushButton::clicked, this, [this] { widgets::guarded([this] { search(); }); });
    auto* printButton =
        widgets::ui::button(QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), "printButton");
    connect(printButton, &QPushButton::clicked, this, [this] { widgets::guarded([this] { print(); }); });
    auto* help = widgets::ui::button(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "helpButton");
    connect(help, &QPushButton::clicked, this,
            [] { widgets::guarded([] { widgets::ui::openHelp(QStringLiteral("MijajoceSzukaj.pdf")); }); });
    auto* close =
        widgets::ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Termin badań mija w ciągu")));
    bar->addWidget(days_);
    bar->addWidget(new QLabel(QStringLiteral("dni")));
    bar->addWidget(run);
    bar->addWidget(printButton);
    bar->addStretch(1);
    bar->addWidget(help);
    bar->addWidget(close);

    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progressBar"));
    progress_->setRange(0, 100);
    progress_->setValue(0);

    search();
    grid_ = new widgets::DbGrid(
        query_.get(),
        {widgets::gridColumn("NazwaSkrocona", "Klient", 180), widgets::gridColumn("Adres", "Adres", 200),
         widgets::gridColumn("OsobaKontaktowa", "Osoba kontaktowa", 140),
         widgets::gridColumn("Telefon1T", "Telefon", 100),
         widgets::gridColumn("Dziedzina", "Metoda", 180,
                             [](const QVariant& v) { return dueDateDomainText(v.toString()); }),
         widgets::gridColumn("CechaKrotko", "Związek", 140),
         widgets::gridColumn("NumerEwidencyjnyZlecania", "Nr zlecenia", 100),
         widgets::gridColumn("DataPrzyjecia", "Data zlecenia", 90, dateText)});
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(grid_, 1);
    layout->addWidget(progress_);
}

DueDateForm::~DueDateForm()
{
    delete grid_;
}

void DueDateForm::search()
{
    query_->close();
    bool ok = false;
    const int days = days_->text().toInt(&ok);
    if (!ok)
        throw std::runtime_error(
            QStringLiteral("„%1” nie jest liczbą dni. Wpisz, w ciągu ilu dni mija termin badań.")
                .arg(days_->text())
                .toStdString());
    progress_->setValue(0);
    // The search reads every domain's positions: show how far it has got.
    const DueDateQuery q = gatherDueLines(connection_, today_.addDays(days), hasTable_, [this](int done, int total) {
        progress_->setValue(done * 100 / total);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    query_->setSql(q.sql);
    query_->open();
}

void DueDateForm::print()
{
    if (!query_->isOpen())
        return;
    tvx::print::PrintPath().run([this] {
        tvx::print::ListLayout setup;
        setup.title = QStringLiteral("Klienci z mijającym terminem badań.");
        setup.heading = QStringLiteral("KLIENCI Z MIJAJĄCYM TERMINEM BADAŃ");
        setup.about = {
            QStringLiteral("Termin badań mija w ciągu %1 dni (do %2).")
                .arg(days_->text(),
                     today_.addDays(days_->text().toInt()).toString(QStringLiteral("dd.MM.yyyy")))};
        setup.landscape = true;
        data::Query& q = *query_;
        auto text = [&q](const char* field) {
            const QString name = QString::fromLatin1(field);
            return [&q, name] { return q.field(name).value().toString(); };
        };
        setup.columns = {
            {QStringLiteral("Klient"), 40, text("NazwaSkrocona")},
            {QStringLiteral("Adres"), 50, text("Adres")},
            {QStringLiteral("Osoba kontaktowa"), 32, text("OsobaKontaktowa")},
            {QStringLiteral("Telefon"), 24, text("Telefon1T")},
            {QStringLiteral("Metoda"), 38,
             [&q] { return dueDateDomainText(q.field(QStringLiteral("Dziedzina")).value().toString()); }},
            {QStringLiteral("Związek"), 32, text("CechaKrotko")},
            {QStringLiteral("Nr zlecenia"), 24, text("NumerEwidencyjnyZlecania")},
            {QStringLiteral("Data zlecenia"), 22,
             [&q] { return dateText(q.field(QStringLiteral("DataPrzyjecia")).value()); }}};
        return tvx::print::listReport(setup, q);
    });
}

} // namespace tvx::registers
