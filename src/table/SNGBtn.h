#pragma once

#include "core/DisposableGroup.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Text.h"

#include <QString>

namespace brivane {

/// The rank button of a tournament table: its place in the tournament ("第3名") on a gold
/// pill once the server has told one, its plain label before. The table opens the
/// tournament's information page from it.
class SNGBtn {
public:
    /// `msg`: the place; `label`: the button's text without a place; `background`: the pill
    /// behind the place.
    SNGBtn(const ui::Text& msg, const ui::Text& label, const ui::Image& background);

    /// The place's markup ("第<color=#ffd028><size=45>3</size></color>名").
    static QString RankMarkup(int rank);
    /// Shows the place `rank` (0 or less: none yet).
    void SetRank(int rank);

private:
    ui::Text msg_, label_;
    ui::Image background_;
    DisposableGroup disposables_;
};

} // namespace brivane
