#include "MethodHelpDialog.h"

#include "OpenDocument.h"

#include "platform/system/Interaction.h"
#include "platform/widgets/Style.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvx::app {

MethodHelpDialog::MethodHelpDialog(const QString& folder, QWidget* parent) : QDialog(parent), folder_(folder), grid_(new QTableWidget)
{
    setObjectName(QStringLiteral("TForm138"));
    setWindowTitle(QStringLiteral("Pomoc do metod badawczych."));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}, QDir::Files,
                                                     QDir::NoSort);
    grid_->setColumnCount(1);
    grid_->setRowCount(int(files.size()));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < files.size(); ++i) {
        auto* item = new QTableWidgetItem(files[i]);
        // Rows 0, 2, 4 ... are shaded.
        if (i % 2 == 0)
            item->setBackground(widgets::alternateRowColor());
        grid_->setItem(i, 0, item);
    }
    if (!files.isEmpty())
        grid_->setCurrentCell(0, 0);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { openSelected(); });

    auto* open = new QPushButton(QStringLiteral("Otwórz plik pomocy"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    connect(open, &QPushButton::clicked, this, &MethodHelpDialog::openSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wybierz plik pomocy:")));
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(420, 360);
}

QStringList MethodHelpDialog::fileNames() const
{
    QStringList names;
    for (int i = 0; i < grid_->rowCount(); ++i)
        names << grid_->item(i, 0)->text();
    return names;
}

void MethodHelpDialog::openSelected()
{
    const QTableWidgetItem* item = grid_->currentItem();
    if (!item)
        return;
    openDocument(QDir(folder_).filePath(item->text()));
}

} // namespace tvx::app
