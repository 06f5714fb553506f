#pragma once
// TForm131

#include "platform/data/Table.h"
#include "platform/system/AppSettings.h"

#include <QDialog>

class QBoxLayout;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tvx::data {
class Connection;
}

namespace tvx::widgets {
class DbRadioGroup;
}

namespace tvx::reports {

/// "Ustawienia - sprawozdanie z badań.": the laboratory shapes its test
/// reports here: pages and sections with their texts, margins and font, per
/// domain the method texts, the layout of the result tables and the page
/// orientation, and the handling of Polish letters. It edits the four report
/// settings tables and the report directory and Word values of Tervenix.INI;
/// the next report assembled reads them.
class ReportSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit ReportSettingsForm(data::Connection& connection, QWidget* parent = nullptr);
    ~ReportSettingsForm() override;

    data::Table& general() { return general_; }
    data::Table& body() { return body_; }
    data::Table& bodyB() { return bodyB_; }
    data::Table& methods() { return methods_; }
    QTabWidget* tabs() const { return tabs_; }
    QTabWidget* domainTabs() const { return domainTabs_; }
    QLineEdit* directoryEdit() const { return directory_; }
    QLineEdit* phraseEdit() const { return phrase_; }
    /// The layout group of the domain tab at `index`; null when it has none.
    widgets::DbRadioGroup* layoutGroup(int index) const { return layoutGroups_.value(index); }

    /// An arrow beside a margin: one step of 0.1 cm within the limits.
    void stepMargin(const QString& field, bool up);
    /// A choice of the "Problem z czcionkami" group and the state of "Fraza:".
    void chooseWordMode(WordMode mode);
    WordMode chosenWordMode() const;
    /// "..." of the report directory.
    void browseDirectory();
    /// "Pokaż": the current domain's result tables in its chosen layout,
    /// filled from its sample positions, written to the TEMP folder and opened
    /// (writeLayoutExample); throws when they cannot be made.
    void showLayoutExample();
    /// "Zastosuj": posts the tables with changes and saves the report directory.
    void apply();
    /// "Cofnij": drops the changes of the tables and of the directory.
    void revert();
    /// "Zamknij" and the close box: asks about unsaved changes, then saves
    /// the directory and the Word settings and closes. False when the form stays.
    bool closeForm();

    void reject() override;
    void done(int result) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildFirstPage();
    QWidget* buildLastPage();
    QWidget* buildBodyPage1();
    QWidget* buildBodyPage2();
    QWidget* buildBodyPage3();
    QWidget* buildMethodsPage();
    QWidget* buildDomainPage(int index);
    QWidget* buildLettersPage();

    void check(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field);
    void memo(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field);
    void edit(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field);
    void radios(QBoxLayout* into, data::Table& table, const QString& caption, const QString& field,
                const QStringList& choices);

    /// Leaving a domain tab posts its record; entering one filters to its code.
    void domainTabChanged(int index);
    void showDomain(int index);
    /// Choosing a layout or sort order sets the domain's page orientation.
    void layoutChanged(data::Table& record, const QString& field);
    QList<data::Table*> tables();

    data::Connection& connection_;
    data::Table general_, body_, bodyB_, methods_;
    QTabWidget* tabs_ = nullptr;
    QTabWidget* domainTabs_ = nullptr;
    QLineEdit* directory_ = nullptr;
    QLineEdit* phrase_ = nullptr;
    QList<QRadioButton*> wordButtons_;
    QList<widgets::DbRadioGroup*> layoutGroups_;
    int shownDomain_ = 0;
    bool closing_ = false;
};

} // namespace tvx::reports
