/*
 * Exercises the view wrappers on real QML items placed on the test stage, and the markup converter
 * on plain strings. Fixtures are created under the UI canvas, wrapped by name lookup or directly,
 * changed through the wrapper, and then checked against both the wrapper and the underlying item.
 * Positions are the subtle part: wrappers count from an anchor with y upwards, while the items use
 * a top-left origin with y downwards. Several tests depend on fixture sizes and names, such as the
 * 100 by 50 box, so a change to a fixture can break the numbers here.
 */
#include "UiTestEnv.h"

#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/PixelExact.h"
#include "ui/toolkit/RecyclingList.h"
#include "ui/toolkit/RichText.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/TintedImages.h"
#include "ui/toolkit/ViewBase.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace brivane::test {
namespace {

using namespace brivane::ui;
using ::testing::HasSubstr;

class ToolkitTest : public UiTestEnv {
protected:
    QQuickItem* Make(const QString& fixture, QQuickItem* parent) {
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A failed load
        // is reported, but the caller still gets null.
        QQuickItem* item = templates.Create(Fixture(fixture), parent, parent);
        EXPECT_NE(item, nullptr);
        return item;
    }
};

TEST_F(ToolkitTest, NameTableBindsEveryKindAndPath) {
    QQuickItem* root = Make(QStringLiteral("Sample.qml"), stage->UICanvas().Item());
    Text title, bb, left;
    Image icon;
    Button ok;
    std::vector<Image> chips;
    // Bind fills the variables and returns the problems as text; an empty list means that all
    // entries were found. The two items named Value are told apart by the parent in their path,
    // and AddList expects exactly the given number of items.
    const QStringList problems = NameTable(QStringLiteral("Sample"))
                                     .Add(QStringLiteral("Title"), title)
                                     .Add(QStringLiteral("Icon"), icon)
                                     .Add(QStringLiteral("Ok"), ok)
                                     .Add(QStringLiteral("BBGo/Value"), bb)
                                     .Add(QStringLiteral("TimeLeftGo/Value"), left)
                                     .AddList(QStringLiteral("Chip"), chips, 3)
                                     .Bind(root);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(title.PlainText(), QStringLiteral("title"));
    // Checks that each path led to its own Value and not twice to the same one.
    EXPECT_EQ(bb.Parent().Name(), QStringLiteral("BBGo"));
    EXPECT_EQ(left.Parent().Name(), QStringLiteral("TimeLeftGo"));
    EXPECT_EQ(chips.size(), 3u);
    EXPECT_TRUE(ok.IsValid());
}

TEST_F(ToolkitTest, NameTableReportsEveryProblemAtOnce) {
    QQuickItem* root = Make(QStringLiteral("Sample.qml"), stage->UICanvas().Item());
    Text missing, wrongKind, ambiguous, twice;
    Button notAButton;
    std::vector<Image> chips;
    // Each entry fails in a different way, and Bind must go on after a failure. The bare name
    // Value is ambiguous because the fixture has one under BBGo and one under TimeLeftGo.
    const QStringList problems = NameTable(QStringLiteral("Other"))
                                     .Add(QStringLiteral("Nope"), missing)
                                     .Add(QStringLiteral("Icon"), wrongKind)
                                     .Add(QStringLiteral("Value"), ambiguous)
                                     .Add(QStringLiteral("Twice"), twice)
                                     .Add(QStringLiteral("Title"), notAButton)
                                     .AddList(QStringLiteral("Chip"), chips, 5)
                                     .Bind(root);
    const std::string all = problems.join(QLatin1Char('\n')).toStdString();
    // One problem for the root's name and one for each of the six entries.
    EXPECT_EQ(problems.size(), 7) << all;
    EXPECT_THAT(all, HasSubstr("root item is named 'Sample'"));
    EXPECT_THAT(all, HasSubstr("missing 'Nope' (Text)"));
    EXPECT_THAT(all, HasSubstr("'Icon' is a QQuickRectangle, expected Text"));
    EXPECT_THAT(all, HasSubstr("'Value' appears 2 times"));
    EXPECT_THAT(all, HasSubstr("'Twice' appears 2 times"));
    EXPECT_THAT(all, HasSubstr("'Title' is a QQuickText, expected Button"));
    EXPECT_THAT(all, HasSubstr("'Chip' appears 3 times, expected 5"));
    // A failed entry leaves its variable unbound, even where an item of that name exists with
    // another type.
    EXPECT_FALSE(missing.IsValid());
    EXPECT_FALSE(wrongKind.IsValid());
}

TEST_F(ToolkitTest, AnchoredPositionCountsFromTheAnchorWithYUp) {
    View box(Make(QStringLiteral("Box.qml"), stage->UICanvas().Item()));
    box.SetAnchor(Anchors::BottomCenter);
    // With the bottom centre as anchor, x counts from the middle of the canvas and y upwards from
    // its lower edge.
    box.SetAnchoredPosition({0, 310});
    // Pivot (centre) at x 375, 310 above the canvas bottom.
    EXPECT_DOUBLE_EQ(box.Item()->x(), 375 - 50);
    // The item's y is its top edge measured downwards: 1334 - 310 puts the pivot at 1024, and half
    // of the height of 50 above it gives 999.
    EXPECT_DOUBLE_EQ(box.Item()->y(), 1334 - 310 - 25);
    EXPECT_EQ(box.AnchoredPosition(), QPointF(0, 310));

    // The anchored position describes the pivot, so moving the pivot to the corner shifts the item
    // instead: its left edge goes from 325 to 375 and its top from 999 to 974.
    box.SetPivot(Anchors::BottomLeft);
    EXPECT_EQ(box.AnchoredPosition(), QPointF(0, 310)) << "changing the pivot keeps the anchored position";
    EXPECT_DOUBLE_EQ(box.Item()->x(), 375);
    EXPECT_DOUBLE_EQ(box.Item()->y(), 1334 - 310 - 50);
}

TEST_F(ToolkitTest, ReparentKeepsTheScreenPositionUnderAScaledParent) {
    View parent(Make(QStringLiteral("Box.qml"), stage->UICanvas().Item()));
    parent.SetAnchoredPosition({-200, 100});
    parent.SetScale(2);
    View box(Make(QStringLiteral("Box.qml"), stage->UICanvas().Item()));
    box.SetAnchoredPosition({120, -300});
    const QPointF before = box.ScenePosition();

    // True keeps the place on screen, so the position under the parent must be worked out again
    // through its offset and its scale of 2. The small tolerance allows for rounding on that way.
    box.SetParent(parent, true);
    EXPECT_EQ(box.Parent(), parent);
    EXPECT_NEAR(box.ScenePosition().x(), before.x(), 1e-9);
    EXPECT_NEAR(box.ScenePosition().y(), before.y(), 1e-9);

    box.SetParent(stage->UICanvas(), false);
    // With false the box may move on screen, so this checks instead that the two position calls
    // agree: turning the scene point back into an anchored position gives the stored one.
    EXPECT_EQ(box.AnchoredPosition(), box.AnchoredPositionForScenePoint(box.ScenePosition()));
}

TEST_F(ToolkitTest, HorizontalScaleTurnsAboutThePivot) {
    View box(Make(QStringLiteral("Box.qml"), stage->UICanvas().Item()));
    box.SetAnchoredPosition({0, 0});
    const QPointF centre = box.ScenePosition();
    // Separate factors for the two axes; the height stays as it was.
    box.SetScale(QPointF(0.5, 1));
    EXPECT_EQ(box.Scale(), QPointF(0.5, 1));
    EXPECT_EQ(box.ScenePosition(), centre);
    // The item's own top-left corner, seen in the scene. Scaling about the corner instead of the
    // pivot would leave it 50 from the centre.
    const QPointF left = box.Item()->mapToScene({0, 0});
    EXPECT_DOUBLE_EQ(left.x(), centre.x() - 25) << "half of the 100-unit width, about the centre";
}

TEST_F(ToolkitTest, SiblingOrderAndSearchByPath) {
    QQuickItem* layer = stage->UICanvas().Item();
    View a(Make(QStringLiteral("Box.qml"), layer)), b(Make(QStringLiteral("Box.qml"), layer));
    View c(Make(QStringLiteral("Box.qml"), layer));
    // The order is a, b, c at first, then c, a, b, and after a goes last c, b, a.
    EXPECT_EQ(c.SiblingIndex(), 2);
    c.SetAsFirstSibling();
    EXPECT_EQ(stage->UICanvas().Child(0), c);
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(stage->UICanvas().Child(2), a);
    // Three siblings are named Box, and the search takes the first in sibling order, which is now
    // c.
    EXPECT_EQ(stage->Root().Find(QStringLiteral("UICanvas/Box/Inner")).Parent(), c);
    EXPECT_FALSE(stage->Root().Find(QStringLiteral("UICanvas/Nothing")).IsValid());
}

TEST_F(ToolkitTest, ActiveSelfIsTheOwnFlagWhateverTheParent) {
    View parent(Make(QStringLiteral("Box.qml"), stage->UICanvas().Item()));
    View inner = parent.Find(QStringLiteral("Inner"));
    parent.Hide();
    // QQuickItem's visible reports the effective state, which is false under a hidden parent, so
    // the view's own flag has to be told apart from it.
    EXPECT_TRUE(inner.ActiveSelf());
    EXPECT_FALSE(inner.ActiveInHierarchy());
    // Hidden while the parent is hidden too: nothing changes on screen, but the flag must survive
    // the parent being shown again.
    inner.Hide();
    parent.Show();
    EXPECT_FALSE(inner.ActiveSelf());
    // Shown first, so that the false below can come only from Destroy.
    inner.Show();
    inner.Destroy();
    EXPECT_FALSE(inner.ActiveSelf()); // until the item is gone, it must not count as shown
}

TEST_F(ToolkitTest, ButtonTapsReachTheHandlerOnlyWhileInteractable) {
    QQuickItem* root = Make(QStringLiteral("Sample.qml"), stage->UICanvas().Item());
    Button ok(NameTable::FindAll(root, QStringLiteral("Ok")).front());
    int taps = 0;
    Disposable d = ok.OnClick([&] { ++taps; });
    Tap(ok.Item());
    EXPECT_EQ(taps, 1);
    ok.SetInteractable(false);
    Tap(ok.Item());
    EXPECT_EQ(taps, 1);
    // Made interactable again before the handler is disposed, so the last tap stays unheard
    // because of the disposal and not the disabled state.
    ok.SetInteractable(true);
    d.Dispose();
    Tap(ok.Item());
    EXPECT_EQ(taps, 1);
}

struct MarkupCase {
    const char* markup;
    const char* plain;
};

class RichTextCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextCases, ShowsTheTextWithoutTags) {
    EXPECT_EQ(RichText::Plain(QString::fromUtf8(GetParam().markup)), QString::fromUtf8(GetParam().plain));
}

