/*
 * Loads the rule pages, gives each to an object that makes its content on first showing, and
 * rebuilds the tabs for every game type received. Page positions matter: the first holds the omaha
 * rules, the second the hand ranking.
 */
#include "ui/widgets/ExplainEvent.h"

#include "state/GameData.h"
#include "ui/toolkit/Templates.h"

namespace brivane {

using namespace ui;

namespace {
QUrl Rules(const char* file) {
    return Templates::UiUrl(QStringLiteral("widgets/") + QLatin1String(file));
}
} // namespace

ExplainEvent::ExplainEvent(const View& parent) {
    Load(Templates::UiUrl(QStringLiteral("widgets/ExplainEvent.qml")),
         NameTable(QStringLiteral("ExplainEvent"))
             .Add(QStringLiteral("NormalText"), NormalText)
             .Add(QStringLiteral("tabView"), tabView)
             .AddList(QStringLiteral("Page"), Pages, 2),
         parent.Item());
    // Without exactly two pages both page objects stay null, and OnType returns before it indexes
    // Pages.
    if (Pages.size() == 2) {
        omaha_ = std::make_unique<ExplainPage>(Pages[0], Rules("OmahaRules.qml"));
        ranking_ = std::make_unique<ExplainPage2>(Pages[1], Rules("KingThreeRules.qml"), Rules("NormalRules.qml"));
    }
    disposables += GameData::Shared().Type.Subscribe([this](GameType t) { OnType(t); });
}

void ExplainEvent::OnType(GameType type) {
    // Hides a page that loses its tab too, such as the first one when omaha gives way to another
    // type.
    for (const View& page : Pages)
        page.Hide();
    NormalText.SetActive(type != GameType::KingThree);
    if (Pages.size() != 2)
        return;
    const std::vector<View> shown = type == GameType::Omaha ? Pages : std::vector<View>{Pages[1]};
    QStringList titles;
    for (const View& page : shown)
        titles << page.Property("title").toString();
    tabView.SetTabs(titles, shown);
    tabView.Select(0);
    tabView.SetAnchoredPosition({0, 0});
}

} // namespace brivane
