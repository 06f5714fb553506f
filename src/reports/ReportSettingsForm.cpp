#include "reports/ReportSettingsForm.h"

#include "platform/data/Connection.h"
#include "platform/system/Interaction.h"
#include "platform/system/Paths.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"
#include "reports/LayoutExample.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportDomainTabs.h"
#include "reports/ReportSettingsRules.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvx::reports {

namespace {

const char* const kDomainPostFailed = "Wystąpił błąd zapisu do tabeli wypełnij wymagane pola.";

QString withoutTrailingSeparator(const QString& path)
{
    if (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        return path.left(path.size() - 1);
    return path;
}

QString domainRecordFailedText(const QString& caption)
{
    // Two blanks after "błąd", as the laboratories know the message.
    return QStringLiteral("Wystąpił błąd  zapisu danych metody \"%1\". Zamknij formularz i po otwarciu spróbuj "
                          "ponownie.")
        .arg(caption);
}

} // namespace

ReportSettingsForm::ReportSettingsForm(data::Connection& connection, QWidget* parent)
    : QDialog(parent), connection_(connection), general_(connection, QStringLiteral("RaportOgolne")),
      body_(connection, QStringLiteral("RaportCialo")), bodyB_(connection, QStringLiteral("RaportCialoB")),
      methods_(connection, QStringLiteral("RaportMetody"))
{
    setObjectName(QStringLiteral("TForm131"));
    setWindowTitle(QStringLiteral("Ustawienia - sprawozdanie z badań."));
    // A database made before the settings tables existed gets its delivered
    // records, the respirable fibres domain included.
    widgets::guarded([&connection] { ensureReportDefaults(connection); });
    for (data::Table* t : {&general_, &body_, &bodyB_}) {
        t->open();
        t->first();
    }
    methods_.setFilter(QStringLiteral("m.Dziedzina = ?"), {reportDomainTabs().first().code});
    methods_.open();
    methods_.first();
    methods_.addFieldChange([this](data::Table& record, const QString& field) { layoutChanged(record, field); });

    tabs_ = new QTabWidget;
    tabs_->addTab(buildGeneralPage(), QStringLiteral("Ogólne"));
    tabs_->addTab(buildFirstPage(), QStringLiteral("Pierwsza strona sprawozdania"));
    tabs_->addTab(buildLastPage(), QStringLiteral("Ostatnia strona sprawozdania"));
    tabs_->addTab(buildBodyPage1(), QStringLiteral("Treść sprawozdania I"));
    tabs_->addTab(buildBodyPage2(), QStringLiteral("Treść sprawozdania II"));
    tabs_->addTab(buildBodyPage3(), QStringLiteral("Treść sprawozdania III"));
    tabs_->addTab(buildMethodsPage(), QStringLiteral("Metoda pomiarów i badań"));
    tabs_->addTab(buildLettersPage(), QStringLiteral("Problem z czcionkami"));
    tabs_->setCurrentIndex(0);

    auto button = [this](const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setToolTip(hint);
        return b;
    };
    auto* help = button(QStringLiteral("Pomoc"), QString());
    auto* undo = button(QStringLiteral("Cofnij"), QStringLiteral("Cofnij zmiany."));
    auto* applyButton = button(QStringLiteral("Zastosuj"), QStringLiteral("Zatwierdź zmiany."));
    auto* close = button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."));
    connect(help, &QPushButton::clicked, this, [] {
        tvx::interaction().openWithShell(paths::helpDocument(QStringLiteral("Sprawozdanie.pdf")));
    });
    connect(undo, &QPushButton::clicked, this, [this] { widgets::guarded([this] { revert(); }); });
    connect(applyButton, &QPushButton::clicked, this, [this] { widgets::guarded([this] { apply(); }); });
    connect(close, &QPushButton::clicked, this, [this] { widgets::guarded([this] { closeForm(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(undo);
    buttons->addWidget(applyButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    resize(800, 700);
}

ReportSettingsForm::~ReportSettingsForm() = default;

QList<data::Table*> ReportSettingsForm::tables()
{
    return {&general_, &body_, &bodyB_, &methods_};
}

void ReportSettingsForm::stepMargin(const QString& field, bool up)
{
    if (!general_.isEditing())
        general_.edit();
    if (const auto cm = steppedMargin(general_.field(field).asFloat(), up))
        general_.field(field).setValue(*cm);
}

void ReportSettingsForm::chooseWordMode(WordMode mode)
{
    const int index = mode == WordMode::Word7OrOlder ? 0 : mode == WordMode::Newer ? 1 : 2;
    wordButtons_[index]->setChecked(true);
    if (mode == WordMode::Word7OrOlder)
        phrase_->clear();
    else if (mode == WordMode::Newer)
        phrase_->setText(QStringLiteral("{\\f16"));
    phrase_->setEnabled(mode == WordMode::Advanced);
}

WordMode ReportSettingsForm::chosenWordMode() const
{
    if (wordButtons_[2]->isChecked())
        return WordMode::Advanced;
    return wordButtons_[1]->isChecked() ? WordMode::Newer : WordMode::Word7OrOlder;
}

void ReportSettingsForm::browseDirectory()
{
    const QString chosen = tvx::interaction().pickFolder(QStringLiteral("Wybierz folder:"), paths::home());
    if (!chosen.isEmpty())
        directory_->setText(withoutTrailingSeparator(chosen));
}

void ReportSettingsForm::showLayoutExample()
{
    // The real tables of the chosen layout, filled from the domain's sample
    // positions; the database keeps nothing of them.
    const ReportDomainTab& tab = reportDomainTabs().at(shownDomain_);
    const int layout = storedLayout(methods_.field(QStringLiteral("Dane1A")).asString());
    if (layoutExample(tab, layout).isEmpty())
        return;
    const QString path = QDir(paths::tempDir())
                             .filePath(QStringLiteral("Przyklad_tabeli_%1_%2.rtf").arg(tab.code).arg(layout));
    writeLayoutExample(connection_, tab.code, layout, methods_.field(QStringLiteral("StrPionowa")).asBool(),
                       path);
    tvx::interaction().openWithShell(path);
}

void ReportSettingsForm::apply()
{
    for (data::Table* t : tables())
        if (t->isEditing())
            t->post();
    QString error;
    if (!saveReportDirectory(paths::iniFile(), directory_->text(), &error))
        tvx::interaction().error(QStringLiteral("Nie udało się zapisać ustawień w pliku Tervenix.INI.\r") + error);
}

void ReportSettingsForm::revert()
{
    for (data::Table* t : tables())
        if (t->isEditing())
            t->cancel();
    directory_->setText(tvx::settings().reportDirectory);
}

bool ReportSettingsForm::closeForm()
{
    if (!widgets::confirmClose(tables(), widgets::settingsChangedText()))
        return false;
    const QString ini = paths::iniFile();
    QString error;
    bool written = saveReportDirectory(ini, directory_->text(), &error);
    written = saveWordMode(ini, chosenWordMode(), &error) && written;
    written = savePhrase(ini, phrase_->text(), &error) && written;
    if (!written)
        tvx::interaction().error(QStringLiteral("Nie udało się zapisać ustawień w pliku Tervenix.INI.\r") + error);
    closing_ = true;
    accept();
    return true;
}

void ReportSettingsForm::reject()
{
    if (closing_) {
        QDialog::reject();
        return;
    }
    widgets::guarded([this] { closeForm(); });
}

void ReportSettingsForm::done(int result)
{
    // The close box answered in the question leaves records unposted: they go.
    for (data::Table* t : tables()) {
        if (t->isEditing())
            widgets::guarded([t] { t->cancel(); });
        t->close();
    }
    QDialog::done(result);
}

void ReportSettingsForm::domainTabChanged(int index)
{
    if (index == shownDomain_ || index < 0)
        return;
    if (methods_.isEditing()) {
        bool posted = true;
        try {
            methods_.field(QStringLiteral("Dziedzina")).setValue(reportDomainTabs().at(shownDomain_).code);
            methods_.post();
        } catch (const std::exception&) {
            posted = false;
        }
        if (!posted) {
            tvx::interaction().inform(QString::fromUtf8(kDomainPostFailed));
            const QSignalBlocker block(domainTabs_);
            domainTabs_->setCurrentIndex(shownDomain_);
            return;
        }
    }
    showDomain(index);
}

void ReportSettingsForm::showDomain(int index)
{
    shownDomain_ = index;
    const ReportDomainTab& tab = reportDomainTabs().at(index);
    methods_.setFilter(QStringLiteral("m.Dziedzina = ?"), {tab.code});
    if (methods_.isEmpty()) {
        // Deleted meanwhile (or never delivered): the domain gets its delivered record again.
        try {
            ensureReportDefaults(connection_);
        } catch (const std::exception&) {
            tvx::interaction().inform(domainRecordFailedText(tab.caption));
        }
        methods_.refresh();
    }
    methods_.first();
}

void ReportSettingsForm::layoutChanged(data::Table& record, const QString& field)
{
    if (field != QLatin1String("Dane1A") && field != QLatin1String("Dane1L"))
        return;
    const ReportDomainTab& tab = reportDomainTabs().at(shownDomain_);
    if (tab.layouts.isEmpty())
        return;
    const int layout = storedLayout(record.field(QStringLiteral("Dane1A")).asString());
    record.field(QStringLiteral("StrPionowa")).setValue(portraitForLayout(tab.code, layout));
}

} // namespace tvx::reports
