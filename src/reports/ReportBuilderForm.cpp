#include "reports/ReportBuilderForm.h"

#include "db/DatabaseModule.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/ErrorHandling.h"
#include "reports/IssuedReports.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportFileName.h"
#include "reports/ReportGaps.h"
#include "reports/ReportRefusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvx::reports {

namespace {

const QString kDone = QStringLiteral("Gotowe");
const QString kMissing = QStringLiteral("Brak");

QString clientShortName(db::DatabaseModule& database, qint64 order)
{
    QSqlQuery q =
        database.connection().exec(QStringLiteral("SELECT K.NazwaSkrocona FROM KLIENT K JOIN ZLECENIE Z "
                                                  "ON (Z.NrKlienta = K.NumerRec) WHERE Z.NumerRec = ?"),
                                   {order});
    return q.next() ? q.value(0).toString() : QString();
}

void letPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ReportBuilderForm::ReportBuilderForm(db::DatabaseModule& database, const ReportTarget& target,
                                     QProgressBar* statusBar, QWidget* parent)
    : QDialog(parent), db_(database), target_(target), statusBar_(statusBar)
{
    setObjectName(target.environmentalNoise ? QStringLiteral("TForm133") : QStringLiteral("TForm132"));
    setWindowTitle(QStringLiteral("Utwórz sprawozdanie z badań."));
    ensureReportDefaults(db_.connection());

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Zapisz w:")));
    path_ = new QLineEdit;
    path_->setObjectName(QStringLiteral("path"));
    path_->setReadOnly(true);
    path_->setMinimumWidth(420);
    row->addWidget(path_, 1);
    auto* choose = new QToolButton;
    choose->setObjectName(QStringLiteral("choose"));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(QStringLiteral("Wybierz katalog i nazwę sprawozdania."));
    row->addWidget(choose);
    layout->addLayout(row);

    // What the report would lack, said before the user starts it.
    gaps_ = reportGaps(db_.connection(), target_);
    QStringList gapLines;
    for (const QString& gap : std::as_const(gaps_))
        gapLines << QStringLiteral("• ") + gap;
    gapsLabel_ =
        new QLabel(QStringLiteral("Sprawozdanie nie będzie kompletne:\n") + gapLines.join(QLatin1Char('\n')));
    gapsLabel_->setObjectName(QStringLiteral("gaps"));
    gapsLabel_->setWordWrap(true);
    gapsLabel_->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    gapsLabel_->setVisible(!gaps_.isEmpty());
    layout->addWidget(gapsLabel_);

    notice_ =
        new QLabel(QStringLiteral("Trwa generowanie sprawozdania, proszę czekać może to zająć kilka minut."));
    notice_->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    notice_->hide();
    layout->addWidget(notice_);

    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("progress"));
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->hide(); // the form grows to show it when a run starts
    layout->addWidget(list_, 1);

    ownBar_ = new QProgressBar;
    ownBar_->setRange(0, 100);
    ownBar_->setFixedHeight(18);
    ownBar_->hide();
    layout->addWidget(ownBar_);

