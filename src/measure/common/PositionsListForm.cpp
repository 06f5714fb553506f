#include "PositionsListForm.h"

#include "DomainDescriptor.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure {

namespace {

QList<widgets::GridColumn> listColumns(const DomainDescriptor& domain)
{
    QList<widgets::GridColumn> columns;
    if (domain.shape == DescriptionShape::Room)
        columns << widgets::GridColumn{QStringLiteral("MiejscePomiarow"), QStringLiteral("Badane pomieszczenie"), {}, 200};
    else
        columns << widgets::GridColumn{QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko"), {}, 180}
                << widgets::GridColumn{QStringLiteral("MiejscePomiarow"), QStringLiteral("Miejsce pomiarów"), {}, 160};
    columns << widgets::GridColumn{QStringLiteral("DataBadan"), QStringLiteral("Dada badań"), {}, 0}
            << widgets::GridColumn{QStringLiteral("DataObliczen"), QStringLiteral("Data obliczeń"), {}, 0};
    columns << domain.listColumns;
    return columns;
}

/// Posts the position left in edit or insert state by a form, however the form ended.
struct PostWhenDone {
    data::Table& table;
    ~PostWhenDone()
    {
        if (table.isEditing())
            widgets::guarded([this] { table.post(); });
    }
};

} // namespace

PositionsListForm::PositionsListForm(PositionSession& session, QWidget* parent)
    : RecordDialog(parent), session_(session)
{
    const DomainDescriptor& domain = session.domain();
    setObjectName(QStringLiteral("PositionsList") + domain.code);
    setWindowTitle(domain.listCaption);
    FormattedTable& positions = session.positions();
    addRecordTable(&positions);

    navigator_ =
        new widgets::DbNavigator(&positions, widgets::DbNavigator::First | widgets::DbNavigator::Prior |
                                                 widgets::DbNavigator::Next | widgets::DbNavigator::Last);
    tools_ = new QHBoxLayout;
    tools_->addWidget(navigator_);
    addTool(QStringLiteral("Dodaj"), QStringLiteral("Dodaj nowe stanowisko"), "add",
            &PositionsListForm::addPosition);
    addTool(QStringLiteral("Edytuj"), QStringLiteral("Edytuj bieżące stanowisko"), "edit",
            &PositionsListForm::editPosition);
    addTool(QStringLiteral("Usuń"), QStringLiteral("Usuń bieżące stanowisko"), "remove",
            &PositionsListForm::deletePosition);
    addTool(QStringLiteral("Wprowadź wyniki"), QStringLiteral("Wprowadź wyniki pomiarów"), "results",
            &PositionsListForm::enterResults);

    if (domain.printouts.size() == 1) {
        // A single printout is printed at once, under its own caption.
        print_ = toolButton(domain.printouts.first().menuCaption, domain.printouts.first().menuCaption,
                            QStringLiteral("print"));
        connect(print_, &QToolButton::clicked, this, [this] { print(0); });
    } else {
        print_ = toolButton(QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), QStringLiteral("print"));
        auto* menu = new QMenu(print_);
        for (int i = 0; i < domain.printouts.size(); ++i)
            menu->addAction(domain.printouts[i].menuCaption, this, [this, i] { print(i); });
        print_->setMenu(menu);
        print_->setPopupMode(QToolButton::InstantPopup);
        print_->setEnabled(!domain.printouts.isEmpty());
    }
    tools_->addWidget(print_);
    auto* help = toolButton(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), QStringLiteral("help"));
    connect(help, &QToolButton::clicked, this,
            [this] { widgets::guarded([this] { openHelpDocument(session_.domain().listHelpFile); }); });
    tools_->addWidget(help);
    tools_->addStretch(1);
    auto* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    tools_->addWidget(close);

    grid_ = new widgets::DbGrid(&positions, listColumns(domain));
    grid_->setObjectName(QStringLiteral("positionsGrid"));
    connect(grid_, &widgets::DbGrid::rowActivated, this, &PositionsListForm::editPosition);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools_);
    layout->addWidget(grid_, 1);
    resize(1000, 560);
}

PositionsListForm::~PositionsListForm()
{
    delete grid_; // it reads the positions while it lives
}

QToolButton* PositionsListForm::addTool(const QString& caption, const QString& hint, const char* name,
                                        void (PositionsListForm::*slot)())
{
    QToolButton* b = toolButton(caption, hint, QLatin1String(name));
    connect(b, &QToolButton::clicked, this, slot);
    tools_->addWidget(b);
    return b;
}

void PositionsListForm::addPosition()
{
    widgets::guarded([this] {
        FormattedTable& positions = session_.positions();
        if (positions.isEditing()) {
            showBusyMessage(widgets::busyAddShortText());
            return;
        }
        positions.append();
        openDescription();
    });
}

void PositionsListForm::editPosition()
{
    widgets::guarded([this] {
        FormattedTable& positions = session_.positions();
        if (positions.isEditing()) {
            showBusyMessage(widgets::busyAddShortText());
            return;
        }
        if (positions.isEmpty())
            return;
        openDescription();
    });
}

void PositionsListForm::openDescription()
{
    PostWhenDone post{session_.positions()};
    if (!session_.domain().descriptionForm)
        return;
    std::unique_ptr<QDialog> form = session_.domain().descriptionForm(session_, this);
    form->exec();
}

void PositionsListForm::deletePosition()
{
    widgets::guarded([this] {
        FormattedTable& positions = session_.positions();
        if (positions.isEmpty())
            return;
        if (widgets::confirmDelete(session_.domain().deleteQuestion))
            positions.remove();
    });
}

void PositionsListForm::enterResults()
{
    widgets::guarded([this] {
        FormattedTable& positions = session_.positions();
        if (positions.isEmpty()) {
            interaction().komunikat(session_.domain().emptyListNotice, Interaction::FirstOnly,
                                    QStringLiteral("Zamknij"));
            return;
        }
        if (positions.isEditing())
            positions.post();
        if (!session_.domain().resultsForm)
            return;
        std::unique_ptr<QDialog> form = session_.domain().resultsForm(session_, this);
        form->exec();
    });
}

void PositionsListForm::print(int index)
{
    widgets::guarded([this, index] {
        const QList<Printout>& printouts = session_.domain().printouts;
        if (index < 0 || index >= printouts.size())
            return;
        if (session_.positions().isEditing())
            session_.positions().post();
        const Printout& printout = printouts[index];
        print::PrintPath().run([this, &printout] { return printout.build(session_); });
    });
}

} // namespace tvx::measure
