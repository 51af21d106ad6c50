#pragma once

#include "cards/CardCodes.h"
#include "core/Disposable.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/ViewBase.h"

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace brivane {

/// One playing card: its back, or its face in the colour scheme the user chose
/// (`GameSetting::CardColor`), with the flip on the frame clock, a darkening cover and a
/// highlight frame. Made by LoadCard (usually through a CardContainer).
class Card : public ui::ViewBase {
public:
    using Complete = std::function<void()>;

    static constexpr double TurnCardDuration = 0.3;
    static constexpr QSizeF Size{126, 172};

    /// A card under `parent` as its first child, centred, scaled to the parent's width.
    static std::unique_ptr<Card> LoadCard(const ui::View& parent);
    ~Card() override;

    /// What a screen reader says of the card at display index `index` ("红桃A"); empty
    /// for an index that is not a card.
    static QString SpokenName(int index);

    /// The display index shown (0..51), −1 while the back is shown or nothing was shown yet.
    int Index() const { return _index; }

    /// Shows a card code: 0 turns the card to its back, a readable code shows its face (with a
    /// flip when `anim`; `complete` runs at the flip's end, or when another show cuts it
    /// short); a negative or unreadable code changes nothing. `complete` runs on every path.
    void Show(int number, bool anim = false, Complete complete = {});
    /// Shows display index `index`. Without `anim`, or when that face is already shown, the
    /// face is drawn at once and `complete` runs at once (a turn queue goes on).
    void show(int index, bool anim = false, Complete complete = {});
    /// For a code other than 0: an animated Show and the sound "fapai_1".
    void ShowWithSound(int number, bool anim);
    /// Show without animation, then darkened when `darken`.
    void ShowIfDarken(int number, bool darken);
    void ShowInExplain(int index) { show(index); }
    /// Once per showing of the view: flips again to the stored face, with "fapai_1".
    void ReShow();
    /// Back to the back (index −1, no highlight, no darkening, flat); hidden when `hide`.
    void Turnback(bool hide);
    void Darken();
    void reColor();
    void Highlight();
    void Unhighlight();
    bool IsDarkened() const;
    bool IsHighlighted() const;
    /// Draws the face of display index `index` in colour scheme `cardType` (0..2).
    void setCardFace(int index, int cardType);

    /// The flip curve: 1 at both ends, 0 (and flat) half way.
    static double scaleCurve(double t);
    /// Highlights exactly the cards whose shown index is in `highlightIndex`.
    static void HighlightCards(const std::vector<Card*>& cards, const QList<int>& highlightIndex);
    static int CardIndex(int number) { return CardCodes::CardIndex(number); }

    // The named items of the template.
    ui::View Flip;
    ui::Image cardBg, NumberPic, SuitPic, CornerSuit, FigurePic, darkenCover, highlight;
    ui::View FaceContent;
    /// Background sprites of the face and the back, and the jack, queen and king pictures
    /// (display blocks 0..3 in turn).
    QString Face = QStringLiteral("face"), CardBack = QStringLiteral("back");
    std::vector<QString> Figures;

private:
    explicit Card(const ui::View& parent);
    void StartFlip(int index, Complete complete);
    void StopFlip();
    /// Loads the face (or back), its dark cover and its highlight at the size the settled card
    /// draws them on the screen, where that is a whole number of pixels, so that a repaint
    /// copies them (PixelExact) instead of scaling them down.
    void FitPictures();
    /// The face (or back), its dark cover and the highlight frame.
    std::vector<ui::Image> FittedPictures() const;
    void SetFlipScale(double x);

    int _index = -1;
    bool hasReShow = false;
    Disposable flip_;
    Complete flipComplete_;
    Disposable colourChanges_;
    QMetaObject::Connection hidden_;
    std::vector<QSize> stored_; ///< the stored size of each of FittedPictures
};

} // namespace brivane
