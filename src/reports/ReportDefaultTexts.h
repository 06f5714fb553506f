#pragma once

#include <QString>

namespace tvx::reports {

/// The delivered wording of one domain's methodology subsections.
struct DomainDefaultTexts {
    QString method;         ///< OpisMetodyText
    QString equipment;      ///< AparaturaPomiarowaText
    QString conditions;     ///< WarunkiText
    QString subcontracting; ///< PodwykonastwoText
    bool subcontracted = false;
    bool portrait = true;
};

/// The delivered texts of RaportMetody for `domainCode`: the domain's own
/// method description and conditions, the shared equipment and subcontracting
/// sentences.
DomainDefaultTexts domainDefaultTexts(const QString& domainCode);

/// Delivered memo texts of the descriptive part, by field name of RaportCialo,
/// RaportCialoB and RaportOgolne ("KlientTextPrzed", "OstatniaInfoText" ...).
QString defaultMemo(const QString& field);

} // namespace tvx::reports
