#include "ReferenceListDef.h"
#include "StaffPasswordDialog.h"

#include "platform/widgets/RecordForm.h"

namespace tvx::methods {

namespace {

using Nav = widgets::DbNavigator;
using widgets::GridColumn;

const char* const kDeleteRow = "Czy na pewno chcesz usunąć bieżący rekord ?";
const char* const kLegalHelp = "PodstawyPrawne.pdf";

Nav::Buttons moveButtons()
{
    return Nav::First | Nav::Prior | Nav::Next | Nav::Last;
}

ReferenceListDef editableList(const char* formName, const char* caption, const char* table,
                              QList<GridColumn> columns)
{
    ReferenceListDef s;
    s.formName = QLatin1String(formName);
    s.caption = QString::fromUtf8(caption);
    s.table = QLatin1String(table);
    s.columns = std::move(columns);
    s.navigator = Nav::allButtons();
    s.deleteQuestion = QString::fromUtf8(kDeleteRow);
    s.busyAddText = widgets::busyAddShortText();
    return s;
}

ReferenceListDef staff()
{
    ReferenceListDef s =
        editableList("TForm17", "Personel", "PERSONEL",
                     {{QStringLiteral("ImieNazwisko"), QStringLiteral("Imie i nazwisko"), {}, 200},
                      {QStringLiteral("Stanowisko"), {}, {}, 200},
                      {QStringLiteral("Funkcja"), {}, {}, 200}});
    s.busyAddText = widgets::busyAddText();
    s.focusGridAfterAdd = false;
    s.actions.append({QStringLiteral("Hasło osoby..."),
                      QStringLiteral("Nadaj, zmień lub usuń hasło, którym bieżąca osoba loguje się do programu."),
                      QStringLiteral("passwordButton"),
                      [](data::Table& staff, QWidget* form) { StaffPasswordDialog::editFor(staff, form); }});
    return s;
}

ReferenceListDef norms()
{
    ReferenceListDef s = editableList("TForm7", "Norma i/lub udokumentowana procedura badawcza", "NORMY",
                                      {{QStringLiteral("NrNormy"), QStringLiteral("Numer"), {}, 180},
                                       {QStringLiteral("Tytul"), QStringLiteral("Tytuł"), {}, 480}});
    s.dismissHint = QStringLiteral("Zamknij formularz i nie zapisuj.");
    s.chooseHint = QStringLiteral("Zamknij formularz.");
    s.helpFile = QLatin1String(kLegalHelp);
    return s;
}

ReferenceListDef limitBases()
{
    ReferenceListDef s = editableList("TForm8", "Podstawa normatywu higienicznego", "O_PODSTAWANDS",
                                      {{QStringLiteral("Tytul"), QStringLiteral("Tytuł"), {}, 480},
                                       {QStringLiteral("Numer"), {}, {}, 180}});
    s.hiddenInMaintenance = ReferenceListDef::Hidden::Dismiss;
    s.helpFile = QLatin1String(kLegalHelp);
    return s;
}

ReferenceListDef samplingMethods()
{
    return editableList(
        "TForm10", "Metody pobieranie próbek powietrza", "O_METODAPOBPR",
        {{QStringLiteral("Metoda"), QStringLiteral("Metoda pobieranie próbek powietrza"), {}, 400}});
}

ReferenceListDef subcontractors()
{
    return editableList(
        "TForm9", "Podwykonawstwo oznaczeń", "PODWYKONAWCY",
        {{QStringLiteral("NazwaPodwykonawcy"), QStringLiteral("Podwykonawstwo nazwa laboratorium"), {}, 300},
         {QStringLiteral("NrCertyfikatu"), QStringLiteral("Numer certyfikatu"), {}, 120},
         {QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), {}, 240}});
}

ReferenceListDef limitValues()
{
    ReferenceListDef s;
    s.formName = QStringLiteral("TForm4");
    s.caption = QStringLiteral("Wykaz NDS / NDN");
    s.table = QStringLiteral("O_NDSNDN");
    s.index = QStringLiteral("Czynniki");
    s.columns = {{QStringLiteral("Nazwa"), QStringLiteral("Czynnik"), {}, 520}};
    s.editable = false;
    s.hasAddButton = false;
    s.navigator = moveButtons();
    s.hiddenInMaintenance = ReferenceListDef::Hidden::Dismiss;
    s.helpFile = QLatin1String(kLegalHelp);
    s.search = true;
    s.panelRows = {
        {QStringLiteral("Nazwa")},
        {QStringLiteral("Okreslenie1T"), QStringLiteral("Wartosc1L"), QStringLiteral("Jednostka1M")},
        {QStringLiteral("Okreslenie2T"), QStringLiteral("Wartosc2L"), QStringLiteral("Jednostka2M")},
        {QStringLiteral("Okreslenie3T"), QStringLiteral("Wartosc3L"), QStringLiteral("Jednostka3M")}};
    s.import = ImportList::LimitValues;
    s.note = QStringLiteral(
        "Wykaz nie jest zmieniany w programie; wczytuje się go z pliku CSV. Laboratorium musi sprawdzić "
        "wykaz "
        "z rozporządzeniem w sprawie najwyższych dopuszczalnych stężeń i natężeń czynników szkodliwych dla "
        "zdrowia w środowisku pracy w brzmieniu obowiązującym w dniu badań.");
    return s;
}

ReferenceListDef lighting()
{
    ReferenceListDef s;
    s.formName = QStringLiteral("TForm49");
    s.caption = QStringLiteral("Wykaz wymagań oświetleniowych");
    s.table = QStringLiteral("O_OSWIETLENIE_TAB");
    s.gridCaption = QStringLiteral("Norma i tabela normy");
    s.columns = {{QStringLiteral("Tabela"), QStringLiteral("Numer normy i tabeli"), {}, 560}};
    s.editable = false;
    s.hasAddButton = false;
    s.navigator = moveButtons();
    s.chooseCaption = QStringLiteral("Wprowadź");
    s.chooseHint = QStringLiteral("Wprowadź wybrane wymagania do wyników badań.");
    s.dismissCaption = QStringLiteral("Zamknij");
    s.dismissHint = QStringLiteral("Zamknij formularz.");
    s.hiddenInMaintenance = ReferenceListDef::Hidden::Choose;
    s.helpFile = QLatin1String(kLegalHelp);
    s.import = ImportList::Lighting;
    s.note =
        QStringLiteral("Wykaz nie jest zmieniany w programie; wczytuje się go z pliku CSV. Laboratorium musi "
                       "sprawdzić wymagania z normą w wydaniu, według którego wykonuje badania.");
    s.detail = ReferenceListDef::Detail{
        QStringLiteral("O_OSWIETLENIE_POLE"),
        QStringLiteral("NumerTAB"),
        QStringLiteral("NumerRec"),
        QStringLiteral("NumerTAB"),
        QStringLiteral("Numer referencyjny (strefa, zadanie, czynność)"),
        {{QStringLiteral("Okreslenie"), QStringLiteral("Punkt normy (strefa, zadanie, czynność)"), {}, 420},
         {QStringLiteral("Natezenie"), QStringLiteral("Em [lx]"), {}, 70},
         {QStringLiteral("Rownomiernosc"), QStringLiteral("Uo"), {}, 70}}};
    return s;
}

} // namespace

ReferenceListDef referenceListDef(ReferenceList list)
{
    switch (list) {
    case ReferenceList::Staff:
        return staff();
    case ReferenceList::Norms:
        return norms();
    case ReferenceList::LimitBases:
        return limitBases();
    case ReferenceList::SamplingMethods:
        return samplingMethods();
    case ReferenceList::Subcontractors:
        return subcontractors();
    case ReferenceList::LimitValues:
        return limitValues();
    case ReferenceList::Lighting:
        return lighting();
    }
    return {};
}

} // namespace tvx::methods
