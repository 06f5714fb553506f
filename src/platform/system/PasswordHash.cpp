#include "PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace tvx::passwords {

namespace {

void ready()
{
    // Safe to call more than once; fails only without a source of randomness.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium nie mogła się uruchomić (brak źródła liczb losowych).");
}

} // namespace

QString hash(const QString& password)
{
    ready();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The interactive costs: a sign-in takes a fraction of a second, a guess as long.
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Za mało pamięci, aby zapisać hasło.");
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    ready();
    const QByteArray stored = storedHash.toLatin1();
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace tvx::passwords
