// Every domain's windows used as a laboratory uses them: from the positions
// list of a sample scope line a new position is added and described, its rows
// are typed through the grid's editors and every sub-window, "Oblicz" runs,
// and the form must show what the same sample data give when computed from
// the database; then the results copy (its preview and its paste) and the
// printouts. The windows are driven with keys and clicks; the datasets
// behind them are only read to assert.
#include "../MeasureFixture.h"
#include "../WindowDriver.h"

#include "app/ModuleWiring.h"
#include "measure/common/DomainDispatcher.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/common/ResultsForm.h"
#include "measure/environment/EmissionDescriptionForm.h"
#include "measure/environment/EmissionResultsForm.h"
#include "measure/environment/EnvironmentSchema.h"
#include "measure/environment/ReadingsEditor.h"
#include "measure/kit/SamplePositions.h"
#include "measure/workload/MetabolicTablesDialog.h"
#include "platform/system/Formats.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <optional>

namespace {

using tvx::data::FieldDef;
using tvx::data::FieldType;
using tvx::measure::DetailTable;
using tvx::measure::DomainDescriptor;
using tvx::measure::FieldValues;
using tvx::measure::SamplePosition;
namespace window = tvx::test::window;
namespace formats = tvx::formats;

/// The positions of a domain's first sample scope line: where the walk adds its own.
struct SampleLine {
    // Record numbers of the client, the order and the scope line, read from the first three
    // columns of the query in sampleLine.
    qint64 client = 0, order = 0, line = 0;
    qint64 reference = 0; ///< the line's first sample position, computed when the database was made
};

/// A number as a form or printout shows it has at most this many decimals:
/// more is the noise of a binary fraction.
constexpr int kMostDecimals = 4;

// Counts the digits after the decimal comma of a plain number, and returns 0 for anything else:
// "12,345" gives 3, "-7" gives 0, and "1 234,5" gives 0 because blanks do not match.
int decimalsOf(const QString& text)
{
    // Static, so the pattern is compiled once; a comma is the only decimal separator it admits,
    // and digit grouping is not accepted.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(,(\\d+))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    // Group 2 is empty when there is no fraction, so an integer counts as 0 decimals.
    return m.hasMatch() ? int(m.captured(2).size()) : 0;
}

// Each walk drives the program's real windows over the fixture's database; the helpers below read
// that database with plain SQL to find the values the windows must match.
class DomainWalkTest : public tvx::test::MeasureFixture {
protected:
    /// The whole program's tables and fresh-database rows, as it starts.
    void declare(tvx::db::DatabaseModule& database) override { tvx::app::registerModules(database); }

    const DomainDescriptor& domain(const QString& code) { return *tvx::measure::builtDomains().find(code); }

