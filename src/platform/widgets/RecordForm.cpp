#include "RecordForm.h"

#include "ErrorHandling.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"

#include <QWidget>

namespace tvx::widgets {

namespace {
bool g_listSelection = false;
const QString kYes = QStringLiteral("Tak");
} // namespace

QString recordChangedText()
{
    return QStringLiteral("W bieżącym rekordzie wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz zapisać "
                          "zmiany, lub \"Nie\" jeśli chcesz zamknąć formularz bez wprowadzania zmian. Powrót "
                          "do formularza wciśnij \"Anuluj\"");
}

QString settingsChangedText()
{
    return QStringLiteral("W ustawieniach wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz zapisać zmiany, "
                          "lub \"Nie\" jeśli chcesz zamknąć formularz bez wprowadzania zmian. Powrót do "
                          "formularza wciśnij \"Anuluj\"");
}

QString busyAddText()
{
    return QStringLiteral(
        "Zbiór danych znajduje się w trybie edycji. Zatwierdź wprowadzone zmiany a następnie "
        "dodaj nowy rekord.");
}

QString busyAddShortText()
{
    return QStringLiteral("Zatwierdź wprowadzone zmiany a następnie dodaj nowy rekord.");
}

bool confirmClose(const QList<data::Table*>& tables, const QString& question)
{
    QList<data::Table*> editing;
    for (data::Table* t : tables)
        if (t && t->isEditing() && !editing.contains(t))
            editing.append(t);
    if (editing.isEmpty())
        return true;

    switch (interaction().komunikat(question, Interaction::ThreeButtons, kYes)) {
    case Interaction::First:
        for (data::Table* t : std::as_const(editing))
            // Posting one table may have posted another through master-detail.
            if (t->isEditing() && !guarded([t] { t->post(); }))
                return false;
        return true;
    case Interaction::No:
        for (data::Table* t : std::as_const(editing))
            if (!guarded([t] { t->cancel(); }))
                return false;
        return true;
    case Interaction::Cancel:
        return false;
    default:
        // The close box: the form goes, its records stay as they are and
        // whoever owns the table decides what happens to them.
        return true;
    }
}

bool addAtEnd(data::Table& table, QWidget* focusGrid, const QString& busyText)
{
    if (table.isEditing()) {
        interaction().komunikat(busyText, Interaction::FirstOnly, QStringLiteral("O.K."));
        return false;
    }
    if (!guarded([&] { table.append(); }))
        return false;
    if (focusGrid)
        focusGrid->setFocus(Qt::OtherFocusReason);
    return true;
}

bool confirmDelete(const QString& question)
{
    return interaction().komunikat(question, Interaction::FirstAndNo, kYes) == Interaction::First;
}

bool listSelection()
{
    return g_listSelection;
}

void setListSelection(bool chosen)
{
    g_listSelection = chosen;
}

} // namespace tvx::widgets
