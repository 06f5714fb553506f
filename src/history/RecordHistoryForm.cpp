#include "RecordHistoryForm.h"

#include "HistoryList.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/widgets/FormParts.h"

#include <QLabel>
#include <QPushButton>

namespace tvx::history {

RecordHistoryForm::RecordHistoryForm(data::Connection& connection, const HistoryFilter& filter, QWidget* parent)
    : RegisterListForm(connection, "HistoriaZmianRekordu", QStringLiteral("Historia zmian"),
                       QStringLiteral("HistoriaZmian.pdf"), parent),
      filter_(filter)
{
    filterButton()->hide(); // one record: nothing to filter
    QLabel* what = widgets::ui::label(about(), "about");
    addAboveGrid(what);
    rebuildQuery();
    query().open();
    setColumns(historyColumns(connection.schema()));
}

QString RecordHistoryForm::about() const
{
    QString s = QStringLiteral("Rekord: tabela %1, numer %2").arg(filter_.table).arg(filter_.key);
    if (filter_.withDetails)
        s += QStringLiteral(", z wierszami pod nim (wyniki)");
    return s;
}

void RecordHistoryForm::rebuildQuery()
{
    const HistorySql h = historySql(query().connection().schema(), filter_);
    query().setSql(h.sql);
    for (int i = 0; i < h.params.size(); ++i)
        query().setParam(QStringLiteral("p%1").arg(i), h.params[i]);
}

void RecordHistoryForm::printList()
{
    print::PrintPath().run([this] { return historyReport(query(), query().connection().schema(), {about()}); });
}

void RecordHistoryForm::exportList()
{
    query().first();
    registers::RegisterExportDialog dialog(historyExport(query(), query().connection().schema(), about()), this);
    dialog.exec();
}

} // namespace tvx::history
