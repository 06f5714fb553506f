#include "RegisterDomainTexts.h"

namespace tvx::registers {

namespace {

struct DomainTexts {
    const char* code;
    const char* order;
    const char* sample;
    const char* due;
};

const DomainTexts kTexts[] = {
    {"CD", "Badania chemiczne, metoda dozymetrii indywidualnej.", "Chemia, metoda dozymetryczna.",
     "Substancje chemiczne"},
    {"CS", "Badania chemiczne,  metoda stacjonarna.", "Chemia, metoda stacjonarna.", "Substancje chemiczne"},
    {"GT", "Badania chemiczne, przyrządy o bezpośrednim odczycie.", "Chemia, bezpośredni odczyt.",
     "Substancje chemiczne"},
    {"PD", "Pyły, metoda dozymetrii indywidualnej.", "Pyły, metoda dozymetryczna.", "Pyły"},
    {"PS", "Pyły, metoda stacjonarna.", "Pyły, metoda stacjonarna.", "Pyły"},
    {"PW", "Pyły i włókna respirabilne, metoda dozymetrii indywidualnej.", "Pyły i włókna respirabilne",
     "Pyły i włókna respirabilne"},
    {"HS", "Ekspozycja zawodowa na hałas.", "Hałas.", "Hałas"},
    {"HW", "Ekspozycja zawodowa na hałas, ekspozycja tygodniowa.", "Hałas.", "Hałas"},
    {"HZ", "Emisja hałasu do środowiska od instalacji i urządzeń.", "Hałas.",
     "Emisja hałasu do środowiska od instalacji"},
    {"DO", "Ekspozycja zawodowa na drgania ogólne.", "Drgania.", "Drgania o działaniu ogólnym"},
    {"DM", "Ekspozycja zawodowa na drgania miejscowe.", "Drgania.", "Drgania o działaniu miejscowym"},
    {"MU", "Mikroklimat umiarkowany.", "Mikroklimat.", "Mikroklimat umiarkowany"},
    {"MG", "Mikroklimat gorący.", "Mikroklimat.", "Mikroklimat gorący"},
    {"MZ", "Mikroklimat zimny.", "Mikroklimat.", "Mikroklimat zimny"},
    {"OS", "Oświetlenie miejsc pracy.", "Oświetlenie.", "Oświetlenie miejsc pracy"},
    {"OE", "Oświetlenie ewakuacyjne.", "Oświetlenie.", "Oświetlenie ewakuacyjne"},
    {"WL", "Określanie tempa metabolizmu. Metoda tablicowa.", "Metabolizm.", "Wydatek energetyczny"},
    {"WW", "Określanie tempa metabolizmu. Metoda wentylacji płuc.", "Metabolizm.", "Wydatek energetyczny"},
    {"IC", "Ocena oporności cieplnej zestawu odzieży.", "Clo.", "Odporność cieplna zestawu odzieży"},
};

const DomainTexts* find(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    for (const DomainTexts& t : kTexts)
        if (c == QLatin1String(t.code))
            return &t;
    return nullptr;
}

struct ReviewTexts {
    const char* code;
    const char* review;
    const char* print;
};

const ReviewTexts kReview[] = {
    {"CD", "Substancje chemiczne. ",
     "Pobieranie próbek powietrza do oznaczeń chemicznych metodą dozymetrii indywidualnej."},
    {"CS", "Substancje chemiczne. ",
     "Pobieranie próbek powietrza do oznaczeń chemicznych metodą stacjonarną."},
    {"GT", "Substancje chemiczne. ",
     "Pobieranie próbek powietrza za pomocą elektrycznych przyrządów o bezpośrednim odczycie."},
    {"PD", "Badania zawartości pyłu.",
     "Badania zawartości pyłu. Oznaczanie pyłu całkowitego i respirabilnego na stanowiskach pracy metodą "
     "dozymetrii indywidualnej."},
    {"PS", "Badania zawartości pyłu.",
     "Badania zawartości pyłu. Oznaczanie pyłu całkowitego i respirabilnego na stanowiskach pracy metodą "
     "stacjonarną."},
    {"PW", "Badania zawartości pyłu całkowitego i włókien respirabilnych.",
     "Badania zawartości pyłu. Oznaczanie pyłu całkowitego i włókien respirabilnych metodą dozymetrii "
     "indywidualnej"},
    {"HS", "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas.",
     "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas."},
    {"HW", "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas.",
     "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas, ekspozycja tygodniowa."},
    {"HZ", "Emisja hałasu do środowiska od instalacji i urządzeń.",
     "Emisja hałasu do środowiska od instalacji i urządzeń."},
    {"DO", "Drgania o ogólnym działaniu na organizm człowieka.",
     "Drgania mechaniczne. Pomiar i obliczanie zawodowej ekspozycji na drgania o ogólnym działaniu na "
     "organizm "
     "człowieka."},
    {"DM", "Drgania przenoszone przez kończyny górne.",
     "Drgania mechaniczne. Pomiar i wyznaczanie ekspozycji człowieka na drgania przenoszone przez kończyny "
     "górne."},
    {"MU", "Mikroklimat umiarkowany.",
     "Analityczne wyznaczanie i interpretacja komfortu termicznego z zastosowaniem obliczania wskaźników PMV "
     "i PPD."},
    {"MG", "Mikroklimat gorący. ",
     "Środowiska gorące -- Wyznaczanie obciążenia termicznego działającego na człowieka podczas pracy, "
     "oparte na "
     "wskaźniku WBGT."},
    {"MZ", "Mikroklimat zimny.",
     "Wyznaczanie i interpretacja stresu termicznego wynikającego z ekspozycji na środowisko zimne."},
    {"OS", "Oświetlenie miejsc pracy.", "Oświetlenie miejsc pracy."},
    {"OE", "Oświetlenie ewakuacyjne.", "Oświetlenie ewakuacyjne."},
    {"WL", "Określanie tempa metabolizmu. Metoda tablicowa.",
     "Określanie tempa metabolizmu. Metoda tablicowa."},
    {"WW", "Określanie tempa metabolizmu. Metoda wentylacji płuc.",
     "Określanie tempa metabolizmu. Metoda wentylacji płuc."},
    {"IC", "Ocena oporności cieplnej zestawu odzieży.", "Ocena oporności cieplnej zestawu odzieży."},
};

const ReviewTexts* review(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    for (const ReviewTexts& t : kReview)
        if (c == QLatin1String(t.code))
            return &t;
    return nullptr;
}

} // namespace

QString reviewDomainText(const QString& code)
{
    const ReviewTexts* t = review(code);
    return t ? QString::fromUtf8(t->review) : QString();
}

QString reviewPrintDomainText(const QString& code)
{
    const ReviewTexts* t = review(code);
    return t ? QString::fromUtf8(t->print) : QString();
}

QString orderRegisterDomainText(const QString& code)
{
    const DomainTexts* t = find(code);
    return t ? QString::fromUtf8(t->order) : QString();
}

QString sampleRegisterDomainText(const QString& code)
{
    const DomainTexts* t = find(code);
    return t ? QString::fromUtf8(t->sample) : QString();
}

QString dueDateDomainText(const QString& code)
{
    const DomainTexts* t = find(code);
    return t ? QString::fromUtf8(t->due) : QString();
}

} // namespace tvx::registers
