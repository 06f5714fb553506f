#pragma once

#include <QString>

namespace tvx::rtf {

/// The look the report settings impose on every processed fragment line: the
/// font family (CzcionkaTyp) and the page margins in centimetres (the four
/// portrait margins MarginesPionowa...).
struct TemplateStyle {
    /// Replaces the template fonts "Arial", "Calibri", "Bookman Old Style",
    /// "MS Sans Serif", "Times New Roman" and "Zurich BlkEx BT" wherever they
    /// occur. Characters that would end a font-table entry or a group
    /// ("\" "{" "}" ";") are left out; an empty name keeps the template fonts.
    QString fontFamily;
    /// A margin of 0 or less keeps the template's own value.
    double marginLeftCm = 0;
    double marginRightCm = 0;
    double marginTopCm = 0;
    double marginBottomCm = 0;

    /// Integer part of cm × 567 ("2,5" cm gives 1417).
    static int twips(double cm);

    /// `line` with the fonts replaced and the parameters of the margin control
    /// words set: \margl, \margr, \margt, \margb and their section forms
    /// \marglsxn ... \margbsxn. Control words are matched whole, so "\marglsxn"
    /// is not mistaken for "\margl", and escaped text is never touched.
    QString apply(const QString& line) const;
};

} // namespace tvx::rtf
