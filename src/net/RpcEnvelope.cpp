#include "net/RpcEnvelope.h"

#include "core/JsonWriter.h"

#include <QString>

#include <iterator>

namespace brivane {

namespace {

// In the order of Qt's keys.
constexpr QLatin1StringView kKeys[] = {QLatin1StringView("pin"), QLatin1StringView("seq"), QLatin1StringView("uid"),
                                       QLatin1StringView("ver")};
constexpr int kKeyCount = static_cast<int>(std::size(kKeys));
constexpr int kSeq = 1;

// Members separated by commas, however they come.
class MemberWriter {
public:
    explicit MemberWriter(QByteArray& out) : out_(out) { out_.append('{'); }
    ~MemberWriter() { out_.append('}'); }
    MemberWriter(const MemberWriter&) = delete;
    MemberWriter& operator=(const MemberWriter&) = delete;

    QByteArray& Key(QStringView key) {
        Separate();
        json::AppendJsonString(out_, key);
        return out_.append(':');
    }
    QByteArray& Key(QLatin1StringView key) {
        Separate();
        return out_.append('"').append(key).append("\":");
    }

private:
    void Separate() {
        if (!first_)
            out_.append(',');
        first_ = false;
    }

    QByteArray& out_;
    bool first_ = true;
};

} // namespace

void RpcEnvelope::AppendTo(QByteArray& out, const QJsonObject& call) const {
    const QStringView texts[] = {pin, {}, uid, ver};
    MemberWriter members(out);
    int next = 0;
    const auto writeEnvelopeMember = [&] {
        QByteArray& o = members.Key(kKeys[next]);
        if (next == kSeq)
            json::AppendJsonInteger(o, seq);
        else
            json::AppendJsonString(o, texts[next]);
        ++next;
    };
    for (auto it = call.constBegin(); it != call.constEnd(); ++it) {
        const QString key = it.key();
        while (next < kKeyCount && QStringView(key).compare(kKeys[next]) > 0)
            writeEnvelopeMember();
        if (next < kKeyCount && key == kKeys[next]) {
            writeEnvelopeMember();
            continue;
        }
        json::AppendJson(members.Key(key), it.value());
    }
    while (next < kKeyCount)
        writeEnvelopeMember();
}

QJsonObject RpcEnvelope::MergedInto(QJsonObject call) const {
    call.insert(kKeys[0], pin.toString());
    call.insert(kKeys[kSeq], seq);
    call.insert(kKeys[2], uid.toString());
    call.insert(kKeys[3], ver.toString());
    return call;
}

} // namespace brivane
