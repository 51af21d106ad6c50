/*
 * Provides the tinted tap layer that popups take from the pool and return to it. Show places and
 * tints the layer and hides the host's voice button; OnDespawn clears the tap action and may bring
 * the button back. The pool's count of taken layers decides whether a modal is open.
 */
#include "ui/dialogs/ModalHelper.h"

#include "core/Log.h"
#include "host/Commander.h"
#include "state/GameData.h"
#include "state/Player.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

ModalHelper::ModalHelper(QObject* owner) {
    Load(Templates::UiUrl(QStringLiteral("dialogs/Modal.qml")),
         NameTable(QStringLiteral("Modal")).Add(QStringLiteral("Button"), button_), nullptr, owner);
    image_ = Image(Root().Item());
    tap_ = button_.OnClick([this] {
        if (onClick) {
            auto run = onClick; // the action may return this layer to the pool
            run();
        }
    });
}

ModalHelper::~ModalHelper() = default;

void ModalHelper::Register() {
    ObjectsPool::RegisterTemplate({PoolName, [](QObject* owner) { return std::make_unique<ModalHelper>(owner); }});
}

ModalHelper* ModalHelper::Create() {
    // Registers on first use, so Create also works when nothing has registered the template yet.
    if (!ObjectsPool::IsRegistered(PoolName))
        Register();
    return PoolMan::Spawn<ModalHelper>(PoolName, View());
}

void ModalHelper::Show(const View& parent, std::function<void()> onClickAction, const QColor& modalColor) {
    onClick = std::move(onClickAction);
    Root().SetParent(parent, false);
    Root().FillParent();
    Root().SetAsLastSibling();
    SetModalColor(modalColor);
    VoiceToggle(false);
}

void ModalHelper::SetModalColor(const QColor& color) {
    image_.SetColor(color);
}

void ModalHelper::Despawn() {
    PoolMan::Despawn(this);
}

int ModalHelper::ModalCount() {
    return ObjectsPool::HasShared() ? ObjectsPool::Shared().SpawnedCount(PoolName) : 0;
}

void ModalHelper::VoiceToggle(bool state) {
    // An open modal overrides a request to show: with one layer taken, true still sends false.
    if (Commander::HasShared())
        Commander::Shared().VoiceIconToggle(HasModal() ? false : state);
}

void ModalHelper::OnDespawn() {
    // Pooled layers are reused, so the last popup's action must not stay behind for the next one.
    onClick = nullptr;
    // While other layers are still taken, the button stays hidden.
    if (ModalCount() > 0 || !GameData::HasShared())
        return;
    const GameData& data = GameData::Shared();
    if (!data.TalkLimit.Value() && data.GetMyPlayer()->IsValid()) {
        _::Log(QStringLiteral("Show Native Voice Button"));
        if (Commander::HasShared())
            Commander::Shared().VoiceIconToggle(true);
    }
}

} // namespace brivane
