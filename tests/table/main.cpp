#include <QGuiApplication>

#include <gtest/gtest.h>

// The table's views are Qt Quick items: the tests need a GUI application, offscreen (also
// while CTest lists the tests, when the test environment is not yet set).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
