/*
 * Gives views the layers and size of the current stage, with a default View or the default canvas
 * size when no stage is shared. The stage is looked up on every call, so no pointer to it is kept
 * here. Sounds go straight to ISoundPlayer.
 */
#include "ui/toolkit/G.h"

#include "state/ISoundPlayer.h"
#include "ui/toolkit/Stage.h"

namespace brivane {

namespace {
ui::Stage* CurrentStage() {
    return ui::Stage::HasShared() ? &ui::Stage::Shared() : nullptr;
}
} // namespace

ui::View G::UICvs() {
    return CurrentStage() ? CurrentStage()->UICanvas() : ui::View();
}

ui::View G::DialogCvs() {
    return CurrentStage() ? CurrentStage()->DialogCanvas() : ui::View();
}

ui::View G::MaterialCvs() {
    return CurrentStage() ? CurrentStage()->MaterialCanvas() : ui::View();
}

QSizeF G::CanvasSize() {
    return CurrentStage() ? CurrentStage()->Canvas().Size()
                          : QSizeF(ui::Stage::kCanvasWidth, ui::Stage::kDefaultCanvasHeight);
}

void G::PlaySound(const QString& name) {
    ISoundPlayer::Play(name);
}

} // namespace brivane
