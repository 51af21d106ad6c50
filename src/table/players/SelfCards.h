#pragma once

#include "ui/card/CardContainer.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PooledView.h"
#include "ui/toolkit/Button.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace brivane {

class Player;

/// The local player's hole cards, drawn large under the own seat: a pooled view with one
/// card place per hole card (two, or four in "omaha" rooms) and an eye on each that shows
/// that card to the table at the end of the hand. One per seating.
class SelfCards : public ui::PooledView {
public:
    static inline const QString NormalName = QStringLiteral("SelfCards");
    static inline const QString OmahaName = QStringLiteral("SelfCardsOmaha");

    SelfCards(QObject* owner, const QString& templateName);
    ~SelfCards() override;

    /// The pool's templates of the two card sets.
    static ui::PoolTemplate Normal();
    static ui::PoolTemplate Omaha();
    /// Takes a card set of `tmpl` under `parent` for `player`.
    static SelfCards* Create(const ui::PoolTemplate& tmpl, const ui::View& parent, std::shared_ptr<Player> player);

    /// Flips each place with a code above 0 to its face ("fapai_1"); after the first showing
    /// in this seating the stored faces flip again instead.
    void Show(const QList<int>& codes);
    /// Each place at once, darkened when `darken`.
    void ShowIfDarken(const QList<int>& codes, bool darken);
    void Darken();
    /// Every card to its back, visible.
    void Turnback();
    /// Shows card `index` to the table at the end of the hand, or takes that back (not after
    /// the hand ended), and tells the server the new mask.
    void toggleEye(int index);
    void Despawn();

    int padNum() const { return int(containers_.size()); }
    std::vector<Card*> Cards() const;
    const std::vector<ui::View>& Eyes() const { return eyes_; }
    bool hasShow() const { return hasShow_; }
    bool gameover() const { return gameover_; }

protected:
    void OnDespawn() override;

private:
    QString Mask() const;
    void ShowEyes(const QString& mask);

    std::vector<ui::Button> places_;
    std::vector<ui::View> eyes_;
    std::vector<std::unique_ptr<CardContainer>> containers_;
    std::shared_ptr<Player> player_;
    bool hasShow_ = false;
    bool gameover_ = false;
    DisposableGroup taps_;
};

} // namespace brivane
