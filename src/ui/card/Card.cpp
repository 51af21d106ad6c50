/*
 * Draws one playing card and turns it over. Show decodes a card code and hands the display index
 * to show, which either draws the face at once or lets StartFlip narrow the card on the frame
 * clock and swap the face in half way. The card's index is kept in _index, which drops to −1 when
 * Turnback restores the back; a change of colour scheme redraws the face from it. At most one flip
 * and one completion callback are pending, and both show and Turnback end them through StopFlip.
 */
#include "ui/card/Card.h"

#include "ui/toolkit/Accessibility.h"

#include "core/Scheduler.h"
#include "state/GameSetting.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/PixelExact.h"
#include "ui/toolkit/Sprites.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/CustomIconHelper.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace brivane {

using namespace ui;

namespace {
const QColor kRed = QColor::fromString("#d32f2f");
constexpr int kFigureCount = 12;
constexpr int kFirstFigure = 11; // jack

} // namespace

std::unique_ptr<Card> Card::LoadCard(const View& parent) {
    return std::unique_ptr<Card>(new Card(parent));
}

Card::Card(const View& parent) {
    for (int i = 0; i < kFigureCount; ++i)
        Figures.push_back(QStringLiteral("figure_%1").arg(i));
    Load(Templates::UiUrl(QStringLiteral("card/Card.qml")),
         NameTable(QStringLiteral("Card"))
             .Add(QStringLiteral("Flip"), Flip)
             .Add(QStringLiteral("cardBg"), cardBg)
             .Add(QStringLiteral("FaceContent"), FaceContent)
             .Add(QStringLiteral("NumberPic"), NumberPic)
             .Add(QStringLiteral("SuitPic"), SuitPic)
             .Add(QStringLiteral("CornerSuit"), CornerSuit)
             .Add(QStringLiteral("FigurePic"), FigurePic)
             .Add(QStringLiteral("darkenCover"), darkenCover)
             .Add(QStringLiteral("highlight"), highlight),
         parent.Item());
    const View root = Root();
    root.SetAsFirstSibling();
    root.SetAnchoredPosition({0, 0});
    // The template is laid out 126 wide, so a parent 63 wide gives a scale of 0.5.
    root.SetScale(parent.Width() / Size.width());
    // Must run before Turnback below, whose FitPictures reads stored_ by the same positions as
    // FittedPictures.
    for (const ui::Image& picture : FittedPictures()) {
        // The template loads each at the size it is stored at: never loaded larger.
        stored_.push_back(picture.Property("sourceSize").toSize());
        PixelExact::Watch(picture.Item());
    }
    Turnback(false);
    if (QQuickItem* item = root.Item()) {
        // Hidden: the next ReShow flips again.
        hidden_ = QObject::connect(item, &QQuickItem::visibleChanged, [this] {
            if (!Root().ActiveInHierarchy())
                hasReShow = false;
        });
    }
    // A scheme change redraws the face from _index; with the back showing (−1) there is nothing to
    // recolour.
    colourChanges_ = GameSetting::CardColor().SubscribeChanges([this](int scheme) {
        if (_index >= 0)
            setCardFace(_index, scheme);
    });
}

// The pending completion is dropped without being run, which is why this does not go through
// StopFlip: a callback should not reach a card that is being destroyed.
Card::~Card() {
    QObject::disconnect(hidden_);
    flipComplete_ = {};
    flip_.Dispose();
}

void Card::Show(int number, bool anim, Complete complete) {
    // Whatever the code, the caller hears back: a turn queue waits for it.
    const int index = number > 0 ? CardIndex(number) : -1; // unreadable codes are logged there
    if (index >= 0) {
        show(index, anim, std::move(complete));
        return;
    }
    // Code 0 is the back. Negative and unreadable codes fall through, leave the card as it is and
    // still report completion.
    if (number == 0)
        Turnback(false);
    if (complete)
        complete();
}

void Card::show(int index, bool anim, Complete complete) {
    Root().Show();
    FitPictures();
    reColor();
    // Compared before _index changes. Showing the same index again during its own flip finishes
    // that flip at once instead of starting it over.
    const bool sameFace = index == _index;
    if (!anim || sameFace) {
        StopFlip();
        setCardFace(index, GameSetting::CardColor().Value());
        SetFlipScale(1);
        _index = index;
        if (complete)
            complete();
        return;
    }
    StartFlip(index, std::move(complete));
    // Index() reports the new card from the start of the flip, although its face is drawn only
    // half way through.
    _index = index;
}

