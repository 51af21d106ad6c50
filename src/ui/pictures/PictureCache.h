#pragma once

#include "core/Disposable.h"
#include "core/Shared.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QNetworkReply;

namespace brivane {

/// Pictures by address (the players' avatars), kept in a picture store on the device so a later
/// run reads them locally. A picture is stored under the key `url2Filename(url)` below the store's
/// root folder (the data folder; the desktop host passes --data-dir).
///
/// Everything runs on the UI thread; answers arrive through the Qt event loop.
class PictureCache : public SharedInstance<PictureCache> {
public:
    using Callback = std::function<void(const QImage&)>;

    /// A download that has not finished by then is given up.
    static constexpr int kTimeoutMs = 15000;
    /// A larger answer is not a picture we want: the download stops there.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    /// The longest file name kept as it is; longer names are mapped to a hashed name.
    static constexpr int kMaxNameLength = 120;

    /// A cache storing below `rootDir` (created on first store). Make it after the application object,
    /// on the UI thread.
    explicit PictureCache(const QString& rootDir = DefaultRootDir());
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The application's writable data folder.
    static QString DefaultRootDir();
    void SetRootDir(const QString& rootDir);
    QString RootDir() const { return root_; }

    /// The store key of a picture address: "images/" + a hash of the whole address (dot segments
    /// resolved, fragment dropped) + "_" + the file name of its path, so that different addresses
    /// with the same file name are stored apart and the key still says what it holds. A name that
    /// could leave the store or is not a plain file name (empty, ".", "..", separators, control
    /// characters, leading dot, over kMaxNameLength) gives "images/h_" + the hash alone.
    static QString url2Filename(const QString& url);
    /// Hex digits of the address hash in a key.
    static constexpr int kHashLength = 32;
    /// A downloaded or stored picture decoded as a raster image (PNG, JPEG, GIF, WebP, BMP); any
    /// other content, SVG included, gives a null image.
    static QImage DecodeRaster(const QByteArray& bytes);
    /// Where the picture of a key lives in the store.
    QString StorePath(const QString& key) const;

    /// Delivers the picture at `url` to `cb`: at once when the store holds it, otherwise after a plain
    /// GET (no API header, no cookie), before the picture is stored. Asking again for an address that
    /// is being downloaded waits for the same download. When the download fails or the answer is not
    /// an image, `cb` is never called (a log line says why). With a `context`, `cb` is skipped when
    /// the context is destroyed before the picture arrives.
    void LoadTexture(const QString& url, Callback cb, const QObject* context = nullptr);

    /// Number of downloads in flight.
    int PendingDownloads() const { return int(pending_.size()); }

private:
    struct Waiter {
        Callback cb;
        QPointer<const QObject> context;
        bool hasContext = false;
    };
    struct Download {
        QString key;
        QPointer<QNetworkReply> reply;
        std::vector<Waiter> waiters;
        Disposable timeout;
        QString failure;
    };

    bool DeliverFromStore(const QString& key, const Waiter& waiter);
    void StartDownload(const QString& url, const QString& key, Waiter waiter);
    void Abort(const QString& url, const QString& why);
    void OnFinished(const QString& url, QNetworkReply* reply);
    void Store(const QString& key, const QByteArray& bytes);
    static void Deliver(const std::vector<Waiter>& waiters, const QImage& image);

    QString root_;
    QNetworkAccessManager net_;
    std::map<QString, Download> pending_;
};

} // namespace brivane
