#include "TForm34.h"

#include "NoiseDescription.h"

#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/FormTools.h"
#include "measure/common/PositionSession.h"
#include "platform/data/Connection.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::noise {

namespace {

const QStringList kCopiedFields{QStringLiteral("OpisCzynnosci"), QStringLiteral("CzasEksp"),
                                QStringLiteral("LAMaks"), QStringLiteral("LCPIK"), QStringLiteral("LAEQi")};

QString positionsSql(const DomainRegistry& registry, const QStringList& sources)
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
                       "P.Stanowisko AS Stanowisko, P.MiejscePomiarow AS MiejscePomiarow, "
                       "P.NumerRec AS NumerRec, M.Dziedzina AS Dziedzina "
                       "FROM ZLECENIE Z JOIN ZAKRESZLECENIA S ON S.NrZlecenia = Z.NumerRec "
                       "JOIN \"%1\" P ON P.NrZleceniaZakr = S.NumerRec "
                       "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody "
                       "WHERE Z.NrKlienta = :NumerRec AND M.Dziedzina = :Dziedzina%2")
                       .arg(d->positionTable)
                       .arg(i);
    }
    if (selects.isEmpty())
        return QStringLiteral("SELECT NULL AS NumerRec WHERE 0");
    return selects.join(QStringLiteral(" UNION ")) +
           QStringLiteral(" ORDER BY DataPrzyjecia DESC, Stanowisko");
}

QString tasksSql(const DomainDescriptor* d)
{
    if (!d)
        return QStringLiteral(
            "SELECT NULL AS OpisCzynnosci, NULL AS CzasEksp, NULL AS LAEQi, NULL AS LAMaks, "
            "NULL AS LCPIK WHERE 0");
    return QStringLiteral(
               "SELECT OpisCzynnosci, CzasEksp, LAEQi, LAMaks, LCPIK FROM \"%1\" WHERE \"%2\" = :Pozycja "
               "ORDER BY NumerRec")
        .arg(d->resultsTable(), d->resultsLink());
}

} // namespace

TForm34::TForm34(PositionSession& session, QWidget* parent)
    : QDialog(parent), session_(session), positions_(session.database().connection()),
      tasks_(session.database().connection())
{
    setObjectName(noiseVariant(session.domain().code).formNames[4]);
    setWindowTitle(noiseVariant(session.domain().code).copyCaption);

    positions_.setSql(positionsSql(session.registry(), session.domain().resultsCopySources));
    positions_.setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    positions_.setFieldType(QStringLiteral("DataBadan"), data::FieldType::Date);
    positions_.setFieldType(QStringLiteral("NumerRec"), data::FieldType::Integer);
    positions_.setParam(QStringLiteral("NumerRec"),
                        session.database().clients().value(QStringLiteral("NumerRec")));
    const QStringList& sources = session.domain().resultsCopySources;
    for (int i = 0; i < sources.size(); ++i)
        positions_.setParam(QStringLiteral("Dziedzina%1").arg(i), sources[i]);
    positions_.open();
    tasks_.setSql(tasksSql(nullptr));
    tasks_.open();

    positionsGrid_ = new widgets::DbGrid(
        &positions_, {{QStringLiteral("NumerEwidencyjnyZlecania"), QStringLiteral("Numer zlecenia"), {}, 110},
                      {QStringLiteral("DataBadan"), QStringLiteral("Data badań"), {}, 0},
                      {QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko"), {}, 180},
                      {QStringLiteral("MiejscePomiarow"), QStringLiteral("Miejsce pomiarów"), {}, 180},
                      {QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                       [](const QVariant& code) { return db::domainName(code.toString()); }, 220}});
    positionsGrid_->setObjectName(QStringLiteral("positionsGrid"));
    tasksGrid_ = new widgets::DbGrid(
        &tasks_, {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 260},
                  {QStringLiteral("LAMaks"), QStringLiteral("Poziom L A,max [dB]"), {}, 140},
                  {QStringLiteral("LCPIK"), QStringLiteral("Poziom L C,peak [dB]"), {}, 140}});
    tasksGrid_->setObjectName(QStringLiteral("tasksGrid"));
    connect(&positions_, &data::DataSet::currentChanged, this, &TForm34::followPosition);
    connect(&positions_, &data::DataSet::rowsReset, this, &TForm34::followPosition);
    followPosition();

    QToolButton* pasteButton =
        toolButton(QStringLiteral("Wklej"), QStringLiteral("Wklej opis stanowiska"), QStringLiteral("paste"));
    connect(pasteButton, &QToolButton::clicked, this, &TForm34::paste);
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    auto* tools = new QHBoxLayout;
    tools->addWidget(pasteButton);
    tools->addStretch(1);
    tools->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(positionsGrid_, 3);
    layout->addWidget(tasksGrid_, 2);
    resize(900, 600);
}

TForm34::~TForm34()
{
    // The grids read the queries while they live.
    delete positionsGrid_;
    delete tasksGrid_;
}

void TForm34::followPosition()
{
    widgets::guarded([this] {
        const bool any = positions_.isOpen() && !positions_.isEmpty();
        const QString domain = any ? positions_.field(QStringLiteral("Dziedzina")).asString() : QString();
        if (domain != tasksSource_) {
            tasksSource_ = domain;
            tasks_.setSql(tasksSql(session_.registry().find(domain)));
        }
        tasks_.setParam(QStringLiteral("Pozycja"),
                        any ? positions_.value(QStringLiteral("NumerRec")) : QVariant());
        tasks_.refresh();
    });
}

void TForm34::paste()
{
    widgets::guarded([this] {
        if (tasks_.isEmpty())
            return;
        FormattedTable& rows = session_.results();
        data::Connection& c = rows.connection();
        try {
            data::Transaction tx(c);
            for (int r = 0; r < tasks_.recordCount(); ++r) {
                rows.append();
                for (const QString& field : kCopiedFields)
                    rows.field(field).setValue(tasks_.valueAt(r, tasks_.fieldIndex(field)));
                rows.post();
            }
            tx.commit();
        } catch (...) {
            // The copy goes in whole or not at all.
            if (rows.isEditing())
                rows.cancel();
            rows.refresh();
            throw;
        }
        accept();
    });
}

} // namespace tvx::measure::noise
