#pragma once

#include "core/ObservableValue.h"

#include <QJsonValue>
#include <QList>
#include <QString>

namespace brivane {

class SettingsStore;

/// The user's local preferences, kept in the store "persist.txt" of the app's data folder:
/// sound, voice, chat bubbles, emoticons, card colour, table background, the first-start
/// guide and the four raise shortcut types. Class-level only. A missing entry reads as
/// false or 0. `CardColor` and `TableSprite` are also observable, so views restyle when
/// they change; every value they take is saved.
///
/// The folder is the platform's app data folder unless SetDataDirectory chose another
/// (the desktop host passes `--data-dir`; tests use a temporary folder).
class GameSetting {
public:
    /// The address prefix of one entry: "persist.txt?tag=" + key.
    static inline const QString tagStr = QStringLiteral("persist.txt?tag=");

    /// The keys of the switches and styles.
    struct PersistKey {
        static inline const QString CardColor = QStringLiteral("cardColor");
        static inline const QString TableSprite = QStringLiteral("tableSprite");
        static inline const QString TalkSound = QStringLiteral("talkSound");
        static inline const QString Mute = QStringLiteral("mute");
        static inline const QString ChatBubble = QStringLiteral("chatBubble");
        static inline const QString EmoticonClose = QStringLiteral("emoticonClose");
        static inline const QString Opened = QStringLiteral("opened");
        static inline const QString TurnAlertClose = QStringLiteral("turnAlertClose");
    };

    /// Uses the store in `directory` from now on (read at once); the observable values take
    /// its stored values, notifying their subscribers of any change.
    static void SetDataDirectory(const QString& directory);
    /// The folder of the store.
    static QString DataDirectory();

    /// Voice messages switched off.
    static bool talkSoundClose();
    static void setTalkSoundClose(bool value);
    /// Sound effects switched off.
    static bool muted();
    static void setMuted(bool value);
    /// Chat bubbles switched off.
    static bool chatBubbleClose();
    static void setChatBubbleClose(bool value);
    /// Thrown emoticons not shown.
    static bool emoticonClose();
    static void setEmoticonClose(bool value);
    /// The window is not to ask for attention when the local player's turn starts.
    static bool turnAlertClose();
    static void setTurnAlertClose(bool value);
    /// The first-start guide has been shown.
    static bool Opened();
    static void setOpened(bool value);

    /// The card face colour scheme (index of the choice).
    static ObservableValue<int>& CardColor();
    /// The table background (index of the choice).
    static ObservableValue<int>& TableSprite();

    /// The shortcut type on raise button `r` (1..4). A missing or 0 entry gives the default
    /// (2, 3, 4, 6: 1/3, 1/2, 2/3 and 1x pot), which is saved; any other `r` gives 0.
    static int GetOpBtnValue(int r);
    static void SetOpBtnValue(int value, int r);
    /// The types of the buttons 1 to 4.
    static QList<int> GetAllOpBtnsType();

    /// The stored value of `tag` (undefined when missing).
    static QJsonValue getValue(const QString& tag);
    /// Saves `value` under `tag` at once.
    static void setValue(const QJsonValue& value, const QString& tag);

private:
    static SettingsStore& Store();
    static bool Flag(const QString& key);
    static ObservableValue<int>& Styled(const QString& key);
};

} // namespace brivane
