#pragma once

#include "platform/rtf/TemplateStyle.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

namespace tvx::data {
class Connection;
}

namespace tvx::reports {

/// One settings record as read from its table, by field name.
class SettingsRecord {
public:
    SettingsRecord() = default;
    explicit SettingsRecord(QVariantMap values) : values_(std::move(values)) {}

    /// A boolean field; null counts as false.
    bool flag(const QString& field) const;
    /// A text or memo field; "" for null.
    QString text(const QString& field) const;
    /// A number field; 0 for null.
    double number(const QString& field) const;

private:
    QVariantMap values_;
};

/// The report settings in effect for one run: the single records of
/// RaportOgolne, RaportCialo and RaportCialoB, and the RaportMetody record of
/// each domain. Read once when the run starts, so a run never sees a setting
/// change half way.
class ReportSettings {
public:
    /// Ensures the delivered defaults (ensureReportDefaults) and reads the four
    /// tables, taking the first record of each single-record table. On a
    /// read-only connection nothing is written: a missing record is read as
    /// its delivered defaults.
    static ReportSettings load(data::Connection& connection);

    const SettingsRecord& general() const { return general_; }
    const SettingsRecord& body() const { return body_; }
    const SettingsRecord& bodyB() const { return bodyB_; }
    /// The RaportMetody record of `domain`; an empty record when it has none.
    const SettingsRecord& method(const QString& domain) const;

    /// The layout number of the domain's result tables (Dane1A): empty means
    /// 1; text that is not a whole number gives 0, which no writer knows.
    int layout(const QString& domain) const;
    /// StrPionowa of the domain: its result tables are on portrait pages.
    bool portrait(const QString& domain) const;

    /// The font (CzcionkaTyp) and the four portrait margins.
    rtf::TemplateStyle style() const;

    void setGeneral(SettingsRecord r) { general_ = std::move(r); }
    void setBody(SettingsRecord r) { body_ = std::move(r); }
    void setBodyB(SettingsRecord r) { bodyB_ = std::move(r); }
    void setMethod(const QString& domain, SettingsRecord r) { methods_.insert(domain, std::move(r)); }

private:
    SettingsRecord general_, body_, bodyB_;
    QHash<QString, SettingsRecord> methods_;
};

} // namespace tvx::reports
