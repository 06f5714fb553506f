#include "MethodDetailList.h"

#include "FormHelpers.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbLookupCombo.h"
#include "platform/widgets/DbNavigator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

QString refusal(const char* what, const char* tail = "formularza.")
{
    return QStringLiteral(
               "Wypełnij wszystkie wymagane pola metody badawczej i zatwierdź rekord, a następnie określ ") +
           QString::fromUtf8(what) +
           QStringLiteral(
               ". Dane te mogą być wprowadzone po zatwierdzeniu lub zapisaniu metody. Użyj przycisków "
               "nawigacyjnych w lewym górnym rogu ") +
           QString::fromUtf8(tail);
}

MethodDetailDef make(MethodDetail which)
{
    using C = widgets::GridColumn;
    MethodDetailDef s;
    switch (which) {
    case MethodDetail::Equipment:
        s = {QStringLiteral("TForm13"),
             QStringLiteral("Wyposażenie badawcze metody"),
             QStringLiteral("WYPDLAMETODY"),
             {C{QStringLiteral("Nazwa"), {}, {}, 260},
              C{QStringLiteral("NrEwidencyjny"), QStringLiteral("Nr ewidencyjny"), {}, 120},
              C{QStringLiteral("Etykieta"), {}, {}, 120}},
             QStringLiteral("NrWyposazenia"),
             QStringLiteral("WYPOSAZENIE"),
             QStringLiteral("Nazwa"),
             // Only items put into service are offered.
             QStringLiteral("m.WloczonyDoEksp = 1"),
             QStringLiteral("Wyposażenie badawcze"),
             QStringLiteral("Wyposażenie badawcze metody"),
             refusal("wyposażenie badawcze")};
        break;
    case MethodDetail::Norms:
        s = {QStringLiteral("TForm26"),
             QStringLiteral("Norma lub procedura"),
             QStringLiteral("NORMYMETODY"),
             {C{QStringLiteral("NumerNormy"), QStringLiteral("Numer normy, procedury"), {}, 180},
              C{QStringLiteral("TytulNormy"), QStringLiteral("Tytuł normy, procedury"), {}, 400}},
             QStringLiteral("NrNormy"),
             QStringLiteral("NORMY"),
             QStringLiteral("NrNormy"),
             {},
             QStringLiteral("Normy lub udokumentowane procedury"),
             QStringLiteral("Normy lub udokumentowane procedury"),
             refusal("normy lub procedury")};
        break;
    case MethodDetail::Staff:
        s = {QStringLiteral("TForm27"),
             QStringLiteral("Uprawniony personel"),
             QStringLiteral("PERSONELMETODY"),
             {C{QStringLiteral("ImieNazwisko"), QStringLiteral("Imię nazwisko"), {}, 220},
              C{QStringLiteral("Stanowisko"), {}, {}, 220}},
             QStringLiteral("NrPersonelu"),
             QStringLiteral("PERSONEL"),
             QStringLiteral("ImieNazwisko"),
             {},
             QStringLiteral("Uprawniony personel"),
             QStringLiteral("Uprawniony do badań personel"),
             refusal("personel", "formularza aby zatwierdzić rekord.")};
        break;
    case MethodDetail::Ranges:
        s = {QStringLiteral("TForm28"),
             QStringLiteral("Zakres metody"),
             QStringLiteral("ZAKRMETODY"),
             {C{QStringLiteral("CechaBadana"), QStringLiteral("Badana cecha"), {}, 260},
              C{QStringLiteral("ZakresOd"), QStringLiteral("Zakres od"), {}, 140},
              C{QStringLiteral("ZakresDo"), QStringLiteral("Zakres do"), {}, 140}},
             {},
             {},
             {},
             {},
             QStringLiteral("Zakres metody"),
             QStringLiteral("Zakres pomiarowy metody."),
             refusal("zakres metody")};
        break;
    case MethodDetail::LimitBases:
        s = {QStringLiteral("TForm47"),
             QStringLiteral("Podstawa normatywu higienicznego"),
             QStringLiteral("PODSTNDSMETODY"),
             {C{QStringLiteral("Tytul"), QStringLiteral("Tytuł rozporządzenia, normy"), {}, 400},
              C{QStringLiteral("Numer"), QStringLiteral("Numer rozporządzenia, normy"), {}, 180}},
             QStringLiteral("NrPodstawy"),
             QStringLiteral("O_PODSTAWANDS"),
             QStringLiteral("Tytul"),
             {},
             QStringLiteral("Podstawa normatywu"),
             QStringLiteral("Wprowadź podstawę z listy"),
             refusal("podstawę normatywu")};
        break;
    }
    return s;
}

} // namespace

const MethodDetailDef& methodDetailDef(MethodDetail which)
{
    static const MethodDetailDef defs[] = {make(MethodDetail::Equipment), make(MethodDetail::Norms),
                                           make(MethodDetail::Staff), make(MethodDetail::Ranges),
                                           make(MethodDetail::LimitBases)};
    return defs[int(which)];
}

MethodDetailList::MethodDetailList(const MethodDetailDef& def, data::Connection& connection,
                                   data::Table& detail, QWidget* parent)
    : RecordDialog(parent), detail_(detail)
{
    setObjectName(def.formName);
    setWindowTitle(def.caption);
    resize(680, 420);
    addRecordTable(&detail_);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    using Nav = widgets::DbNavigator;
    auto* nav = new Nav(&detail_, Nav::First | Nav::Prior | Nav::Next | Nav::Last | Nav::Insert |
                                      Nav::Delete | Nav::Post | Nav::Cancel);
    nav->setObjectName(QStringLiteral("navigator"));
    bar->addWidget(nav);
    bar->addStretch(1);
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bar->addWidget(close);
    layout->addLayout(bar);

    auto* grid = new widgets::DbGrid(&detail_, def.columns);
    grid->setObjectName(QStringLiteral("grid"));
    for (int i = 0; i < def.columns.size(); ++i)
        grid->setColumnWidth(i, def.columns[i].width);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The scope is typed in the grid; the other lists are chosen from their tables.
    grid->setEditable(def.keyField.isEmpty());
    layout->addWidget(grid, 1);

    if (!def.keyField.isEmpty()) {
        list_ = std::make_unique<data::Table>(connection, def.listTable);
        if (!def.listFilter.isEmpty())
            list_->setFilter(def.listFilter);
        list_->setReadOnly(true);
        list_->open();
        auto* chooser = new QHBoxLayout;
        chooser->addWidget(ui::label(QStringLiteral("Wybierz z listy:")));
        auto* combo = new widgets::DbLookupCombo;
        combo->setObjectName(QStringLiteral("chooser"));
        combo->setList(list_.get(), QStringLiteral("NumerRec"), def.listDisplay);
        combo->bind(&detail_, def.keyField);
        combo->setToolTip(def.buttonHint);
        chooser->addWidget(combo, 1);
        layout->addLayout(chooser);
    }
}

MethodDetailList::~MethodDetailList() = default;

} // namespace tvx::methods
