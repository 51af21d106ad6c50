/*
 * Tests a player's profile, first its text formatting alone and then the popup. The fixture seats
 * "me" and "ann" and leaves "bob" standing, so the choice of uid decides which buttons and
 * emoticons appear. A test opens the profile, answers its "gamerdetail" call and reads the view.
 * Open() sets view_, which Close() needs, and closing hands the same object to the next opening,
 * so several tests check that nothing of the previous player remains.
 */
#include "HistoryWorld.h"

#include "history/UserDetail.h"
#include "net/bus/RxSubjects.h"
#include "state/GameSetting.h"
#include "state/Player.h"
#include "support/LogCapture.h"
#include "ui/toolkit/Image.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brivane::test {
namespace {

// The emoticon prices surround the fixture's 1500 coins: free, exactly affordable, and one coin
// too dear. Id 99 has no button, which has to be logged and not break the rest.
const char* kAnswer = R"({"remark":"","profile":{"uid":"ann","name":"安","avatar":""},
  "achieve":{"total_hand_count":"120","entry_hand_percent":0.256,"pfr_hand_percent":0.1,"t_bet_percent":0.05,
             "c_bet_round_percent":0.6666667,"aggressiveness":1.5,"showdown_hand_percent":0.3,
             "entry_win_hand_percent":1},
  "emoticon":[{"id":1,"coin":0},{"id":2,"coin":1500},{"id":3,"coin":1501},{"id":99,"coin":1}],
  "enter_limit":0,"seat_limit":1,"talk_limit":1})";

TEST(UserDetailTexts, CashAndTournamentFiguresInTheirOrder) {
    struct Case {
        const char* what;
        const char* achieve;
        bool match;
        QStringList want;
    };
    // Shares arrive as fractions and are shown as percentages with at most one decimal: 0.6666667
    // becomes 66.7%, and 0.1 becomes 10%. Values above 1 are not capped, so 3.3 becomes 330%. The
    // total return is shown in hundredths: 165050 becomes 1650.5. Missing or wrongly typed values
    // count as 0.
    const Case cases[] = {
        {"cash",
         R"({"total_hand_count":"120","entry_hand_percent":0.256,"pfr_hand_percent":0.1,"t_bet_percent":0.05,
             "c_bet_round_percent":0.6666667,"aggressiveness":1.5,"showdown_hand_percent":0.3,"entry_win_hand_percent":1})",
         false,
         {"120", "25.6%", "10%", "5%", "66.7%", "1.5", "30%", "100%"}},
        {"cash, nothing played yet", "{}", false, {"0", "0%", "0%", "0%", "0%", "0", "0%", "0%"}},
        {"cash, wrong types read as zero",
         R"({"total_hand_count":["x"],"entry_hand_percent":"much","aggressiveness":{}})",
         false,
         {"0", "0%", "0%", "0%", "0%", "0", "0%", "0%"}},
        {"tournaments",
         R"({"total_match_count":4,"win_match_count":3,"win_match_percent":0.75,"bankroll_return_percent":3.3,
             "total_bankroll_return":165050,"golden_cup_count":2,"silver_cup_count":1,"copper_cup_count":1})",
         true,
         {"4", "3", "75%", "330%", "1650.5", "2", "1", "1"}},
    };
    for (const Case& c : cases) {
        // Both lists are made from the same model; `match` chooses which of the two is compared.
        const auto achieve = CShapeExtensions::ToObject<AchieveModel>(QJsonDocument::fromJson(c.achieve).object());
        EXPECT_EQ(c.match ? UserDetail::MatchTexts(achieve) : UserDetail::CashTexts(achieve), c.want) << c.what;
    }
}

class UserDetailTest : public HistoryWorld {
protected:
    // 1500 coins are shown as 15, and they are the limit up to which an emoticon can be bought.
    UserDetailTest() {
        SeatMe(0);
        Seat("ann", 3);
        data.Coins = 1500;
    }
    // The seat number is both the key in Players and the player's own Index, and the two must
    // agree.
    void Seat(const QString& uid, int seat) {
        auto p = std::make_shared<Player>();
        p->Uid = uid;
        p->Index = seat;
        data.Players.Set(seat, p);
    }
    UserDetail& Open(const QString& uid) {
        view_ = UserDetail::Open(uid);
        EXPECT_NE(view_, nullptr);
        StepFrames(20);
        return *view_;
    }
    void Close() {
        view_->Popup().Close();
        StepFrames(30);
    }
    static QStringList TextsOf(const std::vector<ui::Text>& texts) {
        QStringList out;
        for (const ui::Text& t : texts)
            out << t.PlainText();
        return out;
    }
    UserDetail* view_ = nullptr;
};

