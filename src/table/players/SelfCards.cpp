/*
 * Keeps the local hole cards and their eye marks in step with the player's show mask, a string
 * with one "0" or "1" per card place. A click goes through toggleEye, which writes the new mask to
 * the player's ShowCard, and the subscription made in Create redraws the eyes from it. The flags
 * hasShow_ and gameover_ belong to one use of the view, so OnDespawn clears them before the object
 * is used again.
 */
#include "table/players/SelfCards.h"

#include "net/Connect.h"
#include "net/bus/RxSubjects.h"
#include "state/Player.h"
#include "table/players/PlayersTemplate.h"
#include "ui/pool/PoolMan.h"

namespace brivane {

using namespace ui;

namespace {
// The mask of `n` places: padded on the left with "0", and only its last `n` characters.
QString Pad(const QString& mask, int n) {
    // With n = 4, "11" becomes "0011" and "10110" becomes "0110". The result has exactly n
    // characters, which toggleEye relies on when it indexes the mask.
    return mask.rightJustified(n, QLatin1Char('0')).right(n);
}
} // namespace

SelfCards::SelfCards(QObject* owner, const QString& templateName) {
    Load(PlayersTemplate::Url(templateName + QStringLiteral(".qml")),
         NameTable(templateName).AddList(QStringLiteral("Container"), places_).AddList(QStringLiteral("Eye"), eyes_),
         nullptr, owner);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        containers_.push_back(std::make_unique<CardContainer>(places_[i]));
        // Connected once per object, not once per seating; toggleEye ignores a click that comes
        // while no player is bound.
        taps_ += places_[i].OnClick([this, i] { toggleEye(int(i)); });
    }
}

SelfCards::~SelfCards() = default;

PoolTemplate SelfCards::Normal() {
    return {NormalName, [](QObject* owner) { return std::make_unique<SelfCards>(owner, NormalName); }};
}

PoolTemplate SelfCards::Omaha() {
    return {OmahaName, [](QObject* owner) { return std::make_unique<SelfCards>(owner, OmahaName); }};
}

SelfCards* SelfCards::Create(const PoolTemplate& tmpl, const View& parent, std::shared_ptr<Player> player) {
    auto* cards = PoolMan::Spawn<SelfCards>(tmpl, parent);
    if (!cards)
        return nullptr;
    cards->player_ = std::move(player);
    cards->disposables += RxSubjects::Shared().GameOver.Subscribe([cards](const RxData&) { cards->gameover_ = true; });
    // The parameter was moved from above, so the subscription has to go through the stored
    // player_.
    cards->disposables += cards->player_->ShowCard.Subscribe([cards](const QString& mask) { cards->ShowEyes(mask); });
    return cards;
}

std::vector<Card*> SelfCards::Cards() const {
    std::vector<Card*> cards;
    for (const auto& c : containers_)
        cards.push_back(c->CardInstance());
    return cards;
}

QString SelfCards::Mask() const {
    return Pad(player_ ? player_->ShowCard.Value() : QString(), padNum());
}

void SelfCards::ShowEyes(const QString& mask) {
    const QString padded = Pad(mask, padNum());
    for (std::size_t i = 0; i < eyes_.size(); ++i)
        eyes_[i].SetActive(qsizetype(i) < padded.size() && padded[qsizetype(i)] == QLatin1Char('1'));
}

void SelfCards::Show(const QList<int>& codes) {
    for (int i = 0; i < padNum() && i < codes.size(); ++i) {
        // A place without a code keeps the side it shows, while the places after it are still
        // turned.
        if (codes[i] <= 0)
            continue;
        Card* card = containers_[std::size_t(i)]->CardInstance();
        if (hasShow_)
            card->ReShow();
        else
            card->ShowWithSound(codes[i], true);
    }
    hasShow_ = true;
}

void SelfCards::ShowIfDarken(const QList<int>& codes, bool darken) {
    for (int i = 0; i < padNum() && i < codes.size(); ++i)
        containers_[std::size_t(i)]->CardInstance()->ShowIfDarken(codes[i], darken);
    // Counts as a showing, so a later Show turns the cards with ReShow instead of ShowWithSound.
    hasShow_ = true;
}

void SelfCards::Darken() {
    for (Card* card : Cards())
        card->Darken();
}

void SelfCards::Turnback() {
    for (Card* card : Cards())
        card->Turnback(false);
}

void SelfCards::toggleEye(int index) {
    if (!player_ || index < 0 || index >= padNum())
        return;
    QString mask = Mask();
    const qsizetype at = index;
    // After the hand has ended a shown card cannot be hidden again.
    if (mask[at] == QLatin1Char('1') && gameover_)
        return;
    mask[at] = mask[at] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    // The local mask changes first, so the choice is kept even without a connection. The first
    // place is the highest bit: with four places, choosing index 1 turns "0000" into "0100", sent
    // as 4.
    player_->ShowCard.Set(mask);
    if (Connect::HasShared())
        Connect::Shared().Emit(
            QJsonObject{{"f", "showcard"}, {"args", QJsonObject{{"showcard", mask.toInt(nullptr, 2)}}}});
}

void SelfCards::Despawn() {
    PoolMan::Despawn(this);
}

void SelfCards::OnDespawn() {
    hasShow_ = false;
    gameover_ = false;
    Turnback();
    player_.reset();
}

} // namespace brivane
