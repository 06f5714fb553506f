#include "ScopeDomainNames.h"

#include "db/DomainNames.h"

namespace tvx::orders {

namespace {

struct ShortName {
    const char* code;
    const char* name;
};

// The list is narrow: these names would not fit it in full.
constexpr ShortName kShortNames[] = {
    {"CD", "Chemia (w tym metale), met. dozymetrii"},
    {"CS", "Chemia (w tym metale), met. stacjonarna"},
    {"PD", "Pyły, met. dozymetrii indywidualnej"},
    {"PS", "Pyły, met. stacjonarna"},
    {"PW", "Pyły i włókna respirabilne met. dozymetrii indywidualnej"},
};

} // namespace

QString methodListDomainName(const QString& code)
{
    for (const ShortName& s : kShortNames)
        if (code == QLatin1String(s.code))
            return QString::fromUtf8(s.name);
    return db::domainName(code);
}

} // namespace tvx::orders