// Tags that parse are removed, and whatever does not parse stays as typed: a lone "<", an unknown
// tag name, or a size that is not a number. In the size=big case the opening tag stays, but its
// closing tag is still removed.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(MarkupCase{"<color=#4FC3F7FF>阿明</color>看了剩余公共牌", "阿明看了剩余公共牌"},
                      MarkupCase{"第<size=42>3</size>名", "第3名"}, MarkupCase{"留座<b>5s</b>", "留座5s"},
                      MarkupCase{"a < b > c", "a < b > c"}, MarkupCase{"<size=big>x</size>", "<size=big>x"},
                      MarkupCase{"<colour=#fff>x", "<colour=#fff>x"},
                      MarkupCase{"初始筹码量：<color=#fff>1500</color>", "初始筹码量：1500"}));

TEST(RichText, EightDigitColoursBecomeQtsAlphaFirstForm) {
    // The markup writes red, green, blue, alpha and Qt reads alpha first, so the trailing FF moves
    // to the front: 4FC3F7FF becomes FF4FC3F7.
    EXPECT_EQ(RichText::ToQt(QStringLiteral("<color=#4FC3F7FF>x</color>")),
              QStringLiteral("<font color=\"#FF4FC3F7\">x</font>"));
    // Line breaks need a tag of their own, because HTML-like text treats a newline as a space.
    EXPECT_EQ(RichText::ToQt(QStringLiteral("跟注\n<size=40>200</size>")),
              QStringLiteral("跟注<br/><span style=\"font-size:40px\">200</span>"));
}

