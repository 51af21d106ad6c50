/*
 * Builds the shared world of the view tests around a fake socket and offers short steps for
 * frames, session and seat.
 */
#include "UiTestEnv.h"

#include "state/Player.h"

namespace brivane::test {

UiTestEnv::UiTestEnv()
    : SessionWorld(
          [this](const QUrl&) {
              auto s = std::make_unique<FakeSocket>();
              // The factory's caller owns the fake, so the fixture keeps a raw pointer, null until
              // a socket is made.
              socket = s.get();
              return s;
          },
          HostSide::Recorded) {}

QUrl UiTestEnv::Fixture(const QString& file) {
    return QUrl::fromLocalFile(QStringLiteral(BRIVANE_UI_TEST_DIR "/fixtures/") + file);
}

void UiTestEnv::StepFrames(int n) {
    int seen = 0;
    Disposable counter = scheduler.OnFrame([&seen](double) { ++seen; });
    // Ends on the step in which frame `n` fires; zero or less advances nothing.
    while (seen < n)
        scheduler.Advance(1);
}

void UiTestEnv::OpenSession() {
    data.Sid = QStringLiteral("sid");
    data.Room.Set(QStringLiteral("r1"));
    Connect::Setup();
}

void UiTestEnv::SeatMe(int seat) {
    data.Uid = QStringLiteral("me");
    auto me = std::make_shared<Player>();
    me->Uid = QStringLiteral("me");
    me->Index = seat;
    data.Players.Set(seat, me);
}

} // namespace brivane::test
