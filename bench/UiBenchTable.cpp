#include "UiBenchTable.h"

#include "state/GameSetting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QQmlComponent>
#include <QTimer>

namespace brivane::bench {

namespace {
constexpr int kCanvasWidth = 750;
constexpr int kCanvasHeight = 1334;
// A frame that is all but invisible (alpha 1 or 2 of 255, the fill transparent), whose own
// drawing is only its one-pixel border. Over the whole window and above the stage, it makes
// every item under it dirty when its colour changes; a change of the window's clear colour
// would not, as the table's opaque background hides it.
constexpr char kEdgeQml[] = R"(import QtQuick
Rectangle {
    property color edge: "#01000000"
    anchors.fill: parent
    z: 1000000
    color: "transparent"
    border.width: 1
    border.color: edge
})";
const QColor kEdge(0, 0, 0, 1);
const QColor kEdgeNudged(0, 0, 0, 2);

std::unique_ptr<QQuickItem> MakeEdge(QQuickView& view) {
    QQmlComponent component(view.engine());
    component.setData(kEdgeQml, QUrl());
    std::unique_ptr<QQuickItem> edge(qobject_cast<QQuickItem*>(component.create()));
    if (!edge)
        qFatal("the window's edge frame: %s", qPrintable(component.errorString()));
    edge->setParentItem(view.contentItem());
    return edge;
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
    edge_ = MakeEdge(view_);
    view_.show();
}

UiBenchTable::~UiBenchTable() {
    edge_.reset();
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
    edge_->setProperty("edge", nudged_ ? kEdgeNudged : kEdge);
    return view_.grabWindow();
}

void UiBenchTable::SetTableShown(bool shown) {
    Table().views().GameScene.Parent().SetActive(shown);
}

} // namespace brivane::bench
