#pragma once

#include "ui/toolkit/Text.h"
#include "ui/toolkit/ViewBase.h"
#include "ui/widgets/Avatar.h"

#include <QJsonObject>

#include <memory>

namespace brivane {

/// The waiting screen of a multi-table tournament that has not started: its name, the user's
/// avatar and starting chips, and a countdown to the start. Made once, on the loading screen,
/// and shown by it on "match_look"; a cancelled tournament ("mtt_match" 5 or 2) is told and
/// the table view closes.
class MTTWaiting : public ui::ViewBase {
public:
    /// "mtt_match" types of a cancelled tournament.
    static constexpr int kCancelled = 5;
    static constexpr int kTooFewEntrants = 2;

    /// Makes the view under `parent` (the loading screen's panel place), hidden.
    explicit MTTWaiting(const ui::View& parent);
    ~MTTWaiting() override;

    /// Fills the screen from the "match_look" data and starts the countdown.
    void Init(const QJsonObject& look);

    /// The countdown text: minutes and seconds, two digits each ("04:05"); from an hour on,
    /// hours first ("01:04:05").
    static QString CountdownText(int seconds);

    ui::Text coins, inviteCode, cdText, RoomName;
    std::unique_ptr<brivane::Avatar> avatar;
    int ts = 0;

private:
    void setTime();
    void Tick();

    ui::View avatarPlace_;
    Disposable disposable_;
};

} // namespace brivane
