import QtQuick

RuleText {
    objectName: "KingThreeRules"
    rules: [
        "每位玩家以三张牌比大小，牌型从大到小：",
        "豹子：三张同点数的牌",
        "同花顺：同一花色的三张连续牌",
        "同花：三张同一花色的牌",
        "顺子：三张连续的牌",
        "一对：两张同点数的牌",
        "高牌：不成以上任何牌型"
    ]
}
