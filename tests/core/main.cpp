#include <QCoreApplication>

#include <gtest/gtest.h>

// The Qt scheduler's tests need an event loop; the rest of the folder does not mind one.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
