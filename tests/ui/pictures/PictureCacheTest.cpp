/*
 * Drives the picture cache against a loopback server and a temporary store. The path under test
 * runs from address to store key, then to a stored file or a shared download, and on to the
 * callbacks that are waiting. Two clocks are at work: network traffic needs the real event loop,
 * while the download timeout follows the virtual scheduler and passes only when a test advances
 * it. The key tests need neither server nor store.
 */
#include "ui/pictures/PictureCache.h"
#include "ui/pictures/Textures.h"

#include "LoopbackHttpServer.h"
#include "core/VirtualScheduler.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace brivane {
namespace {

using test::LoopbackHttpServer;

constexpr int kCapMs = 10000; // generous cap on waiting for loopback answers

// Encodes a one-colour picture in memory. Its size is what the tests recognise later, so different
// tests use different sizes.
QByteArray Png(int w, int h, QColor colour = Qt::red) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

LoopbackHttpServer::Answer PngAnswer(int w, int h) {
    return {200, Png(w, h), "image/png", {}};
}

// Gives each test an empty store, a fresh server and one cache, with every delivery noted in
// `delivered`. That list is not cleared between asks, so tests compare running totals.
class PictureCacheTest : public ::testing::Test {
protected:
    // The checks stand in SetUp because a fatal failure here keeps the test body from running,
    // where a missing server would only show up as long waits.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.IsListening());
    }

    /// Asks for a picture and counts what arrives (sizes of the delivered images).
    void Load(PictureCache& c, const QString& url, const QObject* context = nullptr) {
        c.LoadTexture(
            url, [this](const QImage& image) { delivered << image.size(); }, context);
    }
    bool WaitIdle(PictureCache& c) {
        // Idle means that no download is pending, which is also so after a failure or a rejected
        // address; the caller has to look at `delivered` or the log to tell these apart.
        return QTest::qWaitFor([&] { return c.PendingDownloads() == 0; }, kCapMs);
    }

    VirtualScheduler clock;
    // Installed before the cache is built and removed after it is destroyed, since members are
    // destroyed in reverse order. The cache therefore lives wholly on virtual time.
    Scheduler::Scope clockScope{clock};
    test::LogCapture log;
    QTemporaryDir dir;
    LoopbackHttpServer server;
    PictureCache cache{dir.path()};
    QList<QSize> delivered;
};

TEST(PictureKey, KeepsThePlainFileNameOfThePathAfterAHashOfTheWholeAddress) {
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"http://cdn.example.com/a/b/avatar_1.png?w=124&h=124", "avatar_1.png"},
        {"https://other.host:8443/u/9f8e-7d.jpg#top", "9f8e-7d.jpg"},
        {"http://h/img/w/124/h/124/format/png/abc.PNG", "abc.PNG"},
        // dot segments are resolved by the address, not by the store
        {"http://h/x/../../etc/passwd", "passwd"},
    };
    for (const auto& c : cases) {
        // The query and fragment are not part of the name, and its letter case is kept, as
        // "abc.PNG" shows.
        const QString key = PictureCache::url2Filename(c.url);
        EXPECT_TRUE(key.startsWith("images/")) << c.url;
        // Seven characters for "images/", then the hash, an underscore and the name:
        // "avatar_1.png" adds 12, giving 7 + kHashLength + 1 + 12.
        EXPECT_EQ(key.size(), 7 + PictureCache::kHashLength + 1 + qstrlen(c.name)) << c.url;
        EXPECT_TRUE(key.endsWith(QStringLiteral("_") + c.name)) << c.url;
    }
}

