#include <QGuiApplication>

#include <gtest/gtest.h>

// The picture cache answers through the Qt event loop and the asset checks paint SVGs.
int main(int argc, char** argv) {
    // test discovery runs this without the test environment, and there is no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
