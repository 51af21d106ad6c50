/*
 * Fills the sit-and-go page from the shared game state at each opening, without a request of its
 * own. Open shows the popup and calls Init, which writes the two head lines and then runs SetCups
 * and SetBlinds. The cups take their amounts from Prizes, which depends on its two arguments
 * alone; the blind rows reach the list through model_.
 */
#include "match/SNGMsgPage.h"

#include "core/Log.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <cmath>

namespace brivane {

using namespace ui;

SNGMsgPage::SNGMsgPage(QObject* owner) : model_(MTTPageData::Keys()) {
    Load(Templates::ModuleUrl(QStringLiteral("match"), QStringLiteral("SNGMsgPage.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("CloseButton"), close_)
             .Add(QStringLiteral("PlayerNum"), PlayerNum)
             .Add(QStringLiteral("Time"), Time)
             .AddList(QStringLiteral("Cups"), Cups, kCups)
             .Add(QStringLiteral("BlindLvParents"), BlindLvParents),
         nullptr, owner);
    // cupTexts_ runs parallel to Cups, so index k means the same place in both. The lookup is done
    // once, as the items stay with the pooled page.
    for (const View& cup : Cups)
        cupTexts_.emplace_back(cup.Find(QStringLiteral("Prize")).Item());
    BlindLvParents.SetModel(&model_);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    closeTap_ = close_.OnClick([this] { popup_->Close(); });
}

SNGMsgPage::~SNGMsgPage() = default;

PoolTemplate SNGMsgPage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<SNGMsgPage>(owner); }};
}

SNGMsgPage* SNGMsgPage::Open() {
    auto* page = PoolMan::Spawn<SNGMsgPage>(Template(), G::DialogCvs());
    if (!page)
        return nullptr;
    page->popup_->Show();
    page->Init();
    return page;
}

void SNGMsgPage::Init() {
    const GameData& data = GameData::Shared();
    PlayerNum.SetText(QString::number(data.PlayerCount.Value()));
    // The level time is kept in seconds; the page tells it in minutes.
    Time.SetText(QString::number(data.MatchData.Time / 60) + QStringLiteral("分钟"));
    SetCups();
    SetBlinds();
}

// Nine entrants paying 50 make a pool of 450 and prizes of 225, 135 and 90. A size without a rule
// leaves the shares empty, and so the prizes.
std::vector<int> SNGMsgPage::Prizes(int players, int fee) {
    // The pool is taken in single precision, as the prizes have always been worked out.
    const float pool = static_cast<float>(players * fee);
    std::vector<float> shares;
    if (players == 2)
        shares = {1.0f};
    else if (players == 6)
        shares = {0.6f, 0.4f};
    else if (players == 9)
        shares = {0.5f, 0.3f, 0.2f};
    std::vector<int> prizes;
    // Fractions are cut off, not rounded: a pool of 45 split among nine entrants pays 22, 13 and
    // 9, which leaves one coin unassigned.
    for (float share : shares)
        prizes.push_back(static_cast<int>(std::trunc(pool * share)));
    return prizes;
}

void SNGMsgPage::SetCups() {
    const GameData& data = GameData::Shared();
    const std::vector<int> prizes = Prizes(data.PlayerCount.Value(), data.MatchData.SNGJoinFee());
    // The loop runs over the slots, not the prizes, so that cups lit by an earlier opening are
    // hidden again. With two entrants the first cup shows and the other two go.
    for (std::size_t k = 0; k < Cups.size(); ++k) {
        const bool shown = k < prizes.size();
        Cups[k].SetActive(shown);
        if (shown && k < cupTexts_.size())
            cupTexts_[k].SetText(QString::number(prizes[k]));
    }
}

void SNGMsgPage::SetBlinds() {
    const GameData& data = GameData::Shared();
    // The levels are rebuilt at each opening. levels_ and rows grow together and share their
    // index, while the level number shown is one higher: index 0 is level 1.
    levels_.clear();
    QList<QVariantMap> rows;
    const auto& structure = BlindStructure(data.MatchData.MTTType);
    for (std::size_t i = 0; i < structure.size(); ++i) {
        levels_.push_back(std::make_shared<BBLevelListGoData>(int(i) + 1, structure[i].BB, structure[i].Ante));
        rows << levels_.back()->Present();
    }
    model_.SetRows(std::move(rows));
    // The current level is used as a row index counted from 0, so it has to be checked against the
    // rows before the list scrolls to it. Outside the table, the rows stay and the scroll is left
    // out.
    highLight = data.BlindLv;
    if (highLight < 0 || highLight >= int(levels_.size())) {
        _::Log(QStringLiteral("Brivane: blind level %1 is beyond the blind table").arg(highLight));
        return;
    }
    BlindLvParents.ScrollTo(highLight);
}

} // namespace brivane
