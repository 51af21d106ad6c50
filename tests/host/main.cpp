#include <QGuiApplication>

#include <gtest/gtest.h>

// The host bridge watches the application's state and queues host messages on its loop.
int main(int argc, char** argv) {
    // Test discovery runs this without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
