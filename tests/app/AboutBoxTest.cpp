#include "app/AboutBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

// The version the build was configured with (CMake's project VERSION), handed
// to this test by its own compile definition.
#ifndef TERVENIX_EXPECTED_VERSION
#error "TERVENIX_EXPECTED_VERSION must name the project's version"
#endif

TEST(AboutBox, ShowsTheVersionTheProgramWasBuiltWith)
{
    const QString built = QStringLiteral(TERVENIX_EXPECTED_VERSION);
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(built).hasMatch()) << built.toStdString();

    // The box does not depend on whatever version the application object was given.
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0-inna"));
    tvx::app::AboutBox box(QStringLiteral("SQLite 3.40.1"));
    QCoreApplication::setApplicationVersion(previous);

    EXPECT_TRUE(box.text().contains(QStringLiteral("Wersja ") + built + QLatin1Char('\n'))) << box.text().toStdString();
    EXPECT_FALSE(box.text().contains(QStringLiteral("0.0.0-inna")));
    EXPECT_TRUE(box.text().contains(QStringLiteral("baza danych: SQLite 3.40.1")));
    EXPECT_TRUE(box.text().contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));

    const auto labels = box.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), box.text());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie"));
}
