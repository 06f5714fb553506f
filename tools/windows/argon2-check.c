/* The smoke test's check of libsodium for Windows: a password hashed by one
 * system's libsodium (Argon2id, the costs Tervenix uses) is verified by the
 * other's, so a database moved between Linux and Windows keeps its accounts.
 *   argon2-check hash PASSWORD          prints the stored form
 *   argon2-check verify STORED PASSWORD exit 0 when the password matches */
#include <sodium.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (sodium_init() < 0)
        return 3;
    if (argc == 3 && strcmp(argv[1], "hash") == 0) {
        char out[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(out, argv[2], strlen(argv[2]), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            return 4;
        puts(out);
        return 0;
    }
    if (argc == 4 && strcmp(argv[1], "verify") == 0)
        return crypto_pwhash_str_verify(argv[2], argv[3], strlen(argv[3])) == 0 ? 0 : 1;
    return 2;
}
