/*
 * Builds the room-description forms of the two lighting domains; both open the room-copy dialog
 * from copyDescription. The emergency form adds a luminaire grid on the session's OPREWAK rows and
 * filters the grid's focus and its viewport's mouse presses. Each such entry first runs
 * enterLuminaires, which posts the room being edited and refuses while no stored room exists. A
 * refusal swallows the event, moves the focus on and sets refusedFocus_ until the event loop runs
 * again, so one click yields one message.
 */
#include "RoomDescriptionForms.h"

#include "RoomCopyForm.h"
#include "measure/common/PositionSession.h"
#include "methods/Refusal.h"
#include "orders/PickListDelegate.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tvx::measure::lighting {

namespace {

// Shown in place of any std::exception thrown while posting the edited room.
const QString kRoomPostFailed = QStringLiteral(
    "Błąd zapisu opisu pomieszczenia. Zakończ opis pomieszczenia, wypełnij pola wymaganie i zatwierdź wprowadzone "
    "dane, a następnie wprowadź oprawy.");
// Shown when, after any post attempt, there is no room or it is still a new record.
const QString kRoomFirst =
    QStringLiteral("Wprowadź opis pomieszczenia i zatwierdź rekord, a następnie wprowadź oprawy.");

void copyRoom(PositionSession& session, QWidget* parent)
{
    // The dialog runs modally on this stack frame; guarded also covers a failure while its
    // constructor opens the room list.
    widgets::guarded([&session, parent] {
        RoomCopyForm copy(session, parent);
        copy.exec();
    });
}

} // namespace

WorkplaceRoomForm::WorkplaceRoomForm(PositionSession& session, QWidget* parent)
    : DescriptionForm(session, QStringLiteral("Oświetlenie miejsc pracy - opis pomieszczenia"), parent)
{
    setObjectName(QStringLiteral("TForm45"));
    // A label with an empty widget acts as the heading of the three lighting fields after it.
    addField(QStringLiteral("Opis zainstalowanego oświetlenia:"), new QLabel);
    addFieldEdit(QStringLiteral("Oświetlenie ogólne"), QStringLiteral("OswietlenieOg"));
    addFieldEdit(QStringLiteral("Oświetlenie miejscowe"), QStringLiteral("OswietlenieMi"));
    addFieldEdit(QStringLiteral("Wskaźnik Ra"), QStringLiteral("WskaznikRa"));
}

void WorkplaceRoomForm::copyDescription()
{
    copyRoom(session(), this);
}

EmergencyRoomForm::EmergencyRoomForm(PositionSession& session, QWidget* parent)
    : DescriptionForm(session, QStringLiteral("Oświetlenie ewakuacyjne - opis pomieszczenia"), parent)
{
    setObjectName(QStringLiteral("TForm86"));
    addFieldEdit(QStringLiteral("Czas wytworzenia oświetlenia "), QStringLiteral("CzasZadzialania"));
    addFieldEdit(QStringLiteral("Czas działania oświetlenia"), QStringLiteral("CzasDzialania"));

    // The luminaire rows are opened before the grid and the navigator are built on them.
    FormattedTable& rows = session.rows(QStringLiteral("OPREWAK"));
    rows.open();
    addRecordTable(&rows);
    luminaires_ = new widgets::DbGrid(
        &rows, {{QStringLiteral("TypRodzaj"), QStringLiteral("Typ rodzaj opraw"), {}, 220},
                {QStringLiteral("RodzajZawieszenia"), QStringLiteral("Sposób zawieszenia"), {}, 120},
                {QStringLiteral("WysokoscZaw"), QStringLiteral("Wysokość zawieszenia"), {}, 110},
                {QStringLiteral("IloscOpraw"), QStringLiteral("Ilość opraw"), {}, 80},
                {QStringLiteral("IloscNieczynnych"), QStringLiteral("Ilość nieczynnych"), {}, 100},
                {QStringLiteral("WskaznikR"), QStringLiteral("Wskaźnik Ra"), {}, 80},
                {QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), {}, 160}});
    luminaires_->setObjectName(QStringLiteral("luminairesGrid"));
    luminaires_->setEditable(true);
    // Column 1 is RodzajZawieszenia, the second entry of the list above; its editor offers the
    // three mounting kinds.
    luminaires_->setItemDelegateForColumn(
        1, new orders::PickListDelegate({QStringLiteral("na ścienne"), QStringLiteral("na sufitowe"),
                                         QStringLiteral("latarnie")},
                                        luminaires_));
    // Focus-in events arrive at the grid itself but mouse presses at its viewport, so both are
    // filtered.
    luminaires_->installEventFilter(this);
    luminaires_->viewport()->installEventFilter(this);
    auto* navigator = new widgets::DbNavigator(&rows, widgets::DbNavigator::Insert | widgets::DbNavigator::Delete |
                                                          widgets::DbNavigator::Post | widgets::DbNavigator::Cancel);
    navigator->setObjectName(QStringLiteral("luminairesNavigator"));
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Opis zainstalowanego w pomieszczeniu oświetlenia ewakuacyjnego:")));
    layout->addWidget(navigator);
    layout->addWidget(luminaires_, 1);
    addBelowFields(box);
}

void EmergencyRoomForm::enterLuminaires()
{
    FormattedTable& room = session().positions();
    // Only an edited room is posted; a std::exception from the post becomes a Refusal with
    // kRoomPostFailed, while other exception types pass through unchanged.
    if (room.isEditing()) {
        try {
            room.post();
        } catch (const std::exception&) {
            throw methods::Refusal(kRoomPostFailed);
        }
    }
    // Checked after any post attempt: an empty positions table, or a current record still in
    // insert state, is refused.
    if (room.isEmpty() || room.state() == data::DataSet::State::Insert)
        throw methods::Refusal(kRoomFirst);
}

bool EmergencyRoomForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn && watched == luminaires_;
    const bool press = event->type() == QEvent::MouseButtonPress && watched == luminaires_->viewport();
    if (focusIn || press) {
        // A click gives the grid the focus before the press arrives: the press
        // of a click whose focus was just refused is only swallowed, so the
        // message comes once.
        if (press && refusedFocus_)
            return true;
        // The event is blocked only when guarded reports that enterLuminaires failed.
        if (!widgets::guarded([this] { enterLuminaires(); })) {
            if (focusIn) {
                refusedFocus_ = true;
                // The zero-delay timer clears the flag once control returns to the event loop,
                // after the same click's press has been swallowed; a later click is checked
                // afresh.
                QTimer::singleShot(0, this, [this] { refusedFocus_ = false; });
            }
            // Nothing may be typed for a room that is not stored.
            if (luminaires_->hasFocus())
                focusNextChild();
            return true;
        }
    }
    // Other widgets' events, and entries that were allowed, go on to the base form's filter.
    return DescriptionForm::eventFilter(watched, event);
}

void EmergencyRoomForm::copyDescription()
{
    copyRoom(session(), this);
}

} // namespace tvx::measure::lighting
