/*
 * Stands in for the host by appending commands as text to a list the caller owns, in call order,
 * so a test can compare plain strings. Power() is the exception: it logs nothing and returns a
 * field the test can set.
 */
#pragma once

#include "host/ICommander.h"

#include <QString>
#include <QStringList>

namespace brivane::test {

/// The host's commands, recorded as "Name(args)".
class RecordingCommander final : public ICommander {
public:
    explicit RecordingCommander(QStringList& log) : log_(log) {}
    void Exit() override { log_ << QStringLiteral("Exit()"); }
    void PayFor() override { log_ << QStringLiteral("PayFor()"); }
    void GameEnd(const QString& id, const QString& page) override {
        // Both values go in with one arg() call, so a "%2" inside id stays as text instead of
        // being replaced by page.
        log_ << QStringLiteral("GameEnd(%1,%2)").arg(id, page);
    }
    int Power() override { return power; }
    void Audit() override { log_ << QStringLiteral("Audit()"); }
    void Chat() override { log_ << QStringLiteral("Chat()"); }
    void ShareRecord(int handId) override { log_ << QStringLiteral("ShareRecord(%1)").arg(handId); }
    void ShareGameRoom(const QString& text) override { log_ << QStringLiteral("ShareGameRoom(%1)").arg(text); }
    void ShareSNGResult(const QString& path) override { log_ << QStringLiteral("ShareSNGResult(%1)").arg(path); }
    void VoiceIconToggle(bool state) override { log_ << QStringLiteral("VoiceIconToggle(%1)").arg(Bool(state)); }
    void OptionToggle(bool state, int type) override {
        log_ << QStringLiteral("OptionToggle(%1,%2)").arg(Bool(state)).arg(type);
    }
    void TurnAlert() override { log_ << QStringLiteral("TurnAlert()"); }
    void InitHx(const QString& roomId) override { log_ << QStringLiteral("InitHx(%1)").arg(roomId); }
    void CanAudioPlay(bool canPlay) override { log_ << QStringLiteral("CanAudioPlay(%1)").arg(Bool(canPlay)); }
    void CloseChat() override { log_ << QStringLiteral("CloseChat()"); }

    int power = 50;

private:
    // Spells the flag as a word, so OptionToggle(true, 2) is logged as "OptionToggle(true,2)".
    static QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    // A reference, so the list must outlive this object.
    QStringList& log_;
};

} // namespace brivane::test
