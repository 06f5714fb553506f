#pragma once

#include "measure/common/DescriptionForm.h"

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure::lighting {

/// TForm45
/// "Oświetlenie miejsc pracy - opis pomieszczenia": the room and its
/// description, and the lighting installed (general, local, colour rendering).
class WorkplaceRoomForm : public DescriptionForm {
    Q_OBJECT
public:
    explicit WorkplaceRoomForm(PositionSession& session, QWidget* parent = nullptr);
    void copyDescription() override;
};

/// TForm86
/// "Oświetlenie ewakuacyjne - opis pomieszczenia": the room and its
/// description, how soon and how long the emergency lighting works, and the
/// grid of its emergency luminaires, which takes rows only for a stored room.
class EmergencyRoomForm : public DescriptionForm {
    Q_OBJECT
public:
    explicit EmergencyRoomForm(PositionSession& session, QWidget* parent = nullptr);

    widgets::DbGrid* luminairesGrid() const { return luminaires_; }
    /// What entering the luminaire grid does first: posts the room being
    /// edited and refuses (methods::Refusal) while the room is not stored.
    void enterLuminaires();
    void copyDescription() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::DbGrid* luminaires_ = nullptr;
    bool refusedFocus_ = false; ///< the focus of the click being delivered was refused
};

} // namespace tvx::measure::lighting
