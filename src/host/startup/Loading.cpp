/*
 * Builds the loading panel from its QML template and puts a tip in its label. The constructor
 * reads the template's fixed text and the label's original width once, and SetRndText and ShowTip
 * rely on those two values from then on.
 */
#include "host/startup/Loading.h"

#include "ui/toolkit/Templates.h"

#include <QQuickItem>
#include <QRandomGenerator>

namespace brivane {

const QStringList& Loading::TextList() {
    static const QStringList tips = {
        QStringLiteral("只要你不是最好的牌，就要认真思索对方下重注的理由"),
        QStringLiteral("多总结下你损失大的那些牌局，比一直不停的打下去更重要"),
        QStringLiteral("唯一比凶猛的对手更可怕的，是你错误的打牌方法"),
        QStringLiteral("当你把对手套进去的时候，通常你自己也被套进去了"),
        QStringLiteral("如果你有一手大牌，别忘了对手可能有一手更大的牌"),
        QStringLiteral("当对手给你一个合适的彩池比例时，通常你已经输了"),
        QStringLiteral("那个一直弃牌的傻瓜其实才是能一口吞掉你的巨鲨"),
        QStringLiteral("不要坐在两个比你更有攻击性的对手中间"),
        QStringLiteral("没必要花所有的筹码去验证对手是否偷鸡"),
        QStringLiteral("沉闷的赢总比畅快的输要好"),
    };
    return tips;
}

Loading::Loading(const ui::View& parent) {
    Load(ui::Templates::ModuleUrl(QStringLiteral("startup"), QStringLiteral("Loading.qml")),
         ui::NameTable(QStringLiteral("Loading"))
             .Add(QStringLiteral("Spinner"), Spinner)
             .Add(QStringLiteral("LoadingText"), LoadingText),
         parent.Item());
    Txt = Root().Property("txt").toString();
    // Read before the first tip, because ShowTip changes the item's width: measured later, each
    // tip would be limited to the narrowed width of the one before.
    widest_ = LoadingText.Width();
    Root().SetAnchoredPosition({0, 0});
    SetRndText();
}

void Loading::SetRndText() {
    const QStringList& tips = TextList();
    // The upper bound is exclusive, so ten tips give an index from 0 to 9.
    ShowTip(!Txt.isEmpty() ? Txt : tips[int(QRandomGenerator::global()->bounded(qsizetype(tips.size())))]);
}

// A tip one character too long for a line would end on a line of that character alone.
void Loading::ShowTip(const QString& text) {
    LoadingText.SetText(text);
    if (LoadingText)
        LoadingText.Item()->setWidth(LoadingText.EvenLineWidth(widest_));
}

} // namespace brivane