TEST_F(UserDetailTest, AnOpponentsProfileShowsTheAnswerAndPricesTheEmoticonsByTheUsersCoins) {
    LogCapture log;
    UserDetail& view = Open("ann");
    EXPECT_EQ(CallsOf("gamerdetail"), (QList<QJsonObject>{QJsonObject{{"uid", "ann"}}}));
    EXPECT_EQ(view.Name.PlainText(), "-") << "nothing of anybody before the answer";
    EXPECT_TRUE(view.NormalPart.ActiveSelf());
    EXPECT_FALSE(view.MatchPart.ActiveSelf());
    EXPECT_TRUE(view.EmoticonsList.ActiveSelf());
    EXPECT_FALSE(view.CoinsRow.ActiveSelf());
    EXPECT_TRUE(view.RemarkButton.ActiveSelf());

    Answer(Json(kAnswer));
    EXPECT_EQ(view.Name.PlainText(), "安");
    EXPECT_EQ(view.RemarkText.PlainText(), UserDetail::kNoRemark);
    EXPECT_EQ(TextsOf(view.CashFigures), (QStringList{"120", "25.6%", "10%", "5%", "66.7%", "1.5", "30%", "100%"}));
    // Only the cash figures are filled in this room; the tournament ones keep their reset text.
    EXPECT_EQ(TextsOf(view.MatchFigures).value(0), "-");
    EXPECT_FALSE(view.enterLimit);
    EXPECT_TRUE(view.seatLimit);
    EXPECT_TRUE(view.talkLimit);
    // Free, affordable, one coin short, not in the answer.
    EXPECT_EQ(TextsOf(view.Prices).mid(0, 4), (QStringList{"0", "15", "15.01", "-"}));
    EXPECT_TRUE(view.EmoticonButtons[0].Interactable());
    EXPECT_TRUE(view.EmoticonButtons[1].Interactable());
    EXPECT_FALSE(view.EmoticonButtons[2].Interactable());
    EXPECT_FALSE(view.EmoticonButtons[3].Interactable());
    EXPECT_TRUE(log.Contains("no emoticon button 99"));

    Tap(view.EmoticonButtons[1].Item());
    // The button at index 1 sends id 2: ids start at 1.
    EXPECT_EQ(CallsOf("emoticon"), (QList<QJsonObject>{QJsonObject{{"uid", "ann"}, {"pid", 2}}}));
    Tap(view.EmoticonButtons[2].Item());
    // The count stays at one from the tap before, so the tap on the disabled button sent nothing.
    EXPECT_EQ(CallsOf("emoticon").size(), 1) << "too dear to press";
}

TEST_F(UserDetailTest, TheOwnProfileShowsTheCoinsAndNoRemarkButtonsOrEmoticons) {
    UserDetail& view = Open("me");
    EXPECT_TRUE(view.CoinsRow.ActiveSelf());
    EXPECT_EQ(view.CoinsNumber.PlainText(), "15");
    EXPECT_FALSE(view.RemarkButton.ActiveSelf());
    EXPECT_FALSE(view.ButtonGroup.ActiveSelf());
    EXPECT_FALSE(view.EmoticonsList.ActiveSelf());
    EXPECT_EQ(view.Content.Item()->property("bottomPadding").toDouble(), 40);
}

TEST_F(UserDetailTest, EmoticonsNeedBothSeatsAndTheSettingOn) {
    Open("bob"); // watching, not seated
    EXPECT_FALSE(view_->EmoticonsList.ActiveSelf());
    Close();
    GameSetting::setEmoticonClose(true);
    Open("ann");
    EXPECT_FALSE(view_->EmoticonsList.ActiveSelf());
    Close();
    // Put back before the next case, so that the missing seat alone can hide the emoticons there.
    GameSetting::setEmoticonClose(false);
    // Seat 0 is where the constructor put "me"; ann keeps her seat.
    data.Players.Remove(0);
    Open("ann");
    EXPECT_FALSE(view_->EmoticonsList.ActiveSelf()) << "the user watches";
}