    // Finds the domain's positions through their scope line, order and method; ordering by the
    // position's record number makes the first row the earliest position, and that position's line
    // is the one walked.
    std::optional<SampleLine> sampleLine(const DomainDescriptor& d)
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT Z.NrKlienta, S.NrZlecenia, S.NumerRec, P.NumerRec FROM %1 P "
                           "JOIN ZAKRESZLECENIA S ON S.NumerRec = P.NrZleceniaZakr "
                           "JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia "
                           "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody WHERE M.Dziedzina = ? "
                           "ORDER BY P.NumerRec")
                .arg(d.positionTable),
            {d.code});
        // No position of this domain exists in any scope line; walk() then makes a line of its
        // own.
        if (!q.next())
            return std::nullopt;
        // Column 3, the position's own record number, becomes the reference that the walked
        // position is compared with.
        return SampleLine{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                          q.value(3).toLongLong()};
    }

    /// The rows of `table` linked to `master` by `link`, in key order, as field -> value.
    QList<FieldValues> storedRows(const QString& table, const QString& link, const QVariant& master)
    {
        // The table and link names are spliced into the text, while the master value is bound;
        // ordering by NumerRec lets the walked and reference rows pair up by their place in the
        // lists.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY NumerRec").arg(table, link), {master});
        QList<FieldValues> out;
        while (q.next()) {
            FieldValues row;
            // Keyed by column name, so comparisons do not depend on the column order that SELECT *
            // returns.
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i), q.value(i));
            out << row;
        }
        return out;
    }

    // Two nulls are equal, and a null equals nothing else. Values that both read as numbers are
    // equal within 1e-9 times max(1, |y|): at y = 1000 a difference up to 1e-6 passes, and below
    // |y| = 1 the bound is a flat 1e-9. Anything else is compared as text.
    static bool sameValue(const QVariant& a, const QVariant& b)
    {
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull();
        bool na = false, nb = false;
        const double x = a.toDouble(&na), y = b.toDouble(&nb);
        if (na && nb)
            return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y));
        return a.toString() == b.toString();
    }

    /// What a form shows for `value` of the position's field `def`: the
    /// method's decimals for results and multiples, the field's own format
    /// otherwise; worked out here from the domain's description, not read
    /// from the form.
    QString expectedText(const DomainDescriptor& d, const tvx::measure::MethodSettings& m,
                         const FieldDef& def, const QVariant& value)
    {
        if (value.isNull())
            return QString();
        if (def.type == FieldType::Text)
            return value.toString();
        const double v = value.toDouble();
        // The lists are checked in this order, so a field named in more than one takes the first:
        // result, multiple, fine, then the field's own format.
        if (d.resultFields.contains(def.name, Qt::CaseInsensitive))
            return formats::fixed(v, m.WynikMiejsc);
        if (d.multipleFields.contains(def.name, Qt::CaseInsensitive))
            return formats::fixed(v, m.KrotnoscMiejsc);
        // Fine fields show two decimals more than results: with WynikMiejsc 1 they show 3.
        if (d.fineFields.contains(def.name, Qt::CaseInsensitive))
            return formats::fixed(v, m.WynikMiejsc + 2);
        if (!def.displayFormat.isEmpty())
            return formats::number(v, def.displayFormat);
        // general() is the fallback for a number with no listed role and no display format.
        return formats::general(v);
    }

    /// What a grid shows for `value` of a row's field `def`.
    QString expectedRowText(const DomainDescriptor& d, const tvx::measure::MethodSettings& m,
                            const FieldDef& def, const QVariant& value)
    {
        // Mirrors expectedText for grid rows using the row field lists; rows have no multiple
        // fields.
        if (value.isNull())
            return QString();
        if (def.type == FieldType::Text)
            return value.toString();
        const double v = value.toDouble();
        if (d.rowResultFields.contains(def.name, Qt::CaseInsensitive))
            return formats::fixed(v, m.WynikMiejsc);
        if (d.rowFineFields.contains(def.name, Qt::CaseInsensitive))
            return formats::fixed(v, m.WynikMiejsc + 2);
        if (!def.displayFormat.isEmpty())
            return formats::number(v, def.displayFormat);
        return formats::general(v);
    }

    // --- the walk -----------------------------------------------------------------

    struct Walk {
        // The domain being walked; the fields below are filled in walk(), walkList() or the
        // emission test before any helper reads them.
        const DomainDescriptor* d = nullptr;
        SampleLine line;
        SamplePosition sample;
        // Taken from the open positions list or description form, and used to reach its datasets
        // and method settings.
        tvx::measure::PositionSession* session = nullptr;
        // Record number of the position the walk added; it is 0 until walkList reads it, and
        // results() reads it again after "Oblicz".
        qint64 walked = 0;
        QStringList untypedPosition; ///< position fields of the sample no control has set yet
        QStringList entered;         ///< the tables whose rows were typed
        QStringList notes;           ///< what went wrong, said once at the end
    };

    /// The walked position's main result: a field of the position, or of its
    /// first row (a lighting zone's mean illuminance).
    QVariant mainResult(const Walk& w)
    {
        // When the positions dataset has the field, the stored value of the walked position is
        // returned; otherwise the value comes from the first stored row of the first detail table
        // linked to it.
        const DomainDescriptor& d = *w.d;
        if (w.session->positions().fieldIndex(d.mainResultField) >= 0)
            return valueOf(d.positionTable, d.mainResultField, w.walked);
        const DetailTable first = d.details.value(0);
        const QList<FieldValues> rows = storedRows(first.table, first.linkField, w.walked);
        // Only the first stored row counts; with no rows the result is null.
        return rows.isEmpty() ? QVariant() : rows.first().value(d.mainResultField);
    }

    /// The main result as the forms and printouts show it.
    QString mainResultText(const Walk& w)
    {
        const DomainDescriptor& d = *w.d;
        // The field definition comes from whichever dataset holds the main result, so the matching
        // format helper is used.
        tvx::data::DataSet& positions = w.session->positions();
        if (positions.fieldIndex(d.mainResultField) >= 0)
            return expectedText(d, w.session->method(),
                                positions.fieldDefs().at(positions.fieldIndex(d.mainResultField)),
                                mainResult(w));
        // The first detail table's dataset in the session holds the field when the positions do
        // not.
        tvx::data::DataSet& rows = w.session->rows(d.details.value(0).table);
        return expectedRowText(d, w.session->method(),
                               rows.fieldDefs().at(rows.fieldIndex(d.mainResultField)), mainResult(w));
    }

    /// Position fields the user types (not the key, the link or a result).
    static bool typedByUser(const DomainDescriptor& d, const QString& field)
    {
        // All three comparisons ignore case.
        return field.compare(QLatin1String("NumerRec"), Qt::CaseInsensitive) != 0 &&
               field.compare(QLatin1String("NrZleceniaZakr"), Qt::CaseInsensitive) != 0 &&
               !d.positionOutputs.contains(field, Qt::CaseInsensitive);
    }

    // Sets each still-untyped sample field through whatever control of `form` shows it, and keeps
    // in untypedPosition the fields that no control took; results() calls it again for fields the
    // description form lacks.
    void setPositionFields(Walk& w, QWidget* form)
    {
        // A control may be enabled by a choice made in another (the temperature
        // once the volume is converted): passes until nothing more can be set.
        for (qsizetype before = -1; before != w.untypedPosition.size();) {
            // Example: with 5 fields left, a pass that sets 3 leaves 2, the next pass sets 1, and
            // the third sets none, so the sizes match and the loop ends; before starts at -1 so
            // the first pass always runs.
            before = w.untypedPosition.size();
            QStringList left;
            for (const QString& field : std::as_const(w.untypedPosition)) {
                // false means no usable control took the field on this pass; the field is retried
                // on the next one.
                if (!window::setThroughControl(form, &w.session->positions(), field,
                                               w.sample.position.value(field)))
                    left << field;
            }
            w.untypedPosition = left;
        }
    }

    /// The grids of `form` over `table`.
    static QList<tvx::widgets::DbGrid*> gridsOf(QWidget* form, const QString& table)
    {
        // Only grids whose dataset is a Table with that name, matched without case, and which are
        // visible within the form are returned; a grid over any other kind of dataset is never
        // returned.
        QList<tvx::widgets::DbGrid*> out;
        for (tvx::widgets::DbGrid* g : form->findChildren<tvx::widgets::DbGrid*>()) {
            auto* t = qobject_cast<tvx::data::Table*>(g->dataSet());
            if (t && t->tableName().compare(table, Qt::CaseInsensitive) == 0 && g->isVisibleTo(form))
                out << g;
        }
        return out;
    }

    /// Types the fields of `values` into row `row` of the grids of `table`;
    /// the fields no grid shows are returned.
    static QStringList typeRow(QWidget* form, const QString& table, int row, const FieldValues& values,
                               const QStringList& skipped)
    {
        // Skipped and null fields are not typed. Each other field goes into the first grid that
        // has a column for it and takes the typing, and the field is reported as untyped when no
        // grid does.
        QStringList untyped;
        const QList<tvx::widgets::DbGrid*> grids = gridsOf(form, table);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (skipped.contains(it.key(), Qt::CaseInsensitive) || it.value().isNull())
                continue;
            bool typed = false;
            for (tvx::widgets::DbGrid* g : grids) {
                const int column = window::columnOf(g, it.key());
                if (column < 0)
                    continue;
                const tvx::data::DataSet* ds = g->dataSet();
                // The definition comes from that grid's own dataset, so typedText writes the value
                // in the form that field's editor expects.
                const FieldDef& def = ds->fieldDefs().at(ds->fieldIndex(it.key()));
                const QString shown =
                    window::typeIntoCell(g, row, column, window::typedText(def, it.value()));
                // A null shown text means the cell did not take the typing, so the next grid is
                // tried.
                typed = !shown.isNull();
                if (typed)
                    break;
            }
            if (!typed)
                untyped << it.key();
        }
        return untyped;
    }

    /// The fields of a row the user does not type: key, link, results.
    static QStringList notTyped(const DetailTable& t)
    {
        // The link field and the computed fields come from each table's own description.
        return QStringList{QStringLiteral("NumerRec"), t.linkField} + t.computedFields;
    }

    /// The workload table method's components are chosen from the tables, never typed.
    void chooseComponents(tvx::widgets::DbGrid* grid, int row, const FieldValues& values, Walk& w)
    {
        // Opens the "..." of the body-position column on this row and, in the tables dialog, picks
        // the position by exact text, clicks the muscle-group button whose caption matches, types
        // the muscle rate and closes; enterRows leaves these four fields out when typing, so this
        // is their only way in.
        const bool shown = window::driveModal(
            [&] {
                window::clickEllipsis(grid, row, window::columnOf(grid, QStringLiteral("PozycjaCialaOpis")));
            },
            [&](QDialog* dialog) {
                auto* tables = qobject_cast<tvx::measure::workload::MetabolicTablesDialog*>(dialog);
                // An ASSERT here returns from the dialog handler only; the walk carries on and the
                // failure is still reported.
                ASSERT_NE(tables, nullptr);
                const QList<QListWidgetItem*> position = tables->positionList()->findItems(
                    values.value(QStringLiteral("PozycjaCialaOpis")).toString(), Qt::MatchExactly);
                ASSERT_FALSE(position.isEmpty());
                tables->positionList()->setCurrentItem(position.first());
                for (QAbstractButton* b : tables->muscleGroups()->buttons())
                    if (b->text() == values.value(QStringLiteral("GrupaMiesniOpis")).toString())
                        QTest::mouseClick(b, Qt::LeftButton);
                window::retype(tables->muscleRateEdit(),
                               formats::general(values.value(QStringLiteral("GrupaMiesniM")).toDouble()));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
            });
        // driveModal reports false when no dialog came up; that is kept as a note rather than
        // failing at once.
        if (!shown)
            w.notes << QStringLiteral("the metabolic tables did not open");
    }

    /// Takes the garment of `values` from the clothing form's list ("Wprowadź nowy").
    void takeGarment(QWidget* form, const FieldValues& values, Walk& w)
    {
        // The first row whose first column equals the wanted garment is scrolled into view and
        // clicked to select it before "addGarment"; a note is left only when no row matches.
        auto* list = form->findChild<tvx::widgets::DbGrid*>(QStringLiteral("garmentGrid"));
        const QString wanted = values.value(QStringLiteral("Odziez")).toString();
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            if (window::cellText(list, r, 0) != wanted)
                continue;
            list->scrollTo(list->model()->index(r, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(r, 0)).center());
            window::click(form, QStringLiteral("addGarment"));
            return;
        }
        w.notes << QStringLiteral("no garment \"%1\" in the list").arg(wanted);
    }

    /// Adds the sample's rows of every table below the position, each through
    /// the form's own way of adding one, and the rows below them through the
    /// sub-window the cell's "..." opens.
    void enterRows(Walk& w, QWidget* form)
    {
        // Works in two passes: first the tables directly under the position, through the form's
        // add tool or the keyboard; then every deeper table, through the "..." of its master's
        // grid. Tables already in w.entered are skipped, so a table typed in the description form
        // is not typed again in the results form.
        const DomainDescriptor& d = *w.d;
        for (const DetailTable& t : d.details) {
            if (t.master != d.positionTable)
                continue;
            const QList<tvx::widgets::DbGrid*> grids = gridsOf(form, t.table);
            const QList<FieldValues> rows = w.sample.rows.value(t.table);
            if (grids.isEmpty() || w.entered.contains(t.table))
                continue; // entered in another window (the description's luminaires), or none
            w.entered << t.table;
            auto* results = qobject_cast<tvx::measure::ResultsForm*>(form);
            int gridIndex = 0;
            // Finds which of a ResultsForm's grids shows this table; for any other form gridIndex
            // stays 0.
            for (int i = 0; results && i < results->gridCount(); ++i)
                if (results->grid(i) == grids.first())
                    gridIndex = i;
            for (const FieldValues& values : rows) {
                // Grid 0 uses "addAtEnd", and later grids carry their 1-based number: the grid at
                // index 2 uses "addAtEnd3".
                const QString add = gridIndex == 0 ? QStringLiteral("addAtEnd")
                                                   : QStringLiteral("addAtEnd%1").arg(gridIndex + 1);
                // The IC form adds a row by taking a garment from its list; other forms use the
                // add tool if they have one, and otherwise a new row is appended from the
                // keyboard.
                if (d.code == QLatin1String("IC"))
                    takeGarment(form, values, w);
                else if (window::tool(form, add))
                    window::click(form, add);
                else
                    window::appendFromKeyboard(grids.first());
                // recNo is 1-based, so the grid row is one less.
                const int row = grids.first()->dataSet()->recNo() - 1;
                QStringList skipped = notTyped(t);
                // In the WL domain these four fields are chosen in the metabolic tables by
                // chooseComponents after the row is typed, so they are not typed here.
                if (d.code == QLatin1String("WL"))
                    skipped << QStringLiteral("PozycjaCialaOpis") << QStringLiteral("PozycjaCialaM")
                            << QStringLiteral("GrupaMiesniOpis") << QStringLiteral("GrupaMiesniM");
                const QStringList untyped = typeRow(form, t.table, row, values, skipped);
                for (const QString& f : untyped)
                    w.notes << QStringLiteral("%1.%2 cannot be typed").arg(t.table, f);
                if (d.code == QLatin1String("WL"))
                    chooseComponents(grids.first(), row, values, w);
            }
        }
        // The deeper tables are those whose master is another detail table; a table with no master
        // is left out.
        for (const DetailTable& sub : d.details) {
            if (sub.master == d.positionTable || sub.master.isEmpty())
                continue;
            const QList<FieldValues> rows = w.sample.rows.value(sub.table);
            if (rows.isEmpty())
                continue;
            const QList<tvx::widgets::DbGrid*> masters = gridsOf(form, sub.master);
            if (masters.isEmpty() || w.entered.contains(sub.table))
                continue;
            w.entered << sub.table;
            tvx::widgets::DbGrid* master = masters.first();
            QMap<int, QList<FieldValues>> byMaster;
            // Sample rows are grouped by their link value; QMap keeps the keys ascending.
            for (const FieldValues& r : rows)
                byMaster[r.value(sub.linkField).toInt()] << r;
            // The "..." whose window shows these rows (a row may have one per kind of sample).
            int ellipsis = -1;
            for (int c = 0; c < master->model()->columnCount() && ellipsis < 0; ++c) {
                if (!qobject_cast<tvx::measure::EllipsisDelegate*>(master->itemDelegateForColumn(c)))
                    continue;
                // The link value is taken as the master row's 1-based place in the grid, so a link
                // of 1 opens row 0. Each "..." column of the first master row is opened in turn
                // and its dialog closed at once; the first one whose dialog shows the sub-table,
                // in a grid or in edits, is kept.
                window::driveModal([&] { window::clickEllipsis(master, byMaster.firstKey() - 1, c); },
                                   [&](QDialog* probe) {
                                       if (!gridsOf(probe, sub.table).isEmpty() || editsOf(probe, sub.table))
                                           ellipsis = c;
                                       window::click(probe, QStringLiteral("close"));
                                   });
            }
            if (ellipsis < 0) {
                w.notes << QStringLiteral("no \"...\" opens %1").arg(sub.table);
                continue;
            }
            // Each group of rows is typed into the dialog that its own master row's "..." opens.
            for (auto it = byMaster.begin(); it != byMaster.end(); ++it) {
                const bool shown = window::driveModal(
                    [&] { window::clickEllipsis(master, it.key() - 1, ellipsis); },
                    [&](QDialog* subWindow) { fillSubWindow(w, subWindow, sub, it.value()); });
                if (!shown)
                    w.notes << QStringLiteral("the \"...\" of %1 opened nothing").arg(sub.master);
            }
        }
    }

    /// The table `table` when edits of `form` show it.
    static tvx::data::DataSet* editsOf(QWidget* form, const QString& table)
    {
        // Returns the dataset of the first DbEdit over a Table named `table`, matched without
        // case, or null when no edit shows it; enterRows uses it only as a yes or no when probing
        // dialogs.
        for (tvx::widgets::DbEdit* e : form->findChildren<tvx::widgets::DbEdit*>()) {
            auto* t = qobject_cast<tvx::data::Table*>(e->dataSet());
            if (t && t->tableName().compare(table, Qt::CaseInsensitive) == 0)
                return t;
        }
        return nullptr;
    }

    /// Types `rows` into the sub-window: into its grid over the table, one
    /// row after another as the keyboard adds them, or into its edits.
    void fillSubWindow(Walk& w, QDialog* subWindow, const DetailTable& sub, const QList<FieldValues>& rows)
    {
        // rows is never empty here, because enterRows skips tables without sample rows.
        const QList<tvx::widgets::DbGrid*> grids = gridsOf(subWindow, sub.table);
        tvx::data::DataSet* table = grids.isEmpty() ? nullptr : grids.first()->dataSet();
        if (!grids.isEmpty()) {
            for (const FieldValues& values : rows) {
                if (window::tool(subWindow, QStringLiteral("addRow")))
                    window::click(subWindow, QStringLiteral("addRow"));
                else
                    window::appendFromKeyboard(grids.first());
                // recNo after the append gives the new row's 0-based place.
                const int row = table->recNo() - 1;
                for (const QString& f : typeRow(subWindow, sub.table, row, values, notTyped(sub)))
                    w.notes << QStringLiteral("%1.%2 cannot be typed").arg(sub.table, f);
            }
        } else {
            // A sub-window of edits (a spectrum): one row.
            for (tvx::widgets::DbEdit* e : subWindow->findChildren<tvx::widgets::DbEdit*>()) {
                // Of the sub-window's edits over the table, the last one found decides the
                // dataset; only the first sample row is typed, since edits show one row.
                auto* t = qobject_cast<tvx::data::Table*>(e->dataSet());
                if (t && t->tableName().compare(sub.table, Qt::CaseInsensitive) == 0)
                    table = t;
            }
            if (!table) {
                w.notes << QStringLiteral("%1 shows nothing of %2").arg(subWindow->objectName(), sub.table);
            } else {
                // The key, the link, computed fields and nulls are not typed; a field that no
                // control takes is noted.
                for (auto it = rows.first().begin(); it != rows.first().end(); ++it)
                    if (!notTyped(sub).contains(it.key(), Qt::CaseInsensitive) && !it.value().isNull() &&
                        !window::setThroughControl(subWindow, table, it.key(), it.value()))
                        w.notes << QStringLiteral("%1.%2 cannot be typed").arg(sub.table, it.key());
            }
        }
        // The question answered here comes up when the window closes while its table is still
        // being edited, so the answer is given before "close" is clicked.
        if (table && table->isEditing())
            ui.answerKomunikat(tvx::Interaction::First); // "Tak": keep what was typed
        window::click(subWindow, QStringLiteral("close"));
    }

    /// After "Oblicz": the position and its rows hold what the sample data
    /// give, and the form shows the results in their formats.
    void checkResults(Walk& w, QWidget* form)
    {
        // Notes gathered so far are reported and cleared first, so they are attributed to the
        // typing steps. The walked position's outputs are then compared with the reference
        // position's, which the database holds for the same sample data.
        const DomainDescriptor& d = *w.d;
        for (const QString& n : std::as_const(w.notes))
            ADD_FAILURE() << d.code.toStdString() << ": " << n.toStdString();
        w.notes.clear();
        const QString table = d.positionTable;
        for (const QString& f : d.positionOutputs) {
            const QVariant walked = valueOf(table, f, w.walked),
                           reference = valueOf(table, f, w.line.reference);
            EXPECT_TRUE(sameValue(walked, reference))
                << d.code.toStdString() << " " << f.toStdString() << ": " << walked.toString().toStdString()
                << " typed, " << reference.toString().toStdString() << " computed from the sample";
        }
        EXPECT_FALSE(mainResult(w).isNull())
            << d.code.toStdString() << ": " << d.mainResultField.toStdString();
        for (const DetailTable& t : d.details) {
            if (t.master != d.positionTable || !t.computed)
                continue;
            const QList<FieldValues> walked = storedRows(t.table, t.linkField, w.walked);
            const QList<FieldValues> reference = storedRows(t.table, t.linkField, w.line.reference);
            // Unequal row counts would pair rows wrongly, so this ASSERT skips the rest of the
            // checks.
            ASSERT_EQ(walked.size(), reference.size())
                << d.code.toStdString() << " " << t.table.toStdString();
            for (int r = 0; r < walked.size(); ++r)
                for (const QString& f : t.computedFields)
                    EXPECT_TRUE(sameValue(walked[r].value(f), reference[r].value(f)))
                        << d.code.toStdString() << " " << t.table.toStdString() << " row " << r + 1 << " "
                        << f.toStdString() << ": " << walked[r].value(f).toString().toStdString() << " / "
                        << reference[r].value(f).toString().toStdString();
        }
        // The panel: each result in its format, never float noise.
        const tvx::measure::MethodSettings& m = w.session->method();
        tvx::data::DataSet& positions = w.session->positions();
        int shownResults = 0;
        // Only visible edits over the session's positions dataset that show an output field are
        // checked; each must read exactly what expectedText makes of the stored value.
        for (tvx::widgets::DbEdit* e : form->findChildren<tvx::widgets::DbEdit*>()) {
            if (e->dataSet() != &positions || !e->isVisibleTo(form) ||
                !d.positionOutputs.contains(e->fieldName(), Qt::CaseInsensitive))
                continue;
            const FieldDef def = positions.fieldDefs().at(positions.fieldIndex(e->fieldName()));
            const QVariant stored = valueOf(table, def.name, w.walked);
            EXPECT_EQ(e->text(), expectedText(d, m, def, stored))
                << d.code.toStdString() << " " << def.name.toStdString();
            EXPECT_LE(decimalsOf(e->text()), kMostDecimals)
                << d.code.toStdString() << " " << def.name.toStdString();
            // An empty edit passes the format checks but does not count as a shown result.
            shownResults += e->text().isEmpty() ? 0 : 1;
        }
        // Every exposure index of the position is in the panel, with its uncertainty and multiple.
        for (const tvx::measure::ExposureIndex& index : d.indices) {
            // For each exposure index, its value, uncertainty and multiple fields each need a
            // visible edit; fields the index leaves empty, or the dataset lacks, are skipped.
            for (const QString& f : {index.valueField, index.uncertaintyField, index.multipleField}) {
                if (f.isEmpty() || positions.fieldIndex(f) < 0)
                    continue;
                bool shown = false;
                for (tvx::widgets::DbEdit* e : form->findChildren<tvx::widgets::DbEdit*>())
                    shown = shown || (e->dataSet() == &positions && e->isVisibleTo(form) &&
                                      e->fieldName().compare(f, Qt::CaseInsensitive) == 0);
                EXPECT_TRUE(shown) << d.code.toStdString() << ": the panel lacks " << f.toStdString();
            }
        }
        // The grids: each computed cell in its format (a lighting zone shows its results there).
        for (const DetailTable& t : d.details) {
            // Every computed detail table, nested ones included, is checked in every visible grid
            // over it; cells are compared with the grid dataset's row values, not with the stored
            // rows.
            if (!t.computed)
                continue;
            for (tvx::widgets::DbGrid* g : gridsOf(form, t.table)) {
                const tvx::data::DataSet* rows = g->dataSet();
                for (const QString& f : t.computedFields) {
                    const int column = window::columnOf(g, f);
                    if (column < 0)
                        continue;
                    const FieldDef def = rows->fieldDefs().at(rows->fieldIndex(f));
                    for (int r = 0; r < g->model()->rowCount(); ++r) {
                        const QString shown = window::cellText(g, r, column);
                        const std::string where = d.code.toStdString() + " " + t.table.toStdString() +
                                                  " row " + std::to_string(r + 1) + " " + f.toStdString();
                        EXPECT_EQ(shown, expectedRowText(d, m, def, rows->valueAt(r, rows->fieldIndex(f))))
                            << where;
                        EXPECT_LE(decimalsOf(shown), kMostDecimals) << where << ": " << shown.toStdString();
                        shownResults += shown.isEmpty() ? 0 : 1;
                    }
                }
            }
        }
        // At least one nonempty result must appear in the panel or the grids, so a form that shows
        // every result empty fails here.
        EXPECT_GT(shownResults, 0) << d.code.toStdString() << ": the form shows no result";
        // Notes added during these checks are reported as well.
        for (const QString& n : std::as_const(w.notes))
            ADD_FAILURE() << d.code.toStdString() << ": " << n.toStdString();
        w.notes.clear();
    }

    /// The results copy: the reference position's rows under their own
    /// headings, then pasted after the walked position's own.
    void copyResults(Walk& w, QWidget* form)
    {
        // The count is taken before the dialog opens: with 3 rows already under the walked
        // position and 4 under the reference, the paste must leave 7.
        const DomainDescriptor& d = *w.d;
        // The copy works on the domain's first detail table only.
        const DetailTable first = d.details.value(0);
        const int before = count(first.table, first.linkField + QStringLiteral(" = ?"), {w.walked});
        const QList<FieldValues> source = storedRows(first.table, first.linkField, w.line.reference);
        const bool shown = window::driveModal([&] { window::click(form, QStringLiteral("copyResults")); },
                                              [&](QDialog* dialog) {
                                                  auto* copy =
                                                      qobject_cast<tvx::measure::ResultsCopyForm*>(dialog);
                                                  ASSERT_NE(copy, nullptr);
                                                  checkCopyPreview(w, *copy, source);
                                                  window::click(dialog, QStringLiteral("paste"));
                                              });
        ASSERT_TRUE(shown) << d.code.toStdString();
        EXPECT_EQ(count(first.table, first.linkField + QStringLiteral(" = ?"), {w.walked}),
                  before + source.size())
            << d.code.toStdString();
    }

    // The offered position is matched by both record number and domain code, since the list holds
    // positions of more than one domain and record numbers from different tables may coincide.
    void checkCopyPreview(Walk& w, tvx::measure::ResultsCopyForm& copy, const QList<FieldValues>& source)
    {
        const std::string code = w.d->code.toStdString();
        tvx::widgets::DbGrid* positionsGrid = copy.positionsGrid();
        int at = -1;
        for (int r = 0; r < copy.positions().recordCount() && at < 0; ++r)
            if (copy.positions()
                        .valueAt(r, copy.positions().fieldIndex(QStringLiteral("NumerRec")))
                        .toLongLong() == w.line.reference &&
                copy.positions()
                        .valueAt(r, copy.positions().fieldIndex(QStringLiteral("Dziedzina")))
                        .toString() == w.d->code)
                at = r;
        ASSERT_GE(at, 0) << code << ": the sample position is not offered";
        const QModelIndex row = positionsGrid->model()->index(at, 0);
        positionsGrid->scrollTo(row);
        // Clicking the row selects the position, after which the tasks preview must hold its rows.
        QTest::mouseClick(positionsGrid->viewport(), Qt::LeftButton, {},
                          positionsGrid->visualRect(row).center());
        tvx::widgets::DbGrid* preview = copy.tasksGrid();
        // The preview must show exactly the reference rows, compared in the order storedRows reads
        // them.
        ASSERT_EQ(preview->model()->rowCount(), source.size()) << code;
        const QList<tvx::widgets::GridColumn>& columns = preview->dataModel()->columns();
        for (int c = 0; c < columns.size(); ++c) {
            const QString heading = preview->model()->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < source.size(); ++r) {
                // Each column's field is looked up in the source row; a field the row lacks reads
                // as null and must show empty.
                const QVariant value = source[r].value(columns[c].field);
                const QString shown = window::cellText(preview, r, c);
                const std::string where =
                    code + " \"" + heading.toStdString() + "\" row " + std::to_string(r + 1);
                if (value.isNull()) {
                    EXPECT_TRUE(shown.isEmpty()) << where << ": " << shown.toStdString();
                    continue;
                }
                bool numeric = false;
                const double v = value.toDouble(&numeric);
                // Text values, and values that do not read as numbers, must show exactly: a string
                // "007" is compared as text even though it reads as 7.
                if (!numeric || value.metaType().id() == QMetaType::QString) {
                    EXPECT_EQ(shown, value.toString()) << where;
                    continue;
                }
                const int places = decimalsOf(shown);
                EXPECT_LE(places, kMostDecimals) << where << ": " << shown.toStdString();
                const std::optional<double> read = formats::parseNumber(shown);
                ASSERT_TRUE(read.has_value()) << where << ": " << shown.toStdString();
                // The shown number must round to the stored one: with 2 decimals shown the bound
                // is 0.005 plus 1e-9, so 12.3456 shown as "12,35" passes.
                EXPECT_NEAR(*read, v, 0.5 * std::pow(10.0, -places) + 1e-9) << where;
            }
        }
    }

    /// The positions list's printouts, each showing the walked position and its main result.
    void print(Walk& w, QWidget* list)
    {
        const DomainDescriptor& d = *w.d;
        // A print tool with a menu triggers each of its actions; a tool without a menu is clicked
        // once.
        QToolButton* print = window::tool(list, QStringLiteral("print"));
        ASSERT_NE(print, nullptr);
        const int before = int(printed.size());
        if (print->menu()) {
            for (QAction* a : print->menu()->actions())
                a->trigger();
        } else {
            QTest::mouseClick(print, Qt::LeftButton);
        }
        // printed grows by one per listed printout, or by one when the domain lists none.
        ASSERT_EQ(printed.size(), before + std::max<qsizetype>(1, d.printouts.size()))
            << d.code.toStdString();
        // Each new printout must hold the walked position's title and, when it is not empty, the
        // main result as the forms show it.
        const QString title = valueOf(d.positionTable, d.titleField, w.walked).toString();
        const QString mainText = mainResultText(w);
        for (int i = before; i < printed.size(); ++i) {
            EXPECT_TRUE(printed[i].contains(title)) << d.code.toStdString() << " printout " << i - before;
            if (!mainText.isEmpty()) {
                EXPECT_TRUE(printed[i].contains(mainText))
                    << d.code.toStdString() << " printout " << i - before << " lacks "
                    << mainText.toStdString();
            }
        }
    }

    /// The first sample position of the domain with the dates the database gave it.
    SamplePosition sampleOf(const DomainDescriptor& d, const SampleLine& line)
    {
        // Starts from the domain's first sample position; when DataBadan or DataObliczen is
        // absent, it is taken from the reference position's stored value, whose first ten
        // characters are read as an ISO date.
        SamplePosition sample = d.samplePositions().first();
        for (const char* date : {"DataBadan", "DataObliczen"})
            if (!sample.position.contains(QLatin1String(date)))
                sample.position.insert(
                    QLatin1String(date),
                    QDate::fromString(
                        valueOf(d.positionTable, QLatin1String(date), line.reference).toString().left(10),
                        Qt::ISODate));
        return sample;
    }

    /// The positions list of the sample scope line of `code`, and everything from it.
    void walk(const QString& code)
    {
        // Finds or makes the domain's sample line, lists the sample's user-typed fields as still
        // untyped, moves to that line and drives its positions list through walkList; errors the
        // fixture collected fail this domain and are then cleared for the next one.
        Walk w;
        w.d = &domain(code);
        std::optional<SampleLine> line = sampleLine(*w.d);
        if (!line) {
            // A domain the sample orders do not measure: a line of its own, given the sample positions.
            QSqlQuery m = module->connection().exec(
                QStringLiteral("SELECT NumerRec FROM METODYBADLAB WHERE Dziedzina = ? ORDER BY NumerRec"),
                {code});
            // The domain's first method is reused; a domain with none gets one made.
            const qint64 method = m.next() ? m.value(0).toLongLong() : makeMethod(code);
            makeScopeLine(
                makeOrder(makeClient(QStringLiteral("Zakład ") + code), QStringLiteral("W/") + code), method);
            // Sample positions are inserted into the new line, so the second lookup finds a
            // reference position.
            tvx::measure::insertSamplePositions(module->connection(), *w.d);
            line = sampleLine(*w.d);
        }
        // Fails only when even the newly made line has no sample positions.
        ASSERT_TRUE(line.has_value()) << code.toStdString() << ": no sample positions";
        w.line = *line;
        w.sample = sampleOf(*w.d, w.line);
        for (auto it = w.sample.position.begin(); it != w.sample.position.end(); ++it)
            if (typedByUser(*w.d, it.key()) && !it.value().isNull())
                w.untypedPosition << it.key();
        // goTo selects the client, order and line that the positions list then opens on.
        goTo(w.line.client, w.line.order, w.line.line);
        ui.clear();
        // The list opens modally; walkList runs while it is shown.
        const bool shown = window::driveModal(
            [&] { tvx::measure::openScopeLinePositions(*module, tvx::measure::builtDomains(), nullptr); },
            [&](QDialog* dialog) { walkList(w, dialog); });
        EXPECT_TRUE(shown) << code.toStdString();
        EXPECT_TRUE(errors.isEmpty())
            << code.toStdString() << ": " << errors.join(QLatin1Char('|')).toStdString();
        errors.clear();
    }

    // Runs in this order: add and describe a position, then the results form and "Oblicz", the
    // printouts, the results copy in a reopened results form, and close. The IC domain computes in
    // its description form, so its results form and copy are skipped.
    void walkList(Walk& w, QDialog* dialog)
    {
        const DomainDescriptor& d = *w.d;
        auto* list = qobject_cast<tvx::measure::PositionsListForm*>(dialog);
        ASSERT_NE(list, nullptr) << d.code.toStdString();
        w.session = &list->session();
        // The list session's positions dataset, also read by the helpers through w.session.
        tvx::measure::FormattedTable& positions = list->session().positions();
        const int before = positions.recordCount();

        // A new position, described in its form and saved as the form closes.
        const bool described = window::driveModal([&] { window::click(list, QStringLiteral("add")); },
                                                  [&](QDialog* form) {
                                                      setPositionFields(w, form);
                                                      if (d.code == QLatin1String("IC"))
                                                          results(w, form);
                                                      else
                                                          enterRows(w, form); // rows the description shows
                                                      // A position still being edited raises a question
                                                      // when the form closes; the first answer is queued
                                                      // for it.
                                                      if (positions.isEditing())
                                                          ui.answerKomunikat(tvx::Interaction::First);
                                                      form->close();
                                                  });
        ASSERT_TRUE(described) << d.code.toStdString();
        ASSERT_EQ(positions.recordCount(), before + 1)
            << d.code.toStdString() << ": the position was not kept";
        // Once the form closes, the newly kept position is the current record.
        w.walked = positions.value(QStringLiteral("NumerRec")).toLongLong();
        // The walked position must differ from the reference, or every comparison would compare
        // the reference with itself.
        ASSERT_NE(w.walked, w.line.reference);

        if (d.code != QLatin1String("IC")) {
            const bool entered = window::driveModal([&] { window::click(list, QStringLiteral("results")); },
                                                    [&](QDialog* form) {
                                                        results(w, form);
                                                        window::click(form, QStringLiteral("close"));
                                                    });
            ASSERT_TRUE(entered) << d.code.toStdString();
        }
        print(w, list);
        // The results copy, from the results form opened again.
        if (d.code != QLatin1String("IC")) {
            const bool copied = window::driveModal([&] { window::click(list, QStringLiteral("results")); },
                                                   [&](QDialog* form) {
                                                       copyResults(w, form);
                                                       window::click(form, QStringLiteral("close"));
                                                   });
            EXPECT_TRUE(copied) << d.code.toStdString();
        }
        window::click(list, QStringLiteral("close"));
    }

    /// The results form: the fields left, the rows, "Oblicz", what it shows,
    /// the results copy, and "Oblicz" again over the copied rows.
    void results(Walk& w, QDialog* form)
    {
        // Fields the description form left are tried again here, and any still left that are
        // position inputs are noted. Rows follow, and tables with sample rows that no window took
        // are noted. Then comes "calculate", and the position's record number is read again before
        // checking.
        const DomainDescriptor& d = *w.d;
        setPositionFields(w, form);
        for (const QString& f : std::as_const(w.untypedPosition))
            if (d.positionInputs.contains(f, Qt::CaseInsensitive))
                w.notes << QStringLiteral("no control sets the position's %1").arg(f);
        enterRows(w, form);
        for (const DetailTable& t : d.details)
            if (!w.sample.rows.value(t.table).isEmpty() && !w.entered.contains(t.table))
                w.notes << QStringLiteral("no window shows %1").arg(t.table);
        window::click(form, QStringLiteral("calculate"));
        // The position is stored by now (the clothing form stores it with its first item).
        w.walked = w.session->positions().value(QStringLiteral("NumerRec")).toLongLong();
        checkResults(w, form);
    }
};

