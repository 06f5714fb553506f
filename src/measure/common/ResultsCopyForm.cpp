#include "ResultsCopyForm.h"

#include "DomainDescriptor.h"
#include "DomainRegistry.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/Connection.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure {

namespace {

const QString kPositionParam = QStringLiteral("Pozycja");

QString positionsSql(const DomainRegistry& registry, const QStringList& sources, bool allClients)
{
    QStringList selects;
    for (int i = 0; i < sources.size(); ++i) {
        const DomainDescriptor* d = registry.find(sources[i]);
        if (!d)
            continue;
        // Table names come from the program's descriptors, values are bound.
        selects << QStringLiteral(
                       "SELECT Z.DataPrzyjecia AS DataPrzyjecia, "
                       "Z.NumerEwidencyjnyZlecania AS NumerEwidencyjnyZlecania, P.DataBadan AS DataBadan, "
                       "P.%3 AS Stanowisko, P.MiejscePomiarow AS MiejscePomiarow, "
                       "P.NumerRec AS NumerRec, M.CechaKrotko AS CechaKrotko, M.Dziedzina AS Dziedzina, "
                       "K.NazwaSkrocona AS NazwaSkrocona, K.Adres AS Adres "
                       "FROM ZLECENIE Z JOIN ZAKRESZLECENIA S ON S.NrZlecenia = Z.NumerRec "
                       "JOIN KLIENT K ON K.NumerRec = Z.NrKlienta "
                       "JOIN %1 P ON P.NrZleceniaZakr = S.NumerRec "
                       "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                       "WHERE %4M.Dziedzina = :Dziedzina%2")
                       .arg(d->positionTable)
                       .arg(i)
                       .arg(d->titleField,
                            allClients ? QString() : QStringLiteral("Z.NrKlienta = :NumerRec AND "));
    }
    if (selects.isEmpty())
        return QStringLiteral("SELECT NULL AS NumerRec WHERE 1 = 0");
    return selects.join(QStringLiteral(" UNION ")) +
           (allClients
                ? QStringLiteral(" ORDER BY DataPrzyjecia DESC, NazwaSkrocona, MiejscePomiarow, Dziedzina")
                : QStringLiteral(" ORDER BY DataPrzyjecia DESC, Stanowisko, Dziedzina"));
}

QString rowsSql(const QString& table, const QString& link)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = :%3 ORDER BY NumerRec").arg(table, link, kPositionParam);
}

QString noRowsSql(const QList<widgets::GridColumn>& columns)
{
    QStringList nulls;
    for (const widgets::GridColumn& c : columns)
        nulls << QStringLiteral("NULL AS %1").arg(c.field);
    return QStringLiteral("SELECT ") + nulls.join(QStringLiteral(", ")) + QStringLiteral(" WHERE 1 = 0");
}

} // namespace