TEST(RichText, EscapedPlayerTextShowsAsTyped) {
    const QString name = QStringLiteral("<b>x</b> & <color=#ff0000>y");
    // Escape goes on the name alone. Applied to the whole string it would also turn the
    // surrounding colour tag into visible text.
    const QString markup = QStringLiteral("<color=#4FC3F7FF>") + RichText::Escape(name) + QStringLiteral("</color>!");
    EXPECT_EQ(RichText::Plain(markup), name + QStringLiteral("!"));
    // Plain alone could not show this: the typed tag must not reach Qt as a live one either.
    EXPECT_FALSE(RichText::ToQt(markup).contains(QStringLiteral("<b>")));
}

TEST_F(ToolkitTest, TextSwitchesBetweenPlainAndRichText) {
    QQuickItem* root = Make(QStringLiteral("Sample.qml"), stage->UICanvas().Item());
    Text title(NameTable::FindAll(root, QStringLiteral("Title")).front());
    title.SetRichText(QStringLiteral("第<size=42>3</size>名"));
    EXPECT_EQ(title.PlainText(), QStringLiteral("第3名"));
    // SetText takes its string literally, even after rich text was shown, so the tag must appear
    // as characters.
    title.SetText(QStringLiteral("<b>x"));
    EXPECT_EQ(title.PlainText(), QStringLiteral("<b>x"));
    title.SetFontSize(39);
    title.SetColor(Qt::white);
    EXPECT_EQ(title.FontSize(), 39);
    EXPECT_EQ(title.Color(), QColor(Qt::white));
}

