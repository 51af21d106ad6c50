/*
 * Keeps one list of outs as pooled card toggles, with a set of the selected numbers beside them.
 * SetOuts fills the list and subscribes to each card; a later change of a card's toggle, by tap or
 * by code, runs OnCardToggled, which updates the set, the count and select-all and then tells the
 * caller. Select-all and Follow only flip toggles and leave the bookkeeping to that handler. Clear
 * undoes it all and comes first in each SetOuts.
 */
#include "insurance/InsuranceOuts.h"

#include "core/Log.h"
#include "insurance/InsuranceStruct.h"
#include "insurance/InsureCard.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/NameTable.h"

namespace brivane {

namespace {
void SetEnabled(const ui::View& view, bool enabled) {
    view.SetProperty("enabled", enabled);
}
} // namespace

InsuranceOuts::InsuranceOuts(const ui::View& root) : root_(root) {
    const QStringList problems = ui::NameTable(root.Name())
                                     .Add(QStringLiteral("SelectedText"), SelectedText)
                                     .Add(QStringLiteral("TotalText"), TotalText)
                                     .Add(QStringLiteral("CardList"), CardList)
                                     .Add(QStringLiteral("checkAllToggle"), checkAllToggle)
                                     .Add(QStringLiteral("checkAllToggle/checkAllImage"), checkAllImage)
                                     .Bind(root.Item());
    ui::NameTable::Report(QStringLiteral("InsuranceOuts"), ui::NameTable::TemplateOf(root.Item()), problems);
}

InsuranceOuts::~InsuranceOuts() {
    Clear();
}

// The subscriptions go before the cards, so a card that its pool hands to another list no longer
// reports to this one.
void InsuranceOuts::Clear() {
    subscriptions_.Clear();
    for (InsureCard* card : cards_)
        ui::PoolMan::Despawn(card);
    cards_.clear();
    togglesDict.clear();
    selected_.clear();
    total_.clear();
    caller_ = nullptr;
}

// `caller` is read only once the list is known not to be empty, so it must be non-null whenever
// `outs` holds a card.
void InsuranceOuts::SetOuts(const QList<int>& outs, InsuranceStruct* caller) {
    Clear();
    selected_ = total_ = QSet<int>(outs.begin(), outs.end());
    caller_ = caller;
    if (outs.isEmpty()) {
        root_.Hide();
        return;
    }
    root_.Show();
    SetCheckAll(true);
    ShowCount();
    TotalText.SetText(QStringLiteral("/ ") + QString::number(outs.size()));
    const bool editable = caller->isBuyer() && !caller->mustBuy();
    checkAllToggle.SetActive(!caller->mustBuy());
    SetEnabled(checkAllToggle, editable);
    subscriptions_ += ui::Button(checkAllToggle.Item()).OnClick([this] { OnSLButtonClick(); });
    for (int number : outs) {
        auto* card = ui::PoolMan::Spawn<InsureCard>(InsureCard::Template(), CardList);
        if (!card)
            continue;
        card->Root().SetAsLastSibling();
        card->Root().SetAutomationIndex(number); // "InsureCard#<card code>" to the automation channel
        // Switched on before this list subscribes, so that filling it does not run OnCardToggled,
        // and before SetCard, which shades the face by the toggle's state.
        card->toggle.SetOn(true);
        card->SetCard(number);
        SetEnabled(card->toggle, editable);
        subscriptions_ += card->toggle.OnValueChanged([this, number](bool on) { OnCardToggled(number, on); });
        // The map keeps one card per number while cards_ keeps each one spawned, so Clear returns
        // both cards if a number came twice.
        togglesDict[number] = card;
        cards_.push_back(card);
    }
}

// IsOff wins over SelectedOuts, and with neither the target is the whole list. With outs 5, 6, 7
// and IsOff holding 6, the pass with `switchingOn` turns on 5 and 7, and the other pass turns off
// 6.
void InsuranceOuts::Follow(const InsuranceSync& sync, bool switchingOn) {
    QSet<int> target = total_;
    if (sync.IsOff) {
        for (int card : *sync.IsOff)
            target.remove(card);
    } else if (sync.SelectedOuts) {
        target = QSet<int>(sync.SelectedOuts->begin(), sync.SelectedOuts->end());
    }
    for (const auto& [number, card] : togglesDict) // cards not offered have no toggle
        if (target.contains(number) == switchingOn)
            card->toggle.SetOn(switchingOn);
}

void InsuranceOuts::OnCardToggled(int card, bool on) {
    if (on)
        selected_.insert(card);
    else
        selected_.remove(card);
    ShowCount();
    SetCheckAll(selected_.size() == total_.size());
    if (!caller_)
        return;
    // The card has already left selected_ here. Switching it on again runs this handler a second
    // time, which puts it back and reports to the caller, so the outer call returns without
    // reporting.
    if (caller_->SelectedCount() == 0) {
        togglesDict[card]->toggle.SetOn(true); // one out stays insured; this runs the handler again
        return;
    }
    caller_->OnSelectedChange(*this);
}

void InsuranceOuts::OnSLButtonClick() {
    if (!caller_ || !caller_->isBuyer() || caller_->mustBuy())
        return;
    // The button itself has flipped its check state: every card follows it.
    const bool on = checkAllToggle.IsOn();
    SetCheckAll(on);
    // `on` is read before the loop because OnCardToggled rewrites the select-all toggle after each
    // card. When switching off with nothing selected in the other list, the last card comes back
    // on: of 5, 6, 7 only 7 stays.
    for (const auto& [number, card] : togglesDict)
        card->toggle.SetOn(on);
}

ui::Toggle InsuranceOuts::ToggleOf(int card) const {
    const auto it = togglesDict.find(card);
    return it == togglesDict.end() ? ui::Toggle() : it->second->toggle;
}

// The list subscribes to this toggle's click and not to its value, so a state set here is not
// taken for the buyer's tap.
void InsuranceOuts::SetCheckAll(bool on) const {
    checkAllToggle.SetOn(on);
    checkAllImage.SetColor(on ? kAllOn : kAllOff);
}

void InsuranceOuts::ShowCount() const {
    SelectedText.SetText(QString::number(selected_.size()));
}

} // namespace brivane
