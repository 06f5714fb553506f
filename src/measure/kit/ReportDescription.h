#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

/// What the test report needs of a domain: which fragments make up its result
/// tables and its rows of the summary assessment, and which field fills each
/// placeholder in which format. Data only; the report's writers read it.
namespace tvx::measure {

/// The most decimals a typed measurement is written with in a table, on a
/// printout or in the report.
constexpr int kMostTypedDecimals = 6;

/// How the report writes a value (the report's format codes).
enum class ReportFormat {
    Text,        ///< T: the text, escaped
    Stored,      ///< R: the text as stored (numbers and readings as the user typed them)
    Date,        ///< D: dd.MM.yyyy
    Integer,     ///< I: rounded to a whole number
    Value,       ///< V: the method's WynikMiejsc decimals
    Uncertainty, ///< U: "±" or "(+…)" by the method's OblNiepRozsz, WynikMiejsc decimals
    Multiple,    ///< K: the method's KrotnoscMiejsc decimals
    General,     ///< G: the shortest exact decimal form (a typed value, a limit)
    /// A number in the value's `pattern` ("0.#" for a time in minutes), for
    /// quantities whose decimals do not follow the method.
    Pattern,
    /// A typed measurement of a table's rows (a sample's mass): written with
    /// the decimals its most precise value in the table needs, at least
    /// `decimals`, so the column reads alike ("12,300" beside "12,405").
    Typed,
    /// A judgement: "TAK" when the field is at least the `limitField` (a
    /// required minimum met), "NIE" below it; `nullText` ("--") when either
    /// is empty, so a missing requirement or result never reads as met.
    AtLeast,
    /// A judgement: "TAK" when the field is at most the `limitField` (a
    /// permitted maximum kept), "NIE" above it; `nullText` when either is empty.
    AtMost,
    /// S: a yes/no field written as its `trueText` or `falseText`; an empty
    /// one (nobody answered) writes `nullText`, "---" unless set, never the
    /// false text.
    YesNo,
    /// S: the text the field shows (a yes/no field's own texts), escaped.
    Display,
};

/// One placeholder of a fragment and the field behind it.
struct ReportValue {
    QString placeholder; ///< "<LEX8>"
    QString field;       ///< "LEX8h"; empty: the placeholder always writes `nullText`
    ReportFormat format = ReportFormat::Text;
    /// What a null writes; unset: "---" for numbers and dates, an empty text for texts.
    std::optional<QString> nullText;
    /// The requirement a judgement (AtLeast, AtMost) compares the field with.
    QString limitField = {};
    /// Value and Uncertainty: this many decimals instead of the method's
    /// WynikMiejsc (V1, U1); -1 for the method's.
    int decimals = -1;
    /// Value and Uncertainty: decimals beyond the method's WynikMiejsc (V+2, U+2).
    int extraDecimals = 0;
    /// YesNo: the texts of true and false.
    QString trueText = {};
    QString falseText = {};
    /// Pattern: the display pattern.
    QString pattern = {};
    /// Text: what follows a value that is not empty (its unit, " %"), unless
    /// the value already ends with it.
    QString suffix = {};
};

/// A domain's result tables in the test report.
struct ReportTables {
    /// How the fragments are sequenced: the report's writer of this name
    /// places them ("noise": task rows and their spectra; "sampleGroups":
    /// sample lists grouped by activity).
    QString sequence;
    /// Layout number (RaportMetody.Dane1A) -> fragment names in the roles the
    /// sequence gives them. A layout not listed writes nothing.
    QMap<int, QStringList> layouts;
    /// Placeholders of a position, besides the ones every domain shares.
    QList<ReportValue> position;
    /// Placeholders of a row, by detail table; "TABLE/variant" lists a second
    /// way of writing a row of TABLE (a dust row's respirable filter).
    QHash<QString, QList<ReportValue>> rows;
    /// The domain's RaportMetody.Dane1L may order its positions across its
    /// scope lines, by work position, measurement place and agent, instead of
    /// scope line by scope line (the chemical domains).
    bool acrossAgents = false;
    /// The domain has one layout, written whatever layout the report settings
    /// name (the first of `layouts`).
    bool anyLayout = false;

    bool isEmpty() const { return sequence.isEmpty() || layouts.isEmpty(); }
};

/// A domain's rows of the summary assessment table: one row per position, in
/// the common shape every domain shares.
struct AssessmentRows {
    QString tableFragment; ///< one table per position (RaportCialo.Dane1L false)
    QString listFragment;  ///< the list of positions (Dane1L true)
    /// Common column (WYNIK1W … WYNIK4K, WYNIK1WTXT … WYNIK3WTXT, Rodzaj,
    /// NDSCPyl, NDSRPyl, NDSTPyl) <- position field; a column not named is null.
    QList<QPair<QString, QString>> columns;
    /// The row fragment's placeholders, read from the common columns and the
    /// method's columns of the row (CechaKrotko, NDS, NDSCH, NDSP).
    QList<ReportValue> cells;
    /// When set, the rows come from this detail table of the position, one
    /// per row of it in its key order (the cold environment's activities), and
    /// `columns` name its fields instead of the position's.
    QString rowsTable = {};

    bool isEmpty() const { return tableFragment.isEmpty(); }
};

/// A placeholder written from `field` in `format`; `nullText` is what an
/// empty field writes (unset: the format's own).
ReportValue reportValue(const QString& placeholder, const QString& field, ReportFormat format,
                        std::optional<QString> nullText = {});
ReportValue reportValue(const char* placeholder, const char* field, ReportFormat format,
                        std::optional<QString> nullText = {});

/// A placeholder written from `field` in the display `pattern` ("0.#").
ReportValue patternValue(const char* placeholder, const char* field, const char* pattern,
                         std::optional<QString> nullText = {});
/// A placeholder written from a typed measurement of a table's rows with the
/// decimals the table's values need, at least `minimumDecimals`.
ReportValue typedValue(const char* placeholder, const char* field, int minimumDecimals,
                       std::optional<QString> nullText = {});

/// The fragment files of a layout: `prefix`, each role and ".rtf", in order
/// ("PYLDOTAB" with "NAG", "OZN" gives PYLDOTABNAG.rtf, PYLDOTABOZN.rtf).
QStringList fragmentNames(const QString& prefix, std::initializer_list<const char*> roles);

/// The "tasks" sequence of a domain's tables: layout 1 from `layout1` with
/// the roles head, task row, end of the rows and assessment (NAG, WY, WYEND,
/// OCENA); layout 3, when `layout3` is given, with head, position, task row
/// and end (A, B, C, D).
void taskLayouts(ReportTables& tables, const char* layout1, const char* layout3 = nullptr);

} // namespace tvx::measure
