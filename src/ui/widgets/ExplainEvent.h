#pragma once

#include "cards/GameType.h"
#include "ui/toolkit/TabView.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/widgets/ExplainPage.h"
#include "ui/widgets/ExplainPage2.h"

#include <memory>
#include <vector>

namespace brivane {

/// The rule pages of the table: tabs over the pages, following the room's game type. An
/// omaha room gets every page, any other room only the hand-ranking page; the note
/// `NormalText` shows except in a king_three room.
class ExplainEvent : public ui::ViewBase {
public:
    explicit ExplainEvent(const ui::View& parent);

    ui::View NormalText;
    std::vector<ui::View> Pages;
    ui::TabView tabView;

private:
    void OnType(GameType type);

    std::unique_ptr<ExplainPage> omaha_;
    std::unique_ptr<ExplainPage2> ranking_;
};

} // namespace brivane
