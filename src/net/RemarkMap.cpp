/*
 * Requests the user's remarks over REST and passes the answer's text on unparsed.
 */
#include "net/RemarkMap.h"

#include "core/Log.h"
#include "net/HTTP.h"
#include "state/GameData.h"

namespace brivane {

void RemarkMap::Load() {
    if (!HTTP::HasShared()) {
        _::Log(QStringLiteral("Brivane: no REST client, remarks not loaded"));
        return;
    }
    HTTP::Get(QStringLiteral("/user-remark-map"), {}, [](const QString& body) {
        // The answer comes through a callback, and without a room state by then it is discarded.
        if (GameData::HasShared())
            GameData::Shared().ApplyRemarkMapAnswer(body);
    });
}

} // namespace brivane
