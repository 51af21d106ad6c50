import QtQuick

RuleText {
    objectName: "OmahaRules"
    rules: [
        "每位玩家发四张手牌。",
        "组成牌型时必须恰好使用两张手牌和三张公共牌。",
        "牌型大小与德州扑克相同。"
    ]
}
