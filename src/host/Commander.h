#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"
#include "host/ICommander.h"
#include "host/LocationRequest.h"

#include <memory>

namespace brivane {

class RxSubjects;

/// The entry point through which the program asks the host app for things (the
/// operations of ICommander), plus the device's location. One instance per program
/// (`Commander::Shared()`); tests install their own.
class Commander : public SharedInstance<Commander> {
public:
    /// Forwards to `ic`; by default the embedding host's C interface (HostCommander).
    explicit Commander(std::unique_ptr<ICommander> ic = nullptr);
    ~Commander();
    Commander(const Commander&) = delete;
    Commander& operator=(const Commander&) = delete;

    void Exit();
    void PayFor();
    void GameEnd(const QString& id, const QString& page);
    /// The battery level; 50 when the host cannot tell.
    int Power();
    void Audit();
    void Chat();
    void ShareRecord(int handId);
    void ShareGameRoom(const QString& text);
    void ShareSNGResult(const QString& path);
    void VoiceIconToggle(bool state);
    void OptionToggle(bool state, int type);
    void TurnAlert();
    void InitHx(const QString& roomId);
    void CanAudioPlay(bool canPlay);
    void CloseChat();

    /// Passes on to the host what the session asks of it through the bus: a tournament
    /// table's history (InitHx) once its entry snapshot is in. Dispose to stop.
    [[nodiscard]] Disposable Follow(RxSubjects& bus);

    /// Reads the device's location within 3 seconds: `success` with [longitude, latitude]
    /// or `fail` (no positioning, no permission, an error, or still starting after 3 s).
    /// Dispose the handle to cancel (nothing runs then).
    [[nodiscard]] Disposable Location(LocationRequest::Success success, LocationRequest::Fail fail);
    /// Where Location takes its positioning source from (tests give their own); by default
    /// the platform's default source.
    void SetPositionSourceFactory(LocationRequest::SourceFactory factory);

private:
    std::unique_ptr<ICommander> ic_;
    LocationRequest::SourceFactory sourceFactory_;
};

} // namespace brivane
