/*
 * Checks how a Commander location request ends, using a positioning source that the test drives.
 * Ask hands the source over through a factory and counts the outcomes: a reading, a failure, or
 * nothing once the request is cancelled. The time limit is counted in frames of the virtual clock,
 * so a test advances that clock instead of waiting.
 */
#include "core/VirtualScheduler.h"
#include "host/Commander.h"

#include <QGeoPositionInfoSource>

#include <gtest/gtest.h>

using namespace brivane;

namespace {

/// A positioning source the test drives: it starts when asked and reports what the test says.
class TestSource final : public QGeoPositionInfoSource {
public:
    explicit TestSource(PositioningMethods methods = AllPositioningMethods, bool* started = nullptr)
        : QGeoPositionInfoSource(nullptr), methods_(methods), started_(started) {}
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return methods_; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {
        if (started_)
            *started_ = true;
    }
    void stopUpdates() override {}
    void requestUpdate(int) override {}
    void Report(double lat, double lon) {
        emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(lat, lon), QDateTime::currentDateTimeUtc()));
    }
    void Fail() { emit errorOccurred(AccessError); }

private:
    PositioningMethods methods_;
    bool* started_;
};

class LocationTest : public ::testing::Test {
protected:
    /// Starts a request on `source`, counting the outcomes.
    Disposable Ask(std::unique_ptr<QGeoPositionInfoSource> source) {
        // The shared holder keeps the lambda copyable, which a captured unique_ptr would not. The
        // source can be handed out once; a second call of the factory would return null.
        auto holder = std::make_shared<std::unique_ptr<QGeoPositionInfoSource>>(std::move(source));
        commander.SetPositionSourceFactory([holder] { return std::move(*holder); });
        return commander.Location(
            [this](std::array<float, 2> lonLat) {
                reading = lonLat;
                ++successes;
            },
            [this] { ++failures; });
    }

    VirtualScheduler clock;
    Scheduler::Scope scope{clock};
    Commander commander;
    int successes = 0, failures = 0;
    std::array<float, 2> reading{};
};

TEST_F(LocationTest, WithoutPositioningItFailsAtOnceAndNeverStarts) {
    auto none = Ask(nullptr);
    EXPECT_EQ(failures, 1);
    bool started = false;
    // A source that offers no positioning method is turned down before startUpdates is called.
    auto disabled = Ask(std::make_unique<TestSource>(QGeoPositionInfoSource::NoPositioningMethods, &started));
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(started);
}

TEST_F(LocationTest, AReadingWithinTheBudgetSucceedsWithLongitudeFirst) {
    // Ownership goes to the request; the raw pointer is kept only to make the source report.
    auto* source = new TestSource();
    auto request = Ask(std::unique_ptr<QGeoPositionInfoSource>(source));
    clock.AdvanceFrames(60);
    source->Report(31.25, 121.5);
    EXPECT_EQ(successes, 1);
    // Report takes latitude first, as QGeoCoordinate does, so 31.25, 121.5 comes back as 121.5,
    // 31.25.
    EXPECT_FLOAT_EQ(reading[0], 121.5f);
    EXPECT_FLOAT_EQ(reading[1], 31.25f);
    // Far beyond the 180 frames at which a pending request fails, so the limit must have ended
    // with the reading.
    clock.AdvanceFrames(600);
    EXPECT_EQ(failures, 0);
}

TEST_F(LocationTest, StillStartingAfterThreeSecondsFails) {
    auto request = Ask(std::make_unique<TestSource>());
    clock.Advance(2990); // 179 frame steps
    EXPECT_EQ(failures, 0);
    clock.Advance(10); // the 180th: 3 seconds of frame time
    EXPECT_EQ(failures, 1);
    // A failed request must also let go of the frame clock, or it would go on being called each
    // frame.
    EXPECT_EQ(clock.FrameSubscribers(), 0u);
}

TEST_F(LocationTest, SourceErrorFailsAndACancelledRequestReportsNothing) {
    auto* source = new TestSource();
    auto request = Ask(std::unique_ptr<QGeoPositionInfoSource>(source));
    source->Fail();
    EXPECT_EQ(failures, 1);

    auto cancelled = Ask(std::make_unique<TestSource>());
    // Without the cancellation, the frames below would bring a second failure at the 180th.
    cancelled.Dispose();
    clock.AdvanceFrames(600);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

} // namespace
