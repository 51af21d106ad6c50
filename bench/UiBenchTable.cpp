#include "UiBenchTable.h"

#include "state/GameSetting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QTimer>

#include <vector>

namespace brivane::bench {

namespace {
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;

// The shown items named `name`, in the item tree under `root`.
void FindShown(QQuickItem* root, const QString& name, std::vector<QQuickItem*>* found) {
    if (!root->isVisible())
        return;
    if (root->objectName() == name)
        found->push_back(root);
    for (QQuickItem* child : root->childItems())
        FindShown(child, name, found);
}
} // namespace

UiBenchTable::UiBenchTable(const QString& localUid) {
    GameSetting::SetDataDirectory(settingsDir_.path());
    // The first-run guide would cover the table.
    GameSetting::setOpened(true);

    view_.setColor(QColor(0x0b, 0x2a, 0x1c));
    view_.resize(kCanvasWidth, kCanvasHeight);
    EmbeddedTable::Options options;
    options.model.scheduler = &clock_;
    options.model.rest = false;
    options.pictures = false;
    table_ = std::make_unique<EmbeddedTable>(view_, *view_.engine(), std::move(options));
    table_->Model().Data().Uid = localUid;
    view_.show();
}

UiBenchTable::~UiBenchTable() {
    table_.reset();
}

void UiBenchTable::Push(QJsonObject push) {
    if (!push.contains(QLatin1String("roomid")))
        push.insert(QStringLiteral("roomid"), GameData::Shared().Room.Value());
    dispatcher_.OnPush(QJsonArray{push});
}

void UiBenchTable::Push(const QString& e, const QJsonObject& args) {
    Push(QJsonObject{{QStringLiteral("e"), e}, {QStringLiteral("args"), args}});
}

void UiBenchTable::Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage UiBenchTable::Grab() {
    return view_.grabWindow();
}

QImage UiBenchTable::GrabFull() {
    nudged_ = !nudged_;
    // A full-window picture (the table's, or the loading screen's while the table is hidden)
    // drawn smoothed or not is the same copy of its pixels, but the change makes its node, and
    // so every item over it, paint again. Nothing is added to the frame: it paints what a real
    // full repaint paints.
    std::vector<QQuickItem*> pictures;
    FindShown(view_.contentItem(), QStringLiteral("TableBg"), &pictures);
    for (QQuickItem* picture : pictures)
        picture->setSmooth(!nudged_);
    return view_.grabWindow();
}

void UiBenchTable::SetTableShown(bool shown) {
    Table().views().GameScene.Parent().SetActive(shown);
}

} // namespace brivane::bench
