/*
 * Shows a tournament result and carries out the way the user leaves it. Open spawns the pooled
 * dialog, shows it and then lets Init write the background, prize line and place digits. The flag
 * gameEnd_ links the steps: it is set by the GameEnd subscription of OnSpawn or by the result
 * itself, hides the stay button, decides where LeftRoom goes, and is cleared in OnDespawn for the
 * next opening.
 */
#include "match/MatchWinner.h"

#include "host/Commander.h"
#include "host/External.h"
#include "net/bus/RxSubjects.h"
#include "state/GameData.h"
#include "ui/assets/Assets.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace brivane {

using namespace ui;

namespace {

const QColor kAwardColor(0xff, 0xd5, 0x4f);
const QColor kOutColor(255, 255, 255, 153); // white at alpha 0.6

} // namespace

// Two names are bound twice, once as a view and once as a button: the view handle switches the
// item on and off, the button handle takes its taps. The click handlers are attached after Load
// because the buttons have no item before it.
MatchWinner::MatchWinner(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("MatchWinner.qml")),
         NameTable(QStringLiteral("MatchWinner"))
             .Add(QStringLiteral("AwardText"), AwardText)
             .Add(QStringLiteral("TitleMsg"), TitleMsg)
             .Add(QStringLiteral("TitleMsg/TitleMsgMTT"), TitleMsgMTT)
             .Add(QStringLiteral("TitleMsg/TitleMsgMain"), TitleMsgMain)
             .Add(QStringLiteral("StayInRoom"), StayInRoom)
             .Add(QStringLiteral("StayInRoom"), stay_)
             .Add(QStringLiteral("SharePicBtn"), SharePicBtn)
             .Add(QStringLiteral("SharePicBtn"), share_)
             .Add(QStringLiteral("LeftRoom"), leave_)
             .Add(QStringLiteral("Background"), Background)
             .AddList(QStringLiteral("RankNumGo/RankNum"), RankNumGo, kDigitSlots),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    leaveTap_ = leave_.OnClick([this] { LeftRoom(); });
    stayTap_ = stay_.OnClick([this] { Stay(); });
    shareTap_ = share_.OnClick([this] { CaptureByBrivane(); });
}

MatchWinner::~MatchWinner() = default;

PoolTemplate MatchWinner::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<MatchWinner>(owner); }};
}

MatchWinner* MatchWinner::Open(const MatchResult& result) {
    auto* dialog = PoolMan::Spawn<MatchWinner>(Template(), G::DialogCvs());
    if (!dialog)
        return nullptr;
    dialog->popup_->ShowModal(QColor(0, 0, 0, 153), {}, false);
    dialog->Init(result);
    return dialog;
}

void MatchWinner::OnSpawn() {
    // The tournament may end while the dialog is open: leaving then goes to the record page.
    // Nothing is left to watch then, so the stay button goes.
    disposables += RxSubjects::Shared().GameEnd.Subscribe([this](const RxData&) {
        gameEnd_ = true;
        StayInRoom.SetActive(false);
    });
}

void MatchWinner::OnDespawn() {
    // The object is reused from the pool, so a flag left set would make the next result look like
    // that of a finished tournament.
    gameEnd_ = false;
}

std::vector<int> MatchWinner::Digits(int place) {
    std::vector<int> digits;
    // Takes the last digit and puts it in front: 105 gives {5}, then {0, 5}, then {1, 0, 5}. Zero
    // and negative places never enter the loop and give an empty list.
    for (int rest = place; rest > 0; rest /= 10)
        digits.insert(digits.begin(), rest % 10);
    return digits;
}

QString MatchWinner::AwardMarkup(const MatchResult& result) {
    const auto award = [](const QString& prize) { return QStringLiteral("恭喜您获得\n<size=72>%1</size>").arg(prize); };
    // Coins come before the named prize: with Score 500 and an Award text, the line tells of 500
    // coins and leaves the text out.
    if (result.Score > 0)
        return award(QString::number(result.Score) + QStringLiteral("金币"));
    if (!result.Award.isEmpty())
        return award(result.Award);
    return QStringLiteral("您被淘汰了\n<size=55>调整好状态再来一局吧！</size>");
}

void MatchWinner::Init(const MatchResult& result) {
    // An end already noted since the spawn is kept, even if the result itself does not report one.
    gameEnd_ = gameEnd_ || result.IsEnd;
    const bool mtt = GameData::Shared().Type.Value() == GameType::MTT;
    const bool prized = result.Prized();
    Background.SetSource(
        Assets::Url(prized ? QStringLiteral("match/result_bg_prize.png") : QStringLiteral("match/result_bg_out.png")));
    TitleMsg.SetActive(prized);
    TitleMsgMTT.SetActive(mtt);
    TitleMsgMain.SetScale(mtt ? 0.5 : 1.0);
    AwardText.SetRichText(AwardMarkup(result));
    // The condition repeats the two prize tests of AwardMarkup; change them together, or the
    // elimination line could appear in the award colour.
    AwardText.SetColor(result.Score > 0 || !result.Award.isEmpty() ? kAwardColor : kOutColor);
    // The first two places get no stay button, as no opponents are left to watch once second place
    // is decided.
    StayInRoom.SetActive(result.Rank > 2 && !gameEnd_);
    SetRankNum(result.Rank);
}

void MatchWinner::SetRankNum(int place) {
    const std::vector<int> digits = Digits(place);
    for (std::size_t k = 0; k < RankNumGo.size(); ++k) {
        // Place 12 fills slots 0 and 1 and hides slot 2, which may still show a digit from an
        // earlier opening.
        const bool shown = k < digits.size();
        RankNumGo[k].SetActive(shown);
        if (shown)
            RankNumGo[k].SetSource(Assets::DigitUrl(digits[k]));
    }
}

void MatchWinner::LeftRoom() {
    // Read before Close, because a return to the pool clears gameEnd_ and the branch below would
    // then treat a finished tournament as a running one.
    const bool ended = gameEnd_;
    popup_->Close();
    if (!ended) {
        External::Instance().Exit();
        return;
    }
    const GameData& room = GameData::Shared();
    const GameType type = room.Type.Value();
    QString id, page;
    if (type == GameType::SNG) {
        id = room.Room.Value();
        page = QStringLiteral("record_sng.html");
    } else if (type == GameType::MTT) {
        id = room.MatchID;
        page = QStringLiteral("record_mtt.html");
    }
    // The callback holds copies of the id and page, so it needs neither this dialog nor the room's
    // state when it runs.
    External::Instance().ExitCb([id, page] { Commander::Shared().GameEnd(id, page); });
}

void MatchWinner::Stay() {
    // A tap that still arrives after the end is treated as leaving.
    if (gameEnd_) {
        LeftRoom();
        return;
    }
    popup_->Close();
}

void MatchWinner::CaptureByBrivane() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = folder + QStringLiteral("/") + ScreenFile;
    Commander::Shared().ShareSNGResult(path);
    QQuickWindow* window = Root().Item() ? Root().Item()->window() : nullptr;
    if (!window)
        return;
    // Saving an image does not create missing folders, so the folder has to exist first.
    QDir().mkpath(folder);
    window->grabWindow().save(path);
}

} // namespace brivane
