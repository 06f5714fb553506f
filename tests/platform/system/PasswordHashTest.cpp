#include "platform/system/PasswordHash.h"

#include <gtest/gtest.h>

namespace passwords = tvx::passwords;

TEST(PasswordHashTest, APasswordIsKeptAsASaltedArgon2idHashThatOnlyItMatches)
{
    const QString password = QStringLiteral("Źdźbło-2026");
    const QString first = passwords::hash(password);
    const QString second = passwords::hash(password);
    EXPECT_TRUE(first.startsWith(QStringLiteral("$argon2id$"))) << first.toStdString();
    EXPECT_FALSE(first.contains(password));
    EXPECT_NE(first, second) << "each hash has a salt of its own";
    EXPECT_TRUE(passwords::verify(first, password));
    EXPECT_TRUE(passwords::verify(second, password));

    const QString hashed = first;
    for (const QString& wrong : {QStringLiteral("źdźbło-2026"), QStringLiteral("Źdźbło-2026 "), QString()})
        EXPECT_FALSE(passwords::verify(hashed, wrong)) << wrong.toStdString();
    // A stored text that is no hash (the clear password, nothing) never matches.
    EXPECT_FALSE(passwords::verify(password, password));
    EXPECT_FALSE(passwords::verify(QString(), QString()));
}
