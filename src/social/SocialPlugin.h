#pragma once

namespace brivane {

class TablePlugins;

/// Plugs the social views into the table: the chat bubbles of the seats and of the table,
/// the thrown emoticons, the faces players show, and the expression page both come from.
class SocialPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
