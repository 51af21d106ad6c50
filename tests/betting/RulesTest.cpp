/*
 * Checks the rules that turn the server's "cmds" object into what the betting panel offers. JSON
 * text is parsed into a TurnOffer, and the offer goes to PanelLayout for the button states, to
 * RaiseRules for the slider readout and typed amounts, and to AutoAction for the choice made
 * before the turn. The rules are called as static functions on values, so no test here needs a
 * window, a clock or a socket. Tables hold the cases where several fields of the offer interact;
 * single rules have a test of their own.
 */
#include "betting/AutoAction.h"
#include "betting/PanelLayout.h"
#include "betting/RaiseRules.h"
#include "betting/TurnOffer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace brivane;

namespace {

// Text that does not parse gives an empty object and so the same offer as "{}", with no failure
// here. A typo in a case's JSON therefore shows up as a wrong button or amount further on.
TurnOffer Offer(const char* cmds) {
    return TurnOffer::FromCmds(QJsonDocument::fromJson(cmds).object());
}

// One offer and the whole panel expected for it. callNumber is the text on the call button and
// stays empty in the cases where that button is hidden; raiseRange tells whether the offer has two
// bounds in ascending order.
struct LayoutCase {
    const char* cmds;
    ButtonState check, call, raise, allin;
    const char* callNumber;
    bool raiseRange;
};

class PanelLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayoutTest, ShowsTheButtonsOfTheOffer) {
    const LayoutCase& c = GetParam();
    test::LogCapture log; // the inverted range's line
    const PanelLayout layout = PanelLayout::For(Offer(c.cmds));
    EXPECT_EQ(layout.Check, c.check);
    EXPECT_EQ(layout.Call, c.call);
    EXPECT_EQ(layout.Raise, c.raise);
    EXPECT_EQ(layout.Allin, c.allin);
    EXPECT_EQ(layout.CallNumber, QString::fromUtf8(c.callNumber));
    EXPECT_EQ(layout.RaiseRange, c.raiseRange);
}

// The first flag is whether the button is shown, the second whether it can be pressed, so kOff is
// a visible but disabled button.
constexpr ButtonState kHidden{false, false}, kOn{true, true}, kOff{true, false};

// The check and call buttons exclude each other: call shows for a positive amount without a check,
// otherwise check shows. An amount from 10000 up is shortened, so 12345 reads 1.23万 while 200
// stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Offers, PanelLayoutTest,
    ::testing::Values(
        // Checking allowed wins over a positive call.
        LayoutCase{R"({"check":true,"call":300,"raise":[400,2000]})", kOn, kHidden, kOn, kHidden, "", true},
        // Nothing to call and no check: the check button shows disabled.
        LayoutCase{R"({"check":false,"call":0,"raise":[400,2000]})", kOff, kHidden, kOn, kHidden, "", true},
        LayoutCase{R"({"call":-5})", kOff, kHidden, kOff, kHidden, "", false},
        LayoutCase{R"({"call":12345,"raise":[24690,90000]})", kHidden, kOn, kOn, kHidden, "1.23万", true},
        // A one-element range with all-in: only the all-in button in the raise area.
        LayoutCase{R"({"call":200,"all_in":true,"raise":[800]})", kHidden, kOn, kHidden, kOn, "200", false},
        // No range and no all-in: the raise button disabled.
        LayoutCase{R"({"call":200,"raise":[]})", kHidden, kOn, kOff, kHidden, "200", false},
        // An inverted range offers no raise.
        LayoutCase{R"({"check":true,"all_in":true,"raise":[900,300]})", kOn, kHidden, kHidden, kOn, "", false},
        // Nothing at all (no "cmds").
        LayoutCase{"{}", kOff, kHidden, kOff, kHidden, "", false}));

// Bounds in the wrong order are not swapped: 900..300 leaves no raise at all, and the log line
// keeps the two numbers as they were received.
TEST(TurnOfferTest, InvertedRangeIsLogged) {
    test::LogCapture log;
    const TurnOffer offer = Offer(R"({"raise":[900,300]})");
    EXPECT_FALSE(offer.CanRaise());
    EXPECT_TRUE(log.Contains("inverted raise range 900..300"));
}

// FromTurn takes the whole turn object and reads its "cmds" member, unlike FromCmds. Elements
// after the second are dropped from the range, so [2,9,50] becomes 2..9.
TEST(TurnOfferTest, ReadsTheCmdsOfTurnData) {
    const TurnOffer offer =
        TurnOffer::FromTurn(QJsonDocument::fromJson(R"({"uid":"me","cmds":{"check":true,"raise":[2,9,50]}})").object());
    EXPECT_TRUE(offer.CanCheck);
    EXPECT_EQ(offer.Range, (QList<int>{2, 9}));
}

