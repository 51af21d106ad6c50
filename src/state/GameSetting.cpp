/*
 * Reads and writes the user's preferences through a single store that opens on first use or when a
 * directory is chosen. Switches and button types go to the store on every call, while the two
 * styles are also cached as observables that save themselves when changed. Changing the directory
 * swaps the store and then reloads those observables under a flag that holds back their saving.
 */
#include "state/GameSetting.h"

#include "core/CShapeExtensions.h"
#include "core/Disposable.h"
#include "state/SettingsStore.h"

#include <QStandardPaths>

#include <map>
#include <memory>

namespace brivane {

using namespace brivane::CShapeExtensions;

namespace {

// The saver is declared after the value it watches, so it is destroyed first and the subscription
// never outlives its source.
struct StyledValue {
    ObservableValue<int> value;
    Disposable saver;
};

std::unique_ptr<SettingsStore>& StoreSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

std::map<QString, StyledValue>& StyledValues() {
    static std::map<QString, StyledValue> values;
    return values;
}

// Set while the observables follow a new store, so that taking its values saves nothing.
bool& Reloading() {
    static bool reloading = false;
    return reloading;
}

QString OpBtnKey(int r) {
    return QStringLiteral("OpBtn") + QString::number(r);
}

int OpBtnDefault(int r) {
    switch (r) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 6;
    default:
        return 0;
    }
}

} // namespace

SettingsStore& GameSetting::Store() {
    // Opened lazily, so a SetDataDirectory call made before any access keeps the default folder
    // from being opened at all.
    auto& store = StoreSlot();
    if (!store)
        store = std::make_unique<SettingsStore>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return *store;
}

void GameSetting::SetDataDirectory(const QString& directory) {
    // Destroys the previous store, so a reference obtained from Store() must not be kept across
    // this call.
    StoreSlot() = std::make_unique<SettingsStore>(directory);
    // Without the flag, each changed value would be written straight back: a style going from 2 to
    // a missing entry would save a 0 into the new store.
    Reloading() = true;
    for (auto& [key, styled] : StyledValues())
        styled.value.Set(ToInt(Store().Value(key)));
    Reloading() = false;
}

QString GameSetting::DataDirectory() {
    return Store().Directory();
}

bool GameSetting::Flag(const QString& key) {
    // Read afresh each time, so switches follow a change of directory without any reload.
    return ToBool(Store().Value(key));
}

bool GameSetting::talkSoundClose() {
    return Flag(PersistKey::TalkSound);
}
void GameSetting::setTalkSoundClose(bool value) {
    setValue(value, PersistKey::TalkSound);
}
bool GameSetting::muted() {
    return Flag(PersistKey::Mute);
}
void GameSetting::setMuted(bool value) {
    setValue(value, PersistKey::Mute);
}
bool GameSetting::chatBubbleClose() {
    return Flag(PersistKey::ChatBubble);
}
void GameSetting::setChatBubbleClose(bool value) {
    setValue(value, PersistKey::ChatBubble);
}
bool GameSetting::emoticonClose() {
    return Flag(PersistKey::EmoticonClose);
}
void GameSetting::setEmoticonClose(bool value) {
    setValue(value, PersistKey::EmoticonClose);
}
bool GameSetting::turnAlertClose() {
    return Flag(PersistKey::TurnAlertClose);
}
void GameSetting::setTurnAlertClose(bool value) {
    setValue(value, PersistKey::TurnAlertClose);
}
bool GameSetting::Opened() {
    return Flag(PersistKey::Opened);
}
void GameSetting::setOpened(bool value) {
    setValue(value, PersistKey::Opened);
}

ObservableValue<int>& GameSetting::Styled(const QString& key) {
    auto& values = StyledValues();
    auto it = values.find(key);
    if (it != values.end())
        return it->second.value;
    // Map nodes stay in place when other keys are added, so the returned reference remains valid
    // for subscribers.
    StyledValue& styled = values[key];
    // Loaded before the saver is attached, so taking the stored value does not trigger a save.
    styled.value.Set(ToInt(Store().Value(key)));
    styled.saver = styled.value.SubscribeChanges([key](const int& v) {
        if (!Reloading())
            setValue(v, key);
    });
    return styled.value;
}

ObservableValue<int>& GameSetting::CardColor() {
    return Styled(PersistKey::CardColor);
}
ObservableValue<int>& GameSetting::TableSprite() {
    return Styled(PersistKey::TableSprite);
}

int GameSetting::GetOpBtnValue(int r) {
    const QString key = OpBtnKey(r);
    const int stored = ToInt(Store().Value(key));
    // A stored 0 counts as not set. With nothing stored, button 4 gives 6 and saves it, while
    // button 5 gives 0 and saves nothing.
    if (stored != 0)
        return stored;
    const int fallback = OpBtnDefault(r);
    if (fallback != 0)
        Store().SaveDefault(key, fallback);
    return fallback;
}

void GameSetting::SetOpBtnValue(int value, int r) {
    setValue(value, OpBtnKey(r));
}

QList<int> GameSetting::GetAllOpBtnsType() {
    QList<int> types;
    // Button 1 lands at index 0. Reading can also write, since each button without a stored type
    // gets its default saved.
    for (int r = 1; r <= 4; ++r)
        types.append(GetOpBtnValue(r));
    return types;
}

QJsonValue GameSetting::getValue(const QString& tag) {
    return Store().Value(tag);
}

void GameSetting::setValue(const QJsonValue& value, const QString& tag) {
    Store().Save(tag, value);
}

} // namespace brivane
