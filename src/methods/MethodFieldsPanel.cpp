#include "MethodFieldsPanel.h"

#include "DomainLayout.h"
#include "FormHelpers.h"
#include "UncertaintyGroupBox.h"
#include "db/DomainNames.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

MethodFieldsPanel::MethodFieldsPanel(data::Table& method, Use use, QWidget* parent)
    : QWidget(parent), method_(method), use_(use)
{
    const bool editor = use_ == Use::Editor;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    domain_ = ui::label({}, "domainName");
    domain_->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(domain_);

    auto* fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString& caption, QWidget* value, QWidget* extra = nullptr,
                      QLabel* captionLabel = nullptr) {
        QLabel* l = captionLabel ? captionLabel : new QLabel(caption);
        fields->addWidget(l, row, 0);
        fields->addWidget(value, row, 1);
        if (extra)
            fields->addWidget(extra, row, 2);
        ++row;
        return l;
    };

    widgets::DbEdit* cecha = edit("Cecha");
    cecha->setToolTip(QStringLiteral("Wprowadź związek z listy"));
    QPushButton* pickCecha = pickButton("pickFactor", QStringLiteral("Wprowadź związek z listy"));
    connect(pickCecha, &QPushButton::clicked, this, &MethodFieldsPanel::pickFactor);
    factorWidgets_ << addRow(QStringLiteral("Oznaczany związek (dla chemii i metali)"), cecha, pickCecha)
                   << cecha << pickCecha;
    widgets::DbEdit* shortName = edit("CechaKrotko");
    factorWidgets_ << addRow(QStringLiteral("Oznaczany związek nazwa skrócona"), shortName) << shortName;
    widgets::DbEdit* sampling = edit("MetodaPobProbekPow");
    QPushButton* pickSampling = pickButton("pickSampling", QStringLiteral("Wprowadź metodę z listy"));
    connect(pickSampling, &QPushButton::clicked, this, &MethodFieldsPanel::pickSampling);
    factorWidgets_ << addRow(QStringLiteral("Metoda pobierania próbek powietrza"), sampling, pickSampling)
                   << sampling << pickSampling;
    ppm_ = edit("PrzelicznikPPMnaMG");
    ppmCaption_ = ui::label({}, "ppmFactorCaption");
    addRow({}, ppm_, nullptr, ppmCaption_);

    widgets::DbEdit* quant = edit("GranicaOznaczalnosci");
    quant->setToolTip(QStringLiteral("Dolna granica oznaczalnosci"));
    quantUnit_ = ui::label({}, "quantLimitUnit");
    addRow(QStringLiteral("Granica oznaczalnosci"), quant, quantUnit_);
    for (const char* limit : {"NDS", "NDSCH", "NDSP"}) {
        const QString caption =
            QLatin1String(limit) == QLatin1String("NDSCH") ? QStringLiteral("NDSCh") : QLatin1String(limit);
        addRow(caption, edit(limit), ui::label(QStringLiteral("mg/m3")));
    }
    resultCaption_ = ui::label({}, "resultPlacesCaption");
    addRow({}, edit("WynikMiejsc"), nullptr, resultCaption_);
    multiple_ = edit("KrotnoscMiejsc");
    multiple_->installEventFilter(this);
    addRow(QStringLiteral("Krotność normy (miejsc po przecinku)"), multiple_);
    widgets::DbEdit* subcontractor = edit("Podwykonawca");
    QPushButton* pickSub = pickButton("pickSubcontractor", QStringLiteral("Wprowadź podwykonawcę z listy"));
    connect(pickSub, &QPushButton::clicked, this, &MethodFieldsPanel::pickSubcontractor);
    addRow(QStringLiteral("Podwykonawca"), subcontractor, pickSub);
    addRow(QStringLiteral("Nr certyfikatu podwykonawcy"), edit("NrCertyfikatuPodwykonawcy"));
    addRow(QStringLiteral("Opis"), edit("Opis"));
    layout->addLayout(fields);

    auto* radios = new QHBoxLayout;
    radios->addWidget(radio("Wlasna", {},
                            {QStringLiteral("Metoda własna"), QStringLiteral("Metoda podzlecana")},
                            {true, false}, 2));
    radios->addWidget(radio("Akredytowana", {},
                            {QStringLiteral("Akredytowana"), QStringLiteral("Nie akredytowana")},
                            {true, false}, 2));
    layout->addLayout(radios);
    layout->addWidget(radio("OblNiepRozsz", QStringLiteral("Obliczaj niepewność:"),
                            reportedUncertaintyCaptions(), {1, 2, 3}, 1));
    widgets::DbRadioGroup* mode =
        radio("NiepWlasnaLab", {},
              {QStringLiteral("Niepewność oszacowana w laboratorium dla wskaźnika narażenia"),
               QStringLiteral("Niepewność obliczana przez pogram na podstawie budżetu")},
              {true, false}, 1);
    layout->addWidget(mode);

    auto* own = new QGroupBox(QStringLiteral("Składowa standardowa niepewności laboratorium"));
    own->setObjectName(QStringLiteral("ownEstimate"));
    auto* ownGrid = new QGridLayout(own);
    ownGrid->addWidget(new QLabel(QStringLiteral("Składowa standardowa niepewności laboratorium")), 0, 0);
    ownGrid->addWidget(edit("NiepWlasnaProc"), 0, 1);
    ownGrid->addWidget(new QLabel(QStringLiteral("w %")), 0, 2);
    ownGrid->addWidget(new QLabel(QStringLiteral("Składowa standardowa niepewności laboratorium")), 1, 0);
    ownGrid->addWidget(edit("NiepWlasnaJedn"), 1, 1);
    ownUnit_ = ui::label({}, "ownEstimateUnit");
    ownGrid->addWidget(ownUnit_, 1, 2);
    ownEstimate_ = own;
    layout->addWidget(own);

    const QString standard = editor ? QStringLiteral("Standardowa") : QStringLiteral("Składowa standardowa");
    for (int i = 0; i < 3; ++i) {
        groups_[std::size_t(i)] = new UncertaintyGroupBox(i + 1, method_, standard, editor);
        connect(groups_[std::size_t(i)]->budgetButton(), &QPushButton::clicked, this,
                [this, i] { Q_EMIT budgetRequested(i); });
        layout->addWidget(groups_[std::size_t(i)]);
    }
    ireq_ = ui::button(QStringLiteral("IREQ"), QStringLiteral("Niepewność wskaźnika IREQmin"), "ireqButton");
    connect(ireq_, &QPushButton::clicked, this, &MethodFieldsPanel::ireqRequested);
    layout->addWidget(ireq_, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // The uncertainty mode decides which values show.
    connect(&method_, &data::DataSet::fieldChanged, this, [this](const QString& field) {
        if (field == QLatin1String("NiepWlasnaLab"))
            applyLayout();
    });
    applyLayout();
}

