#pragma once

#include <QString>

namespace brivane {

/// What the table view asks of the host app, one operation per host method (named in each
/// comment). Implemented by the bridge to the embedding host (HostCommander).
class ICommander {
public:
    virtual ~ICommander() = default;

    /// "closeGame": close the table view.
    virtual void Exit() = 0;
    /// "payFor": open the payment page.
    virtual void PayFor() = 0;
    /// "gameEnd" (id, record page): the room or tournament ended; open its record page
    /// ("record.html", "record_sng.html" or "record_mtt.html").
    virtual void GameEnd(const QString& id, const QString& page) = 0;
    /// "getCurPower": the battery level 0..100; 50 when the host cannot tell.
    virtual int Power() = 0;
    /// "jumpToVerify": open the buy-in audit page.
    virtual void Audit() = 0;
    /// "openChat".
    virtual void Chat() = 0;
    /// "shareGameRecord" (hand id).
    virtual void ShareRecord(int handId) = 0;
    /// "shareGame" (text).
    virtual void ShareGameRoom(const QString& text) = 0;
    /// "shareSNGResult" (path of a screenshot).
    virtual void ShareSNGResult(const QString& path) = 0;
    /// "voiceIconToggle" (shown).
    virtual void VoiceIconToggle(bool state) = 0;
    /// "gameMessageIsShowToggle" (on, type): type 1 chat bubbles, 2 talk sound. Failures are ignored.
    virtual void OptionToggle(bool state, int type) = 0;
    /// "turnAlert": the local player's turn has started (the user has the alert on), so a host
    /// whose table is not in front can draw the user's eye.
    virtual void TurnAlert() = 0;
    /// "initHx" (room id): join the chat room of a tournament table.
    virtual void InitHx(const QString& roomId) = 0;
    /// "canAudioPlay" (answer to the host's "CanPlay").
    virtual void CanAudioPlay(bool canPlay) = 0;
    /// "closeChat".
    virtual void CloseChat() = 0;
};

} // namespace brivane
