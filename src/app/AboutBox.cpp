#include "AboutBox.h"

#include "TervenixVersion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

AboutBox::AboutBox(const QString& databaseEngine, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O programie"));
    text_ = QStringLiteral("Tervenix\n"
                           "Program wspomagający laboratoria badań środowiska pracy.\n\n"
                           "Wersja %1\n\n"
                           "Licencja: program udostępniany laboratorium na warunkach umowy licencyjnej.\n"
                           "Korzysta z bibliotek Qt %2 (licencja LGPL v3); baza danych: %3.")
                .arg(QStringLiteral(TERVENIX_VERSION), QString::fromLatin1(qVersion()), databaseEngine);
    auto* label = new QLabel(text_);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
}

QString AboutBox::text() const { return text_; }

} // namespace tvx::app
