#pragma once

#include "core/Disposable.h"
#include "core/DisposableGroup.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"

#include <QString>

namespace brivane {

/// The countdown a player sees while the owner decides on their buy-in or entry: shown by the
/// audit countdown, hidden by the owner's answer (a refusal also says so). A view of the table
/// scene, made the first time it shows (few players ever wait for an owner).
class WaitForAudit : public ui::ViewBase {
public:
    explicit WaitForAudit(const ui::View& scene);
    ~WaitForAudit() override;

    /// "房主拒绝您的{0}申请" for the room's kind of request.
    static QString RefusalText();

    void Show(int secs);
    void Hide();

    ui::Text CountDown;
    int left = 0;

private:
    ui::View scene_;
    Disposable disposable;
    DisposableGroup subscriptions_;
};

} // namespace brivane
