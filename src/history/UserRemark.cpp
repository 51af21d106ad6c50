/*
 * Fills a pooled popup with the remark on one player, keeps the text within its width as it is
 * typed, posts it and goes back to that player's profile. Open takes an editor from the pool and
 * sets the player, the text and the count before showing it. From then on the wired events drive
 * it: typing goes to OnInput, while the save button and the field's submit share OnSave, whose
 * answer updates the remark map and reopens the profile.
 */
#include "history/UserRemark.h"

#include "core/CShapeExtensions.h"
#include "core/Log.h"
#include "history/UserDetail.h"
#include "net/HTTP.h"
#include "state/GameData.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/G.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

UserRemark::UserRemark(QObject* owner) {
    Button save, back, close;
    Load(Templates::ModuleUrl(QStringLiteral("history"), QStringLiteral("UserRemark.qml")),
         NameTable(PoolName)
             .Add(QStringLiteral("Input"), Input)
             .Add(QStringLiteral("InputCount"), InputCount)
             .Add(QStringLiteral("Btn_Save"), save)
             .Add(QStringLiteral("Btn_Return"), back)
             .Add(QStringLiteral("Btn_Close"), close),
         nullptr, owner);
    popup_ = std::make_unique<DOPopup>(*this);
    popup_->Animate = AnimType::Popup;
    wiring_ += save.OnClick([this] { OnSave(); });
    wiring_ += back.OnClick([this] { OnReturn(); });
    wiring_ += close.OnClick([this] { Hide(); });
    wiring_ += Input.OnTextChanged([this](const QString& text) { OnInput(text); });
    wiring_ += Input.OnSubmit([this](const QString&) { OnSave(); });
    InputCount.SetText(CountText({}));
}

UserRemark::~UserRemark() = default;

PoolTemplate UserRemark::Template() {
    return {PoolName, [](QObject* owner) { return std::make_unique<UserRemark>(owner); }};
}

UserRemark* UserRemark::Open(const QString& uid, const QString& remark) {
    auto* editor = PoolMan::Spawn<UserRemark>(Template(), G::DialogCvs());
    if (!editor)
        return nullptr;
    editor->Uid = uid;
    editor->Input.SetText(remark);
    editor->OnInput(editor->Input.Text()); // a text set while pooled left the count behind
    editor->popup_->Show();
    return editor;
}

void UserRemark::OnSpawn() {
    // A save left without an answer (the REST client gives up silently) ends with the editor.
    requesting = false;
}

QString UserRemark::Cut(const QString& text) {
    return CShapeExtensions::CnCut(text, kMaxWidth);
}

QString UserRemark::CountText(const QString& text) {
    return QStringLiteral("（%1 / %2）").arg(CShapeExtensions::CnCount(text)).arg(kMaxWidth);
}

// The field is written back only when the cut changed something, so a text that fits is left as
// typed. Nine Chinese characters measure 18 units, so the field goes back to eight and the count
// shows 16.
void UserRemark::OnInput(const QString& text) {
    const QString cut = Cut(text);
    if (cut != text)
        Input.SetText(cut);
    InputCount.SetText(CountText(cut));
}

// The button and the field's submit can both fire for one note; `requesting` lets only the first
// through until its answer arrives or the editor is spawned again.
void UserRemark::OnSave() {
    if (requesting)
        return;
    if (!HTTP::HasShared()) {
        _::Log(QStringLiteral("Brivane: no REST client, the remark is not saved"));
        return;
    }
    requesting = true;
    // Copied for the answer, since `Uid` and the field may hold another player by then.
    const QString uid = Uid;
    const QString note = Cut(Input.Text());
    const int save = ++save_;
    HTTP::Post(QStringLiteral("/remark"), {{QStringLiteral("user_id"), uid}, {QStringLiteral("remark"), note}},
               [this, alive = life_.Observe(), uid, note, save](const QString&) {
                   // The map is updated before the editor is checked, from captured copies alone,
                   // because the remark is saved even if the editor is gone. `alive` must be
                   // tested first below: the other tests read members.
                   if (GameData::HasShared())
                       GameData::Shared().SetRemarkMap(uid, note);
                   // The editor may have been closed and reused since: only its own save goes on.
                   if (alive.expired() || save != save_ || !IsSpawned())
                       return;
                   requesting = false;
                   UserDetail::Open(uid);
               });
}

void UserRemark::OnReturn() {
    UserDetail::Open(Uid);
}

void UserRemark::Hide() {
    popup_->Close();
}

} // namespace brivane
