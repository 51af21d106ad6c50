/*
 * Guards the agreement between the QML templates and the C++ view classes that bind to their items
 * by name. Templates found in the resources are created one by one, then the view classes are
 * built and asked for their bind errors, and finally a deliberate mismatch shows that such an
 * error is reported. Warnings gathered by the test environment serve as a second net for trouble
 * no return value shows.
 */
#include "UiTestEnv.h"

#include "state/GameSetting.h"
#include "ui/card/Card.h"
#include "ui/dialogs/ModalHelper.h"
#include "ui/dialogs/PokerUI.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/ExplainEvent.h"
#include "ui/widgets/NoviceBoot.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace brivane::test {
namespace {

using namespace brivane::ui;

// Every template of a QML module, as qrc URLs.
QList<QUrl> TemplatesUnder(const QString& resourceRoot) {
    QList<QUrl> urls;
    QDirIterator it(resourceRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    // The iterator yields paths such as ":/brivane/ui/X.qml"; putting "qrc" in front makes the URL
    // "qrc:/brivane/ui/X.qml".
    while (it.hasNext())
        urls << QUrl(QStringLiteral("qrc") + it.next());
    // QDirIterator promises no order, so sorting keeps the sequence of templates the same from run
    // to run.
    std::sort(urls.begin(), urls.end());
    return urls;
}

class ContractTest : public UiTestEnv {
protected:
    ContractTest() { GameSetting::SetDataDirectory(dir.path()); }
    void ExpectNoWarnings() {
        // Pending events are handled first, so that warnings raised by queued work are counted
        // too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.Lines().isEmpty()) << warnings.Lines().join(QLatin1Char('\n')).toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(ContractTest, EveryTemplateLoadsCleanlyAndItsRootCarriesItsName) {
    const QList<QUrl> urls = TemplatesUnder(QStringLiteral(":/brivane/ui"));
    // With an empty or wrong resource root the loop below would check nothing and still pass; this
    // lower bound prevents that.
    ASSERT_GE(urls.size(), 10);
    for (const QUrl& url : urls) {
        SCOPED_TRACE(url.toString().toStdString());
        QStringList errors;
        QQuickItem* item = templates.Create(url, stage->UICanvas().Item(), &window, &errors);
        ASSERT_NE(item, nullptr) << errors.join(QLatin1Char('\n')).toStdString();
        // The root's objectName must equal the file name without its suffix, so renaming a
        // template means changing both.
        EXPECT_EQ(item->objectName(), QFileInfo(url.path()).baseName());
        delete item;
    }
    ExpectNoWarnings();
}

TEST_F(ContractTest, EveryViewClassMatchesItsTemplate) {
    EXPECT_TRUE(stage->BindErrors().isEmpty()) << stage->BindErrors().join(QLatin1Char('\n')).toStdString();

    ModalHelper* modal = ModalHelper::Create();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->BindErrors().isEmpty());

    AlertDialog* alert = PokerUI::Alert(
        QStringLiteral("x"), [] {}, [] {});
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->BindErrors().isEmpty()) << alert->BindErrors().join(QLatin1Char('\n')).toStdString();
    // No object is kept from this call, so a fault in the toast's template can surface only
    // through the warning check at the end.
    PokerUI::Toast(QStringLiteral("x"));

    const auto card = Card::LoadCard(stage->UICanvas());
    EXPECT_TRUE(card->BindErrors().isEmpty()) << card->BindErrors().join(QLatin1Char('\n')).toStdString();
    // 0x3e is 3 × 16 + 14, the ace of hearts. Showing a face makes the card load its pictures,
    // which binding alone does not test.
    card->Show(0x3e);

    ExplainEvent rules(stage->UICanvas());
    EXPECT_TRUE(rules.BindErrors().isEmpty()) << rules.BindErrors().join(QLatin1Char('\n')).toStdString();

    NoviceBoot* guide = NoviceBoot::Create(stage->UICanvas());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->BindErrors().isEmpty()) << guide->BindErrors().join(QLatin1Char('\n')).toStdString();

    const auto avatar = Avatar::Create(stage->UICanvas());
    EXPECT_TRUE(avatar->Root().IsValid());

    // Binding problems and QML warnings alike arrive as warnings or critical lines.
    ExpectNoWarnings();
}

TEST_F(ContractTest, AMismatchIsReportedLoudlyWithItsTemplate) {
    // A view that binds a name its template does not have. One missing name must give exactly one
    // line, naming both the item and the template's URL.
    class Wrong : public ViewBase {
    public:
        Wrong() {
            Load(UiTestEnv::Fixture(QStringLiteral("Box.qml")),
                 NameTable(QStringLiteral("Box")).Add(QStringLiteral("Missing"), missing));
        }
        View missing;
    } wrong;
    EXPECT_FALSE(wrong.BindErrors().isEmpty());
    const QString fixture = UiTestEnv::Fixture(QStringLiteral("Box.qml")).toString();
    const QStringList lines = warnings.TemplateLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Missing"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(fixture)) << lines[0].toStdString();
    ASSERT_EQ(templates.Problems().size(), 1);
    EXPECT_TRUE(templates.Problems()[0].contains(fixture));
    // Provoked on purpose: the world's own check would fail the test.
    warnings.Clear();
    // The template problems are kept apart from the warnings, so both records have to be emptied.
    templates.ClearProblems();
}

} // namespace
} // namespace brivane::test
