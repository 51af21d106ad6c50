#include "ui/pictures/PictureCache.h"

#include "core/Log.h"
#include "core/Scheduler.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace brivane {

namespace {

const QString kFolder = QStringLiteral("images/");

bool IsPlainFileName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    return name.size() <= PictureCache::kMaxNameLength && plain.match(name).hasMatch();
}

// Addresses go into the log without their query, which may carry tokens.
QString ForLog(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

} // namespace

PictureCache::PictureCache(const QString& rootDir) : root_(rootDir) {
    // Each picture server answer stands alone: no cookies are kept or sent.
    net_.setCookieJar(nullptr);
}

PictureCache::~PictureCache() {
    // Replies die with the manager; their waiters simply never hear back.
    for (auto& [url, download] : pending_)
        if (download.reply)
            download.reply->disconnect();
}

QString PictureCache::DefaultRootDir() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void PictureCache::SetRootDir(const QString& rootDir) {
    root_ = rootDir;
}

QString PictureCache::url2Filename(const QString& url) {
    // The whole address tells pictures apart: many servers give every player a "head.png",
    // or tell them apart only by the query.
    const QUrl parsed = QUrl(url).adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment);
    const QByteArray whole = parsed.toString(QUrl::FullyEncoded).toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(kHashLength));
    const QString name = parsed.fileName();
    if (IsPlainFileName(name))
        return kFolder + hash + QLatin1Char('_') + name;
    return kFolder + "h_" + hash;
}

QImage PictureCache::DecodeRaster(const QByteArray& bytes) {
    // Only pixels: a vector picture could name other files (a local path) to draw.
    static const QList<QByteArray> raster{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!raster.contains(reader.format().toLower()))
        return {};
    return reader.read();
}

QString PictureCache::StorePath(const QString& key) const {
    return QDir(root_).filePath(key);
}

void PictureCache::LoadTexture(const QString& url, Callback cb, const QObject* context) {
    if (!cb)
        return;
    const QUrl parsed(url);
    if (!IsWebAddress(parsed)) {
        _::Log("Brivane: 图片地址无效 " + ForLog(parsed));
        return;
    }
    Waiter waiter{std::move(cb), context, context != nullptr};
    const QString key = url2Filename(url);
    if (auto it = pending_.find(url); it != pending_.end()) {
        it->second.waiters.push_back(std::move(waiter));
        return;
    }
    if (DeliverFromStore(key, waiter))
        return;
    StartDownload(url, key, std::move(waiter));
}

bool PictureCache::DeliverFromStore(const QString& key, const Waiter& waiter) {
    QFile file(StorePath(key));
    if (!file.exists())
        return false;
    QImage image;
    if (file.open(QIODevice::ReadOnly))
        image = DecodeRaster(file.readAll());
    file.close();
    if (image.isNull()) {
        // a damaged entry would hide the picture for good: drop it and fetch it again
        _::Log("Brivane: 本地图片损坏，重新下载 " + key);
        QFile::remove(StorePath(key));
        return false;
    }
    Deliver({waiter}, image);
    return true;
}

void PictureCache::StartDownload(const QString& url, const QString& key, Waiter waiter) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = net_.get(request);

    Download& download = pending_[url];
    download.key = key;
    download.reply = reply;
    download.waiters.push_back(std::move(waiter));
    if (Scheduler::HasShared())
        download.timeout = Scheduler::Shared().After(kTimeoutMs, [this, url] { Abort(url, "超时"); });

    // the declared length stops a huge answer before its body comes; the running count stops one
    // that does not declare it
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, url, reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
            Abort(url, "文件过大");
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, url](qint64 received, qint64) {
        if (received > kMaxBytes)
            Abort(url, "文件过大");
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, url, reply] { OnFinished(url, reply); });
}

void PictureCache::Abort(const QString& url, const QString& why) {
    auto it = pending_.find(url);
    if (it == pending_.end() || !it->second.reply)
        return;
    it->second.failure = why;
    it->second.reply->abort(); // finishes the reply, which ends the download below
}

void PictureCache::OnFinished(const QString& url, QNetworkReply* reply) {
    reply->deleteLater();
    auto it = pending_.find(url);
    if (it == pending_.end() || it->second.reply != reply)
        return;
    Download download = std::move(it->second);
    pending_.erase(it);

    const QUrl address(url);
    if (!download.failure.isEmpty() || reply->error() != QNetworkReply::NoError) {
        const QString why = download.failure.isEmpty() ? reply->errorString() : download.failure;
        _::Log("Brivane: 图片下载失败 " + ForLog(address) + " " + why);
        return;
    }
    const QByteArray bytes = reply->readAll();
    const QImage image = DecodeRaster(bytes);
    if (image.isNull()) {
        _::Log("Brivane: 下载的内容不是图片 " + ForLog(address));
        return;
    }
    Deliver(download.waiters, image);
    Store(download.key, bytes);
}

void PictureCache::Store(const QString& key, const QByteArray& bytes) {
    const QString path = StorePath(key);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        _::Log("Brivane: 无法创建图片目录 " + QFileInfo(path).absolutePath());
        return;
    }
    // written aside and renamed, so a crash never leaves half a picture under the key
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        _::Log("Brivane: 图片保存失败 " + key + " " + file.errorString());
}

void PictureCache::Deliver(const std::vector<Waiter>& waiters, const QImage& image) {
    for (const Waiter& w : waiters) {
        if (w.hasContext && !w.context)
            continue;
        w.cb(image);
    }
}

} // namespace brivane
