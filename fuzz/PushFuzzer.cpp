// Arbitrary bytes as push envelopes, through the push dispatcher, every reducer of the room
// state and the hand-history recorder with its text: nothing may crash or trip a sanitizer.
//
// Input: JSON text. An object is one push {"e", "roomid", "args"}; an array is a sequence
// whose elements are pushes or whole Socket.IO argument lists. The pseudo event
// "app_pause" ({"paused": bool}) publishes the app's pause, so pause and resume interleave
// with the deal timers. Virtual time moves on between pushes, so every timer fires.

#include "core/DisposableGroup.h"
#include "core/Log.h"
#include "core/VirtualScheduler.h"
#include "history/hands/HandHistoryText.h"
#include "history/hands/HandRecorder.h"
#include "host/ICommander.h"
#include "host/Instances.h"
#include "net/PushDispatcher.h"
#include "state/GameSetting.h"
#include "state/ISoundPlayer.h"
#include "state/Player.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <map>

namespace brivane {
namespace {

constexpr int kStepMs = 700; // longer than a short deal's highlight delay

class SilentCommander : public ICommander {
public:
    void Exit() override {}
    void PayFor() override {}
    void GameEnd(const QString&, const QString&) override {}
    int Power() override { return 50; }
    void Audit() override {}
    void Chat() override {}
    void ShareRecord(int) override {}
    void ShareGameRoom(const QString&) override {}
    void ShareSNGResult(const QString&) override {}
    void VoiceIconToggle(bool) override {}
    void OptionToggle(bool, int) override {}
    void TurnAlert() override {}
    void InitHx(const QString&) override {}
    void CanAudioPlay(bool) override {}
    void CloseChat() override {}
};

class SilentSound : public ISoundPlayer {
public:
    void PlaySound(const QString&) override {}
};

// Reads what the views read after each event, so a record left half-built shows up.
void ReadBack(const GameData& data) {
    (void)data.MySeat();
    (void)data.GetMyPlayer()->IsValid();
    for (const auto& [seat, player] : data.Players) {
        (void)player->LeftRebuy();
        (void)player->CanAddon();
        (void)player->Trust.FlagString();
        if (const auto& over = player->OverData.Value())
            (void)over->Gain();
    }
    (void)data.MatchData.CanBuyLv(data.BlindLv);
    (void)data.MatchData.MatchString();
    (void)data.GetRemarkOrName(data.Uid, data.Name);
}

// Subscribes like the table's views: every notification's arguments are read, so one
// that points into freed or half-updated state trips the sanitizer.
class Views {
public:
    explicit Views(GameData& data) {
        room_ += data.Players.ObserveAdd([this](const int& seat, const std::shared_ptr<Player>& p) { Seat(seat, *p); });
        room_ += data.Players.ObserveRemove([this](const int& seat, const std::shared_ptr<Player>& p) {
            sink_ += seat + p->Index;
            seats_.erase(seat);
        });
        room_ += data.Players.ObserveReplace(
            [this](const int& seat, const std::shared_ptr<Player>& old, const std::shared_ptr<Player>& p) {
                sink_ += old->Index;
                Seat(seat, *p);
            });
        room_ += data.PublicCards.ObserveAdd([this](const std::size_t& i, const int& v) { sink_ += i + v; });
        room_ += data.HighlightIndex.Subscribe([this](const QList<int>& v) { sink_ += v.size(); });
        room_ += data.Pots.ObserveReset([this] { ++sink_; });
        room_ += data.LeftTime.Subscribe([this](const int& v) { sink_ += v; });
        room_ += data.TalkLimit.Subscribe([this](const bool& v) { sink_ += v; });
    }

private:
    void Seat(int seat, Player& p) {
        auto& group = seats_[seat];
        group.Clear();
        group += p.Bankroll.Subscribe([this](const int& v) { sink_ += v; });
        group += p.ActState.Subscribe([this](const ActionState& v) { sink_ += static_cast<int>(v); });
        group += p.Cards.Subscribe([this](const QList<int>& v) { sink_ += v.size(); });
        group += p.OverData.Subscribe([this](const std::optional<GameOverJson>& v) { sink_ += v ? v->Gain() : 0; });
        group += p.PlayerStat.Subscribe([this](const PlayerState& v) { sink_ += static_cast<int>(v); });
    }

    DisposableGroup room_;
    std::map<int, DisposableGroup> seats_;
    std::uint64_t sink_ = 0;
};

class Table {
public:
    Table() {
        data_.Uid = QStringLiteral("1059852");
        data_.Room.Set(QStringLiteral("demo"));
    }

    void Feed(const QJsonValue& item) {
        if (item.isArray()) {
            Dispatch(item.toArray());
        } else if (item.isObject()) {
            const QJsonObject push = item.toObject();
            if (push.value(QLatin1String("e")).toString() == QLatin1String("app_pause"))
                rx_.GamePause.OnNext(
                    push.value(QLatin1String("args")).toObject().value(QLatin1String("paused")).toBool());
            else
                Dispatch(QJsonArray{push});
        }
        scheduler_.Advance(kStepMs);
    }

private:
    void Dispatch(const QJsonArray& socketArgs) {
        dispatcher_.OnPush(socketArgs);
        ReadBack(data_);
    }

    // The program's instances on virtual time; nothing leaves the process.
    static Instances::Options Offline(Scheduler& clock) {
        Instances::Options options = Instances::Offline(clock);
        options.commander = std::make_unique<SilentCommander>();
        return options;
    }

    VirtualScheduler scheduler_;
    Instances instances_{Offline(scheduler_)};
    RxSubjects& rx_ = instances_.Bus();
    GameData& data_ = instances_.Data();
    SilentSound sound_;
    ISoundPlayer::Scope soundScope_{sound_};
    Views views_{data_};
    qsizetype written_ = 0;
    HandRecorder hands_{rx_, data_,
                        [this](const HandRecord& hand) { written_ += HandHistoryText::Write(hand).size(); }};
    PushDispatcher dispatcher_;
};

void SetUpOnce() {
    // Logging every push would be most of the run time.
    _::SetLogSink([](const QString&) {});
    // Settings in a folder of the run only; the sound player reads the mute switch.
    GameSetting::SetDataDirectory(QDir::temp().filePath(QStringLiteral("brivane-fuzz-settings")));
}

} // namespace
} // namespace brivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool ready = (brivane::SetUpOnce(), true);
    (void)ready;
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    brivane::Table table;
    if (doc.isObject()) {
        table.Feed(doc.object());
    } else if (doc.isArray()) {
        for (const QJsonValue& item : doc.array())
            table.Feed(item);
    }
    return 0;
}