// SliderReadout holds the all-in mark, the bubble and the text, in that order. The last argument
// of Readout asks for the bubble: at 1999 it decides whether the bubble shows, but at 2000 with
// all-in offered the mark replaces it. Without all-in the maximum is an ordinary amount and keeps
// its bubble.
TEST(RaiseRulesTest, SliderAtTheMaximumWithAllinShowsTheMarkInsteadOfTheBubble) {
    const TurnOffer withAllin = Offer(R"({"all_in":true,"raise":[400,2000]})");
    const TurnOffer noAllin = Offer(R"({"raise":[400,2000]})");
    using R = RaiseRules::SliderReadout;
    EXPECT_EQ(RaiseRules::Readout(2000, withAllin, true), (R{true, false, "2000"}));
    EXPECT_EQ(RaiseRules::Readout(1999, withAllin, true), (R{false, true, "1999"}));
    EXPECT_EQ(RaiseRules::Readout(1999, withAllin, false), (R{false, false, "1999"}));
    EXPECT_EQ(RaiseRules::Readout(2000, noAllin, true), (R{false, true, "2000"}));
    EXPECT_EQ(RaiseRules::Readout(12000, noAllin, false).Text, QString::fromUtf8("1.2万"));
}

// Two conditions must hold together: the amount is the top of the range and the offer has all_in.
// 2000 of 400..2000 without all_in stays a plain raise.
TEST(RaiseRulesTest, ConfirmAtTheMaximumIsAllinOnlyWhenOffered) {
    const TurnOffer withAllin = Offer(R"({"all_in":true,"raise":[400,2000]})");
    EXPECT_TRUE(RaiseRules::IsAllin(2000, withAllin));
    EXPECT_FALSE(RaiseRules::IsAllin(1999, withAllin));
    EXPECT_FALSE(RaiseRules::IsAllin(2000, Offer(R"({"raise":[400,2000]})")));
}

// The result depends on the sign of the offset and not on its size: 0 and 35.5 both give -160.
// Zero counts with the positive side, so a centred finger still gets a definite place.
TEST(RaiseRulesTest, BubbleSitsOnTheFarSideOfTheFinger) {
    EXPECT_EQ(RaiseRules::BubbleX(0), -160);
    EXPECT_EQ(RaiseRules::BubbleX(35.5), -160);
    EXPECT_EQ(RaiseRules::BubbleX(-0.5), 160);
}

// Both bounds belong to the range. With 200..5000, 199 cancels, 200 is already a raise, and 5000
// turns into all-in if the offer has it and is a plain raise if not.
TEST(RaiseRulesTest, TypedAmountsMoveTheRaiseArea) {
    const TurnOffer withAllin = Offer(R"({"all_in":true,"raise":[200,5000]})");
    EXPECT_EQ(RaiseRules::ForTyped(0, withAllin), AccurateType::Cancel);
    EXPECT_EQ(RaiseRules::ForTyped(199, withAllin), AccurateType::Cancel);
    EXPECT_EQ(RaiseRules::ForTyped(200, withAllin), AccurateType::Yes);
    EXPECT_EQ(RaiseRules::ForTyped(4999, withAllin), AccurateType::Yes);
    EXPECT_EQ(RaiseRules::ForTyped(5000, withAllin), AccurateType::Allin);
    EXPECT_EQ(RaiseRules::ForTyped(5000, Offer(R"({"raise":[200,5000]})")), AccurateType::Yes);
}

// The auto-action table: the pre-chosen action against the turn's offer.
struct AutoCase {
    // Two characters, one for each choice: "10" is check-or-fold and "01" is call. The other
    // values in the table, "11" among them, play nothing.
    const char* flag;
    // The amount seen when the choice was made, compared with the call of the new offer. Here -1
    // stands for all-in and -100 for a cleared amount.
    int callNumber;
    const char* cmds;
    AutoAction::Play play;
};

class AutoActionTest : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoActionTest, PlaysTheChoiceThatStillFits) {
    const AutoCase& c = GetParam();
    EXPECT_EQ(AutoAction::Decide(QString::fromLatin1(c.flag), c.callNumber, Offer(c.cmds)), c.play);
}

using P = AutoAction::Play;
// For "01" the amount decides the path: -1 goes all-in before the offer's check is looked at, 0
// needs a check to be allowed, and a positive amount must equal the offered call. A chosen 200
// against a call of 300 gives None, so the player is not committed to more than was agreed to.
INSTANTIATE_TEST_SUITE_P(
    Choices, AutoActionTest,
    ::testing::Values(
        // Check-or-fold: check when allowed, fold otherwise, whatever the amount.
        AutoCase{"10", 200, R"({"check":true})", P::Check}, AutoCase{"10", 200, R"({"call":200})", P::Fold},
        AutoCase{"10", -100, "{}", P::Fold},
        // Call chosen: all-in for -1 even when the turn would allow a check.
        AutoCase{"01", -1, R"({"check":true})", P::AllIn}, AutoCase{"01", 0, R"({"check":true})", P::Check},
        AutoCase{"01", 0, R"({"call":100})", P::None}, AutoCase{"01", 200, R"({"call":200})", P::Call},
        // The call grew since the choice: nothing is played.
        AutoCase{"01", 200, R"({"call":300})", P::None}, AutoCase{"01", 200, R"({"check":true})", P::None},
        // A cleared amount never matches, not even a bad negative call.
        AutoCase{"01", -100, R"({"call":-100})", P::None},
        // No choice.
        AutoCase{"00", 200, R"({"call":200})", P::None}, AutoCase{"", 0, R"({"check":true})", P::None},
        AutoCase{"11", 0, R"({"check":true})", P::None}));

} // namespace
