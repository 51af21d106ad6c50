#pragma once

#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

namespace brivane {

/// The short notice that a player bought a look at the remaining public cards: it fades in
/// over 0.2 s, stays 2.5 s, fades out over 0.2 s and is gone.
class SeeCardNotice : public ui::ViewBase {
public:
    static constexpr double FadeSeconds = 0.2;
    static constexpr double StaySeconds = 2.5;

    /// Shows the notice for the player named `name` in `holder`.
    SeeCardNotice(const QString& name, const ui::View& holder);
    ~SeeCardNotice() override;

    /// The notice has faded out.
    bool Done() const { return done_; }
    const ui::Text& Label() const { return text_; }

private:
    ui::Text text_;
    bool done_ = false;
};

} // namespace brivane
