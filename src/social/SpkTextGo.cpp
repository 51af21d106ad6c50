/*
 * Takes a chat bubble through its cycle: ShowMessage fades it in and gives the line to the
 * ScrollText, whose completion calls FadeOut, which hides the root at its end. Both fades share
 * one tween handle, killed before each new fade so that two never work on the alpha at once. A
 * game reset cuts the cycle short.
 */
#include "social/SpkTextGo.h"

#include "net/bus/RxSubjects.h"
#include "state/GameSetting.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/tween/Tweens.h"

namespace brivane {

SpkTextGo::SpkTextGo(const ui::View& parent) {
    ui::Text text;
    Load(ui::Templates::ModuleUrl(QStringLiteral("social"), QStringLiteral("SpkTextGo.qml")),
         ui::NameTable(QStringLiteral("SpkTextGo"))
             .Add(QStringLiteral("Arrow"), Arrow)
             .Add(QStringLiteral("TextCont"), TextCont)
             .Add(QStringLiteral("TextCont/Window/Text"), text),
         parent.Item());
    Text = std::make_unique<ScrollText>(text);
    Text->OnComplete = [this] { FadeOut(); };
    Root().Hide();
    disposables += RxSubjects::Shared().GameReset.Subscribe([this](const bool&) {
        if (Root().ActiveSelf())
            HideNow();
    });
}

SpkTextGo::~SpkTextGo() {
    disposables.Clear();
    tween.Kill();
}

void SpkTextGo::ShowMessage(const QString& text) {
    if (GameSetting::chatBubbleClose())
        return; // switched off in the settings
    // A fade-out may still be running, and its completion would hide the root under the new line.
    tween.Kill();
    Root().Show();
    Root().SetAlpha(0);
    tween = ui::Tweens::Fade(Root(), 1, duration);
    Text->SetText(text);
}

void SpkTextGo::ChangePos(bool mine, double textShift) {
    Root().SetAnchoredPosition({0, mine ? -210.0 : 68.0});
    Arrow.SetActive(!mine);
    // textShift counts only for other players' bubbles; the local user's text stays at 0.
    TextCont.SetAnchoredPosition({mine ? 0.0 : textShift, 0});
}

void SpkTextGo::FadeOut() {
    tween.Kill();
    tween = ui::Tweens::Fade(Root(), 0, duration).OnComplete([this] { Root().Hide(); });
}

void SpkTextGo::HideNow() {
    tween.Kill();
    // A scroll left running would reach its end later and start a fade on a hidden bubble.
    Text->Stop();
    Root().Hide();
}

} // namespace brivane
