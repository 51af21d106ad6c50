#include "state/GameData.h"

#include "core/Combine.h"

namespace brivane {

GameData::GameData() {
    subscriptions_ +=
        CombineLatest<bool, bool>(_talkLimit, InsuranceState, [this](const bool& talk, const bool& insurance) {
            TalkLimit.Set(talk || insurance);
        });
}

GameData::~GameData() = default;

bool GameData::IsMatch() const {
    return Type.Value() == GameType::SNG || Type.Value() == GameType::MTT;
}

GameType GameData::string2GameType(const QString& text) {
    if (text == QLatin1String("sng"))
        return GameType::SNG;
    if (text == QLatin1String("mtt"))
        return GameType::MTT;
    if (text == QLatin1String("six_plus"))
        return GameType::SixPlus;
    if (text == QLatin1String("king_three"))
        return GameType::KingThree;
    if (text == QLatin1String("omaha"))
        return GameType::Omaha;
    return GameType::Normal;
}

} // namespace brivane
