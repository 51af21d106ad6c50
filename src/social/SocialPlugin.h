#pragma once

namespace brivane {

class TablePlugins;

/// Plugs the social views into the table: the chat bubbles of the seats and of the table.
class SocialPlugin {
public:
    static void Fill(TablePlugins& plugins);
};

} // namespace brivane
