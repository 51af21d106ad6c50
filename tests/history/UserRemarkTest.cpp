/*
 * Tests the editor for a note on a player, from the cutting of the text to its saving over REST.
 * Notes go to a loopback HTTP server whose recorded requests are compared, while the profile that
 * follows is seen as a "gamerdetail" call on the socket. Settle() is needed after a save, since
 * the HTTP answer arrives through the Qt event loop and not through Answer().
 */
#include "HistoryWorld.h"

#include "history/UserDetail.h"
#include "history/UserRemark.h"
#include "net/HTTP.h"
#include "net/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace brivane::test {
namespace {

TEST(UserRemarkWidth, NotesAreCutToSixteenUnitsWithWideCharactersCountingTwo) {
    struct Case {
        QString typed, kept, count;
    };
    // Nine wide characters make 18 units, so eight are kept. "紧凶abc" is 2 * 2 + 3 = 7. After 15
    // narrow letters a wide one would make 17, so it is dropped whole and the count stays at 15.
    const Case cases[] = {
        {"一二三四五六七八九", "一二三四五六七八", "（16 / 16）"},
        {"abcdefghijklmnop", "abcdefghijklmnop", "（16 / 16）"},
        {"abcdefghijklmnopq", "abcdefghijklmnop", "（16 / 16）"},
        {"紧凶abc", "紧凶abc", "（7 / 16）"},
        {"abcdefghijklmno中", "abcdefghijklmno", "（15 / 16）"},
        {"", "", "（0 / 16）"},
    };
    for (const Case& c : cases) {
        const QString kept = UserRemark::Cut(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed.toStdString();
        EXPECT_EQ(UserRemark::CountText(kept), c.count) << c.typed.toStdString();
    }
}

class UserRemarkTest : public HistoryWorld {
protected:
    // Points the REST client at the local server before an editor is opened, so that its requests
    // end up in Requests().
    UserRemarkTest() { http.APIDomain = server.Base(); }
    /// Runs the event loop until the REST client has its answers (a guard against a hang,
    /// not a time-out under test), then the frames.
    void Settle() {
        QDeadlineTimer guard(10000);
        while (http.PendingCount() > 0 && !guard.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        StepFrames(20);
    }
    UserRemark& Edit(const QString& remark) {
        editor_ = UserRemark::Open("ann", remark);
        EXPECT_NE(editor_, nullptr);
        StepFrames(20);
        return *editor_;
    }
    // The body is what follows the last newline of the recorded request, which holds because the
    // form is percent-encoded and has no newline itself. An index without a request gives an empty
    // body.
    QByteArray Body(int i) const { return server.Requests().value(i).split('\n').last(); }

    LoopbackHttpServer server;
    UserRemark* editor_ = nullptr;
};

TEST_F(UserRemarkTest, TypingIsCutAsItGoesAndSavingStoresTheNoteAndReturnsToTheProfile) {
    UserRemark& editor = Edit("旧");
    // One wide character already counts as two.
    EXPECT_EQ(editor.InputCount.PlainText(), "（2 / 16）");
    editor.Input.SetText("一二三四五六七八九");
    EXPECT_EQ(editor.Input.Text(), "一二三四五六七八");
    EXPECT_EQ(editor.InputCount.PlainText(), "（16 / 16）");

    editor.OnSave();
    editor.OnSave();
    // The flag stays set until Settle() lets the answer in, and it is what stops the second
    // OnSave().
    EXPECT_TRUE(editor.requesting);
    Settle();
    ASSERT_EQ(server.Requests().size(), 1) << "a second save while the first is out is ignored";
    EXPECT_TRUE(server.Requests()[0].startsWith("POST /remark "));
    EXPECT_EQ(Body(0), "user_id=ann&remark=" + QUrl::toPercentEncoding("一二三四五六七八"));
    EXPECT_EQ(data.GetRemarkOrName("ann", "安"), "一二三四五六七八");
    EXPECT_FALSE(editor.requesting);
    EXPECT_EQ(CallsOf("gamerdetail"), (QList<QJsonObject>{QJsonObject{{"uid", "ann"}}})) << "the profile again";
}

TEST_F(UserRemarkTest, SavingAnEmptyNoteGivesThePlayerTheirNameBack) {
    data.SetRemarkMap("ann", "紧凶");
    UserRemark& editor = Edit("紧凶");
    EXPECT_EQ(editor.Input.Text(), "紧凶");
    editor.Input.SetText("");
    editor.OnSave();
    Settle();
    // The empty note is still sent, with the field present but blank, and the stored remark no
    // longer hides the name.
    EXPECT_EQ(Body(0), "user_id=ann&remark=");
    EXPECT_EQ(data.GetRemarkOrName("ann", "安"), "安");
}

TEST_F(UserRemarkTest, GoingBackOpensTheProfileWithoutSaving) {
    UserRemark& editor = Edit("");
    editor.Input.SetText("新");
    editor.OnReturn();
    StepFrames(20);
    EXPECT_TRUE(server.Requests().isEmpty());
    // This call comes from the profile opening again; the editor itself made none on the socket.
    EXPECT_EQ(CallsOf("gamerdetail").size(), 1);
    EXPECT_EQ(data.GetRemarkOrName("ann", "安"), "安");
}

TEST_F(UserRemarkTest, TheProfilesRemarkOpensTheEditorWithTheNoteItShows) {
    UserDetail* profile = UserDetail::Open("ann");
    StepFrames(20);
    // The answer has to come before the tap, because the editor is opened with the note that the
    // profile is showing.
    Answer(Json(R"({"remark":"紧凶","profile":{"uid":"ann","name":"安"},"achieve":{}})"));
    EXPECT_EQ(profile->RemarkText.PlainText(), "紧凶");
    Tap(profile->RemarkButton.Item());
    StepFrames(20);
    ASSERT_NE(DOPopup::instance(), nullptr);
    // The popup is looked up again, since its panel now belongs to the editor and no longer to
    // `profile`.
    const ui::View shown = DOPopup::instance()->Panel();
    EXPECT_EQ(shown.Name(), UserRemark::PoolName) << "the editor replaces the profile";
    EXPECT_EQ(ui::TextField(shown.Find("Input").Item()).Text(), "紧凶");
}

} // namespace
} // namespace brivane::test
