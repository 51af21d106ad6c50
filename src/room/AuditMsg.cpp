/*
 * Builds the pooled audit notice and connects its press to a handler given by the caller. Make()
 * spawns it under the dialog canvas, stores the handler and returns the popup for the caller to
 * show.
 */
#include "room/AuditMsg.h"

#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

AuditMsg::AuditMsg(QObject* owner) {
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("AuditMsg.qml")),
         NameTable(QStringLiteral("AuditMsg")).Add(QStringLiteral("Text"), Label), nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    // Click is looked up at each press, so Make() can set it after construction.
    tap_ = Button(Root().Item()).OnClick([this] {
        if (Click)
            Click();
    });
}

AuditMsg::~AuditMsg() = default;

PoolTemplate AuditMsg::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<AuditMsg>(owner); }};
}

// The text is chosen at spawn, not in the constructor, because a pooled notice outlives one use.
void AuditMsg::OnSpawn() {
    Label.SetText(GameData::Shared().IsMatch() ? QStringLiteral("报名审核") : QStringLiteral("带入审核"));
}

DOPopup* AuditMsg::Make(std::function<void()> click) {
    AuditMsg* notice = PoolMan::Spawn<AuditMsg>(Template(), G::DialogCvs());
    if (!notice)
        return nullptr;
    // Replaces the handler left from an earlier use.
    notice->Click = std::move(click);
    // The notice keeps ownership of the popup; the caller only borrows it.
    return notice->popup_.get();
}

} // namespace brivane
