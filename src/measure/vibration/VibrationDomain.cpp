/*
 * Assembles the interface descriptor of each vibration domain on top of the description the
 * catalog has built. It sets the list caption and columns, factories for the list, description and
 * results dialogs, and two printouts. One function serves both domains: code "DM" selects the
 * hand-arm names, and any other code the whole-body names. The lambdas capture code and names by
 * value, so they remain valid after the call returns.
 */
#include "VibrationDomain.h"

#include "VibrationCards.h"
#include "VibrationProtocol.h"
#include "VibrationResultsForm.h"
#include "measure/common/DescriptionForm.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "measure/kit/DomainCatalog.h"
#include "platform/print/Report.h"

namespace tvx::measure::vibration {

namespace {

// Only the field and the title are set; the two remaining members are left empty and zero.
widgets::GridColumn column(const QString& field, const QString& title)
{
    return widgets::GridColumn{field, title, {}, 0};
}

QList<widgets::GridColumn> wholeBodyColumns()
{
    QList<widgets::GridColumn> out;
    // For each axis the columns are value, uncertainty and multiple. For example, "X" gives AX8h,
    // UAX8h and KAX8h, titled from "Ax(8)".
    for (const char* axis : {"X", "Y", "Z"}) {
        const QString a = QLatin1String(axis);
        const QString symbol = QStringLiteral("A%1(8)").arg(a.toLower());
        out << column(QStringLiteral("A") + a + QStringLiteral("8h"), symbol + QStringLiteral(" [m/s2]"))
            << column(QStringLiteral("UA") + a + QStringLiteral("8h"),
                      QStringLiteral("U ") + symbol + QStringLiteral(" [m/s2]"))
            << column(QStringLiteral("KA") + a + QStringLiteral("8h"), QStringLiteral("K ") + symbol);
    }
    out << column(QStringLiteral("A8h"), QStringLiteral("A(8) [m/s2]"))
        << column(QStringLiteral("UA8h"), QStringLiteral("U A(8) [m/s2]"))
        << column(QStringLiteral("KA8h"), QStringLiteral("K A8 [m/s2]"))
        << column(QStringLiteral("AMax"), QStringLiteral("A(30) [m/s2]"))
        << column(QStringLiteral("UamAX"), QStringLiteral("U A(30) [m/s2]"))
        << column(QStringLiteral("KAMax"), QStringLiteral("K A(30)"))
        << column(QStringLiteral("Te"), QStringLiteral("Te [min]"));
    return out;
}

// The first hand is the right or the left one, as its transducer location
// says: the columns name the hands first and second, never a side.
QList<widgets::GridColumn> handArmColumns()
{
    QList<widgets::GridColumn> out;
    // Each hand gets five columns with the hand's name in front; the uncertainties are not listed.
    const struct {
        const char *suffix, *hand;
    } hands[] = {{"Rp", "Ręka pierwsza"}, {"Rl", "Ręka druga"}};
    for (const auto& h : hands) {
        const QString s = QLatin1String(h.suffix);
        const QString name = QString::fromUtf8(h.hand);
        out << column(QStringLiteral("A8h") + s, name + QStringLiteral(" A(8) [m/s2]"))
            << column(QStringLiteral("KA8h") + s, name + QStringLiteral(" K A(8)"))
            << column(QStringLiteral("A30m") + s, name + QStringLiteral(" A(30m) [m/s2]"))
            << column(QStringLiteral("KA30m") + s, name + QStringLiteral(" K A(30m)"))
            << column(QStringLiteral("Te") + s, name + QStringLiteral(" Te [min]"));
    }
    return out;
}

} // namespace

DomainDescriptor vibrationDomain(const QString& code)
{
    const bool handArm = code == QLatin1String("DM");
    // code must be one the catalog has built, because its pointer is dereferenced as is.
    DomainDescriptor d(*domainCatalog().built(code));
    const QString title = handArm ? QStringLiteral("Drgania miejscowe") : QStringLiteral("Drgania ogólne");
    d.listCaption = title + QStringLiteral(" - lista stanowisk");
    d.listColumns = handArm ? handArmColumns() : wholeBodyColumns();
    // The dialog's object name differs between the two domains.
    const QString listName = handArm ? QStringLiteral("TForm40") : QStringLiteral("TForm36");
    d.listForm = [listName](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(listName);
        return form;
    };
    const QString descriptionName = handArm ? QStringLiteral("TForm41") : QStringLiteral("TForm37");
    d.descriptionForm = [title, descriptionName](PositionSession& session,
                                                 QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form =
            std::make_unique<DescriptionForm>(session, title + QStringLiteral(" - opis stanowiska"), parent);
        form->setObjectName(descriptionName);
        return form;
    };
    // Both domains use the same results dialog.
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<VibrationResultsForm>(session, parent);
    };
    // Each printout loads its print data from the session only when it is chosen, and passes the
    // captured code on.
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [code](PositionSession& session) {
             return VibrationProtocol::build(loadScopeLinePrintData(session), code);
         },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [code](PositionSession& session) {
             return VibrationCards::build(loadScopeLinePrintData(session), code);
         },
         Printout::Kind::Cards},
    };
    return d;
}

QList<DomainDescriptor> vibrationDomains()
{
    // The order matches vibrationDescriptions: whole-body first, then hand-arm.
    return {vibrationDomain(QStringLiteral("DO")), vibrationDomain(QStringLiteral("DM"))};
}

} // namespace tvx::measure::vibration