TEST(PictureKey, DifferentAddressesWithTheSameFileNameAreStoredApart) {
    // The entries differ in folder, query or host, or end in the same last segment, so a key made
    // from the file name alone would collide.
    const QStringList addresses{
        "http://h/red/head.png",
        "http://h/blue/head.png",
        "http://h/lime/head.png",
        "http://h/a.png?c=1",
        "http://h/a.png?c=2",
        "http://other/red/head.png",
        "http://h/x/w/1/h/1/format/jpg",
        "http://h/x/w/2/h/2/format/jpg",
    };
    QSet<QString> keys;
    for (const QString& url : addresses)
        keys.insert(PictureCache::url2Filename(url));
    EXPECT_EQ(keys.size(), addresses.size());
    // A fragment is not sent to a server and "./" names the same folder, so these addresses mean
    // the same picture and must share one entry.
    EXPECT_EQ(PictureCache::url2Filename("http://h/red/head.png#x"),
              PictureCache::url2Filename("http://h/red/head.png"));
    EXPECT_EQ(PictureCache::url2Filename("http://h/red/./head.png"),
              PictureCache::url2Filename("http://h/red/head.png"));
}

TEST(PictureKey, NoAddressNamesAFileOutsideTheStore) {
    // Mixes dot segments, encoded separators and control characters, names with a leading dot or a
    // colon, letters outside ASCII, and addresses with no file name at all.
    const char* hostile[] = {
        "http://h/a/..",
        "http://h/a/%2e%2e",
        "http://h/a/.",
        "http://h/a/x%2F..%2F..%2Fy",
        "http://h/a/..%5C..%5Cwin",
        "http://h/dir/",
        "http://h",
        "http://h/a%00b.png",
        "http://h/a%0Ab.png",
        "http://h/.hidden",
        "http://h/a:b.png",
        "http://h/%E5%A4%B4%E5%83%8F.png",
        "not a url at all",
        "",
    };
    for (const char* url : hostile) {
        const QString key = PictureCache::url2Filename(url);
        ASSERT_TRUE(key.startsWith("images/")) << url;
        // Skips the seven characters of "images/", so the slash of the prefix does not count
        // against the name.
        const QString name = key.mid(7);
        EXPECT_FALSE(name.isEmpty()) << url;
        EXPECT_FALSE(name.startsWith('.')) << url;
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.contains(':')) << url;
        // Only visible ASCII may remain, from 0x21 to 0x7e, which leaves out spaces, line breaks
        // and the zero byte.
        for (QChar ch : name)
            EXPECT_TRUE(ch.unicode() > 0x20 && ch.unicode() < 0x7f) << url;
    }
    // hashed names still tell different addresses apart, and the same address always maps alike
    EXPECT_NE(PictureCache::url2Filename("http://h/dir/"), PictureCache::url2Filename("http://h/other/"));
    EXPECT_EQ(PictureCache::url2Filename("http://h/dir/"), PictureCache::url2Filename("http://h/dir/"));
    // A name of 204 characters is too long to be kept and takes the "h_" form, like the names that
    // cannot be used as they stand.
    EXPECT_TRUE(PictureCache::url2Filename("http://h/" + QString(200, 'a') + ".png").startsWith("images/h_"));
}

TEST_F(PictureCacheTest, DownloadsDeliversThenStoresAndLaterAsksReadTheStore) {
    // The route has no query although the address does, because the server matches by path alone.
    server.Route("/u/p1.png", PngAnswer(12, 8));
    const QString url = server.Url("/u/p1.png?w=124");
    Load(cache, url);
    EXPECT_TRUE(delivered.isEmpty()); // not in the store yet: it has to be fetched
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, kCapMs));
    EXPECT_EQ(delivered, QList<QSize>{QSize(12, 8)});
    EXPECT_TRUE(QFile::exists(cache.StorePath(PictureCache::url2Filename(url))));

    Load(cache, url); // from the store, before LoadTexture returns
    EXPECT_EQ(delivered.size(), 2);

    PictureCache nextRun(dir.path()); // a later run of the app reads the same store
    Load(nextRun, url);
    EXPECT_EQ(delivered.size(), 3);
    // Three asks by two caches cost a single request; the other two were read from the store.
    EXPECT_EQ(server.Count("/u/p1.png"), 1);
}

