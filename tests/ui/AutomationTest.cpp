/*
 * Drives the automation interface as an outside program would: a JSON request names a verb under
 * "automation", and the reply says under "ok" whether it worked. The verbs tested are tree, tap,
 * set, screenshot, state and census. Fixtures are put under the stage's UICanvas, so their items
 * are addressed by a path from Stage down. Ask sends a request, and Item picks one entry out of a
 * fresh tree. For the state verb the session data is filled in directly, without server messages.
 */
#include "UiTestEnv.h"

#include "state/Player.h"
#include "ui/automation/Automation.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Slider.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/TextField.h"
#include "ui/toolkit/Toggle.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace brivane::test {
namespace {

using namespace brivane::ui;

class AutomationTest : public UiTestEnv {
protected:
    AutomationTest() : automation(window) {}

    // Puts the fixture below UICanvas; its paths then begin with Stage/Canvas/UICanvas/ and the
    // name of its root.
    QQuickItem* Make(const QString& fixture) {
        return templates.Create(Fixture(fixture), stage->UICanvas().Item(), &window);
    }
    QJsonObject Ask(QJsonObject request) {
        QCoreApplication::processEvents(); // layouts settle as they would on screen
        return automation.Handle(request);
    }
    // Asks for a new tree on each call, so the answer shows changes made since the last one. An
    // empty object means that the path is not listed, which is how the tests check that something
    // is hidden.
    QJsonObject Item(const QString& path) {
        for (const QJsonValue& v : Ask({{"automation", "tree"}}).value("items").toArray())
            if (v.toObject().value("path").toString() == path)
                return v.toObject();
        return {};
    }

