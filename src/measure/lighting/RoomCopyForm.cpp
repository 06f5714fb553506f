/*
 * Lists every room of both lighting domains across all clients and copies the chosen one's
 * description into the session's current room. The constructor binds the two domain codes to the
 * list query and opens it before the grid is built on it. paste reads the chosen row's Dziedzina
 * and NumerRec, loads that room from its domain's table and writes the shared fields into the
 * session's positions table. Only an emergency-to-emergency copy also stores the room and appends
 * its luminaires, and only a paste that gets to the end closes the list and accepts the dialog.
 */
#include "RoomCopyForm.h"

#include "RoomCopy.h"
#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/FormTools.h"
#include "measure/common/PositionSession.h"
#include "platform/data/ChangeContext.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::lighting {

// Builds the room-list columns; withAddress inserts Adres right after the short name, so false
// gives five columns and true six. This dialog appends its own Dziedzina column after these.
QList<widgets::GridColumn> roomCopyColumns(bool withAddress)
{
    QList<widgets::GridColumn> columns{
        {QStringLiteral("NazwaSkrocona"), QStringLiteral("Nazwa krótka"), {}, 160}};
    if (withAddress)
        columns << widgets::GridColumn{QStringLiteral("Adres"), QStringLiteral("Adres"), {}, 200};
    columns << widgets::GridColumn{QStringLiteral("NumerEwidencyjnyZlecania"),
                                   QStringLiteral("Nr zlecenia"),
                                   {},
                                   100}
            << widgets::GridColumn{QStringLiteral("DataPrzyjecia"), QStringLiteral("Data zlecenia"), {}, 0}
            << widgets::GridColumn{QStringLiteral("DataBadan"), QStringLiteral("Data badań"), {}, 0}
            << widgets::GridColumn{
                   QStringLiteral("MiejscePomiarow"), QStringLiteral("Pomieszczenie"), {}, 200};
    return columns;
}

RoomCopyForm::RoomCopyForm(PositionSession& session, QWidget* parent)
    : QDialog(parent), session_(session), rooms_(session.database().connection())
{
    setObjectName(QStringLiteral("TForm46"));
    setWindowTitle(QStringLiteral("Kopiuj opis pomieszczenia."));
    // The field types are set before open so that both dates and NumerRec are typed from the first
    // fetch.
    rooms_.setSql(roomCopySql());
    rooms_.setParam(QStringLiteral("Os"), QStringLiteral("OS"));
    rooms_.setParam(QStringLiteral("Oe"), QStringLiteral("OE"));
    rooms_.setFieldType(QStringLiteral("DataPrzyjecia"), data::FieldType::Date);
    rooms_.setFieldType(QStringLiteral("DataBadan"), data::FieldType::Date);
    rooms_.setFieldType(QStringLiteral("NumerRec"), data::FieldType::Integer);
    rooms_.open();
    // The Dziedzina column shows the domain's name through db::domainName rather than the stored
    // code.
    grid_ = new widgets::DbGrid(
        &rooms_, roomCopyColumns(false) << widgets::GridColumn{
                     QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                     [](const QVariant& code) { return db::domainName(code.toString()); }, 200});
    grid_->setObjectName(QStringLiteral("roomsGrid"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(
        copyFormTools(this, QStringLiteral("Wklej opis pomieszczenia"), [this] { paste(); }).bar);
    layout->addWidget(grid_, 1);
    resize(960, 480);
}

RoomCopyForm::~RoomCopyForm()
{
    // rooms_ is destroyed right after this body, but child widgets only in the QDialog base
    // destructor, so without this delete the grid would outlive the list it reads.
    delete grid_; // it reads the list while it lives
}

void RoomCopyForm::paste()
{
    widgets::guarded([this] {
        if (!rooms_.isOpen() || rooms_.isEmpty())
            return;
        const QString sourceCode = rooms_.field(QStringLiteral("Dziedzina")).asString();
        const QString targetCode = session_.domain().code;
        data::Connection& c = session_.database().connection();
        // The operation object lives until the lambda returns, so every write below, the
        // luminaires included, happens while it exists.
        const data::ChangeOperation pasting(c, QString::fromUtf8(data::operations::kPaste));
        // Any code other than OS reads the emergency table OSWEWZLEC.
        data::Table source(c, sourceCode == QLatin1String("OS") ? QStringLiteral("OSWZLEC") : QStringLiteral("OSWEWZLEC"));
        source.setReadOnly(true);
        source.setFilter(QStringLiteral("m.NumerRec = ?"), {rooms_.value(QStringLiteral("NumerRec"))});
        source.open();
        // No stored room for that NumerRec: nothing is written and the dialog stays open.
        if (source.isEmpty())
            return;
        data::Table& target = session_.positions();
        if (!target.isEditing())
            target.edit();
        for (const QString& f : roomCopyFields(targetCode, sourceCode))
            target.field(f).setValue(source.value(f));
        // Only here is the room posted; every other pair leaves the target in edit state for its
        // form.
        if (targetCode == QLatin1String("OE") && sourceCode == QLatin1String("OE")) {
            // The luminaires belong to a stored room: the room is stored first.
            target.post();
            data::Table fixtures(c, QStringLiteral("OPREWAK"));
            fixtures.setReadOnly(true);
            fixtures.setFilter(QStringLiteral("m.NrOswZlec = ?"), {source.value(QStringLiteral("NumerRec"))});
            fixtures.open();
            data::Table& mine = session_.rows(QStringLiteral("OPREWAK"));
            mine.open();
            for (fixtures.first(); !fixtures.eof(); fixtures.next()) {
                mine.append();
                try {
                    for (const QString& f : luminaireCopyFields())
                        mine.field(f).setValue(fixtures.value(f));
                    mine.post();
                } catch (...) {
                    // A luminaire that fails is cancelled before rethrowing, so the session's
                    // table is not left with a half-copied append.
                    mine.cancel();
                    throw;
                }
            }
        }
        // Every early return above skips this, leaving the list open and the dialog showing.
        rooms_.close();
        accept();
    });
}

} // namespace tvx::measure::lighting
