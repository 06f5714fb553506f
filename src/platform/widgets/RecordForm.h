#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace tvx::data {
class Table;
}

/// The record-form conventions, written once for every form: the question on
/// closing a form with unposted changes, the guard of "Dodaj rekord na
/// końcu", the delete question and the list-selection flag of picker lists.
/// Every question goes through the Interaction service.
namespace tvx::widgets {

/// The question of a record form closed with unposted changes.
QString recordChangedText();
/// The same question for settings forms.
QString settingsChangedText();
/// The guard's message when a record is still being edited.
QString busyAddText();
/// The shorter guard message, used by some lists and by buttons that open an edit form.
QString busyAddShortText();

/// Asks, when any of `tables` edits or inserts a record, `question` with
/// "Tak" / "Nie" / "Anuluj", once for all of them:
///  - "Tak" posts each editing table; a post that fails is reported through
///    handleError and the form must stay open (false), the failed record
///    still in its state;
///  - "Nie" cancels each (a new record disappears);
///  - "Anuluj" changes nothing and the form stays open (false);
///  - the dialog's close box closes the form leaving the records as they are.
/// True when the form may close. Null entries are ignored.
bool confirmClose(const QList<data::Table*>& tables, const QString& question = recordChangedText());

/// "Dodaj rekord na końcu": while `table` edits or inserts, shows `busyText`
/// with the single button "O.K." and adds nothing; otherwise appends an
/// empty record at the end and gives the keyboard focus to `focusGrid`
/// (when given). True when a record was appended; an append that fails is
/// reported through handleError.
bool addAtEnd(data::Table& table, QWidget* focusGrid = nullptr, const QString& busyText = busyAddText());

/// Asks a delete question with "Tak" / "Nie"; true only on "Tak".
bool confirmDelete(const QString& question);

/// The process-wide flag through which a list opened as a picker tells its
/// caller that the user chose a record: cleared when a picker is created,
/// set by its "Zamknij", cleared by its "Anuluj".
bool listSelection();
void setListSelection(bool chosen);

} // namespace tvx::widgets
