#pragma once

#include "core/DisposableGroup.h"
#include "net/InsurancePushes.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/Toggle.h"

#include <QList>
#include <QSet>

#include <map>
#include <vector>

namespace brivane {

class InsureCard;
class InsuranceStruct;

/// One list of outs in the insurance panel (the cards that beat the buyer, or those that
/// tie): the cards as toggles, the count selected, and select-all. The buyer toggles them
/// (unless buying is mandatory); watchers follow the buyer's selection.
class InsuranceOuts {
public:
    static inline const QColor kAllOn = QColor(0x18, 0xFF, 0xFF);  // cyan A200
    static inline const QColor kAllOff = QColor(0xBD, 0xBD, 0xBD); // grey 400

    /// Drives the list's item `root` (its named items are looked up under it).
    explicit InsuranceOuts(const ui::View& root);
    ~InsuranceOuts();
    InsuranceOuts(const InsuranceOuts&) = delete;
    InsuranceOuts& operator=(const InsuranceOuts&) = delete;

    /// Fills the list with `outs`, all selected; an empty list hides itself.
    void SetOuts(const QList<int>& outs, InsuranceStruct* caller);
    /// Returns the cards to their pool and drops the subscriptions.
    void Clear();
    /// The buyer's select-all button: flips the list (not when buying is mandatory).
    void OnSLButtonClick();
    /// Follows the buyer's selection from a relayed state: the cards to switch on
    /// (`switchingOn`) or those to switch off. The panel switches on in both lists before it
    /// switches off, so the rule that one out stays selected never fights the buyer's choice.
    void Follow(const InsuranceSync& sync, bool switchingOn);

    const QSet<int>& SelectedOuts() const { return selected_; }
    const QSet<int>& TotalOuts() const { return total_; }
    /// The toggle of an out (empty for a card not in the list).
    ui::Toggle ToggleOf(int card) const;
    ui::Toggle CheckAll() const { return checkAllToggle; }

    ui::Text SelectedText, TotalText;
    ui::View CardList;
    ui::Toggle checkAllToggle;
    ui::Image checkAllImage;

private:
    void OnCardToggled(int card, bool on);
    void SetCheckAll(bool on) const;
    void ShowCount() const;

    ui::View root_;
    InsuranceStruct* caller_ = nullptr;
    QSet<int> selected_, total_;
    std::map<int, InsureCard*> togglesDict;
    std::vector<InsureCard*> cards_;
    DisposableGroup subscriptions_;
};

} // namespace brivane
