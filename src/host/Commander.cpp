/*
 * Forwards the program's requests unchanged to the ICommander it owns, so the host side can be
 * swapped at construction. Two parts do more than forward: Follow ties a bus event to InitHx, and
 * Location starts a positioning request with a source from a replaceable factory.
 */
#include "host/Commander.h"

#include "host/HostCommander.h"
#include "net/bus/RxSubjects.h"

#include <QGeoPositionInfoSource>

namespace brivane {

Commander::Commander(std::unique_ptr<ICommander> ic)
    : ic_(ic ? std::move(ic) : std::make_unique<HostCommander>()), sourceFactory_([] {
          return std::unique_ptr<QGeoPositionInfoSource>(QGeoPositionInfoSource::createDefaultSource(nullptr));
      }) {}

Commander::~Commander() = default;

void Commander::Exit() {
    ic_->Exit();
}
void Commander::PayFor() {
    ic_->PayFor();
}
void Commander::GameEnd(const QString& id, const QString& page) {
    ic_->GameEnd(id, page);
}
int Commander::Power() {
    return ic_->Power();
}
void Commander::Audit() {
    ic_->Audit();
}
void Commander::Chat() {
    ic_->Chat();
}
void Commander::ShareRecord(int handId) {
    ic_->ShareRecord(handId);
}
void Commander::ShareGameRoom(const QString& text) {
    ic_->ShareGameRoom(text);
}
void Commander::ShareSNGResult(const QString& path) {
    ic_->ShareSNGResult(path);
}
void Commander::VoiceIconToggle(bool state) {
    ic_->VoiceIconToggle(state);
}
void Commander::TurnAlert() {
    ic_->TurnAlert();
}

void Commander::OptionToggle(bool state, int type) {
    ic_->OptionToggle(state, type);
}
// The subscription captures this, so the returned handle must be disposed before the Commander is
// destroyed.
Disposable Commander::Follow(RxSubjects& bus) {
    return bus.MatchTableEntered.Subscribe([this](const QString& roomId) { InitHx(roomId); });
}

void Commander::InitHx(const QString& roomId) {
    ic_->InitHx(roomId);
}
void Commander::CanAudioPlay(bool canPlay) {
    ic_->CanAudioPlay(canPlay);
}
void Commander::CloseChat() {
    ic_->CloseChat();
}

// The factory runs anew for each request, and the source it makes is handed over with the
// callbacks, not kept here.
Disposable Commander::Location(LocationRequest::Success success, LocationRequest::Fail fail) {
    return LocationRequest::Start(sourceFactory_(), std::move(success), std::move(fail));
}

// Applies to later Location calls; a request already started has its source.
void Commander::SetPositionSourceFactory(LocationRequest::SourceFactory factory) {
    sourceFactory_ = std::move(factory);
}

} // namespace brivane
