#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

/// Rows a driver drops without an error (a query whose results another
/// statement discarded) fail the test that lost them, whatever it asserts.
void failOnLostRows(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Query results lost")))
        ADD_FAILURE() << "Wiersze zapytania zostały utracone: " << message.toStdString();
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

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
    previousHandler = qInstallMessageHandler(failOnLostRows);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
