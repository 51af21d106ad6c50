/*
 * Builds the world the table tests run in and gives them short ways to feed it and read it. Events
 * go in as JSON through the real dispatcher, and remote calls come out through the fake socket's
 * record. The constructor prepares settings, templates and identity before a derived fixture's
 * constructor runs. Tests that look at remote calls have to run Connected first, which also
 * empties the record.
 */
#include "TableWorld.h"

#include "brivane/host.h"
#include "state/GameSetting.h"
#include "support/FrameSteps.h"
#include "table/TableViews.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/toolkit/NameTable.h"
#include "ui/toolkit/Text.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace brivane::test {

QJsonObject Json(const char* text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    // Fails without stopping, as a fatal assertion cannot be used in a function that returns a
    // value; the caller then gets an empty object.
    EXPECT_TRUE(doc.isObject()) << "bad JSON in test: " << error.errorString().toStdString();
    return doc.object();
}

TableWorld::TableWorld()
    : SessionWorld([this](const QUrl&) {
          // Ownership goes to the session; the raw pointer only observes and always names the
          // newest socket.
          auto s = std::make_unique<FakeSocket>();
          socket = s.get();
          return s;
      }) {
    // Must precede any write of a setting: TableFixture's constructor stores one right after this
    // body.
    GameSetting::SetDataDirectory(settingsDir.path());
    TableViews::RegisterTemplates();
    data.Uid = QStringLiteral("me");
    data.Room.Set(QStringLiteral("r1"));
}

void TableWorld::Push(const QString& e, const QJsonObject& args) {
    QJsonObject push{{"e", e}, {"roomid", data.Room.Value()}, {"args", args}};
    dispatcher.OnPush(QJsonArray{push});
}

QJsonObject TableWorld::Gamer(const QString& uid, int bankroll, int prChips) {
    return QJsonObject{{"uid", uid},       {"name", uid},       {"bankroll", bankroll},
                       {"gamer_state", 3}, {"is_ingame", true}, {"pr_chips", prChips}};
}

QJsonObject TableWorld::Room(int seats, const std::map<int, QJsonObject>& gamers, QJsonObject extra) const {
    QJsonObject seated;
    for (const auto& [seat, gamer] : gamers)
        seated.insert(QString::number(seat), gamer);
    // value() returns a copy, so the changed options have to be inserted again below.
    QJsonObject options = extra.value("options").toObject();
    options.insert("max_seats", seats);
    if (!options.contains("limit"))
        options.insert("limit", 10);
    extra.insert("options", options);
    extra.insert("gamers", seated);
    if (!extra.contains("name"))
        extra.insert("name", "r1");
    extra.insert("is_enter_look", 1);
    return extra;
}

void TableWorld::Connected() {
    data.Sid = QStringLiteral("SID");
    Connect::Setup();
    ASSERT_NE(socket, nullptr);
    socket->Connect();
    // The answers follow the order of the calls: the login first, then the room entry.
    socket->AnswerLast(0, QJsonObject{{"profile", QJsonObject{{"uid", "me"}, {"name", "me"}}},
                                      {"token", QJsonObject{{"pin", "PIN"}}}});
    socket->AnswerLast(0);
    socket->rpcs.clear();
}

QStringList TableWorld::Calls() const {
    QStringList calls;
    if (socket)
        for (const QJsonObject& rpc : socket->rpcs)
            calls << rpc.value("f").toString();
    return calls;
}

QJsonObject TableWorld::LastCallArgs() const {
    return socket && !socket->rpcs.isEmpty() ? socket->rpcs.last().value("args").toObject() : QJsonObject{};
}

QStringList TableWorld::Toasts() const {
    QStringList texts;
    const ui::View stack = stage->ToastStack();
    for (int i = 0; i < stack.ChildCount(); ++i) {
        const ui::View toast = stack.Child(i);
        if (!toast.ActiveSelf())
            continue;
        for (QQuickItem* item : ui::NameTable::FindAll(toast.Item(), QStringLiteral("Text")))
            texts << ui::Text(item).PlainText();
    }
    return texts;
}

QString TableWorld::DialogText() const {
    AlertDialog* dialog = PokerUI::dialogAlert();
    return dialog ? dialog->Text() : QString();
}

void TableWorld::Frames(int n) {
    // The qualifier is needed because the member of the same name hides the free function.
    test::Frames(clock, n);
}

} // namespace brivane::test
