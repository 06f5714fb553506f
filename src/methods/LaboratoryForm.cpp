#include "LaboratoryForm.h"

#include "FormHelpers.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbImage.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

struct PictureFields {
    const char* caption;
    const char* picture;
    const char* path;
};

const PictureFields kPictures[] = {
    {"Logo laboratorium:", "Logo", "LogoK"},
    {"Dodatkowy znak:", "ZnakDodatkowy", "ZnakDodatkowyK"},
    {"Znak akredytacji:", "ZnakPCA", "ZnakPCAK"},
};

struct EditField {
    const char* caption;
    const char* field;
    bool required;
};

const EditField kFields[] = {
    {"Nazwa organizacji", "NazwaOrganizacji", false},
    {"Nazwa laboratorium", "NazwaLaboratorium", true},
    {"Adres", "Adres", true},
    {"NIP", "NIP", true},
    {"Bank", "Bank", false},
    {"Nr konta bankowego", "NrKonta", false},
    {"Nr certyfikatu PCA", "NrCertyfikatu", true},
    {"Data wydania certyfikatu", "DataWydaniaCertyfikatu", true},
    {"Telefon", "Telefon", true},
    {"Email", "Email", false},
    {"Uprawniony do autoryzacji", "AutoryzacjaSprawozdan", false},
};

} // namespace

LaboratoryForm::LaboratoryForm(data::Connection& connection, QWidget* parent) : RecordDialog(parent)
{
    setObjectName(QStringLiteral("TForm16"));
    setWindowTitle(QStringLiteral("Dane laboratorium"));
    setCloseQuestion(
        QStringLiteral("W danych wprowadzono zmiany.\rWciśnij \"Tak\" jeśli chcesz zapisać zmiany, lub "
                       "\"Nie\" jeśli chcesz zamknąć formularz bez wprowadzania zmian. Powrót do "
                       "formularza wciśnij \"Anuluj\""));
    table_ = std::make_unique<data::Table>(connection, QStringLiteral("LABORATORIUM"));
    table_->open();
    if (table_->isEmpty())
        table_->append(); // an older database without the record
    addRecordTable(table_.get());

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(
        new widgets::DbNavigator(table_.get(), widgets::DbNavigator::Post | widgets::DbNavigator::Cancel));
    bar->addStretch(1);
    QPushButton* help = ui::button(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "helpButton");
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(help, &QPushButton::clicked, this,
            [] { widgets::guarded([] { ui::openHelp(QStringLiteral("Laboratorium.pdf")); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bar->addWidget(help);
    bar->addWidget(close);
    layout->addLayout(bar);

    // One column per picture: its caption, its frame, and under the frame its
    // two buttons. The frames have a fixed size (DbImage itself would give way
    // to any neighbour), so nothing of the column is ever drawn over.
    auto* pictures = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        const PictureFields& p = kPictures[i];
        auto* column = new QVBoxLayout;
        column->addWidget(ui::label(QString::fromUtf8(p.caption)));
        auto* image = new widgets::DbImage(table_.get(), QLatin1String(p.picture));
        image->setObjectName(QLatin1String(p.picture));
        image->setFrameShape(QFrame::Box);
        image->setFixedSize(151, 128); // 4 cm by 3,4 cm on a 96 dpi screen
        image->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        column->addWidget(image);
        const auto which = Picture(i);
        QPushButton* load =
            ui::button(QStringLiteral("..."), QStringLiteral("Wstaw grafikę przygotowaną w pliku."),
                       (std::string("load") + p.picture).c_str());
        QPushButton* clear = ui::button(QStringLiteral("X"), QStringLiteral("Wyczyść pole."),
                                        (std::string("clear") + p.picture).c_str());
        connect(load, &QPushButton::clicked, this,
                [this, which] { widgets::guarded([&] { loadPicture(which); }); });
        connect(clear, &QPushButton::clicked, this,
                [this, which] { widgets::guarded([&] { clearPicture(which); }); });
        auto* buttons = new QHBoxLayout;
        for (QPushButton* b : {load, clear}) {
            b->setFixedWidth(72);
            buttons->addWidget(b);
        }
        buttons->addStretch(1);
        column->addLayout(buttons);
        pictures->addLayout(column);
        pictures->addSpacing(16);
    }
    pictures->addStretch(1);
    layout->addLayout(pictures);
    layout->addWidget(ui::label(
        QStringLiteral("Zalecane nie przekraczanie rozmiarów: wysokość do 3,4 cm, szerokość 4 cm")));
    layout->addWidget(ui::label(QStringLiteral(
        "Rysunek zapisany w formacie .bmp powinien znajdować się na dysku. Proporce mogą ulec")));
    layout->addWidget(ui::label(QStringLiteral(
        "zniekształceniu (nie należy tego korygować, na wydruku proporcje zostaną zachowane)")));

    auto* form = new QFormLayout;
    for (const EditField& f : kFields) {
        auto* edit = new widgets::DbEdit(table_.get(), QLatin1String(f.field));
        edit->setObjectName(QLatin1String(f.field));
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        if (f.required)
            row->addWidget(ui::label(QStringLiteral("*)")));
        form->addRow(QString::fromUtf8(f.caption), row);
    }
    for (const PictureFields& p : kPictures) {
        auto* path = new widgets::DbEdit(table_.get(), QLatin1String(p.path));
        path->setObjectName(QLatin1String(p.path));
        path->setForceReadOnly(true);
        form->addRow(QString(), path);
    }
    layout->addLayout(form);
}

LaboratoryForm::~LaboratoryForm() = default;

void LaboratoryForm::loadPicture(Picture which)
{
    const PictureFields& p = kPictures[which];
    if (!table_->isEditing())
        table_->edit();
    const QString path = interaction().pickOpenFile(QStringLiteral("Wstaw grafikę"), QString(),
                                                    QStringLiteral("Grafika (*.bmp)"));
    if (path.size() <= 4)
        return;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A file that is no picture would leave an empty logo on every report: refuse it.
    if (QImage::fromData(bytes).isNull()) {
        interaction().error(QStringLiteral("Nie można wczytać grafiki z pliku: ") + path);
        return;
    }
    table_->field(QLatin1String(p.picture)).setValue(bytes);
    table_->field(QLatin1String(p.path)).setValue(QFileInfo(path).absoluteFilePath());
}

void LaboratoryForm::clearPicture(Picture which)
{
    const PictureFields& p = kPictures[which];
    if (!table_->isEditing())
        table_->edit();
    table_->field(QLatin1String(p.picture)).clear();
    table_->field(QLatin1String(p.path)).clear();
}

} // namespace tvx::methods
