#pragma once
// TForm81

#include "platform/widgets/RecordDialog.h"

#include <QChar>
#include <QList>
#include <QPair>

#include <functional>

class QTabWidget;
class QToolButton;

namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {
class FormattedTable;
class PositionSession;
} // namespace tvx::measure

namespace tvx::measure::environment {

/// "Emisja hałasu do środowiska od instalacji - opis.": the one description
/// of the scope line's plant on six pages ("Opis zakładu", "Decyzja o
/// dopuszczalnych poziomach hałasu ", "Opis terenu", "Warunki badań",
/// "Źródła hałasu", "Punkty pomiarowe i wyniki z badań"); the last two are
/// shown once the description is stored. The toolbar deletes, enters the
/// results of the current point, cancels and posts the table of the page,
/// copies a description from another order, prints the protocol, builds the
/// test report, adds a source or point and closes.
class EmissionDescriptionForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    /// What "Sprawozdanie z badań" opens for the current scope line; set by
    /// the test report when the program starts.
    using ReportBuilder = std::function<void(db::DatabaseModule&, QWidget* parent)>;
    static void setReportBuilder(ReportBuilder builder);

    EmissionDescriptionForm(PositionSession& session, QWidget* parent = nullptr);
    ~EmissionDescriptionForm() override;

    PositionSession& session() const { return session_; }
    QTabWidget* pages() const { return pages_; }
    FormattedTable& description() const;
    FormattedTable& sources() const;
    FormattedTable& points() const;
    /// Whether the sources and points pages are shown.
    bool detailPagesShown() const;

    void postClicked();
    void cancelClicked();
    void deleteClicked();
    void addClicked();
    /// "Wprowadź wyniki".
    void enterResults();
    /// "Kopiuj".
    void copyClicked();
    void printProtocol();
    void reportClicked();

    void done(int result) override;

    /// The pop-up menu of the field and grid editors: caption and character
    /// ("Fala" ~, "Razy" ×, "Beta" ß, "Stopień" °, "Paragraf" §).
    static QList<QPair<QString, QChar>> specialCharacters();
    /// Types `c` into `editor` as a key press, so the field takes it as typed.
    static void typeCharacter(QWidget* editor, QChar c);

private:
    void addCharacterMenu(QWidget* editor);
    void showDetailPages(bool shown);
    /// The table of the current page: description, sources or points.
    FormattedTable& pageTable() const;
    int page() const;

    PositionSession& session_;
    QTabWidget* pages_ = nullptr;
    QWidget* sourcesPage_ = nullptr;
    QWidget* pointsPage_ = nullptr;
    QToolButton* results_ = nullptr;
    bool closing_ = false;
};

} // namespace tvx::measure::environment