    Automation automation;
};

const QString kSample = QStringLiteral("Stage/Canvas/UICanvas/Sample");

TEST_F(AutomationTest, TheTreeListsVisibleNamedItemsWithPathsAndWindowGeometry) {
    View sample(Make(QStringLiteral("Sample.qml")));
    // Moved off the origin to show that positions are the window's and not the parent's: the
    // button's y of 30 comes from the sample.
    sample.Item()->setPosition({20, 30});
    const QJsonObject reply = Ask({{"automation", "tree"}});
    EXPECT_EQ(reply.value("automation").toString(), QStringLiteral("tree"));
    EXPECT_TRUE(reply.value("ok").toBool());

    const QJsonObject ok = Item(kSample + QStringLiteral("/Ok"));
    EXPECT_EQ(ok.value("x").toDouble(), 120);
    EXPECT_EQ(ok.value("y").toDouble(), 30);
    EXPECT_EQ(ok.value("w").toDouble(), 80);
    EXPECT_FALSE(ok.contains("text")) << "text only where a text is shown";
    EXPECT_EQ(Item(kSample + QStringLiteral("/Title")).value("text").toString(), QStringLiteral("title"));
    EXPECT_TRUE(Item(kSample + QStringLiteral("/Picture")).value("picture").toBool());
    EXPECT_FALSE(Item(kSample + QStringLiteral("/Icon")).contains("picture")) << "a plain rectangle is no picture";
    // Looks the order up anew at each use, since setting z changes it between the checks.
    const auto paint = [&](const char* name) {
        return Item(kSample + QLatin1Char('/') + QLatin1String(name))["paint"].toInt();
    };
    EXPECT_LT(paint("Title"), paint("Picture")) << "drawn in tree order";
    sample.Find(QStringLiteral("Title")).Item()->setZ(1);
    EXPECT_GT(paint("Title"), paint("Picture")) << "a higher z is drawn later";
    EXPECT_FALSE(Item(kSample + QStringLiteral("/BBGo/Value")).isEmpty()) << "named ancestors make the path";
    // Siblings with the same name get a counted suffix, starting at 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Item(kSample + QStringLiteral("/Chip#%1").arg(i)).isEmpty()) << i;

    sample.Find(QStringLiteral("Ok")).Hide();
    EXPECT_TRUE(Item(kSample + QStringLiteral("/Ok")).isEmpty()) << "hidden items are not listed";
}

// A line scrolling through a clipping window shows only what the window lets through.
TEST_F(AutomationTest, AnItemUnderAClippingOneTellsWhatOfItShows) {
    View sample(Make(QStringLiteral("Sample.qml")));
    // This `window` is the clipping item and hides the fixture's window of the same name.
    QQuickItem* window = sample.Find(QStringLiteral("BBGo")).Item();
    window->setSize({40, 10});
    window->setClip(true);
    window->childItems().constFirst()->setProperty("text", QStringLiteral("a line longer than its window"));
    const QJsonObject value = Item(kSample + QStringLiteral("/BBGo/Value"));
    // "w" stays the full width of the text; "clipped" is the part that shows, here the whole 40 by
    // 10 of the clipping item.
    EXPECT_GT(value["w"].toDouble(), 40);
    EXPECT_EQ(value["clipped"].toObject(), (QJsonObject{{"x", 0}, {"y", 0}, {"w", 40}, {"h", 10}}));
    EXPECT_FALSE(Item(kSample + QStringLiteral("/Title")).contains("clipped")) << "only where something is cut";
}

// A button reads as its visible label, as a screen reader says it; a name given for screen
// readers is what it reads as, with its role.
TEST_F(AutomationTest, AButtonReadsAsItsLabelOrItsAccessibleName) {
    View labelled(Make(QStringLiteral("Labelled.qml")));
    const QString confirm = QStringLiteral("Stage/Canvas/UICanvas/Labelled/Confirm");
    const QString call = QStringLiteral("Stage/Canvas/UICanvas/Labelled/Call");
    EXPECT_EQ(Item(confirm).value("text").toString(), QStringLiteral("确定"));
    EXPECT_EQ(Item(call).value("text").toString(), QStringLiteral("跟注 20"));
    // No accessible name has been set, so the text comes from the label and no "name" is listed.
    EXPECT_FALSE(Item(call).contains("name"));

    // A name that is set wins over the label, which lacks the last word.
    Accessibility::Set(labelled.Find(QStringLiteral("Call")), QAccessible::Button, QStringLiteral("跟注 20 筹码"));
    EXPECT_EQ(Item(call).value("text").toString(), QStringLiteral("跟注 20 筹码"));
    EXPECT_EQ(Item(call).value("name").toString(), QStringLiteral("跟注 20 筹码"));
    EXPECT_EQ(Item(call).value("role").toString(), QStringLiteral("button"));
}

TEST_F(AutomationTest, AViewsRegisteredIndexNamesItAmongItsSiblings) {
    View a(Make(QStringLiteral("Box.qml"))), b(Make(QStringLiteral("Box.qml")));
    // With two boxes, counting would give 0 and 1; the registered 4 and 7 replace that, so Box#0
    // names nothing.
    a.SetAutomationIndex(4);
    b.SetAutomationIndex(7);
    EXPECT_FALSE(Item(QStringLiteral("Stage/Canvas/UICanvas/Box#4/Inner")).isEmpty());
    EXPECT_FALSE(Item(QStringLiteral("Stage/Canvas/UICanvas/Box#7")).isEmpty());
    EXPECT_TRUE(Item(QStringLiteral("Stage/Canvas/UICanvas/Box#0")).isEmpty());
}

TEST_F(AutomationTest, RichTextIsListedAsTheReaderSeesIt) {
    View sample(Make(QStringLiteral("Sample.qml")));
    // The tags set a colour and are not text to read, so they are taken out and the words joined.
    Text(sample.Find(QStringLiteral("Title")).Item()).SetRichText(QStringLiteral("<color=#ff0000>阿明</color>看了"));
    EXPECT_EQ(Item(kSample + QStringLiteral("/Title")).value("text").toString(), QStringLiteral("阿明看了"));
}

TEST_F(AutomationTest, TapReachesTheButtonsHandlerLikeAFinger) {
    View sample(Make(QStringLiteral("Sample.qml")));
    Button ok(sample.Find(QStringLiteral("Ok")).Item());
    int taps = 0;
    Disposable d = ok.OnClick([&] { ++taps; });
    EXPECT_TRUE(Ask({{"automation", "tap"}, {"path", kSample + "/Ok"}}).value("ok").toBool());
    EXPECT_EQ(taps, 1);
    ok.SetInteractable(false);
    Ask({{"automation", "tap"}, {"path", kSample + "/Ok"}});
    EXPECT_EQ(taps, 1) << "a disabled button ignores the tap as it would a finger";
    // A path that finds nothing is refused, and the error names it so that the caller sees which
    // one.
    const QJsonObject missing = Ask({{"automation", "tap"}, {"path", kSample + "/Nope"}});
    EXPECT_FALSE(missing.value("ok").toBool());
    EXPECT_TRUE(missing.value("error").toString().contains(QStringLiteral("Nope")));
}

TEST_F(AutomationTest, SetDrivesSlidersTextFieldsAndTogglesAsAUser) {
    View controls(Make(QStringLiteral("Controls.qml")));
    const QString base = QStringLiteral("Stage/Canvas/UICanvas/Controls/");
    Slider slider(controls.Find(QStringLiteral("Slid")).Item());
    double seen = -1;
    int moves = 0;
    // OnValueChanged tells of the new value and OnMoved of a move by the user; both have to fire,
    // or code that waits for the user's move would miss the change.
    Disposable v = slider.OnValueChanged([&](double value) { seen = value; });
    Disposable m = slider.OnMoved([&] { ++moves; });
    // The value's JSON type goes with the control: a number for the slider, a string for the text
    // field, a bool for the toggle.
    EXPECT_TRUE(Ask({{"automation", "set"}, {"path", base + "Slid"}, {"value", 400}}).value("ok").toBool());
    EXPECT_EQ(seen, 400);
    EXPECT_EQ(moves, 1);

    TextField field(controls.Find(QStringLiteral("Field")).Item());
    QString typed;
    Disposable t = field.OnTextChanged([&](const QString& text) { typed = text; });
    EXPECT_TRUE(Ask({{"automation", "set"}, {"path", base + "Field"}, {"value", "1200"}}).value("ok").toBool());
    EXPECT_EQ(typed, QStringLiteral("1200"));

    Toggle toggle(controls.Find(QStringLiteral("Toggle")).Item());
    bool on = false;
    Disposable o = toggle.OnValueChanged([&](bool value) { on = value; });
    EXPECT_TRUE(Ask({{"automation", "set"}, {"path", base + "Toggle"}, {"value", true}}).value("ok").toBool());
    EXPECT_TRUE(on);

    // A string that is no number is refused for the slider; Stage is an item without anything to
    // set.
    EXPECT_FALSE(Ask({{"automation", "set"}, {"path", base + "Slid"}, {"value", "x"}}).value("ok").toBool());
    const QJsonObject notSettable = Ask({{"automation", "set"}, {"path", QStringLiteral("Stage")}, {"value", 1}});
    EXPECT_FALSE(notSettable.value("ok").toBool());
    EXPECT_FALSE(notSettable.value("error").toString().isEmpty());
}

TEST_F(AutomationTest, ScreenshotWritesAPngOfTheWindowOnly) {
    Make(QStringLiteral("Box.qml"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    const QJsonObject reply = Ask({{"automation", "screenshot"}, {"path", file}});
    ASSERT_TRUE(reply.value("ok").toBool()) << reply.value("error").toString().toStdString();
    const QImage shot(file);
    // The picture has the window's size, so a point of the window such as (50, 25) can be looked
    // up in it directly.
    EXPECT_EQ(shot.size(), QSize(750, 1334));
    EXPECT_EQ(shot.pixelColor(50, 25), QColor(Qt::red)) << "the box drawn at the top left";

    // Two refusals: a file name with another ending, and a directory that does not exist.
    EXPECT_FALSE(Ask({{"automation", "screenshot"}, {"path", dir.filePath("shot.sh")}}).value("ok").toBool());
    EXPECT_FALSE(Ask({{"automation", "screenshot"}, {"path", dir.filePath("no/such/shot.png")}}).value("ok").toBool());
}

TEST_F(AutomationTest, StateGivesTheRoomAndItsPlayers) {
    data.Room.Set(QStringLiteral("r9"));
    data.BB = 20;
    data.Pot.Set(60);
    data.PublicCards.Add(0x31);
    // The player has to be seated before GetPlayer(2) can give one to set chips and cards on.
    SeatMe(2);
    data.GetPlayer(2)->Bankroll.Set(980);
    data.GetPlayer(2)->Cards.OnNext({0x2e, 0x1d});
    data.Sid = QStringLiteral("secret-session");
    QJsonObject state = Ask({{"automation", "state"}}).value("state").toObject();
    EXPECT_EQ(state.value("Room").toString(), QStringLiteral("r9"));
    EXPECT_EQ(state.value("MySeat").toInt(), 2);
    EXPECT_EQ(state.value("BB").toInt(), 20);
    EXPECT_EQ(state.value("Pot").toInt(), 60);
    EXPECT_EQ(state.value("PublicCards").toArray(), QJsonArray{0x31});
    const QJsonObject me = state.value("Players").toObject().value("2").toObject();
    EXPECT_EQ(me.value("Uid").toString(), QStringLiteral("me"));
    EXPECT_EQ(me.value("Bankroll").toInt(), 980);
    EXPECT_EQ(me.value("Cards").toArray(), (QJsonArray{0x2e, 0x1d}));
    EXPECT_TRUE(me.value("OverData").isNull()) << "null until the hand result";
    // The whole reply is searched as text, so the session id cannot come through under some other
    // key.
    EXPECT_FALSE(QJsonDocument(state).toJson().contains("secret-session"));

    // The hand result is set afterwards and the state asked again: the same field goes from null
    // to an object.
    GameOverJson over;
    over.prize = 100;
    over.chips = 40;
    data.GetPlayer(2)->OverData.Set(over);
    state = Ask({{"automation", "state"}}).value("state").toObject();
    const QJsonObject result = state["Players"].toObject()["2"].toObject()["OverData"].toObject();
    EXPECT_EQ(result.value("prize").toInt(), 100);
}

// A long run reads the census to tell a leak from a pool that has grown to what the table
// needs: views made against views in use, and the items in the window shown or not.
TEST_F(AutomationTest, TheCensusCountsPooledViewsAndEveryItem) {
    // A pooled view of the test's own, registered under a name of its own, so that its counts can
    // be told exactly.
    struct Box : PooledView {
        explicit Box(QObject* owner) {
            Load(UiTestEnv::Fixture(QStringLiteral("Box.qml")), NameTable(QStringLiteral("Box")), nullptr, owner);
        }
    };
    ObjectsPool::RegisterTemplate(
        {QStringLiteral("CensusBox"), [](QObject* owner) { return std::make_unique<Box>(owner); }});
    const auto census = [&] { return Ask({{"automation", "census"}}); };
    // The stage has items of its own, so later counts are compared with this start and not with a
    // fixed number.
    const int itemsBefore = census().value("items").toInt();

    // Both views are out before one goes back, so the pool has to make two; one returned earlier
    // could have been handed out again. That leaves 2 made and 1 taken.
    PooledView* a = PoolMan::Spawn(QStringLiteral("CensusBox"), stage->UICanvas());
    PoolMan::Spawn(QStringLiteral("CensusBox"), stage->UICanvas());
    PoolMan::Despawn(a);
    const QJsonObject reply = census();
    EXPECT_TRUE(reply.value("ok").toBool());
    EXPECT_EQ(reply["pools"].toObject()["CensusBox"].toObject(), (QJsonObject{{"made", 2}, {"taken", 1}}));
    EXPECT_GT(reply.value("items").toInt(), itemsBefore) << "a returned view stays in the window, hidden";
    EXPECT_EQ(reply.value("tweens").toInt(), 0);
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // The figures are expected with glibc and without the address sanitizer, which puts its own
    // allocator in place of the C library's.
    EXPECT_GT(reply["heap"].toObject().value("inUse").toDouble(), 0) << "what the allocator has handed out";
    EXPECT_GE(reply["heap"].toObject().value("free").toDouble(), 0);
#else
    // toObject gives an empty object for a missing key as well as for an empty one, so either
    // reply passes.
    EXPECT_TRUE(reply["heap"].toObject().isEmpty()) << "no figures where the C library cannot say";
#endif
}

TEST_F(AutomationTest, AnUnknownVerbIsRefused) {
    const QJsonObject reply = Ask({{"automation", "fly"}});
    // The reply repeats the unknown verb, so a caller can match the refusal to its request.
    EXPECT_EQ(reply.value("automation").toString(), QStringLiteral("fly"));
    EXPECT_FALSE(reply.value("ok").toBool());
    EXPECT_FALSE(reply.value("error").toString().isEmpty());
}

} // namespace
} // namespace brivane::test
