#include <QApplication>
#include <gtest/gtest.h>

#ifndef TERVENIX_TEST_RESOURCES_DIR
#error "TERVENIX_TEST_RESOURCES_DIR must name the repository's resources folder"
#endif

// One application object for every test binary; tests run offscreen and take
// the shipped files from the repository's resources folder alone (not from
// the build's generated help documents), however they are started.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("TERVENIX_RESOURCES"))
        qputenv("TERVENIX_RESOURCES", TERVENIX_TEST_RESOURCES_DIR);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
