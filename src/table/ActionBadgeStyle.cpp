/*
 * Looks up the caption and the colour of an action badge in one switch, so the two cannot drift
 * apart; Text and Color each return one half of the same entry.
 */
#include "table/ActionBadgeStyle.h"

namespace brivane {

namespace {

struct Style {
    const char16_t* text;
    const char* color;
};

Style StyleOf(ActionState state) {
    switch (state) {
    case ActionState::Fold:
        return {u"弃牌", "#BDBDBD"};
    case ActionState::Check:
        return {u"看牌", "#18FFFF"};
    case ActionState::Allin:
        return {u"全下", "#FFAB40"};
    case ActionState::Call:
        return {u"跟注", "#40C4FF"};
    case ActionState::Raise:
        return {u"加注", "#FFAB40"};
    case ActionState::Straddle:
        return {u"抓头", "#FFAB40"};
    case ActionState::TonicBlind:
        return {u"补盲", "#FFAB40"};
    case ActionState::BuryCard:
        return {u"埋牌", "#BDBDBD"};
    case ActionState::None:
        break;
    }
    // None leaves the switch by its break and a value outside the enum matches no case, so both
    // end here. Having no default label lets compilers warn about an enumerator without a case.
    return {u"", ""};
}

} // namespace

QString ActionBadgeStyle::Text(ActionState state) {
    return QString::fromUtf16(StyleOf(state).text);
}

QString ActionBadgeStyle::Color(ActionState state) {
    return QString::fromLatin1(StyleOf(state).color);
}

} // namespace brivane
