#include "reports/ReportDefaultTexts.h"

namespace tvx::reports {

namespace {

struct DomainText {
    const char* code;
    const char* method;
    const char* conditions;
    bool subcontracted;
    bool portrait;
};

const char* const kEquipment =
    "Do badań zastosowano przyrządy pomiarowe wymienione w tabeli poniżej. Przyrządy posiadają ważne "
    "świadectwa wzorcowania, a ich sprawność sprawdzono przed pomiarami i po ich zakończeniu.";
const char* const kOwnWork =
    "Badania wykonało laboratorium własnymi siłami; żadna część badań nie była podzlecana.";
const char* const kSubcontracted =
    "Analizę laboratoryjną pobranych próbek powietrza podzlecono laboratorium podwykonawcy posiadającemu "
    "akredytację w zakresie tych badań. Badania podzlecone oznaczono w tabelach wyników.";

const DomainText kDomainTexts[] = {
    {"CD",
     "Próbki powietrza pobierano metodą dozymetrii indywidualnej, w strefie oddychania pracownika, przez "
     "czas reprezentatywny dla zmiany roboczej. Stężenia czynników chemicznych oznaczono metodami "
     "wskazanymi w tabeli zakresu badań, a wskaźniki narażenia wyznaczono zgodnie z normą PN-Z-04008-7.",
     "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego i pracującej wentylacji.",
     true, false},
    {"CS",
     "Próbki powietrza pobierano metodą stacjonarną, w punktach pomiarowych usytuowanych w strefie "
     "oddychania pracowników. Stężenia czynników chemicznych oznaczono metodami wskazanymi w tabeli zakresu "
     "badań, a wskaźniki narażenia wyznaczono zgodnie z normą PN-Z-04008-7.",
     "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego i pracującej wentylacji.",
     true, false},
    {"GT",
     "Stężenia czynników chemicznych zmierzono przyrządami o bezpośrednim odczycie, w strefie oddychania "
     "pracowników, zgodnie z instrukcjami producentów przyrządów i procedurami laboratorium.",
     "Pomiary wykonano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego.",
     false, false},
    {"PD",
     "Próbki pyłu pobierano metodą dozymetrii indywidualnej na sączki pomiarowe, a stężenia pyłu "
     "całkowitego i respirabilnego oznaczono metodą filtracyjno-wagową zgodnie z normami PN-Z-04030-05 "
     "i PN-Z-04030-06.",
     "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego i pracującej wentylacji.",
     false, false},
    {"PS",
     "Próbki pyłu pobierano metodą stacjonarną w strefie oddychania pracowników, a stężenia pyłu "
     "całkowitego i respirabilnego oznaczono metodą filtracyjno-wagową zgodnie z normami PN-Z-04030-05 "
     "i PN-Z-04030-06.",
     "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego i pracującej wentylacji.",
     false, false},
    {"PW",
     "Próbki pyłów i włókien respirabilnych pobierano metodą dozymetrii indywidualnej, a ich stężenia "
     "oznaczono zgodnie z metodami wskazanymi w tabeli zakresu badań.",
     "Próbki pobierano podczas normalnej pracy na stanowiskach, przy typowym przebiegu procesu "
     "technologicznego.",
     true, false},
    {"HS",
     "Pomiary hałasu wykonano zgodnie z normą PN-EN ISO 9612 metodą opartą na zadaniach. Dla każdej "
     "czynności zawodowej zmierzono równoważny poziom dźwięku A, maksymalny poziom dźwięku A i szczytowy "
     "poziom dźwięku C, a następnie wyznaczono poziom ekspozycji na hałas odniesiony do 8-godzinnego "
     "dobowego wymiaru czasu pracy.",
     "Pomiary wykonano podczas normalnej pracy na stanowiskach, przy typowym obciążeniu maszyn i urządzeń. "
     "Mikrofon umieszczano w miejscu przebywania głowy pracownika.",
     false, true},
    {"HW",
     "Pomiary hałasu wykonano zgodnie z normą PN-EN ISO 9612 metodą opartą na zadaniach. Dla każdej "
     "czynności zmierzono równoważny poziom dźwięku A, maksymalny poziom dźwięku A i szczytowy poziom "
     "dźwięku C, a następnie wyznaczono poziom ekspozycji na hałas odniesiony do przeciętnego tygodniowego "
     "wymiaru czasu pracy.",
     "Pomiary wykonano podczas normalnej pracy na stanowiskach, przy typowym obciążeniu maszyn i urządzeń.",
     false, true},
    {"HZ",
     "Pomiary hałasu emitowanego do środowiska przez instalacje i urządzenia wykonano metodą "
     "referencyjną, zgodnie z obowiązującymi przepisami dotyczącymi pomiarów poziomów hałasu w środowisku.",
     "Pomiary wykonano przy ustalonej pracy źródeł hałasu i warunkach atmosferycznych spełniających "
     "wymagania metody.",
     false, true},
    {"DO",
     "Pomiary drgań o działaniu ogólnym wykonano zgodnie z normą PN-EN 14253, mierząc skorygowane "
     "częstotliwościowo przyspieszenia drgań w trzech kierunkach na powierzchni styku ciała pracownika "
     "z drgającym podłożem lub siedziskiem.",
     "Pomiary wykonano podczas normalnej pracy maszyn i pojazdów, przy typowych warunkach ich użytkowania.",
     false, true},
    {"DM",
     "Pomiary drgań o działaniu miejscowym wykonano zgodnie z normą PN-EN ISO 5349-2, mierząc "
     "skorygowane częstotliwościowo przyspieszenia drgań w trzech kierunkach na uchwytach narzędzi, "
     "oddzielnie dla prawej i lewej ręki.",
     "Pomiary wykonano podczas normalnej pracy narzędzi, przy typowych czynnościach operatora.", false, true},
    {"MU",
     "Ocenę mikroklimatu umiarkowanego przeprowadzono zgodnie z normą PN-EN ISO 7730, wyznaczając "
     "wskaźniki PMV i PPD na podstawie zmierzonych parametrów powietrza, oszacowanego tempa metabolizmu "
     "i izolacyjności cieplnej odzieży.",
     "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.", false, true},
    {"MG",
     "Ocenę mikroklimatu gorącego przeprowadzono zgodnie z normą PN-EN 27243, wyznaczając wskaźnik WBGT "
     "na podstawie temperatury naturalnej termometru wilgotnego, temperatury poczernionej kuli "
     "i temperatury powietrza.",
     "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.", false, true},
    {"MZ",
     "Ocenę mikroklimatu zimnego przeprowadzono zgodnie z normą PN-EN ISO 11079, wyznaczając wskaźniki "
     "IREQ, temperaturę siły chłodzącej powietrza i dopuszczalny czas przebywania pracownika.",
     "Pomiary wykonano w czasie typowej pracy, po ustabilizowaniu się wskazań przyrządów.", false, true},
    {"OS",
     "Pomiary natężenia oświetlenia wykonano zgodnie z normą PN-EN 12464-1, w punktach siatki pomiarowej "
     "obejmującej pola zadania i ich bezpośrednie otoczenie. Wyznaczono średnie natężenie oświetlenia "
     "i równomierność oświetlenia.",
     "Pomiary wykonano przy włączonym oświetleniu elektrycznym, po ustabilizowaniu się strumienia "
     "świetlnego źródeł światła.",
     false, true},
    {"OE",
     "Pomiary natężenia oświetlenia awaryjnego ewakuacyjnego wykonano zgodnie z normą PN-EN 1838, "
     "na drogach ewakuacyjnych i w strefach otwartych, po zaniku zasilania podstawowego.",
     "Pomiary wykonano po odłączeniu oświetlenia podstawowego, w warunkach wykluczających wpływ światła "
     "dziennego.",
     false, true},
    {"WL",
     "Wydatek energetyczny oceniono metodą chronometrażowo-tabelaryczną Lehmanna, na podstawie "
     "obserwacji czynności pracownika w czasie zmiany roboczej.",
     "Obserwacje prowadzono w czasie typowej zmiany roboczej.", false, true},
    {"WW",
     "Wydatek energetyczny wyznaczono metodą pomiaru wentylacji płuc, na podstawie objętości powietrza "
     "wydychanego przez pracownika podczas wykonywania poszczególnych czynności.",
     "Pomiary wykonano w czasie typowej zmiany roboczej.", false, true},
    {"IC", "Izolacyjność cieplną zestawu odzieży wyznaczono zgodnie z normą PN-EN ISO 9920.",
     "Badania wykonano w warunkach laboratoryjnych.", false, true},
};

struct Memo {
    const char* field;
    const char* text;
};

const Memo kMemos[] = {
    {"KlientTextPrzed", "Badania wykonano na zlecenie:"},
    {"KlientTextPo",
     "Badania przeprowadzono w pomieszczeniach i na stanowiskach pracy wskazanych przez zleceniodawcę."},
    {"PodstawaBadanTextPrzed", "Podstawą wykonania badań było zlecenie klienta."},
    {"PodstawaBadanTextPo", ""},
    {"DataBadanTextPrzed", "Pomiary na stanowiskach pracy wykonano w terminie:"},
    {"DataBadanTextPo",
     "Wyniki badań odnoszą się wyłącznie do warunków panujących na stanowiskach pracy w czasie "
     "wykonywania pomiarów."},
    {"UprawnieniaLabText",
     "Laboratorium stosuje system zarządzania zgodny z wymaganiami normy PN-EN ISO/IEC 17025. Badania "
     "oznaczone w sprawozdaniu jako akredytowane wykonano w zakresie akredytacji laboratorium."},
    {"CelBadanText",
     "Celem badań było określenie narażenia pracowników na czynniki szkodliwe dla zdrowia występujące "
     "w środowisku pracy oraz ocena tego narażenia w odniesieniu do wartości najwyższych dopuszczalnych "
     "stężeń i natężeń."},
    {"MetodykaBadanText",
     "Badania wykonano metodami wymienionymi w tabeli poniżej. Opis metod stosowanych dla "
     "poszczególnych czynników zamieszczono w kolejnych podpunktach."},
    {"WarunkiMetText",
     "Pomiary wykonano w czasie normalnej pracy zakładu, przy typowym dla badanych stanowisk przebiegu "
     "procesów technologicznych. Warunki środowiskowe w czasie pomiarów mieściły się w zakresach "
     "wymaganych przez stosowane metody."},
    {"OcenaPodstawaText",
     "Ocenę narażenia przeprowadzono na podstawie rozporządzenia Ministra Rodziny, Pracy i Polityki "
     "Społecznej z dnia 12 czerwca 2018 r. w sprawie najwyższych dopuszczalnych stężeń i natężeń "
     "czynników szkodliwych dla zdrowia w środowisku pracy (Dz. U. 2018 poz. 1286, z późn. zm.)."},
    {"WynikiBadanText",
     "Wyniki badań zestawiono w tabelach zamieszczonych poniżej. Wskaźniki narażenia podano wraz "
     "z niepewnością rozszerzoną oraz krotnością wartości dopuszczalnej."},
    {"OcenaWynikowText",
     "W tabeli poniżej zestawiono wskaźniki narażenia wyznaczone dla poszczególnych stanowisk pracy "
     "wraz z krotnościami wartości dopuszczalnych. Krotność większa od 1 oznacza przekroczenie wartości "
     "dopuszczalnej."},
    {"PodstawaBadanText",
     "Badania wykonano na podstawie zlecenia klienta, zgodnie z rozporządzeniem Ministra Zdrowia z dnia "
     "2 lutego 2011 r. w sprawie badań i pomiarów czynników szkodliwych dla zdrowia w środowisku pracy "
     "(Dz. U. 2011 nr 33 poz. 166, z późn. zm.)."},
    {"OstatniaInfoText",
     "Sprawozdanie dotyczy wyłącznie badanych stanowisk pracy i warunków panujących w czasie pomiarów.\r\n"
     "Bez pisemnej zgody laboratorium sprawozdanie nie może być powielane inaczej niż w całości."},
    {"OstatniaOswiadczenieText",
     "Laboratorium oświadcza, że badania wykonano zgodnie z wymienionymi metodami, a przedstawione "
     "wyniki odnoszą się wyłącznie do badanych obiektów.\r\n"
     "Niepewność wyników wyznaczono zgodnie z procedurą laboratorium."},
};

} // namespace

DomainDefaultTexts domainDefaultTexts(const QString& domainCode)
{
    for (const DomainText& d : kDomainTexts) {
        if (domainCode != QLatin1String(d.code))
            continue;
        return {QString::fromUtf8(d.method),
                QString::fromUtf8(kEquipment),
                QString::fromUtf8(d.conditions),
                QString::fromUtf8(d.subcontracted ? kSubcontracted : kOwnWork),
                d.subcontracted,
                d.portrait};
    }
    return {{}, QString::fromUtf8(kEquipment), {}, QString::fromUtf8(kOwnWork), false, true};
}

QString defaultMemo(const QString& field)
{
    for (const Memo& m : kMemos)
        if (field == QLatin1String(m.field))
            return QString::fromUtf8(m.text);
    return {};
}

} // namespace tvx::reports
