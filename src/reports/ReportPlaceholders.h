#pragma once

#include "platform/rtf/Placeholders.h"

#include <QString>
#include <QStringList>

namespace tvx::reports {

struct ReportContext;
class GeneratedTables;
class AssessmentTable;

/// The values of the placeholders of the first page and of the body
/// fragments, read once per run from the data module and the settings.
/// Database texts are escaped by the engine; settings memos keep their own
/// RTF when it is balanced.
class ReportPlaceholders {
public:
    ReportPlaceholders(ReportContext& context, GeneratedTables& tables, AssessmentTable& assessment);

    /// The first-page substitution (title page, its header and footer).
    rtf::Placeholders firstPage() const;
    /// The body substitution with section number `n`.
    rtf::Placeholders body(int n) const;

    /// The staff names, in order.
    const QStringList& staff() const { return staff_; }

private:
    void headerFooter(rtf::Placeholders& p, const QString& nameChoice, const QString& key) const;
    void picture(rtf::Placeholders& p, const QString& key, const QString& pathField, const QString& blobField,
                 const QString& label) const;
    ReportContext& c_;
    GeneratedTables& tables_;
    AssessmentTable& assessment_;
    rtf::Placeholders base_, first_, body_;
    /// body_ with the section numbers of one n: every section break asks for the same.
    mutable rtf::Placeholders numberedBody_;
    mutable int numberedFor_ = -1;
    QStringList staff_;
    QString labName_, labAddress_, labEmail_, labPhone_, reportNumber_;
};

} // namespace tvx::reports
