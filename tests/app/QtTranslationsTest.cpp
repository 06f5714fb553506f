#include "app/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(QtTranslations, QtsOwnButtonsAndMenusSpeakPolish)
{
    ASSERT_TRUE(tvx::app::installQtTranslations())
        << "Qt's Polish translations are missing: install qt6-translations-l10n (tools/deps.sh)";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Anuluj"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
              QStringLiteral("Zachowaj"));

    // The context menu of every edit field.
    QLineEdit edit;
    edit.setText(QStringLiteral("tekst"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(items.contains(QStringLiteral("Wklej"))) << items.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Zaznacz wszystko")))
        << items.join(QLatin1Char('|')).toStdString();
}