ResultsCopyForm::ResultsCopyForm(PositionSession& session, ResultsCopyRule rule, QWidget* parent)
    : QDialog(parent), session_(session), rule_(std::move(rule)), positions_(session.database().connection()),
      tasks_(session.database().connection())
{
    setObjectName(rule_.objectName);
    setWindowTitle(rule_.caption);
    positions_.setSql(
        positionsSql(session.registry(), session.domain().resultsCopySources, rule_.allClients));
    positions_.setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    positions_.setFieldType(QStringLiteral("DataBadan"), data::FieldType::Date);
    positions_.setFieldType(QStringLiteral("NumerRec"), data::FieldType::Integer);
    positions_.setParam(QStringLiteral("NumerRec"), session.database().clients().value(QStringLiteral("NumerRec")));
    const QStringList& sources = session.domain().resultsCopySources;
    for (int i = 0; i < sources.size(); ++i)
        positions_.setParam(QStringLiteral("Dziedzina%1").arg(i), sources[i]);
    positions_.open();
    tasks_.setSql(noRowsSql(rule_.shownColumns));
    tasks_.open();

    QList<widgets::GridColumn> positionColumns = rule_.positionColumns;
    if (positionColumns.isEmpty()) {
        positionColumns
            << widgets::GridColumn{QStringLiteral("NumerEwidencyjnyZlecania"),
                                   QStringLiteral("Numer zlecenia"),
                                   {},
                                   110}
            << widgets::GridColumn{QStringLiteral("DataBadan"), QStringLiteral("Data badań"), {}, 0}
            << widgets::GridColumn{QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko"), {}, 180};
        if (session.domain().chemical)
            positionColumns << widgets::GridColumn{
                QStringLiteral("CechaKrotko"), QStringLiteral("Oznaczany związek"), {}, 150};
        positionColumns << widgets::GridColumn{QStringLiteral("MiejscePomiarow"),
                                               QStringLiteral("Miejsce pomiarów"),
                                               {},
                                               180}
                        << widgets::GridColumn{
                               QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                               [](const QVariant& code) { return db::domainName(code.toString()); }, 220};
    }
    positionsGrid_ = new widgets::DbGrid(&positions_, positionColumns);
    positionsGrid_->setObjectName(QStringLiteral("positionsGrid"));
    tasksGrid_ = new widgets::DbGrid(&tasks_, shownColumns());
    tasksGrid_->setObjectName(QStringLiteral("tasksGrid"));
    connect(&positions_, &data::DataSet::currentChanged, this, &ResultsCopyForm::followPosition);
    connect(&positions_, &data::DataSet::rowsReset, this, &ResultsCopyForm::followPosition);
    followPosition();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(copyFormTools(this, QStringLiteral("Wklej wyniki"), [this] { paste(); }).bar);
    layout->addWidget(positionsGrid_, 3);
    layout->addWidget(tasksGrid_, 2);
    resize(960, 600);
}

QList<widgets::GridColumn> ResultsCopyForm::shownColumns() const
{
    QList<widgets::GridColumn> columns = rule_.shownColumns;
    for (widgets::GridColumn& c : columns) {
        if (c.display)
            continue;
        // The field as this position's own rows show it: the method's decimals.
        for (const QString& table : session_.rowTables()) {
            const FormattedTable& rows = session_.rows(table);
            const int at = rows.fieldIndex(c.field);
            if (at < 0)
                continue;
            const data::FieldDef def = rows.fieldDefs().at(at);
            if (def.type == data::FieldType::Float)
                c.display = [def](const QVariant& v) { return data::displayTextOf(def, v); };
            break;
        }
    }
    return columns;
}

ResultsCopyForm::~ResultsCopyForm()
{
    // The grids read the queries while they live.
    delete positionsGrid_;
    delete tasksGrid_;
}

void ResultsCopyForm::followPosition()
{
    widgets::guarded([this] {
        const bool any = positions_.isOpen() && !positions_.isEmpty();
        const QString domain = any ? positions_.field(QStringLiteral("Dziedzina")).asString() : QString();
        if (domain != tasksSource_) {
            tasksSource_ = domain;
            const DomainDescriptor* d = session_.registry().find(domain);
            tasks_.setSql(d && !d->resultsTable().isEmpty() ? rowsSql(d->resultsTable(), d->resultsLink())
                                                             : noRowsSql(rule_.shownColumns));
        }
        tasks_.setParam(kPositionParam, any ? positions_.value(QStringLiteral("NumerRec")) : QVariant());
        tasks_.refresh();
    });
}

QHash<QString, QList<FieldValues>> ResultsCopyForm::sourceRows(const DomainDescription& source,
                                                               const QVariant& position)
{
    QHash<QString, QList<FieldValues>> out;
    for (const DetailTable& t : source.details) {
        if (t.master != source.positionTable)
            continue;
        data::Query q(session_.database().connection());
        q.setSql(rowsSql(t.table, t.linkField));
        q.setParam(kPositionParam, position);
        q.open();
        QList<FieldValues>& rows = out[t.table];
        for (int r = 0; r < q.recordCount(); ++r) {
            FieldValues row;
            for (int f = 0; f < q.fieldCount(); ++f)
                row.insert(q.fieldDefs().at(f).name, q.valueAt(r, f));
            rows << row;
        }
    }
    return out;
}

void ResultsCopyForm::paste()
{
    widgets::guarded([this] {
        if (positions_.isEmpty() || tasks_.isEmpty())
            return;
        const DomainDescriptor* source = session_.registry().find(positions_.field(QStringLiteral("Dziedzina")).asString());
        if (!source)
            return;
        const QHash<QString, QList<FieldValues>> pasted =
            rule_.paste(*source, sourceRows(*source, positions_.value(QStringLiteral("NumerRec"))));
        data::Connection& c = session_.database().connection();
        QList<FormattedTable*> touched;
        try {
            data::Transaction tx(c);
            const data::ChangeOperation copying(c, QString::fromUtf8(data::operations::kCopy));
            for (const QString& table : session_.rowTables()) {
                FormattedTable& rows = session_.rows(table);
                touched << &rows;
                for (const FieldValues& values : pasted.value(table)) {
                    rows.append();
                    for (auto it = values.begin(); it != values.end(); ++it)
                        rows.field(it.key()).setValue(it.value());
                    rows.post();
                }
            }
            tx.commit();
        } catch (...) {
            // The copy goes in whole or not at all.
            for (FormattedTable* rows : touched) {
                if (rows->isEditing())
                    rows->cancel();
                rows->refresh();
            }
            throw;
        }
        accept();
    });
}

} // namespace tvx::measure
