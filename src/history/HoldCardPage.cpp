#include "history/HoldCardPage.h"

#include "core/CShapeExtensions.h"
#include "net/Connect.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <algorithm>
#include <cmath>

using namespace brivane::CShapeExtensions;

namespace brivane {

using namespace ui;

HoldCardPage::HoldCardPage(QObject* owner) {
    Button left, right, toStart, toEnd, close;
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("HoldCardPage.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("Total"), Total)
             .Add(QStringLiteral("Current"), Current)
             .Add(QStringLiteral("PageSlider"), PageSlider)
             .Add(QStringLiteral("Rect"), Rect)
             .Add(QStringLiteral("Left"), left)
             .Add(QStringLiteral("Right"), right)
             .Add(QStringLiteral("Left2Start"), toStart)
             .Add(QStringLiteral("Right2End"), toEnd)
             .Add(QStringLiteral("Close"), close),
         nullptr, owner);
    PageSlider.SetWholeNumbers(true);
    popup_ = std::make_unique<DOPopup>(*this);
    wiring_ += left.OnClick([this] { Left(); });
    wiring_ += right.OnClick([this] { Right(); });
    wiring_ += toStart.OnClick([this] { Left2Start(); });
    wiring_ += toEnd.OnClick([this] { Right2End(); });
    wiring_ += close.OnClick([this] { popup_->Close(); });
    wiring_ += PageSlider.OnPressedChanged([this](bool down) {
        if (!down)
            OnPointUpSlider();
    });
    wiring_ += GameData::Shared().Room.Subscribe([this](const QString& room) {
        if (IsSpawned() && !roomID.isEmpty() && room != roomID)
            popup_->Close();
    });
}

HoldCardPage::~HoldCardPage() = default;

PoolTemplate HoldCardPage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<HoldCardPage>(owner); }};
}

HoldCardPage* HoldCardPage::Open() {
    auto* page = PoolMan::Spawn<HoldCardPage>(Template(), G::DialogCvs());
    if (page)
        page->Opening();
    return page;
}

void HoldCardPage::Opening() {
    popup_->Show();
    const QString room = GameData::Shared().Room.Value();
    // A new room, or the last page (which may have grown): ask for the last page.
    if (room != roomID || currentNumber == totalNumber)
        currentNumber = 0;
    request(currentNumber);
    roomID = room;
}

void HoldCardPage::OnDespawn() {
    requesting = false;
}

void HoldCardPage::request(int page) {
    if (requesting || !Connect::HasShared())
        return;
    requesting = true;
    Connect::Shared().Emit(
        QStringLiteral("holdcards"), QJsonObject{{"page", page}},
        [this](const QJsonObject& ret) {
            reload(ret);
            requesting = false;
        },
        [this] { requesting = false; });
}

void HoldCardPage::reload(const QJsonObject& ret) {
    totalNumber = std::max(0, Int(ret, u"total_page"));
    currentNumber = std::clamp(Int(ret, u"currentPage"), 0, totalNumber);
    PageSlider.SetRange(std::min(totalNumber, 1), totalNumber);
    PageSlider.SetValue(currentNumber);
    Total.SetText(QStringLiteral("/ %1").arg(totalNumber));
    Current.SetText(QString::number(currentNumber));
    const GameType type = GameData::Shared().Type.Value();
    const QList<QJsonObject> hands = DL(ret, u"data");
    for (int k = 0; k < kPerPage; ++k) {
        if (k >= hands.size()) {
            if (k < int(users.size()))
                users[k]->Root().Hide();
            continue;
        }
        if (k >= int(users.size())) {
            users.push_back(std::make_unique<HoldCardMsg>(Rect.Item(), Root().Item()));
            users.back()->Root().SetAutomationIndex(k);
        }
        users[k]->Root().Show();
        users[k]->Show(hands[k], type);
    }
}

void HoldCardPage::Left() {
    if (currentNumber > 1)
        request(currentNumber - 1);
}

void HoldCardPage::Right() {
    if (currentNumber < totalNumber)
        request(currentNumber + 1);
}

void HoldCardPage::Left2Start() {
    if (totalNumber > 0)
        request(1);
}

void HoldCardPage::Right2End() {
    request(0);
}

void HoldCardPage::OnPointUpSlider() {
    request(int(std::trunc(PageSlider.Value())));
}

} // namespace brivane
