#pragma once

#include "core/DisposableGroup.h"
#include "core/ObservableValue.h"
#include "net/InsurancePushes.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/tween/Tween.h"
#include "ui/widgets/Avatar.h"

#include <functional>
#include <memory>
#include <optional>

namespace brivane {

/// The table's insurance notice: who is insured and how it goes — the buying countdown, what
/// was bought, how it ended. Driven by the "insurance" push; one view of the table scene,
/// made the first time a notice shows (most tables never insure, and a table starts sooner
/// without it).
class InsureToast : public ui::ViewBase {
public:
    static constexpr double duration = 0.2;
    /// Types of the notice that fall back to a toast (shown after the notice has faded).
    enum Type {
        ManyLeaders = 1,
        NoRisk = 2,
        Buying = 3,
        Declined = 4,
        Leading = 10,
        Paid = 11,
        Tied = 12,
        WonPot = 13,
        Overtaken = 14,
        Bought = 20
    };

    /// Listens at once; the view goes under `parent` at `place` (its anchored position).
    InsureToast(const ui::View& parent, QPointF place);
    ~InsureToast() override;

    /// The message of a notice type, with `toName` the overtaking player's name; nothing for a
    /// type that shows no notice. The toast types give their toast text.
    static std::optional<QString> Message(const InsuranceNotice& notice, const QString& toName);
    /// The types that hide the notice and show a toast instead.
    static bool IsToast(int type);
    /// The buying message for `time` seconds.
    static QString cdText(int time);

    void OnNotice(const InsuranceNotice& notice);
    void Show(bool shouldCd);
    void Hide(std::function<void()> complete = {});
    void startCd();

    ui::Text MsgText, NameText;
    ui::Button SeePage;
    std::unique_ptr<Avatar> AvatarView;
    ObservableValue<int> countdown{0};

private:
    void MakeView();
    void StopCountdown();

    ui::View parent_;
    QPointF place_;

    ui::Tween tween;
    Disposable disposable;
    DisposableGroup subscriptions_;
};

} // namespace brivane