void Card::ShowWithSound(int number, bool anim) {
    if (number == 0)
        return;
    Show(number, anim);
    G::PlaySound(QStringLiteral("fapai_1"));
}

void Card::ShowIfDarken(int number, bool darken) {
    Show(number, false);
    // Darkening has to follow Show, because show removes the dark cover through reColor.
    if (darken)
        Darken();
}

void Card::ReShow() {
    if (hasReShow)
        return;
    hasReShow = true;
    Root().Show();
    // With the back showing there is no face to flip to, so only the sound plays.
    if (_index >= 0)
        StartFlip(_index, {});
    G::PlaySound(QStringLiteral("fapai_1"));
}

void Card::Turnback(bool hide) {
    // Stopping comes first; a flip left running would reach its half-way point later and draw a
    // face over the back.
    StopFlip();
    FitPictures();
    _index = -1;
    cardBg.SetSprite(CardBack);
    ui::Accessibility::Set(Root(), QAccessible::Graphic, QStringLiteral("牌背"));
    cardBg.SetColor(Qt::white);
    Unhighlight();
    // setCardFace shows again the items that the next face needs.
    for (int i = 0; i < FaceContent.ChildCount(); ++i)
        FaceContent.Child(i).Hide();
    reColor();
    // A flip stopped part way leaves the card narrowed, so the full width is restored.
    SetFlipScale(1);
    Root().SetActive(!hide);
}

void Card::Darken() {
    darkenCover.Show();
}
void Card::reColor() {
    darkenCover.Hide();
}
void Card::Highlight() {
    highlight.Show();
}
void Card::Unhighlight() {
    highlight.Hide();
}
bool Card::IsDarkened() const {
    return darkenCover.ActiveSelf();
}
bool Card::IsHighlighted() const {
    return highlight.ActiveSelf();
}

// Draws without touching _index, so callers keep the index in step themselves.
void Card::setCardFace(int index, int cardType) {
    if (!CardCodes::IsDisplayIndex(index))
        return;
    ui::Accessibility::Set(Root(), QAccessible::Graphic, SpokenName(index));
    cardBg.SetSprite(Face);
    NumberPic.Show();
    const int n = CardCodes::FaceNumber(index);
    const int block = CardCodes::DisplayBlock(index);
    NumberPic.SetGlyph(CustomIconHelper::GetIcon(CardCodes::RankGlyph(index)), CardCodes::RankGlyph(index));
    CornerSuit.Show();
    CornerSuit.SetGlyph(CustomIconHelper::GetIcon(CardCodes::SuitGlyph(index)), CardCodes::SuitGlyph(index));
    // Only scheme 0 has pictures for jack, queen and king; the ace counts as 1 and shows its suit
    // like the number cards.
    if (cardType != 0 || n < kFirstFigure) {
        SuitPic.Show();
        SuitPic.SetGlyph(CustomIconHelper::GetIcon(CardCodes::SuitGlyph(index)), CardCodes::SuitGlyph(index));
        FigurePic.Hide();
    } else {
        FigurePic.Show();
        // Three pictures per suit block: the queen (12) of block 2 gives 2 * 3 + 12 - 11 = 7,
        // "figure_7". The king of block 3 gives 11, the last entry.
        FigurePic.SetSprite(Figures[std::size_t(block * 3 + n - kFirstFigure)]);
        SuitPic.Hide();
    }
    QColor glyph;
    switch (cardType) {
    case 0:
        cardBg.SetColor(Qt::white);
        glyph = block == 1 || block == 3 ? kRed : QColor(Qt::black);
        break;
    case 1:
        cardBg.SetColor(Qt::white);
        glyph = QColor::fromString(CardCodes::SuitColor(block, true));
        break;
    case 2:
        cardBg.SetColor(QColor::fromString(CardCodes::SuitColor(block, true)));
        glyph = Qt::white;
        break;
    default:
        return; // an unknown scheme keeps the colours
    }
    NumberPic.SetColor(glyph);
    SuitPic.SetColor(glyph);
    CornerSuit.SetColor(glyph);
}