TEST_F(ToolkitTest, TintingKeepsThePictureTheTemplateWrote) {
    QQuickItem* root = Make(QStringLiteral("Tinted.qml"), stage->UICanvas().Item());
    Image chip(NameTable::FindAll(root, QStringLiteral("Chip")).front());
    const QUrl drawn(QStringLiteral("qrc:/brivane/assets/chips/chip_1.svg"));
    chip.SetColor(QColor(QStringLiteral("#FF8040")));
    // Source goes on naming the picture from the template, while the item's own source property
    // points to the tinted variant. Reading that property back as the original would tint an
    // already tinted picture next time.
    EXPECT_EQ(chip.Source(), drawn);
    EXPECT_EQ(chip.Item()->property("source").toUrl(), TintedImages::Url(drawn, QColor(QStringLiteral("#FF8040"))));
    // White means no tint, so the item returns to the plain picture.
    chip.SetColor(Qt::white);
    EXPECT_EQ(chip.Item()->property("source").toUrl(), drawn);
}

TEST_F(ToolkitTest, APictureIsSmoothedExactlyWhileItIsNotDrawnOneToOne) {
    QQuickItem* root = Make(QStringLiteral("Exact.qml"), stage->UICanvas().Item());
    QQuickItem* chip = NameTable::FindAll(root, QStringLiteral("Chip")).front();
    QQuickItem* holder = NameTable::FindAll(root, QStringLiteral("Holder")).front();
    QQuickItem* scaled = NameTable::FindAll(root, QStringLiteral("Scaled")).front();
    // The later sizes build on this: 64 is the width at which one picture pixel covers one unit.
    ASSERT_EQ(chip->implicitWidth(), 64);
    // Called once. From here on, changes to the item, its ancestors or its parent must update the
    // smoothing without another call.
    PixelExact::Watch(chip);
    EXPECT_FALSE(chip->smooth()) << "drawn at its size, at a half-pixel position";

    struct Change {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Each change breaks the one-to-one drawing in its own way, and its undo must restore it
    // fully, because the next change starts from that state.
    const std::vector<Change> changes{
        {"an ancestor scaled", [&] { holder->setScale(0.5); }, [&] { holder->setScale(1); }},
        {"an ancestor turned", [&] { holder->setRotation(10); }, [&] { holder->setRotation(0); }},
        {"an ancestor scaled through its transform", [&] { View(holder).SetScale(0.8); },
         [&] { View(holder).SetScale(1); }},
        {"the stage scaled", [&] { stage->UICanvas().Item()->parentItem()->setScale(1.5); },
         [&] { stage->UICanvas().Item()->parentItem()->setScale(1); }},
        {"stretched", [&] { chip->setWidth(60); }, [&] { chip->setWidth(64); }},
        {"mirrored", [&] { chip->setProperty("mirror", true); }, [&] { chip->setProperty("mirror", false); }},
        {"moved under a scaled parent", [&] { chip->setParentItem(scaled); }, [&] { chip->setParentItem(holder); }},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_TRUE(chip->smooth()) << change.what;
        change.undo();
        EXPECT_FALSE(chip->smooth()) << change.what << ", undone";
    }

    // 128 units under a scale of 0.5 are 64 on screen, the picture's own width. The product
    // counts, not each factor.
    chip->setSize({128, 128});
    holder->setScale(0.5);
    EXPECT_FALSE(chip->smooth()) << "twice as large under a half scale: still a pixel per pixel";
}

TEST_F(ToolkitTest, ARecyclingListMakesRowsOnlyForWhatIsVisible) {
    QQuickItem* root = Make(QStringLiteral("List.qml"), stage->UICanvas().Item());
    RecyclingList list;
    NameTable(QStringLiteral("List")).Add(QStringLiteral("Rows"), list).Bind(root);
    RowModel model({QStringLiteral("name"), QStringLiteral("score")});
    QList<QVariantMap> rows;
    for (int i = 0; i < 100; ++i)
        rows << QVariantMap{{QStringLiteral("name"), QStringLiteral("p%1").arg(i)}, {QStringLiteral("score"), i * 10}};
    model.SetRows(rows);
    list.SetModel(&model);
    // Gives the list a turn of the event loop to lay out and create its rows.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.Count(), 100);
    // Counts the row items that really exist. Five fit in view, and the limit of 20 leaves room
    // for some made ahead, far below the hundred in the model.
    const auto made = NameTable::FindAll(root, QStringLiteral("Row"));
    EXPECT_LT(made.size(), 20u) << "200 units of list show five 40-unit rows, not a hundred";
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(Text(made.front()).PlainText(), QStringLiteral("p0:0"));
    // Changes the data of row 0 after its item was made; the same item must show the new values,
    // without a reset of the model.
    model.Replace(0, {{QStringLiteral("name"), QStringLiteral("me")}, {QStringLiteral("score"), 5}});
    EXPECT_EQ(Text(made.front()).PlainText(), QStringLiteral("me:5"));
}

} // namespace
} // namespace brivane::test