/// The environmental noise description: one per scope line, with its pages,
/// its noise sources and measurement points, each point's day and night rows
/// typed in the results window with their readings in the readings list.
class EmissionWalkTest : public DomainWalkTest {
protected:
    /// A new scope line of the sample order with the sample line's method.
    qint64 newLine(const SampleLine& sample)
    {
        // The method is read from the sample line, so the new line has the same order and method.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT NrMetody FROM ZAKRESZLECENIA WHERE NumerRec = ?"), {sample.line});
        q.next();
        return insert(QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"),
                      {sample.order, q.value(0)});
    }

    // Each reading in the "; "-separated list becomes one new row, and its '/'-separated parts go
    // into columns 0, 1 and so on: two readings of two parts each give two rows of two cells, each
    // of which must show just what was typed.
    void typeReadings(QDialog* dialog, const QString& lak)
    {
        auto* editor = qobject_cast<tvx::measure::environment::ReadingsEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        QTableWidget* table = editor->table();
        for (const QString& reading : lak.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            const QStringList parts = reading.split(QLatin1Char('/'));
            window::click(dialog, QStringLiteral("addRow"));
            const int row = table->rowCount() - 1;
            for (int c = 0; c < parts.size(); ++c)
                EXPECT_EQ(window::typeIntoCell(table, row, c, parts[c]), parts[c]);
        }
        window::click(dialog, QStringLiteral("close"));
    }

