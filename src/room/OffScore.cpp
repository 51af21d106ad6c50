/*
 * Shows the result of a cash-out in a popup from the pool. Open takes a view and passes its
 * arguments to Show, which writes the picture, both numbers and the profit's colour before the
 * popup appears, so a reused view does not show the last result.
 */
#include "room/OffScore.h"

#include "core/Format.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"
#include "ui/widgets/Avatar.h"

namespace brivane {

using namespace ui;

OffScore::OffScore(QObject* owner) {
    Button confirm;
    Load(Templates::ModuleUrl(QStringLiteral("room"), QStringLiteral("OffScore.qml")),
         NameTable(QStringLiteral("OffScore"))
             .Add(QStringLiteral("Avt"), Avt)
             .Add(QStringLiteral("TakeCoinText"), TakeCoinText)
             .Add(QStringLiteral("ProfitText"), ProfitText)
             .Add(QStringLiteral("ConfirmButton"), confirm),
         nullptr, owner);
    // The picture is optional: without an Avt part in the template `picture_` stays null and Show
    // skips it.
    if (Avt)
        picture_ = Avatar::Create(Avt);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    taps_ += confirm.OnClick([this] { popup_->Close(); });
}

OffScore::~OffScore() {
    // The tap handler uses `popup_`, so it is dropped before the members are destroyed.
    taps_.Clear();
}

PoolTemplate OffScore::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<OffScore>(owner); }};
}

OffScore* OffScore::Open(const QString& avatar, int takeCoin, int profit) {
    OffScore* view = PoolMan::Spawn<OffScore>(Template(), G::DialogCvs());
    if (view)
        view->Show(avatar, takeCoin, profit);
    return view;
}

void OffScore::Show(const QString& avatar, int takeCoin, int profit) {
    if (picture_)
        picture_->SetImage(avatar);
    TakeCoinText.SetText(QString::number(takeCoin));
    ProfitText.SetText(_::Number2Text(profit));
    ProfitText.SetColor(_::GetTextColor(double(profit)));
    popup_->Show();
}

} // namespace brivane
