#include <QCoreApplication>

#include <gtest/gtest.h>

// The REST client needs an event loop; the session's timers run on virtual time.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
