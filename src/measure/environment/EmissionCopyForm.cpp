#include "measure/environment/EmissionCopyForm.h"

#include "db/DatabaseModule.h"
#include "measure/common/FormTools.h"
#include "measure/common/PositionSession.h"
#include "measure/environment/EmissionCopy.h"
#include "platform/data/ChangeContext.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::environment {

EmissionCopyForm::EmissionCopyForm(PositionSession& session, QWidget* parent)
    : QDialog(parent), session_(session), descriptions_(session.database().connection())
{
    setObjectName(QStringLiteral("TForm82"));
    setWindowTitle(QStringLiteral("Kopiuj dane emisji  hałasu do środowiska od instalacji i urządzeń."));
    descriptions_.setSql(copySourcesSql());
    descriptions_.setParam(QStringLiteral("Hz"), QStringLiteral("HZ"));
    descriptions_.setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    descriptions_.setFieldType(QStringLiteral("DataBadan"), data::FieldType::Date);
    descriptions_.setFieldType(QStringLiteral("NumerRec"), data::FieldType::Integer);
    descriptions_.open();
    grid_ = new widgets::DbGrid(&descriptions_,
                                {{QStringLiteral("NazwaSkrocona"), QStringLiteral("Nazwa krótka"), {}, 200},
                                 {QStringLiteral("NumerEwidencyjnyZlecania"), QStringLiteral("Nr zlecenia"), {}, 120},
                                 {QStringLiteral("DataPrzyjecia"), QStringLiteral("Data zlecenia"), {}, 100},
                                 {QStringLiteral("DataBadan"), QStringLiteral("Data badań"), {}, 100}});
    grid_->setObjectName(QStringLiteral("descriptionsGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(
        copyFormTools(
            this, QStringLiteral("Wklej wybrany opis"), [this] { paste(); }, QStringLiteral("Zamknij"))
            .bar);
    layout->addWidget(grid_, 1);
    resize(640, 420);
}

EmissionCopyForm::~EmissionCopyForm()
{
    delete grid_; // it reads the list while it lives
    descriptions_.close();
}

void EmissionCopyForm::paste()
{
    widgets::guarded([this] {
        if (!descriptions_.isOpen() || descriptions_.isEmpty())
            return;
        const data::ChangeOperation pasting(session_.database().connection(),
                                            QString::fromUtf8(data::operations::kPaste));
        copyDescription(session_.database().connection(), descriptions_.value(QStringLiteral("NumerRec")),
                        session_.scopeLineKey());
        accept();
    });
}

} // namespace tvx::measure::environment
