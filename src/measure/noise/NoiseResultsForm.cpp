#include "NoiseResultsForm.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "NoiseOctaveBandsForm.h"
#include "NoiseResultsCopyForm.h"
#include "measure/common/CalculationSteps.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/PositionSession.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tvx::measure::noise {

namespace {

using Kind = ResultsColumn::Kind;

const QString kSpectrumPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie "
    "naciśnij przycisk jeśli chcesz wprowadzić wyniki z badań widma.");
const QString kSpectrumNeedsRow =
    QStringLiteral("Przed wprowadzeniem wyników z badań widma wypełnij wiersz tablei i zatwierdź rekord.");

QList<ResultsColumn> taskColumns(const NoiseVariant& v)
{
    return {
        {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 220},
         Kind::Description},
        {{QStringLiteral("CzasEksp"), QStringLiteral("Czas Tm [min]"), {}, 90}, Kind::ValueList},
        {{QStringLiteral("LAEQi"), QStringLiteral("Poziom L Aeq,Tmi [dB]"), {}, 140}, Kind::ValueList},
        {{QStringLiteral("LAMaks"), QStringLiteral("Poziom L A,max [dB]"), {}, 120}, Kind::ValueList},
        {{QStringLiteral("LCPIK"), QStringLiteral("Poziom L C,peak [dB]"), {}, 120}, Kind::ValueList},
        {{QStringLiteral("LAEQj"), QStringLiteral("Poziom L a,eq,Tm [dB]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("LEX8j"), QStringLiteral("Udział L ex,%1,m [dB]").arg(v.weekly ? QStringLiteral("w") : QStringLiteral("8h")), {}, 0},
         Kind::Computed},
        {{QStringLiteral("LMax"), QStringLiteral("Poziom L A,max [dB]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("LPik"), QStringLiteral("Poziom L C,peak [dB]"), {}, 0}, Kind::Computed},
    };
}

widgets::DbEdit* shownField(data::DataSet& positions, const QString& field)
{
    auto* e = new widgets::DbEdit(&positions, field);
    e->setObjectName(field);
    e->setForceReadOnly(true);
    e->setMaximumWidth(90);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

NoiseResultsForm::NoiseResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, noiseVariant(session.domain().code).title + QStringLiteral(" - wyniki badań"),
                  taskColumns(noiseVariant(session.domain().code)), QStringLiteral("Halas.pdf"), parent),
      variant_(noiseVariant(session.domain().code))
{
    setObjectName(variant_.formNames[2]);
    grid()->setItemDelegateForColumn(Description, new EllipsisDelegate([this] { openSpectrum(); }, grid()));

    addResultLine(QStringLiteral("Poziom równoważny L<sub>A,eq,Te</sub>"), QStringLiteral("LAEQTe"),
                  QStringLiteral("ULAEQTe"), QString());
    auto* te = new QHBoxLayout;
    te->addWidget(new QLabel(QStringLiteral("Czas ekspozycji T<sub>e</sub>")));
    te->addWidget(shownField(session.positions(), QStringLiteral("Te")));
    te->addWidget(new QLabel(QStringLiteral("min")));
    te->addStretch(1);
    resultsPanel()->addLayout(te);
    addResultLine(QStringLiteral("Poziom ekspozycji na hałas L<sub>%1</sub>").arg(variant_.exposureIndex), QStringLiteral("LEX8h"),
                  QStringLiteral("ULEX8h"), QStringLiteral("KLEX8h"));
    addResultLine(QStringLiteral("Maksymalny poziom ciśnienia L<sub>A,max</sub>"), QStringLiteral("LMaks"),
                  QStringLiteral("ULMaks"), QStringLiteral("KLMaks"));
    addResultLine(QStringLiteral("Szczytowy poziom ciśnienia L<sub>C,peak</sub>"), QStringLiteral("LCPIK"),
                  QStringLiteral("ULCPIK"), QStringLiteral("KLCPIK"));
}

void NoiseResultsForm::addResultLine(const QString& caption, const QString& value, const QString& uncertainty,
                            const QString& multiple)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption);
    label->setMinimumWidth(260);
    row->addWidget(label);
    data::DataSet& positions = session().positions();
    row->addWidget(shownField(positions, value));
    auto* sign = new QLabel(session().method().sign());
    sign->setObjectName(QStringLiteral("sign") + uncertainty);
    signs_ << sign;
    row->addWidget(sign);
    row->addWidget(shownField(positions, uncertainty));
    row->addWidget(new QLabel(QStringLiteral(") dB")));
    if (!multiple.isEmpty()) {
        row->addSpacing(20);
        row->addWidget(new QLabel(QStringLiteral("Krotność normatywu")));
        row->addWidget(shownField(positions, multiple));
    }
    row->addStretch(1);
    resultsPanel()->addLayout(row);
}

void NoiseResultsForm::copyResults()
{
    NoiseResultsCopyForm copy(session(), this);
    copy.exec();
}

void NoiseResultsForm::openSpectrum()
{
    widgets::guarded([this] {
        FormattedTable& rows = results();
        if (rows.isEditing()) {
            try {
                rows.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kSpectrumPostFailed);
            }
        }
        if (rows.isEmpty() || rows.state() == data::DataSet::State::Insert)
            throw methods::Refusal(kSpectrumNeedsRow);
        NoiseOctaveBandsForm spectrum(rows, variant_, this);
        spectrum.exec();
    });
}

} // namespace tvx::measure::noise
