#pragma once

#include "RecordForm.h"

#include <QDialog>
#include <QPointer>

namespace tvx::data {
class Table;
}

namespace tvx::widgets {

/// The base of record forms: however the form is closed (its close box,
/// Escape, a "Zamknij" button calling close(), accept() or reject()), it
/// first asks confirmClose for the tables it registered and stays open when
/// the answer says so. A form derives from it and registers its tables.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecordDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// A table whose unposted record the closing question covers.
    void addRecordTable(data::Table* table);
    /// The closing question; recordChangedText() unless set (settings forms
    /// pass settingsChangedText()).
    void setCloseQuestion(const QString& question) { question_ = question; }

    /// Whether the form may close now; asks when a registered table edits.
    bool mayClose();

    /// The record whose "Historia zmian" the form offers: the current record
    /// of `table` (with the rows below it when `withDetails`). Unset: the
    /// first table registered.
    void setHistorySubject(data::Table* table, bool withDetails = false);

    void done(int result) override;

protected:
    /// The first showing adds "Historia zmian" (ChangeHistoryButton).
    void showEvent(QShowEvent* event) override;

private:
    QList<QPointer<data::Table>> tables_;
    QString question_ = recordChangedText();
    bool asking_ = false;
    QPointer<data::Table> historyTable_;
    bool historyDetails_ = false;
    bool historyOffered_ = false;
};

} // namespace tvx::widgets
