#pragma once
// TForm46

#include "platform/data/Query.h"
#include "platform/widgets/DataSetModel.h"

#include <QDialog>

class QToolButton;

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {
class PositionSession;
}

namespace tvx::measure::lighting {

/// The columns a list of rooms of every client shows: "Nazwa krótka", with
/// `withAddress` "Adres", "Nr zlecenia", "Data zlecenia", "Data badań", "Pomieszczenie".
QList<widgets::GridColumn> roomCopyColumns(bool withAddress);

/// "Kopiuj opis pomieszczenia.": the rooms of both lighting domains. "Wklej"
/// copies the chosen room's description into the session's current room (left
/// in edit state for its form); between emergency rooms it also stores the
/// room and appends a copy of every luminaire of the chosen one.
class RoomCopyForm : public QDialog {
    Q_OBJECT
public:
    explicit RoomCopyForm(PositionSession& session, QWidget* parent = nullptr);
    ~RoomCopyForm() override;

    data::Query& rooms() { return rooms_; }
    widgets::DbGrid* grid() const { return grid_; }

    /// "Wklej".
    void paste();

private:
    PositionSession& session_;
    data::Query rooms_;
    widgets::DbGrid* grid_ = nullptr;
};

} // namespace tvx::measure::lighting
