#pragma once

namespace brivane {

/// The user's private remarks on other players, fetched once the room is entered.
class RemarkMap {
public:
    /// Fetches "/user-remark-map" and hands the answer to the room state
    /// (GameData::ApplyRemarkMapAnswer); without a REST client it only logs.
    static void Load();
};

} // namespace brivane
