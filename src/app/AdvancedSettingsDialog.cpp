#include "AdvancedSettingsDialog.h"

#include "platform/system/AppSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

AdvancedSettingsDialog::AdvancedSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm140"));
    setWindowTitle(QStringLiteral("Ustawienia zaawansowane."));
    auto* info = new QLabel(QStringLiteral(
        "Alias bazy danych QuTervenix należy najpierw zdefiniować w pliku Tervenix-engine.ini w katalogu "
        "programu (sekcja [QuTervenix], klucze Driver i Database).\n\n"
        "Po zmianie opcji i wyjściu z tego okna należy nawiązać lub sprawdzić połączenie z bazą danych "
        "przyciskiem \"Nawiąż , sprawdź połączenie\"."));
    info->setWordWrap(true);
    alias_ = new QCheckBox(QStringLiteral("Korzystaj z aliasu bazy danych."));
    alias_->setChecked(tvx::settings().useAlias);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setToolTip(QStringLiteral("Zapisz i zamknij."));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(alias_);
    layout->addWidget(close, 0, Qt::AlignRight);
    setFixedWidth(420);
}

void AdvancedSettingsDialog::done(int result)
{
    tvx::settings().useAlias = alias_->isChecked();
    QDialog::done(result);
}

} // namespace tvx::app
