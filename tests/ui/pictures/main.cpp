#include <QGuiApplication>

#include <gtest/gtest.h>

// The picture cache answers through the Qt event loop and the asset checks paint SVGs.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
