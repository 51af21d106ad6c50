#pragma once

#include "core/DisposableGroup.h"
#include "history/hands/HandRecord.h"

#include <QDateTime>
#include <QJsonObject>

#include <functional>
#include <optional>

namespace brivane {

class GameData;
class RxSubjects;
struct RxData;

/// Records every hand the local user is dealt into, from the pushes of the bus: the seats
/// and blinds of "gamestart", the own hole cards, each action with its amounts, the streets
/// of "deal", and the result of "gameover", which hands the finished record to the sink. A
/// hand whose start it did not see, or during which the room was entered again (a dropped
/// connection: pushes may be missing), is not handed on: a history with gaps would mislead.
class HandRecorder {
public:
    using Sink = std::function<void(const HandRecord&)>;
    using Clock = std::function<QDateTime()>;

    /// `room` gives the local user and the room id; `clock` the start time of a hand (UTC;
    /// default the system's).
    HandRecorder(RxSubjects& bus, const GameData& room, Sink sink, Clock clock = {});
    ~HandRecorder();
    HandRecorder(const HandRecorder&) = delete;
    HandRecorder& operator=(const HandRecorder&) = delete;

    /// A hand is being recorded.
    bool Recording() const { return hand_.has_value(); }

private:
    void OnGameStart(const QJsonObject& args);
    void OnHoleCards(const QJsonObject& args);
    void OnDeal(const QJsonObject& args);
    void OnAction(const RxData& e);
    void OnGameOver(const QJsonObject& args);
    void Drop(const char* why);
    void ReadPosts(const QJsonObject& gamers);
    void AddAction(int seat, HandRecord::Action::Kind kind, int amount, int to = 0, bool allIn = false);

    const GameData& room_;
    Sink sink_;
    Clock clock_;
    std::optional<HandRecord> hand_;
    HandRecord::Street street_ = HandRecord::Street::Preflop;
    int currentBet_ = 0; ///< the bet to call on this street
    DisposableGroup subscriptions_;
};

} // namespace brivane
