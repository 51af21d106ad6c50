#include <QGuiApplication>

#include <gtest/gtest.h>

// The pages are Qt Quick items: the tests need a GUI application (run offscreen).
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
