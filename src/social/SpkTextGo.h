#pragma once

#include "ui/plugins/TablePlugins.h"
#include "ui/toolkit/Text.h"
#include "ui/tween/Tween.h"
#include "ui/widgets/ScrollText.h"

#include <memory>

namespace brivane {

/// A speech bubble: fades in with a chat line, lets the line scroll through, then fades out
/// and hides. A seat has one over its avatar; the table has one for those who watch. Nothing
/// shows while chat bubbles are switched off in the settings.
class SpkTextGo : public ChatBubbleView {
public:
    static constexpr double duration = 0.2;

    /// Made hidden under `parent`.
    explicit SpkTextGo(const ui::View& parent);
    ~SpkTextGo() override;

    /// Shows `text`, replacing whatever the bubble was showing.
    void ShowMessage(const QString& text) override;
    /// Places the bubble over a seat: the local user's bubble stands higher and points
    /// nowhere; `textShift` moves the text towards the middle of the table.
    void ChangePos(bool mine, double textShift) override;
    /// The text shown last.
    QString Message() const { return Text->text.PlainText(); }

    ui::View Arrow, TextCont;
    std::unique_ptr<ScrollText> Text;

private:
    void FadeOut();
    void HideNow();

    ui::Tween tween;
};

} // namespace brivane
