#include <QGuiApplication>

#include <gtest/gtest.h>

// The main of every test program that needs a GUI application: Qt Quick offscreen with the
// software renderer. Set here, not only in the test environment, because test discovery
// runs the program before CTest applies that environment.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
