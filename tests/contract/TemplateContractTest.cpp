#include "betting/OP.h"
#include "betting/Option.h"
#include "betting/Supplement.h"
#include "history/HoldCardPage.h"
#include "history/RecallPage.h"
#include "history/ScoreCtrl.h"
#include "history/UserDetail.h"
#include "history/UserRemark.h"
#include "host/startup/GameLoading.h"
#include "host/startup/Loading.h"
#include "host/startup/StatusBar.h"
#include "insurance/InsurancePlugin.h"
#include "match/JoinMatch.h"
#include "match/MTTMsg.h"
#include "match/MTTScore.h"
#include "match/MTTWaiting.h"
#include "match/MatchPlugin.h"
#include "match/RebuyOrAddon.h"
#include "match/SNGMsgPage.h"
#include "navigation/UIManager.h"
#include "room/AuditMsg.h"
#include "room/GamerList.h"
#include "room/GamerOption.h"
#include "room/MenuPopup.h"
#include "room/OffScore.h"
#include "room/OwnerPanel.h"
#include "room/PartnerData.h"
#include "room/PartnerList.h"
#include "room/RoomMessage.h"
#include "room/RoomPlugin.h"
#include "room/RuleHelp.h"
#include "social/Emoticon.h"
#include "social/Expression.h"
#include "social/ExpressionPage.h"
#include "social/SocialPlugin.h"
#include "social/Win27Emo.h"
#include "state/Player.h"
#include "table/ChipsGrp.h"
#include "table/ConnectingCover.h"
#include "table/TableFixture.h"
#include "table/players/SelfCards.h"
#include "ui/card/Card.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/pool/ObjectsPool.h"
#include "ui/pool/PoolMan.h"
#include "ui/toolkit/G.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/ExplainEvent.h"
#include "ui/widgets/NoviceBoot.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace brivane::test {
namespace {

// Every template of every view module, as qrc URLs: each module's templates are resources
// under qrc:/brivane/<module>/ once its library is linked.
QList<QUrl> AllTemplates() {
    QList<QUrl> urls;
    QDirIterator it(QStringLiteral(":/brivane"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        urls << QUrl(QStringLiteral("qrc") + it.next());
    std::sort(urls.begin(), urls.end());
    return urls;
}

QString Text(const QUrl& url) {
    QFile file(QLatin1Char(':') + url.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A template another template uses as a type ("Particle { ... }") is a part of that one: it is
// made with it and named by it.
bool UsedAsType(const QUrl& part, const QList<QUrl>& all) {
    const QRegularExpression use(QStringLiteral("(^|\\s)%1\\s*\\{").arg(QFileInfo(part.path()).baseName()));
    return std::any_of(all.begin(), all.end(),
                       [&](const QUrl& url) { return url != part && use.match(Text(url)).hasMatch(); });
}

QStringList Names(const QList<QUrl>& urls) {
    QStringList out;
    for (const QUrl& url : urls)
        out << url.toString();
    return out;
}

// The contract between each view class and its template, over every module. The world fails
// the test on any template problem met on the way: a QML warning, or a view class whose named
// items are missing, duplicated or of the wrong kind in its template.
class TemplateContract : public TableFixture {
protected:
    TemplateContract() { GameSetting::setOpened(false); } // the first-run guide is one of them

    /// Builds every view of the table scene and of the subsystems beside it, with data that
    /// makes each one make the templates it uses.
    void MakeEveryView() {
        InsurancePlugin::Fill(plugins);
        RoomPlugin::Fill(plugins);
        MatchPlugin::Fill(plugins);
        SocialPlugin::Fill(plugins);
        QJsonObject me = Gamer("me", 0, 0);
        me.insert("cards", QJsonArray{78, 30});
        QJsonObject ann = Gamer("ann", 200, 20);
        ann.insert("cards", QJsonArray{77, 76});
        Enter(6, {{0, me}, {1, ann}}, QJsonObject{{"shared_cards", QJsonArray{66, 71, 57}}});
        MakeTable();
        Connected();
        data.AllowClubs = QJsonArray{QJsonObject{{"_id", "c1"}, {"name", "俱乐部"}}};

        // The table's own events and pop-ups.
        Push("someone_seecard", R"({"uid":"ann","name":"安"})");
        Push("to_insurance", InsuranceOffer());
        Push("insurance", R"({"type":10,"uid":"ann"})");       // the notice is made when it first shows
        Push("unaudit_countdown", R"({"uid":"me","sec":30})"); // so is the audit countdown
        Push("match_rank", R"({"rank":12,"score":500})");
        PokerUI::Alert(
            QStringLiteral("x"), [] {}, [] {});
        PokerUI::Toast(QStringLiteral("x"));
        views_.push_back(Card::LoadCard(G::UICvs()));
        startup_.push_back(std::make_unique<ConnectingCover>(G::UICvs())); // the table makes it on a drop
        potRow_ = std::make_unique<ChipsGrp>(G::UICvs());
        auto omaha = SelfCards::Create(SelfCards::Omaha(), G::UICvs(), data.GetMyPlayer());
        ASSERT_NE(omaha, nullptr);

        // Betting and the page manager.
        ASSERT_NE(OP::Spawn(), nullptr);
        ASSERT_NE(Option::Spawn(), nullptr);
        ASSERT_NE(Supplement::Spawn(), nullptr);
        ASSERT_NE(JoinMatch::Spawn(), nullptr);
        ASSERT_NE(RebuyOrAddon::Open(false, true), nullptr);
        startup_.push_back(std::make_unique<MTTWaiting>(G::UICvs()));
        ASSERT_NE(MTTMsg::Open(), nullptr);
        ASSERT_NE(SNGMsgPage::Open(), nullptr);
        ASSERT_NE(MTTScore::Page(), nullptr);

        // Room management.
        ASSERT_NE(MenuPopup::Spawn(), nullptr);
        RuleHelp::Open();
        ASSERT_NE(RoomMessage::Open(), nullptr);
        ASSERT_NE(OwnerPanel::Open(), nullptr);
        ASSERT_NE(AuditMsg::Make({}), nullptr);
        ASSERT_NE(GamerList::Open(), nullptr);
        ASSERT_NE(GamerOption::Open(GamerRow{}, true), nullptr);
        ASSERT_NE(OffScore::Open(QString(), 1000, -200), nullptr);
        ASSERT_NE(PartnerList::Open(QStringLiteral("ann")), nullptr);
        ASSERT_NE(PartnerData::Open(QJsonObject{}), nullptr);
        gamerRow_ = std::make_unique<GamerListObj>(G::DialogCvs().Item(), nullptr);

        // Social.
        ASSERT_NE(ExpressionPage::Spawn(), nullptr);
        for (int pid = 1; pid <= Emoticon::kCount; ++pid)
            ASSERT_NE(ui::PoolMan::Spawn(Emoticon::Template(pid), G::UICvs()), nullptr);
        ASSERT_NE(ui::PoolMan::Spawn(Expression::Template(), G::UICvs()), nullptr);
        ASSERT_NE(Win27Emo::Show(), nullptr);
        pages_.AttachSwipes(table->views().GameScene);

        // History pages.
        ASSERT_NE(RecallPage::Open(), nullptr);
        ASSERT_NE(ScoreCtrl::Page(), nullptr);
        auto* hands = HoldCardPage::Open();
        ASSERT_NE(hands, nullptr);
        hands->reload(QJsonObject{{"total_page", 1}, {"currentPage", 1}, {"data", QJsonArray{QJsonObject{}}}});
        ASSERT_NE(UserDetail::Open(QStringLiteral("someone")), nullptr);
        ASSERT_NE(UserRemark::Open(QStringLiteral("someone"), QStringLiteral("紧")), nullptr);

        // Start-up views.
        startup_.push_back(std::make_unique<GameLoading>(G::MaterialCvs()));
        startup_.push_back(std::make_unique<Loading>(G::MaterialCvs()));
        startup_.push_back(std::make_unique<StatusBar>(G::UICvs()));

        // Widgets; the rule pages make their contents once shown, for each game type.
        rules_ = std::make_unique<ExplainEvent>(G::UICvs());
        for (GameType type : {GameType::Omaha, GameType::KingThree, GameType::Normal})
            data.Type.Set(type);
        ASSERT_NE(NoviceBoot::Create(G::MaterialCvs()), nullptr);
        avatar_ = Avatar::Create(G::UICvs());

        // Every pooled view a module registered, whether or not the scene took one yet.
        for (const QString& name : ui::ObjectsPool::RegisteredNames())
            EXPECT_NE(ui::PoolMan::Spawn(name, G::UICvs()), nullptr) << name.toStdString();
        Frames(10);
    }

    static QJsonObject InsuranceOffer() {
        return Json(R"({"lose_outs":[67,68,69,70,72,73,74,75,26,42,58],"tie_outs":[44],"pot":400,"cost":200,
            "scope":[1,400],"must_buy":0,"room_state":4,"outs_count":[{"uid":"ann","ct":11,"win_rate":25}],
            "win_rate":75,"time":15,"uid":"me","maxFiveRank":2097152})");
    }

    UIManager pages_;
    std::vector<std::unique_ptr<Card>> views_;
    std::unique_ptr<GamerListObj> gamerRow_;
    std::vector<std::unique_ptr<ui::ViewBase>> startup_;
    std::unique_ptr<ExplainEvent> rules_;
    std::unique_ptr<Avatar> avatar_;
    std::unique_ptr<ChipsGrp> potRow_;
};

TEST_F(TemplateContract, EveryTemplateLoadsCleanlyAndItsRootCarriesItsName) {
    const QList<QUrl> urls = AllTemplates();
    ASSERT_GE(urls.size(), 40);
    for (const char* module :
         {"ui", "table", "players", "betting", "navigation", "startup", "insurance", "room", "social", "history"})
        EXPECT_TRUE(std::any_of(urls.begin(), urls.end(), [&](const QUrl& url) {
            return url.path().startsWith(QLatin1String("/brivane/") + module);
        })) << module;
    for (const QUrl& url : urls) {
        SCOPED_TRACE(url.toString().toStdString());
        QStringList errors;
        QQuickItem* item = templates.Create(url, G::UICvs().Item(), &window, &errors);
        ASSERT_NE(item, nullptr) << errors.join(QLatin1Char('\n')).toStdString();
        if (!UsedAsType(url, urls)) {
            EXPECT_EQ(item->objectName(), QFileInfo(url.path()).baseName());
        }
        delete item;
    }
}

TEST_F(TemplateContract, EveryTemplateIsMadeByItsViewsAndMatchesTheirClasses) {
    MakeEveryView();
    const QList<QUrl> all = AllTemplates();
    QList<QUrl> neverMade;
    for (const QUrl& url : all)
        if (!templates.Made().contains(url) && !UsedAsType(url, all))
            neverMade << url;
    // A template no view makes here is either dead or driven by a class this test does not
    // build yet: build it in MakeEveryView.
    EXPECT_TRUE(neverMade.isEmpty()) << Names(neverMade).join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace brivane::test
