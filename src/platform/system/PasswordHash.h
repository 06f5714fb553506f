#pragma once

#include <QString>

/// Personal passwords, kept only as a salted hash made by Argon2id
/// (libsodium's crypto_pwhash_str): the stored text names the algorithm, its
/// costs and its random salt, so a password is never written in clear and
/// two people with the same password get different hashes.
namespace tvx::passwords {

/// The hash to store for `password`. Throws std::runtime_error when the
/// library cannot make one (out of memory).
QString hash(const QString& password);

/// True when `password` is the one `storedHash` was made from; false for any
/// other password and for a text that is no such hash.
bool verify(const QString& storedHash, const QString& password);

} // namespace tvx::passwords