widgets::DbEdit* MethodFieldsPanel::edit(const char* field)
{
    auto* e = new widgets::DbEdit(&method_, QLatin1String(field));
    e->setObjectName(QLatin1String(field));
    e->setForceReadOnly(use_ == Use::Catalogue);
    return e;
}

QPushButton* MethodFieldsPanel::pickButton(const char* objectName, const QString& hint)
{
    QPushButton* b = ui::button(QStringLiteral("..."), hint, objectName);
    b->setVisible(use_ == Use::Editor);
    return b;
}

widgets::DbRadioGroup* MethodFieldsPanel::radio(const char* field, const QString& title,
                                                const QStringList& captions, const QVariantList& values,
                                                int columns)
{
    auto* r = new widgets::DbRadioGroup(title);
    r->setObjectName(QLatin1String(field));
    r->setItems(captions, values);
    r->setColumns(columns);
    r->bind(&method_, QLatin1String(field));
    r->setEnabled(use_ == Use::Editor);
    return r;
}

void MethodFieldsPanel::applyLayout()
{
    const bool hasRecord = method_.isOpen() && !method_.isEmpty();
    const QString code = hasRecord ? method_.field(QStringLiteral("Dziedzina")).asString() : QString();
    const DomainLayout& layout = domainLayout(code);
    const bool own = hasRecord && method_.field(QStringLiteral("NiepWlasnaLab")).asBool();
    const bool editor = use_ == Use::Editor;

    domain_->setText(db::domainName(code));
    for (QWidget* w : std::as_const(factorWidgets_))
        w->setEnabled(layout.factorFieldsEnabled);
    ppmCaption_->setText(layout.ppmFactorCaption);
    ppmCaption_->setVisible(!layout.ppmFactorCaption.isEmpty());
    ppm_->setVisible(!layout.ppmFactorCaption.isEmpty());
    quantUnit_->setText(layout.quantLimitUnit);
    resultCaption_->setText(layout.resultPlacesCaption);
    multiple_->setEnabled(layout.multiplePlacesEnabled);
    ownUnit_->setText(layout.ownEstimateUnit);
    ownEstimate_->setVisible(own);
    for (int i = 0; i < 3; ++i) {
        groups_[std::size_t(i)]->apply(layout.groups[std::size_t(i)]);
        if (own)
            groups_[std::size_t(i)]->hide();
    }
    ireq_->setVisible(editor && layout.ireq);
}

bool MethodFieldsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The decimal places take digits only: any other character is dropped with a beep.
    if (watched == multiple_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool allowed =
            text.isEmpty() || key->key() == Qt::Key_Backspace ||
            (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'));
        if (!allowed) {
            QApplication::beep();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tvx::methods
