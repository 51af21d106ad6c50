/*
 * Runs the page that sends an expression or an emoticon to the room. The constructor binds and
 * wires the buttons once; OnSpawn then rebuilds the list of players for each opening, picks the
 * first and fits the height, and the click handlers send the call and close the popup. uids_ ties
 * these together: an index in it is also a target slot, and picked_ is a copy of one entry.
 */
#include "social/ExpressionPage.h"

#include "core/CShapeExtensions.h"
#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "social/Emoticon.h"
#include "social/Expression.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/dialogs/PayFor.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>

namespace brivane {

namespace {
constexpr int kCoinsShort = 1201;

/// The height of a grid's first `count` cells of `cell` each, from its columns and row spacing
/// (a positioner lays its cells out only at the next frame, too late for the slide-in).
double GridHeight(const ui::View& grid, std::size_t count, double cell) {
    // At least one column, so a missing or zero property cannot lead to a division by zero.
    const auto columns = std::size_t(std::max(1, grid.Property("columns").toInt()));
    // Rounds up: 8 cells in 3 columns make (8 + 2) / 3 = 3 rows. With cells of 40 and a spacing of
    // 10 the height is 3 * 40 + 2 * 10 = 140.
    const auto rows = (count + columns - 1) / columns;
    // rows is unsigned, so without the zero case rows - 1 would wrap to a huge number.
    return rows == 0 ? 0 : double(rows) * cell + double(rows - 1) * grid.Property("rowSpacing").toDouble();
}
} // namespace

ExpressionPage::ExpressionPage(QObject* owner) {
    const QStringList& expressions = Expression::Names();
    // Sized before the names are added, because Load fills these very elements and later growth
    // would move them.
    Buttons.resize(std::size_t(expressions.size()));
    ui::NameTable names(PoolName);
    for (qsizetype i = 0; i < expressions.size(); ++i)
        names.Add(QStringLiteral("Buttons/") + expressions[i], Buttons[std::size_t(i)]);
    Load(ui::Templates::ModuleUrl(QStringLiteral("social"), QStringLiteral("ExpressionPage.qml")),
         names.AddList(QStringLiteral("Target"), Targets, kTargets)
             .AddList(QStringLiteral("TargetName"), TargetNames, kTargets)
             .AddList(QStringLiteral("Emo"), Emoticons, Emoticon::kCount)
             .Add(QStringLiteral("NobodyText"), NobodyText)
             .Add(QStringLiteral("TargetGrid"), TargetGrid)
             .Add(QStringLiteral("EmoGrid"), EmoGrid),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    for (qsizetype i = 0; i < expressions.size(); ++i) {
        const ui::Button& button = Buttons[std::size_t(i)];
        const QString name = expressions[i];
        ui::Image(button.Find(QStringLiteral("Picture")).Item()).SetSource(Expression::FaceUrl(name));
        taps_.push_back(button.OnClick([this, name] { OnExpressionClick(name); }));
    }
    popup_->Animate = AnimType::Down2Up;
    for (std::size_t i = 0; i < Targets.size(); ++i)
        taps_.push_back(Targets[i].OnClick([this, i] { Pick(i); }));
    for (std::size_t i = 0; i < Emoticons.size(); ++i) {
        // Slot 0 is emoticon 1, matching the picture's file name and the number sent to the room.
        const int pid = static_cast<int>(i) + 1;
        ui::Image(Emoticons[i].Find(QStringLiteral("Picture")).Item())
            .SetSource(QUrl(QStringLiteral("qrc:/brivane/assets/social/emo_%1.png").arg(pid)));
        taps_.push_back(Emoticons[i].OnClick([this, pid] { OnEmoticonClick(pid); }));
    }
}

ExpressionPage::~ExpressionPage() = default;

ui::PoolTemplate ExpressionPage::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<ExpressionPage>(owner); }};
}

