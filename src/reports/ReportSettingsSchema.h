#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::reports {

/// Declares the four settings tables of the test report: RaportOgolne (first
/// page, running header and footer, last page, margins and font), RaportCialo
/// and RaportCialoB (the descriptive sections and their texts), and
/// RaportMetody (one record per domain code: methodology subsections, page
/// orientation and layout of the domain's result tables). The field names are
/// those the laboratories' existing data carry, spelling included
/// ("OststniaKoniec", "MatodykaBadan", "Podwykonastwo", "OcenaWyników").
void addReportSettingsTables(data::Schema& schema);

} // namespace tvx::reports