TEST_F(UserDetailTest, TheOwnersAndPartnerButtonsOpenTheirPagesForThePlayerShown) {
    QList<QStringList> opened;
    // The handlers just record which page was asked for and for whom, so one comparison covers the
    // choice, the uid and the order.
    plugins.OpenGamerOption = [&](const QString& uid) { opened << QStringList{"options", uid}; };
    plugins.OpenPartnerList = [&](const QString& uid) { opened << QStringList{"partner", uid}; };
    Open("ann");
    EXPECT_FALSE(view_->Btn_GameOption.ActiveSelf()) << "not the owner";
    EXPECT_TRUE(view_->Btn_Partner.ActiveSelf());
    Close();

    // The option button depends on ownership, while the partner button was there without it.
    data.Owner = true;
    Open("ann");
    Answer(Json(kAnswer));
    ASSERT_TRUE(view_->Btn_GameOption.ActiveSelf());
    Tap(view_->Btn_GameOption.Item());
    Tap(view_->Btn_Partner.Item());
    EXPECT_EQ(opened, (QList<QStringList>{{"options", "ann"}, {"partner", "ann"}}));
    Close();

    Open("bob");
    EXPECT_FALSE(view_->Btn_Partner.ActiveSelf()) << "not seated";
    Close();
    // The user still owns the room and ann is still seated, so the game type alone hides both
    // buttons and brings up the tournament figures.
    data.Type.Set(GameType::SNG);
    Open("ann");
    EXPECT_FALSE(view_->Btn_GameOption.ActiveSelf());
    EXPECT_FALSE(view_->Btn_Partner.ActiveSelf());
    EXPECT_TRUE(view_->MatchPart.ActiveSelf());
    Close();

    data.Type.Set(GameType::Normal);
    // Owner, seat and game type would all allow the buttons again; a handler that is not set is
    // enough to hide them.
    plugins.OpenGamerOption = nullptr;
    plugins.OpenPartnerList = nullptr;
    Open("ann");
    EXPECT_FALSE(view_->Btn_GameOption.ActiveSelf()) << "management is not in this build";
    EXPECT_FALSE(view_->Btn_Partner.ActiveSelf());
}

TEST_F(UserDetailTest, AReusedProfileForgetsThePreviousPlayerAndItsLateAnswer) {
    Open("ann");
    Answer(Json(kAnswer));
    Close();
    UserDetail& again = Open("bob");
    // The same object comes back from the pool, which is what makes the checks on leftover texts
    // below meaningful.
    EXPECT_EQ(&again, view_);
    EXPECT_EQ(again.Name.PlainText(), "-");
    EXPECT_EQ(TextsOf(again.CashFigures).value(0), "-");
    EXPECT_EQ(again.RemarkText.PlainText(), UserDetail::kNoRemark);
    EXPECT_EQ(TextsOf(again.Prices).value(1), "-");

    // The first player's answer arriving only now is not shown for the second.
    Close();
    Open("ann");
    // Taken while ann's call is still the last one. Opening bob adds another, and Answer() of the
    // fixture would then reach bob's call instead of hers.
    const int annSeq = socket->rpcs.last().value("seq").toInt();
    Close();
    Open("bob");
    // If another object were shown, the late answer could not reach this view and the check would
    // prove nothing.
    ASSERT_EQ(view_, &again);
    socket->Answer(annSeq, 0, Json(kAnswer));
    StepFrames(2);
    EXPECT_EQ(view_->Name.PlainText(), "-");
}

TEST_F(UserDetailTest, BadAnswersAreLoggedAndLeaveTheResetTexts) {
    LogCapture log;
    UserDetail& view = Open("ann");
    // All three parts have the wrong JSON type: a string and an array where objects belong, and an
    // object where the list belongs.
    Answer(Json(R"({"profile":"ann","achieve":[1],"emoticon":{"id":1}})"));
    EXPECT_TRUE(log.Contains("gamerdetail without"));
    EXPECT_EQ(view.Name.PlainText(), "");
    EXPECT_EQ(TextsOf(view.Prices).value(0), "-");
    EXPECT_FALSE(view.EmoticonButtons[0].Interactable());
}

TEST_F(UserDetailTest, AThrownEmoticonDimsTheBackgroundForAWhile) {
    UserDetail& view = Open("ann");
    const ui::Image background(view.Root().Item());
    // The starting colour is asserted first, so that the later return to it means something.
    ASSERT_EQ(background.Color(), UserDetail::kBackground);
    RxSubjects::Shared().Emoticon.OnNext(RxData{});
    scheduler.Advance(500);
    EXPECT_EQ(background.Color(), UserDetail::kDimmed);
    // The steps add up: dimmed at 500, still dimmed at 3800, and back to the normal colour by
    // 4400.
    scheduler.Advance(3300);
    EXPECT_EQ(background.Color(), UserDetail::kDimmed) << "held while the emoticon flies";
    scheduler.Advance(600);
    EXPECT_EQ(background.Color(), UserDetail::kBackground);
}

} // namespace
} // namespace brivane::test
