#include "NoiseOctaveBandsForm.h"

#include "NoiseDescription.h"

#include "OctaveBandCalculator.h"
#include "measure/common/FormTools.h"
#include "platform/data/Table.h"
#include "platform/system/Formats.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::noise {

namespace {

const char* const kBandFields[kBandCount] = {"W31Hz", "W63Hz", "W125Hz", "W250Hz", "W500Hz",
                                             "W1kHz", "W2kHz", "W4kHz",  "W8kHz",  "W16kHz"};
const char* const kBandCaptions[kBandCount] = {"31,5",  "63",    "125",   "250",   "500",
                                               "1.000", "2.000", "4.000", "8.000", "16.000"};

QLabel* resultLabel(const char* name)
{
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Panel);
    l->setMinimumWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

NoiseOctaveBandsForm::NoiseOctaveBandsForm(data::Table& tasks, const NoiseVariant& variant, QWidget* parent)
    : RecordDialog(parent), spectrum_(std::make_unique<data::Table>(tasks.connection(), variant.spectrumTable))
{
    setObjectName(variant.formNames[3]);
    setWindowTitle(QStringLiteral("Wyniki pomiaru widma hałasu"));
    spectrum_->setIndexName(variant.spectrumIndex);
    spectrum_->setMaster(&tasks, {{QStringLiteral("NrHalWyn"), QStringLiteral("NumerRec")}});
    spectrum_->open();
    addRecordTable(spectrum_.get());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Wyniki pomiaru widma hałasu w pasmiach oktawowych dla czynności:")));
    auto* task = new widgets::DbEdit(&tasks, QStringLiteral("OpisCzynnosci"));
    task->setForceReadOnly(true);
    layout->addWidget(task);

    auto* table = new QGridLayout;
    table->addWidget(new QLabel(QStringLiteral("Częstotliwość pasma")), 0, 0);
    table->addWidget(new QLabel(QStringLiteral("[Hz]")), 0, 1);
    table->addWidget(new QLabel(QStringLiteral("Poziom ciśnienia akustycznego ")), 1, 0);
    table->addWidget(new QLabel(QStringLiteral("[dB]")), 1, 1);
    for (int b = 0; b < kBandCount; ++b) {
        table->addWidget(new QLabel(QString::fromLatin1(kBandCaptions[b])), 0, b + 2, Qt::AlignHCenter);
        auto* edit = new widgets::DbEdit(spectrum_.get(), QLatin1String(kBandFields[b]));
        edit->setObjectName(QLatin1String(kBandFields[b]));
        edit->setMaximumWidth(70);
        bands_[size_t(b)] = edit;
        table->addWidget(edit, 1, b + 2);
    }
    layout->addLayout(table);

    navigator_ = new widgets::DbNavigator(spectrum_.get(), widgets::DbNavigator::allButtons());
    QToolButton* calc = toolButton(QStringLiteral("Oblicz"), QStringLiteral("Oblicz poziom dźwięku."),
                                   QStringLiteral("calculate"));
    connect(calc, &QToolButton::clicked, this, &NoiseOctaveBandsForm::calculate);
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);

    la_ = resultLabel("LA");
    lc_ = resultLabel("LC");
    llin_ = resultLabel("LLIN");
    dca_ = resultLabel("DCA");
    auto* results = new QHBoxLayout;
    const auto result = [results](const QString& caption, QLabel* value) {
        results->addWidget(new QLabel(caption));
        results->addWidget(value);
        results->addWidget(new QLabel(QStringLiteral("dB")));
        results->addSpacing(12);
    };
    result(QStringLiteral("L<sub>A</sub>"), la_);
    result(QStringLiteral("L<sub>C</sub>"), lc_);
    result(QStringLiteral("L<sub>LIN</sub>"), llin_);
    result(QStringLiteral("D<sub>CA</sub>"), dca_);
    results->addStretch(1);

    auto* tools = new QHBoxLayout;
    tools->addWidget(navigator_);
    tools->addWidget(calc);
    tools->addStretch(1);
    tools->addWidget(close);
    layout->addLayout(tools);
    layout->addLayout(results);
}

NoiseOctaveBandsForm::~NoiseOctaveBandsForm()
{
    for (widgets::DbEdit*& e : bands_) {
        delete e;
        e = nullptr;
    }
    delete navigator_;
    spectrum_->close();
}

QString NoiseOctaveBandsForm::shownResult(const QString& name) const
{
    if (name == QLatin1String("L A"))
        return la_->text();
    if (name == QLatin1String("L C"))
        return lc_->text();
    if (name == QLatin1String("L LIN"))
        return llin_->text();
    if (name == QLatin1String("D CA"))
        return dca_->text();
    return {};
}

void NoiseOctaveBandsForm::calculate()
{
    widgets::guarded([this] {
        BandLevels levels{};
        // An empty band counts as 0 dB; so does a spectrum not entered yet.
        if (spectrum_->isOpen() && !spectrum_->isEmpty())
            for (int b = 0; b < kBandCount; ++b) {
                bands_[size_t(b)]->commit();
                levels[size_t(b)] = spectrum_->field(QLatin1String(kBandFields[b])).asFloat();
            }
        const SpectrumResult r = computeSpectrum(levels);
        la_->setText(formats::fixed(r.LA, 2));
        lc_->setText(formats::fixed(r.LC, 2));
        llin_->setText(formats::fixed(r.LLIN, 2));
        dca_->setText(formats::fixed(r.DCA, 2));
    });
}

} // namespace tvx::measure::noise
