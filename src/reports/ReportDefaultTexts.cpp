#include "reports/ReportDefaultTexts.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"

namespace tvx::reports {

namespace {

const char* const kEquipment =
    "Do badań zastosowano przyrządy pomiarowe wymienione w tabeli poniżej. Przyrządy posiadają ważne "
    "świadectwa wzorcowania, a ich sprawność sprawdzono przed pomiarami i po ich zakończeniu.";
const char* const kOwnWork =
    "Badania wykonało laboratorium własnymi siłami; żadna część badań nie była podzlecana.";
const char* const kSubcontracted =
    "Analizę laboratoryjną pobranych próbek powietrza podzlecono laboratorium podwykonawcy posiadającemu "
    "akredytację w zakresie tych badań. Badania podzlecone oznaczono w tabelach wyników.";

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
    const measure::DomainDescription* d = measure::domainCatalog().find(domainCode);
    if (!d || d->code != domainCode || !d->vocabulary)
        return {{}, QString::fromUtf8(kEquipment), {}, QString::fromUtf8(kOwnWork), false, true};
    const measure::ReportMethodTexts& t = d->vocabulary->reportMethod;
    return {t.method,        QString::fromUtf8(kEquipment),
            t.conditions,    QString::fromUtf8(t.subcontracted ? kSubcontracted : kOwnWork),
            t.subcontracted, t.portrait};
}

QString defaultMemo(const QString& field)
{
    for (const Memo& m : kMemos)
        if (field == QLatin1String(m.field))
            return QString::fromUtf8(m.text);
    return {};
}

} // namespace tvx::reports