    /// The day or night rows of the point at 1-based `place`, typed in the results window.
    void typePeriodRows(Walk& w, QDialog* form, const char* table, const char* add, int place)
    {
        // Only sample rows whose NrHalPPom equals the point's 1-based place are typed, so each
        // point gets its own rows.
        for (const FieldValues& values : w.sample.rows.value(QLatin1String(table))) {
            if (values.value(QStringLiteral("NrHalPPom")).toInt() != place)
                continue;
            window::click(form, QLatin1String(add));
            tvx::widgets::DbGrid* grid = gridsOf(form, QLatin1String(table)).value(0);
            ASSERT_NE(grid, nullptr);
            const int row = grid->dataSet()->recNo() - 1;
            // The key, the link and the other listed fields are not typed in the grid; LAK is
            // entered through the readings list below.
            for (const QString& f :
                 typeRow(form, QLatin1String(table), row, values,
                         {QStringLiteral("NumerRec"), QStringLiteral("NrHalPPom"), QStringLiteral("LAK"),
                          QStringLiteral("LAsr"), QStringLiteral("LAek"), QStringLiteral("LAsrTlo")}))
                ADD_FAILURE() << table << "." << f.toStdString() << " cannot be typed";
            // The "..." of the LAK cell opens the readings list, filled from the sample row's LAK
            // text.
            const bool shown = window::driveModal(
                [&] { window::clickEllipsis(grid, row, window::columnOf(grid, QStringLiteral("LAK"))); },
                [&](QDialog* readings) {
                    typeReadings(readings, values.value(QStringLiteral("LAK")).toString());
                });
            EXPECT_TRUE(shown) << "the readings list did not open";
        }
    }
};

