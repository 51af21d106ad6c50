/*
 * Builds a pooled sheet from the rule pages, a popup that slides it up and a close button. Open
 * spawns the sheet on the dialog layer and shows its popup, and the close tap ends that same
 * popup.
 */
#include "room/RuleHelp.h"

#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

RuleHelp::RuleHelp(QObject* owner) {
    View content;
    Button close;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("RuleHelp.qml")),
         NameTable(QStringLiteral("RuleHelp"))
             .Add(QStringLiteral("Content"), content)
             .Add(QStringLiteral("CloseButton"), close),
         nullptr, owner);
    // content and close are locals that Load fills through the name table, so what uses them has
    // to come after it.
    pages_ = std::make_unique<ExplainEvent>(content);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Down2Up;
    closeTap_ = close.OnClick([this] { popup_->Close(); });
}

RuleHelp::~RuleHelp() = default;

PoolTemplate RuleHelp::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<RuleHelp>(owner); }};
}

void RuleHelp::Open() {
    if (RuleHelp* help = PoolMan::Spawn<RuleHelp>(Template(), G::DialogCvs()))
        help->Popup().Show();
}

} // namespace brivane
