#include "core/QtScheduler.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The client runs on a real event loop and the Qt scheduler here.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    brivane::QtScheduler scheduler;
    brivane::Scheduler::Scope scope(scheduler);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