TEST_F(PictureCacheTest, AskingTwiceBeforeTheAnswerDownloadsOnceAndFeedsEveryone) {
    server.Route("/u/p2.png", PngAnswer(5, 5));
    // The hold keeps the first download open, so the second and third asks are certain to come
    // before its answer.
    server.Hold("/u/p2.png");
    const QString url = server.Url("/u/p2.png");
    Load(cache, url);
    // Waits until the request has reached the server; releasing earlier would find nothing to
    // answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.HeldCount("/u/p2.png") == 1; }, kCapMs));
    Load(cache, url);
    Load(cache, url);
    server.Release("/u/p2.png");
    ASSERT_TRUE(WaitIdle(cache));
    // Each ask gets its own delivery, so one download gives three entries.
    EXPECT_EQ(delivered, (QList<QSize>{QSize(5, 5), QSize(5, 5), QSize(5, 5)}));
    EXPECT_EQ(server.Count("/u/p2.png"), 1);
}

TEST_F(PictureCacheTest, FailedOrNonImageAnswersDeliverNothingAndAreNotStored) {
    // Covers both ways to fail. A bad status is enough by itself, even with a valid PNG as the
    // body; with status 200 the content decides, whatever its declared type.
    const struct {
        const char* path;
        LoopbackHttpServer::Answer answer;
        const char* logged;
    } cases[] = {
        {"/f/missing.png", {404, "no such picture", "text/plain", {}}, "图片下载失败"},
        {"/f/broken.png", {500, Png(3, 3), "image/png", {}}, "图片下载失败"},
        {"/f/page.png", {200, "<html>login</html>", "text/html", {}}, "不是图片"},
        {"/f/empty.png", {200, "", "image/png", {}}, "不是图片"},
        // a vector picture may draw a local file: only pixels are taken
        {"/f/local.svg",
         {200,
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="8" height="8">)"
          R"(<rect width="8" height="8" fill="red"/><image xlink:href="/etc/hostname" width="8" height="8"/></svg>)",
          "image/svg+xml",
          {}},
         "不是图片"},
    };
    for (const auto& c : cases) {
        server.Route(c.path, c.answer);
        // Cleared for each case, so a message from the case before cannot satisfy the check below.
        log.Clear();
        Load(cache, server.Url(c.path));
        ASSERT_TRUE(WaitIdle(cache)) << c.path;
        EXPECT_TRUE(delivered.isEmpty()) << c.path;
        EXPECT_TRUE(log.Contains(c.logged)) << c.path;
        EXPECT_FALSE(QFile::exists(cache.StorePath(PictureCache::url2Filename(server.Url(c.path))))) << c.path;
    }
    // a failure is not remembered: once the server has the picture, the next ask gets it
    server.Route("/f/missing.png", PngAnswer(2, 2));
    Load(cache, server.Url("/f/missing.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, kCapMs));
    // One request for the failure and one for the new ask.
    EXPECT_EQ(server.Count("/f/missing.png"), 2);
}

TEST_F(PictureCacheTest, OnlyWebAddressesAreFetched) {
    for (const char* url :
         {"file:///etc/passwd", "qrc:/brivane/assets/cards/back.svg", "ftp://h/a.png", "nonsense", ""}) {
        log.Clear();
        Load(cache, url);
        EXPECT_TRUE(log.Contains("图片地址无效")) << url;
    }
    EXPECT_EQ(cache.PendingDownloads(), 0);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(PictureCacheTest, RequestsCarryNoCookieOrApiHeaders) {
    // The first answer offers a cookie. The second picture is asked for only after that answer has
    // been handled, so a cookie that had been kept would show in the second request.
    server.Route("/c/a.png", {200, Png(2, 2), "image/png", {"Set-Cookie: sid=secret; Path=/"}});
    server.Route("/c/b.png", PngAnswer(2, 2));
    Load(cache, server.Url("/c/a.png"));
    ASSERT_TRUE(WaitIdle(cache));
    Load(cache, server.Url("/c/b.png"));
    ASSERT_TRUE(WaitIdle(cache));
    ASSERT_EQ(server.Requests().size(), 2);
    for (const auto& r : server.Requests()) {
        EXPECT_FALSE(r.headers.contains("cookie")) << r.path.constData();
        EXPECT_FALSE(r.headers.contains("authorization")) << r.path.constData();
    }
    EXPECT_EQ(delivered.size(), 2);
}

TEST_F(PictureCacheTest, ADownloadThatNeverAnswersIsGivenUpAfterTheTimeout) {
    server.Route("/t/slow.png", PngAnswer(4, 4));
    server.Hold("/t/slow.png");
    Load(cache, server.Url("/t/slow.png"));
    // The request must be on its way before the clock moves; the wait runs in real time and leaves
    // the virtual clock alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.HeldCount("/t/slow.png") == 1; }, kCapMs));
    // Checks the limit from both sides: one millisecond before it the download is still pending,
    // and the next one ends it.
    clock.Advance(PictureCache::kTimeoutMs - 1);
    EXPECT_EQ(cache.PendingDownloads(), 1);
    clock.Advance(1);
    EXPECT_EQ(cache.PendingDownloads(), 0);
    EXPECT_TRUE(log.Contains("超时"));
    server.Release("/t/slow.png"); // the late answer finds nobody waiting
    // Lets waiting events run, so a late delivery would have its chance to appear before the
    // checks.
    QTest::qWait(0);
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_FALSE(QFile::exists(cache.StorePath(PictureCache::url2Filename(server.Url("/t/slow.png")))));
}

TEST_F(PictureCacheTest, AnOversizedAnswerIsCutOff) {
    // Only the header claims kMaxBytes + 1; the body is a tiny PNG. The cut-off can thus be tested
    // without sending that much data.
    server.Route("/big/huge.png",
                 {200, Png(2, 2), "image/png", {"Content-Length: " + QByteArray::number(PictureCache::kMaxBytes + 1)}});
    Load(cache, server.Url("/big/huge.png"));
    ASSERT_TRUE(WaitIdle(cache));
    EXPECT_TRUE(delivered.isEmpty());
    EXPECT_TRUE(log.Contains("文件过大"));
}

TEST_F(PictureCacheTest, AWaiterWhoseContextIsGoneIsSkipped) {
    server.Route("/x/p.png", PngAnswer(3, 3));
    auto gone = std::make_unique<QObject>();
    QObject stays;
    // Both asks share one download but have different contexts. The first context is destroyed
    // before events run, so the answer finds only the second waiter.
    Load(cache, server.Url("/x/p.png"), gone.get());
    Load(cache, server.Url("/x/p.png"), &stays);
    gone.reset();
    ASSERT_TRUE(WaitIdle(cache));
    EXPECT_EQ(delivered, QList<QSize>{QSize(3, 3)});
}

TEST_F(PictureCacheTest, ADamagedStoreEntryIsFetchedAgain) {
    server.Route("/d/p.png", PngAnswer(6, 6));
    // QFile does not create folders, so the one the key points into has to be made first.
    QDir(dir.path()).mkpath("images");
    const QString stored = cache.StorePath(PictureCache::url2Filename(server.Url("/d/p.png")));
    QFile damaged(stored);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Begins like a PNG but cannot be decoded, so the entry exists and still yields no picture.
    damaged.write("\x89PNG truncated");
    damaged.close();

    Load(cache, server.Url("/d/p.png"));
    ASSERT_TRUE(WaitIdle(cache));
    EXPECT_EQ(delivered, QList<QSize>{QSize(6, 6)});
    EXPECT_EQ(server.Count("/d/p.png"), 1);
    // The file can be read again, so the download replaced the damaged entry.
    EXPECT_FALSE(QImage(stored).isNull());
}

TEST_F(PictureCacheTest, TheToolboxFunctionsUseTheSharedCache) {
    // Makes this fixture's cache the shared one for the length of the test; the functions in `_`
    // take no cache argument and work on that one.
    PictureCache::Scope scope(cache);
    server.Route("/s/p.png", PngAnswer(7, 7));
    EXPECT_EQ(_::url2Filename(server.Url("/s/p.png?x=1")), PictureCache::url2Filename(server.Url("/s/p.png?x=1")));
    _::LoadTexture(server.Url("/s/p.png"), [this](const QImage& image) { delivered << image.size(); });
    ASSERT_TRUE(WaitIdle(cache));
    EXPECT_EQ(delivered, QList<QSize>{QSize(7, 7)});
}

} // namespace
} // namespace brivane
