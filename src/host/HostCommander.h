#pragma once

#include "host/ICommander.h"

#include <QJsonArray>

namespace brivane {

/// The commands as the embedding host receives them through the C interface
/// (brivane/host.h): each becomes its host method name plus a JSON array of arguments,
/// handed to the callback the host registered; "getCurPower" asks the host's power function.
class HostCommander final : public ICommander {
public:
    void Exit() override;
    void PayFor() override;
    void GameEnd(const QString& id, const QString& page) override;
    int Power() override;
    void Audit() override;
    void Chat() override;
    void ShareRecord(int handId) override;
    void ShareGameRoom(const QString& text) override;
    void ShareSNGResult(const QString& path) override;
    void VoiceIconToggle(bool state) override;
    void OptionToggle(bool state, int type) override;
    void TurnAlert() override;
    void InitHx(const QString& roomId) override;
    void CanAudioPlay(bool canPlay) override;
    void CloseChat() override;

    /// Hands one command to the host's callback; false when no callback is registered.
    static bool Send(const char* method, const QJsonArray& args);
};

} // namespace brivane
