#include "DescriptionCopyForm.h"

#include "DescriptionCopy.h"
#include "DomainRegistry.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "platform/data/ChangeContext.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tvx::measure {

DescriptionCopyForm::DescriptionCopyForm(PositionSession& session, QWidget* parent)
    : QDialog(parent), session_(session), sources_(session.database().connection())
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(QStringLiteral("Kopiuj opis stanowiska."));

    QStringList codes;
    const QString sql = descriptionCopySql(session.registry(), &codes);
    // Without a domain to copy from the list stays empty.
    sources_.setSql(sql.isEmpty() ? QStringLiteral("SELECT NULL AS NumerRec WHERE 1 = 0") : sql);
    sources_.setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    sources_.setFieldType(QStringLiteral("DataBadan"), data::FieldType::Date);
    sources_.setFieldType(QStringLiteral("NumerRec"), data::FieldType::Integer);
    sources_.setParam(QStringLiteral("NumerRec"),
                      session.database().clients().value(QStringLiteral("NumerRec")));
    for (int i = 0; i < codes.size(); ++i)
        sources_.setParam(QStringLiteral("Zrodlo%1").arg(i), codes[i]);
    sources_.open();

    grid_ = new widgets::DbGrid(
        &sources_, {{QStringLiteral("NumerEwidencyjnyZlecania"), QStringLiteral("Numer zlecenia"), {}, 110},
                    {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data zlecenia"), {}, 0},
                    {QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                     [](const QVariant& code) { return db::domainName(code.toString()); }, 250},
                    {QStringLiteral("CechaKrotko"), QStringLiteral("Oznaczany związek"), {}, 120},
                    {QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko"), {}, 160},
                    {QStringLiteral("MiejscePomiarow"), QStringLiteral("Miejsce pomiarów"), {}, 160},
                    {QStringLiteral("DataBadan"), QStringLiteral("Bada badań"), {}, 0}});
    grid_->setObjectName(QStringLiteral("sourcesGrid"));

    auto* details = new QFormLayout;
    factor_ = new QLabel;
    domain_ = new QLabel;
    position_ = new QLabel;
    place_ = new QLabel;
    details->addRow(QStringLiteral("Oznaczany związek:"), factor_);
    details->addRow(QStringLiteral("Dziedzina badań:"), domain_);
    details->addRow(QStringLiteral("Stanowisko:"), position_);
    details->addRow(QStringLiteral("Miejsce pomiarów:"), place_);
    connect(&sources_, &data::DataSet::currentChanged, this, &DescriptionCopyForm::showCurrent);
    connect(&sources_, &data::DataSet::rowsReset, this, &DescriptionCopyForm::showCurrent);
    showCurrent();

    const CopyFormTools tools =
        copyFormTools(this, QStringLiteral("Wklej opis stanowiska"), [this] { paste(); });
    paste_ = tools.paste;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools.bar);
    layout->addWidget(grid_, 1);
    layout->addLayout(details);
    resize(1000, 520);
}

DescriptionCopyForm::~DescriptionCopyForm()
{
    delete grid_; // it reads the list while it lives
}

void DescriptionCopyForm::showCurrent()
{
    const bool any = sources_.isOpen() && !sources_.isEmpty();
    const auto text = [this, any](const char* field) {
        return any ? sources_.field(QLatin1String(field)).asString() : QString();
    };
    factor_->setText(text("CechaKrotko"));
    domain_->setText(db::domainName(text("Dziedzina")));
    position_->setText(text("Stanowisko"));
    place_->setText(text("MiejscePomiarow"));
}

void DescriptionCopyForm::paste()
{
    widgets::guarded([this] {
        if (!sources_.isOpen() || sources_.isEmpty())
            return;
        const DomainDescriptor* source =
            session_.registry().find(sources_.field(QStringLiteral("Zrodlo")).asString());
        if (!source)
            return;
        const data::ChangeOperation pasting(session_.database().connection(),
                                            QString::fromUtf8(data::operations::kPaste));
        copyDescription(session_.positions(), session_.domain(), *source, session_.database().connection(),
                        sources_.value(QStringLiteral("NumerRec")));
        sources_.close();
        accept();
    });
}

} // namespace tvx::measure
