#include "ColdUncertaintyDialog.h"

#include "FormHelpers.h"
#include "platform/widgets/DbEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvx::methods {

ColdUncertaintyDialog::ColdUncertaintyDialog(data::Table& method, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm106"));
    setWindowTitle(QStringLiteral("Niepewność wskaźnika IREQmin"));
    auto* grid = new QGridLayout(this);
    const struct {
        const char* field;
        const char* unit;
    } rows[] = {{"NiepewnoscRozszeLAMAX", "w %"}, {"NiepewnoscRozszeLCPIK", "clo"}};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(ui::label(QStringLiteral("Składowa standardowa niepewności")), i, 0);
        auto* edit = new widgets::DbEdit(&method, QLatin1String(rows[i].field));
        edit->setObjectName(QLatin1String(rows[i].field));
        grid->addWidget(edit, i, 1);
        grid->addWidget(ui::label(QString::fromUtf8(rows[i].unit)), i, 2);
    }
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(close, 2, 2);
}

} // namespace tvx::methods