// Builds a description on a fresh line of the sample order and types its pages, sources and
// points. Each point is computed in its results window and compared with the sample line's
// description. Then the sample description is pasted into a second fresh line.
TEST_F(EmissionWalkTest, ADescriptionItsPointsAndTheirReadingsTypedComputeAsTheSampleDataDo)
{
    Walk w;
    w.d = &domain(QStringLiteral("HZ"));
    const std::optional<SampleLine> sample = sampleLine(*w.d);
    ASSERT_TRUE(sample.has_value());
    w.line = *sample;
    w.sample = sampleOf(*w.d, w.line);
    const qint64 line = newLine(*sample);
    goTo(w.line.client, w.line.order, line);
    const QString points = QLatin1String(tvx::measure::environment::kPoints);

    const bool shown = window::driveModal(
        [&] { tvx::measure::openScopeLinePositions(*module, tvx::measure::builtDomains(), nullptr); },
        [&](QDialog* dialog) {
            auto* form = qobject_cast<tvx::measure::environment::EmissionDescriptionForm*>(dialog);
            ASSERT_NE(form, nullptr);
            w.session = &form->session();
            // Checked before any typing: a line without a description shows only the description
            // pages.
            EXPECT_FALSE(form->detailPagesShown()) << "a new line has no description yet";
            // The description's pages, one after another as a person fills them.
            for (auto it = w.sample.position.begin(); it != w.sample.position.end(); ++it)
                if (typedByUser(*w.d, it.key()) && !it.value().isNull())
                    w.untypedPosition << it.key();
            // Pages 0 to 3 hold the description; fields are set after each page change so that
            // controls on that page can take fields left by earlier pages.
            for (int page = 0; page < 4; ++page) {
                form->pages()->setCurrentIndex(page);
                setPositionFields(w, form);
            }
            // Every user-typed field must have been set by one of the four pages.
            EXPECT_TRUE(w.untypedPosition.isEmpty())
                << w.untypedPosition.join(QLatin1Char(',')).toStdString();
            // "post" stores the description; only then are the detail pages shown and the
            // description's record number available.
            window::click(form, QStringLiteral("post"));
            ASSERT_TRUE(form->detailPagesShown());
            w.walked = form->description().value(QStringLiteral("NumerRec")).toLongLong();

            // The sources and the points, each row added with "Dodaj".
            for (const auto& [page, table] : {std::pair{4, tvx::measure::environment::kSources},
                                              std::pair{5, tvx::measure::environment::kPoints}}) {
                // Page 4 holds the sources and page 5 the points; each page's rows are posted
                // before moving on.
                form->pages()->setCurrentIndex(page);
                const DetailTable* detail = w.d->detail(QLatin1String(table));
                for (const FieldValues& values : w.sample.rows.value(QLatin1String(table))) {
                    window::click(form, QStringLiteral("add"));
                    const int row = gridsOf(form, QLatin1String(table)).value(0)->dataSet()->recNo() - 1;
                    for (const QString& f :
                         typeRow(form, QLatin1String(table), row, values, notTyped(*detail)))
                        ADD_FAILURE() << table << "." << f.toStdString() << " cannot be typed";
                }
                window::click(form, QStringLiteral("post"));
            }

            // Each point's rows in its results window, computed there.
            tvx::widgets::DbGrid* pointsGrid = gridsOf(form, points).value(0);
            ASSERT_NE(pointsGrid, nullptr);
            // The reference points are those under the sample description, linked by NrHalSrZlec.
            const QList<FieldValues> reference =
                storedRows(points, QStringLiteral("NrHalSrZlec"), w.line.reference);
            ASSERT_EQ(pointsGrid->model()->rowCount(), reference.size());
            // Clicking row place - 1 makes that point current, so "results" opens its window and
            // typePeriodRows picks its rows by place.
            for (int place = 1; place <= reference.size(); ++place) {
                QTest::mouseClick(pointsGrid->viewport(), Qt::LeftButton, {},
                                  pointsGrid->visualRect(pointsGrid->model()->index(place - 1, 0)).center());
                const bool entered = window::driveModal(
                    [&] { window::click(form, QStringLiteral("results")); },
                    [&](QDialog* results) {
                        typePeriodRows(w, results, tvx::measure::environment::kDayRows, "addDay", place);
                        typePeriodRows(w, results, tvx::measure::environment::kNightRows, "addNight", place);
                        window::click(results, QStringLiteral("calculate"));
                        auto* r = qobject_cast<tvx::measure::environment::EmissionResultsForm*>(results);
                        ASSERT_NE(r, nullptr);
                        // Read from the points grid's current record, the clicked point, after
                        // "calculate".
                        const QVariant lden = pointsGrid->dataSet()->value(QStringLiteral("LAeqD"));
                        ASSERT_FALSE(lden.isNull()) << "point " << place << " was not computed";
                        // The results window must show that value with the method's result
                        // decimals.
                        EXPECT_TRUE(
                            r->shown(QStringLiteral("LAeqD"))
                                .contains(formats::fixed(lden.toDouble(), w.session->method().WynikMiejsc)))
                            << r->shown(QStringLiteral("LAeqD")).toStdString();
                        window::click(results, QStringLiteral("close"));
                    });
                ASSERT_TRUE(entered) << "point " << place;
            }
            // The walked points must match the reference ones in number before they are paired by
            // place.
            const QList<FieldValues> walked = storedRows(points, QStringLiteral("NrHalSrZlec"), w.walked);
            ASSERT_EQ(walked.size(), reference.size());
            // The rows typed are the sample's rows.
            for (int r = 0; r < walked.size(); ++r)
                for (const char* period :
                     {tvx::measure::environment::kDayRows, tvx::measure::environment::kNightRows}) {
                    // The day and night rows of each walked point are compared with those of the
                    // reference point at the same place.
                    const QList<FieldValues> typed =
                        storedRows(QLatin1String(period), QStringLiteral("NrHalPPom"),
                                   walked[r].value(QStringLiteral("NumerRec")));
                    const QList<FieldValues> sampled =
                        storedRows(QLatin1String(period), QStringLiteral("NrHalPPom"),
                                   reference[r].value(QStringLiteral("NumerRec")));
                    ASSERT_EQ(typed.size(), sampled.size()) << period << " of point " << r + 1;
                    // These four typed fields are compared as text, row by row.
                    for (int i = 0; i < typed.size(); ++i)
                        for (const char* f : {"ZrodloHalasu", "CzasTp", "LAK", "LATlo"})
                            EXPECT_EQ(typed[i].value(QLatin1String(f)).toString(),
                                      sampled[i].value(QLatin1String(f)).toString())
                                << period << " of point " << r + 1 << ", row " << i + 1 << " " << f;
                }
            // The computed point fields must match within sameValue's tolerance.
            for (int r = 0; r < walked.size(); ++r)
                for (const QString& f : w.d->detail(points)->computedFields)
                    EXPECT_TRUE(sameValue(walked[r].value(f), reference[r].value(f)))
                        << "point " << r + 1 << " " << f.toStdString() << ": "
                        << walked[r].value(f).toString().toStdString() << " / "
                        << reference[r].value(f).toString().toStdString();
            // The grid of points shows each result with the method's decimals.
            const int column = window::columnOf(pointsGrid, QStringLiteral("LAeqD"));
            // Each LAeqD cell must equal the stored value with the method's result decimals.
            for (int r = 0; r < walked.size(); ++r)
                EXPECT_EQ(window::cellText(pointsGrid, r, column),
                          formats::fixed(walked[r].value(QStringLiteral("LAeqD")).toDouble(),
                                         w.session->method().WynikMiejsc));

            // The description form prints one printout, holding the title and the first point's
            // value.
            const int before = int(printed.size());
            window::click(form, QStringLiteral("print"));
            ASSERT_EQ(printed.size(), before + 1);
            EXPECT_TRUE(printed.last().contains(w.sample.position.value(w.d->titleField).toString()));
            EXPECT_TRUE(printed.last().contains(formats::fixed(
                walked.first().value(QStringLiteral("LAeqD")).toDouble(), w.session->method().WynikMiejsc)));
            window::click(form, QStringLiteral("close"));
        });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();

    // "Kopiuj" on another new line takes the whole sample description with its points.
    const qint64 empty = newLine(*sample);
    // The second new line has no description yet, so its form offers the copy.
    goTo(w.line.client, w.line.order, empty);
    const bool copied = window::driveModal(
        [&] { tvx::measure::openScopeLinePositions(*module, tvx::measure::builtDomains(), nullptr); },
        [&](QDialog* form) {
            // The copy dialog is driven inside the description form's dialog; its result is not
            // checked here, because the pasted points are counted below.
            window::driveModal(
                [&] { window::click(form, QStringLiteral("copy")); },
                [&](QDialog* copy) {
                    auto* grid = copy->findChild<tvx::widgets::DbGrid*>(QStringLiteral("descriptionsGrid"));
                    ASSERT_NE(grid, nullptr);
                    int at = -1;
                    // The sample description is found by its record number.
                    for (int r = 0; r < grid->model()->rowCount() && at < 0; ++r)
                        if (grid->dataSet()
                                ->valueAt(r, grid->dataSet()->fieldIndex(QStringLiteral("NumerRec")))
                                .toLongLong() == w.line.reference)
                            at = r;
                    ASSERT_GE(at, 0) << "the sample description is not offered";
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      grid->visualRect(grid->model()->index(at, 0)).center());
                    window::click(copy, QStringLiteral("paste"));
                });
            window::click(form, QStringLiteral("close"));
        });
    ASSERT_TRUE(copied);
    // The pasted description is found through its scope line.
    QSqlQuery q = module->connection().exec(
        QStringLiteral("SELECT NumerRec FROM %1 WHERE NrZleceniaZakr = ?").arg(w.d->positionTable), {empty});
    ASSERT_TRUE(q.next()) << "nothing was pasted";
    // The pasted description must hold as many points as the sample description.
    EXPECT_EQ(count(points, QStringLiteral("NrHalSrZlec = ?"), {q.value(0)}),
              count(points, QStringLiteral("NrHalSrZlec = ?"), {w.line.reference}));
}

// Runs walk() for each listed domain; SCOPED_TRACE names the domain on every failure, and each
// walk must finish in under 10000 ms.
TEST_F(DomainWalkTest, EveryDomainsWindowsTakeTheSampleDataAsTypedAndShowWhatTheyCompute)
{
    // The codes in the order the program lists its domains; the environmental
    // noise description has a walk of its own below.
    const char* const codes[] = {"HS", "HW", "DO", "DM", "OS", "OE", "CD", "CS", "GT",
                                 "PD", "PS", "PW", "MG", "MU", "MZ", "WW", "WL", "IC"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        QElapsedTimer t;
        t.start();
        walk(QLatin1String(code));
        // Seconds per domain, not minutes.
        EXPECT_LT(t.elapsed(), 10000) << code;
    }
}

} // namespace