ExpressionPage* ExpressionPage::Spawn() {
    return ui::PoolMan::Spawn<ExpressionPage>(Template(), G::DialogCvs());
}

void ExpressionPage::OnSpawn() {
    const GameData& room = GameData::Shared();
    uids_.clear();
    QStringList names;
    // Leaves out empty seats and the local user, and takes no more players than there are target
    // slots. Uids and names are added together, so one index fits both lists.
    for (const auto& [seat, player] : room.Players)
        if (player && player->IsValid() && !room.IsMe(player->Uid) && uids_.size() < Targets.size()) {
            uids_.push_back(player->Uid);
            names << room.GetRemarkOrName(player->Uid, player->Name);
        }
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        const bool used = i < uids_.size();
        // Set both ways, because a pooled page keeps the state of its last opening: with 3
        // players, slots 0 to 2 show and the rest hide.
        Targets[i].SetActive(used);
        if (used)
            TargetNames[i].SetText(names.at(static_cast<qsizetype>(i)));
    }
    NobodyText.SetActive(uids_.empty());
    for (const ui::Button& emo : Emoticons)
        emo.SetActive(!uids_.empty());
    // Pick does not run when nobody else sits, so without this the uid from the last opening would
    // stay picked.
    picked_.clear();
    if (!uids_.empty())
        Pick(0);
    // Comes after the list is built, since the height depends on how many players are in uids_.
    FitHeight();
    // Faces are shown over one's own seat: the server standing us up (time-outs, the owner) ends the page.
    disposables += RxSubjects::Shared().UnSeat.Subscribe([this](const RxData& e) {
        if (GameData::Shared().IsMe(CShapeExtensions::String(e.Data, u"uid")))
            popup_->Close();
    });
}

// With nobody to throw at, the page ends below the text. Otherwise the emoticon grid moves up or
// down to sit below the rows of names in use, and the page ends below that grid.
void ExpressionPage::FitHeight() {
    QQuickItem* page = Root().Item();
    double bottom = NobodyText.Item()->y() + NobodyText.Item()->implicitHeight();
    if (!uids_.empty()) {
        const double names = GridHeight(TargetGrid, uids_.size(), Targets.front().Height());
        EmoGrid.Item()->setY(TargetGrid.Item()->y() + names + page->property("emoGap").toDouble());
        bottom = EmoGrid.Item()->y() + GridHeight(EmoGrid, Emoticons.size(), Emoticons.front().Height());
    }
    page->setHeight(bottom + page->property("bottomMargin").toDouble());
}

// A slot beyond the listed players changes nothing; a valid one is drawn at full alpha and the
// others at kUnpicked.
void ExpressionPage::Pick(std::size_t slot) {
    if (slot >= uids_.size())
        return;
    picked_ = uids_[slot];
    for (std::size_t i = 0; i < Targets.size(); ++i)
        Targets[i].SetAlpha(i == slot ? 1 : kUnpicked);
}

// Sends the call without an answer handler and closes at once; the face is not drawn from here.
void ExpressionPage::OnExpressionClick(const QString& name) {
    Connect::Shared().Emit(QJsonObject{{"f", "expression"}, {"args", QJsonObject{{"expression", name}}}});
    popup_->Close();
}

void ExpressionPage::OnEmoticonClick(int pid) {
    // The emoticon buttons are hidden when nobody is listed, but this method is public and can be
    // called without them.
    if (picked_.isEmpty())
        return;
    // The answer handler captures nothing, because the page closes right after sending and may be
    // back in its pool by the time the answer arrives.
    Connect::Shared().Emit(QJsonObject{{"f", "emoticon"}, {"args", QJsonObject{{"uid", picked_}, {"pid", pid}}}},
                           Connect::AnswerHandler([](const QJsonObject&, int err) {
                               if (err == kCoinsShort)
                                   _::PayFor({}); // a priced emoticon the thrower cannot pay for
                           }),
                           Connect::ErrorHandler{});
    popup_->Close();
}

} // namespace brivane
