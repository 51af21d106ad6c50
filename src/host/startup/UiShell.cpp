#include "host/startup/UiShell.h"

#include "ui/dialogs/ModalHelper.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/toolkit/G.h"

#include <QQuickWindow>

namespace brivane {

UiShell::UiShell(QQuickWindow& window, QQmlEngine& engine) : templates_(engine) {
    stage_ = std::make_unique<ui::Stage>(window.contentItem());
    stageScope_ = std::make_unique<ui::Stage::Scope>(*stage_);
    ui::ObjectsPool::Init();
    ModalHelper::Register();
    loading_ = std::make_unique<GameLoading>(G::UICvs());
}

UiShell::~UiShell() {
    loading_.reset();
    stageScope_.reset();
    stage_.reset();
}

} // namespace brivane