    issued_ = new QLabel;
    issued_->setObjectName(QStringLiteral("issued"));
    issued_->setWordWrap(true);
    layout->addWidget(issued_);
    auto* changeRow = new QHBoxLayout;
    changeRow->addWidget(new QLabel(QStringLiteral("Powód zmiany:")));
    reason_ = new QLineEdit;
    reason_->setObjectName(QStringLiteral("reason"));
    changeRow->addWidget(reason_, 1);
    change_ = new QPushButton(QStringLiteral("Zmień wydane sprawozdanie"));
    change_->setObjectName(QStringLiteral("change"));
    change_->setToolTip(
        QStringLiteral("Odblokuj wyniki wydanego sprawozdania; następne będzie je zastępować."));
    changeRow->addWidget(change_);
    layout->addLayout(changeRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    create_ = new QPushButton(QStringLiteral("Utwórz sprawozdanie"));
    create_->setObjectName(QStringLiteral("create"));
    create_->setToolTip(QStringLiteral("Utwórz sprawozdanie z badań."));
    buttons->addWidget(create_);
    issue_ = new QPushButton(QStringLiteral("Wydaj sprawozdanie"));
    issue_->setObjectName(QStringLiteral("issue"));
    issue_->setToolTip(
        QStringLiteral("Utwórz sprawozdanie i zachowaj je w bazie jako wydane; jego wyniki zostaną "
                       "zablokowane."));
    buttons->addWidget(issue_);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(choose, &QToolButton::clicked, this, [this] { widgets::guarded([this] { choosePath(); }); });
    connect(create_, &QPushButton::clicked, this, [this] { widgets::guarded([this] { createReport(); }); });
    connect(issue_, &QPushButton::clicked, this, [this] { widgets::guarded([this] { issueNow(); }); });
    connect(change_, &QPushButton::clicked, this, [this] { widgets::guarded([this] { changeIssued(); }); });
    showIssued();
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    const QString proposed = proposedReportPath(clientShortName(db_, target_.order));
    QDir().mkpath(QFileInfo(proposed).absolutePath());
    path_->setText(proposed);
}

void ReportBuilderForm::choosePath()
{
    const QString chosen = interaction().pickSaveFile(QStringLiteral("Wybierz katalog i nazwę sprawozdania."),
                                                      path_->text(), QStringLiteral("Dokument (*.rtf)"));
    if (!chosen.isEmpty())
        path_->setText(withRtfExtension(chosen));
}

void ReportBuilderForm::addStage(const QString& text)
{
    auto* item = new QTreeWidgetItem(list_, {text, QString()});
    list_->scrollToItem(item);
    letPaint();
}

void ReportBuilderForm::markDone()
{
    QTreeWidgetItem* item = list_->topLevelItem(list_->topLevelItemCount() - 1);
    if (!item)
        return;
    item->setText(1, kDone);
    QFont bold = item->font(1);
    bold.setBold(true);
    item->setFont(1, bold);
    item->setForeground(1, QColor(0, 128, 0));
    letPaint();
}

bool ReportBuilderForm::mayWrite(const QString& path)
{
    if (path.isEmpty())
        return false;
    return !QFileInfo::exists(path) ||
           interaction().komunikat(
               QStringLiteral("Plik \"%1\" już istnieje.\rCzy chcesz go zastąpić?").arg(path),
               Interaction::FirstAndNo, QStringLiteral("Tak")) == Interaction::First;
}

void ReportBuilderForm::withProgress(const std::function<void(const ReportProgress&)>& run)
{
    list_->clear();
    for (const QString& gap : std::as_const(gaps_)) {
        auto* item = new QTreeWidgetItem(list_, {gap, kMissing});
        item->setToolTip(0, gap);
        QFont bold = item->font(1);
        bold.setBold(true);
        item->setFont(1, bold);
        item->setForeground(0, QColor(128, 0, 0));
        item->setForeground(1, QColor(192, 0, 0));
    }
    list_->show();
    notice_->show();
    QProgressBar* bar = statusBar_ ? statusBar_.data() : ownBar_;
    struct Running {
        QProgressBar* bar;
        QLabel* notice;
        ~Running()
        {
            bar->hide();
            notice->hide();
        }
    } running{bar, notice_};
    bar->setValue(0);
    bar->show();
    letPaint();

    ReportProgress progress;
    progress.stageStarted = [this](const QString& text) { addStage(text); };
    progress.stageDone = [this] { markDone(); };
    progress.percent = [bar](int value) { bar->setValue(value); };
    run(progress);
}

ReportTarget ReportBuilderForm::draftTarget() const
{
    // After "Zmień wydane sprawozdanie" the draft is already the amendment.
    const std::optional<IssuedReport> last = latestIssued(db_.connection(), target_);
    if (last && !last->changeReason.isEmpty())
        return nextIssueTarget(db_.connection(), target_);
    return target_;
}

bool ReportBuilderForm::createReport()
{
    const QString path = path_->text();
    if (!mayWrite(path))
        return false;
    ReportResult result;
    const ReportTarget draft = draftTarget();
    withProgress(
        [&](const ReportProgress& progress) { result = assembleReport(db_, draft, path, progress); });
    for (const QString& message : result.messages)
        interaction().inform(message);
    if (interaction().komunikat(
            QStringLiteral("Przygotowano sprawozdanie z badań: %1\rCzy chcesz otworzyć sprawozdanie.")
                .arg(path),
            Interaction::FirstAndNo, QStringLiteral("Tak")) == Interaction::First)
        interaction().openWithShell(path);
    accept();
    return true;
}

bool ReportBuilderForm::issueNow()
{
    const QString path = path_->text();
    // Said before anything is written: a standing report cannot be issued again.
    nextIssueTarget(db_.connection(), target_);
    if (!mayWrite(path))
        return false;
    IssuedReport issued;
    withProgress([&](const ReportProgress& progress) {
        issued = issueReport(db_.connection(), target_, path, QDate::currentDate(), progress);
    });
    showIssued();
    interaction().inform(
        QStringLiteral("Wydano sprawozdanie nr %1 z dnia %2.\rSkrót SHA-256: %3\rPlik: %4")
            .arg(issued.number, formats::date(issued.issued), QString::fromLatin1(issued.sha256), path));
    return true;
}

void ReportBuilderForm::changeIssued()
{
    changeIssuedReport(db_.connection(), target_, reason_->text());
    reason_->clear();
    showIssued();
    interaction().inform(
        QStringLiteral("Wyniki można poprawić. Następne wydane sprawozdanie zastąpi sprawozdanie "
                       "wydane; będzie miało własny numer i poda powód zmiany."));
}

void ReportBuilderForm::showIssued()
{
    const std::optional<IssuedReport> last = latestIssued(db_.connection(), target_);
    QString text;
    if (!last)
        text = QStringLiteral("Sprawozdanie nie zostało jeszcze wydane.");
    else if (last->changeReason.isEmpty())
        text = QStringLiteral("Wydane: sprawozdanie nr %1 z dnia %2. Jego wyniki są zablokowane.")
                   .arg(last->number, formats::date(last->issued));
    else
        text = QStringLiteral("Sprawozdanie nr %1 z dnia %2 jest zmieniane (powód: %3); następne będzie "
                              "sprawozdaniem zmieniającym.")
                   .arg(last->number, formats::date(last->issued), last->changeReason);
    issued_->setText(text);
    const bool standing = last && last->changeReason.isEmpty();
    issue_->setEnabled(!standing);
    change_->setEnabled(standing);
    reason_->setEnabled(standing);
}

void showOrderReport(db::DatabaseModule& database, QProgressBar* statusBar, QWidget* parent)
{
    data::Table& orders = database.orders();
    if (!orders.isOpen() || orders.isEmpty())
        return;
    ReportBuilderForm form(database,
                           ReportTarget::wholeOrder(orders.field(QStringLiteral("NumerRec")).asInt64()),
                           statusBar, parent);
    form.exec();
}

void showScopeLineReport(db::DatabaseModule& database, QProgressBar* statusBar, QWidget* parent)
{
    data::Table& lines = database.scopeLines();
    if (!lines.isOpen() || lines.isEmpty())
        return;
    const QString refusal = lineReportRefusal(lines.field(QStringLiteral("Dziedzina")).asString());
    if (!refusal.isEmpty()) {
        interaction().inform(refusal);
        return;
    }
    ReportBuilderForm form(database,
                           ReportTarget::line(lines.field(QStringLiteral("NrZlecenia")).asInt64(),
                                              lines.field(QStringLiteral("NumerRec")).asInt64()),
                           statusBar, parent);
    form.exec();
}

void showEnvironmentReport(db::DatabaseModule& database, QWidget* parent)
{
    data::Table& lines = database.scopeLines();
    if (!lines.isOpen() || lines.isEmpty())
        return;
    ReportBuilderForm form(database,
                           ReportTarget::environmental(lines.field(QStringLiteral("NrZlecenia")).asInt64(),
                                                       lines.field(QStringLiteral("NumerRec")).asInt64()),
                           nullptr, parent);
    form.exec();
}

} // namespace tvx::reports
