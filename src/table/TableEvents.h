#pragma once

#include "core/DisposableGroup.h"
#include "core/Subject.h"
#include "net/bus/BlindRise.h"
#include "net/bus/EarlyCashOut.h"
#include "net/bus/MatchResult.h"
#include "net/bus/RxData.h"
#include "table/FiveMinuteWarning.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brivane {

class Controller;
class SeeCardNotice;

/// The table's reactions to the game's push events and to the local events: the time left
/// and its five-minute warning, the seats for the table size, the connecting cover, the
/// sit-down buttons, notices, blind rises, the end of the room with the host's record page,
/// tournament table moves, and the views of other parts (through `TablePlugins`). Subscribed
/// once, for the controller's life, in two groups around the controller's own.
class TableEvents {
public:
    explicit TableEvents(Controller& table);
    ~TableEvents();

    /// Time left, seat leaving, blinds, table size, connecting, seating.
    void SubscribeFirst();
    /// Everything after the controller's public cards, players and room settings.
    void SubscribeRest();

    /// Expressions now playing, by uid.
    int PlayingExpressions() const { return static_cast<int>(expressions_.size()); }

private:
    void OnLeftTime(int seconds);
    void OnSeating(bool seated);
    void OnEmoticon(const QJsonObject& e);
    void OnExpression(const QJsonObject& e);
    void OnHostText(const QString& json, bool voice);
    void OnGameOver();
    void OnSomeoneSawCards(const QJsonObject& e);
    void OnRaiseBlind(const BlindRise& rise);
    static void OnOffScore(const EarlyCashOut& cashOut);
    void OnGameEnd();
    void OnMTTMatch(const QJsonObject& e);
    /// Runs `reaction` for every event of `subject`.
    void On(Subject<RxData>& subject, std::function<void(const QJsonObject&)> reaction);

    Controller& table_;
    DisposableGroup subscriptions_;
    FiveMinuteWarning ending_;
    QHash<QString, std::function<void()>> expressions_; ///< uid → takes its expression away
    std::vector<std::unique_ptr<SeeCardNotice>> notices_;
    std::optional<MatchResult> result_; ///< the user's tournament result, once told
};

} // namespace brivane
