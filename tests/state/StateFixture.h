#pragma once

#include "core/VirtualScheduler.h"
#include "host/Instances.h"
#include "net/PushDispatcher.h"
#include "state/GameSetting.h"
#include "state/Player.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(", ").toStdString() << ']';
}

namespace brivane::test {

/// Records the names of the sounds the reducers ask the views to play.
struct SoundEffects {
    explicit SoundEffects(GameData& data)
        : subscription(data.Effects.Sound.Subscribe([this](const QString& name) { Played << name; })) {}
    QStringList Played;
    Disposable subscription;
};

/// JSON text to an object; fails the test when the text is not one.
inline QJsonObject Json(const char* text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_TRUE(doc.isObject()) << "bad JSON in test: " << error.errorString().toStdString();
    return doc.object();
}

/// A fixture file of tests/state/fixtures.
inline QByteArray ReadFixture(const QString& name) {
    const QString root = qEnvironmentVariable("BRIVANE_SOURCE_DIR", QStringLiteral(BRIVANE_TEST_SOURCE_DIR));
    QFile file(root + QStringLiteral("/tests/state/fixtures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "missing fixture " << name.toStdString();
    return file.readAll();
}

/// A fresh room state for each test: virtual time, its own event bus, settings in a
/// temporary folder and a recorder of the sound effects; the local user is "me".
class StateTest : public ::testing::Test {
protected:
    StateTest() {
        GameSetting::SetDataDirectory(settingsDir.path());
        data.Uid = QStringLiteral("me");
    }

    /// Publishes a push event on its subject, as the dispatcher does.
    void Push(const QString& e, const QJsonObject& args) {
        ASSERT_TRUE(PushDispatcher::Publish(RxData{args, e})) << e.toStdString();
    }
    void Push(const QString& e, const char* args) { Push(e, Json(args)); }

    /// A seated player object.
    static QJsonObject Gamer(const QString& uid, int bankroll = 1000) {
        return QJsonObject{{"uid", uid}, {"name", uid}, {"bankroll", bankroll}, {"gamer_state", 3}};
    }
    /// A room snapshot ("look") with the given seats, seat → uid.
    void Look(const std::map<int, QString>& seats, QJsonObject extra = {}) {
        QJsonObject gamers;
        for (const auto& [seat, uid] : seats)
            gamers.insert(QString::number(seat), Gamer(uid));
        extra.insert("gamers", gamers);
        Push("look", extra);
    }
    Player& At(int seat) {
        auto p = data.Players.TryGet(seat);
        EXPECT_TRUE(p.has_value()) << "seat " << seat << " is free";
        static Player none;
        return p ? **p : none;
    }

    VirtualScheduler scheduler;
    QTemporaryDir settingsDir;
    Instances instances{Instances::Offline(scheduler)};
    RxSubjects& rx = instances.Bus();
    GameData& data = instances.Data();
    SoundEffects sounds{data};
};

} // namespace brivane::test