QString Card::SpokenName(int index) {
    static const QString suits[] = {QStringLiteral("黑桃"), QStringLiteral("红桃"), QStringLiteral("梅花"),
                                    QStringLiteral("方块")};
    static const QString figures[] = {QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("Q"),
                                      QStringLiteral("K")};
    if (!CardCodes::IsDisplayIndex(index))
        return {};
    const int block = CardCodes::DisplayBlock(index);
    const int n = CardCodes::FaceNumber(index);
    // Ranks 11, 12 and 13 map to entries 1, 2 and 3, since entry 0 is the ace.
    const QString rank = n == 1 ? figures[0] : n >= 11 ? figures[n - 10] : QString::number(n);
    return block >= 0 && block < 4 ? suits[block] + rank : rank;
}

// The squared cosine gives 1 at t = 0, 0.5 at 0.25, 0 at 0.5 and 1 again at 1. It never goes
// negative, so the second half widens the card without mirroring it.
double Card::scaleCurve(double t) {
    const double c = std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
    return c * c;
}

void Card::HighlightCards(const std::vector<Card*>& cards, const QList<int>& highlightIndex) {
    for (Card* card : cards) {
        if (!card)
            continue;
        // A card showing its back has index −1 and loses its highlight even if the list holds −1.
        if (card->Index() >= 0 && highlightIndex.contains(card->Index()))
            card->Highlight();
        else
            card->Unhighlight();
    }
}

void Card::StartFlip(int index, Complete complete) {
    // Must come before the new callback is stored, or StopFlip would run that callback at once.
    StopFlip();
    auto t = std::make_shared<double>(0);
    auto faceDrawn = std::make_shared<bool>(false);
    flipComplete_ = std::move(complete);
    // Progress is the elapsed share of TurnCardDuration: a step of 0.03 adds 0.1. The counters are
    // shared pointers because the callback keeps its state between frames.
    flip_ = Scheduler::Shared().OnFrame([this, t, faceDrawn, index](double step) {
        *t = std::min(*t + step / TurnCardDuration, 1.0);
        SetFlipScale(scaleCurve(*t));
        // The small tolerance absorbs rounding in the summed steps. One long frame, such as a step
        // of 0.4, jumps straight to 1 and then both draws the face and ends the flip.
        if (*t >= 0.5 - 1e-9 && !*faceDrawn) {
            *faceDrawn = true; // the back turns into the face while the card is edge-on
            setCardFace(index, GameSetting::CardColor().Value());
        }
        if (*t >= 1.0 - 1e-9) {
            SetFlipScale(1);
            StopFlip();
        }
    });
}

void Card::StopFlip() {
    // The member is emptied before the callback runs, so a callback that shows another card cannot
    // trigger itself again.
    flip_.Dispose();
    // A flip cut short by another show still reports its end.
    if (Complete complete = std::exchange(flipComplete_, {}))
        complete();
}

void Card::FitPictures() {
    const QSizeF scale = PixelExact::DeviceScale(Root().Item());
    if (!scale.isValid())
        return;
    const std::vector<ui::Image> pictures = FittedPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const ui::Image& picture = pictures[i];
        // A size that cannot be drawn one to one keeps the stored picture, smoothed as before.
        const QSize drawn =
            PixelExact::OneToOneSize({picture.Width() * scale.width(), picture.Height() * scale.height()});
        // A picture 126 by 172 at a device scale of 0.5 covers 63 by 86 pixels and is loaded at
        // that size, provided the stored picture is at least as large both ways.
        const bool fits =
            drawn.isValid() && drawn.width() <= stored_[i].width() && drawn.height() <= stored_[i].height();
        picture.SetProperty("sourceSize", fits ? drawn : stored_[i]);
    }
}

std::vector<ui::Image> Card::FittedPictures() const {
    // The order matters: stored_ holds the sizes by position. The face and the back share cardBg.
    return {cardBg, darkenCover, highlight};
}

void Card::SetFlipScale(double x) {
    Flip.SetScale(QPointF(x, Flip.Scale().y()));
}

} // namespace brivane
