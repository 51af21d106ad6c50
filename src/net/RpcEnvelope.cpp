/*
 * Writes a call as compact JSON with the envelope's members merged in at their sorted places.
 * AppendTo walks the call's keys, which QJsonObject yields in order, and before each one has
 * WriteRun output the envelope keys that sort no later. This relies on kKeys being sorted the same
 * way.
 */
#include "net/RpcEnvelope.h"

#include "core/JsonWriter.h"

#include <QString>

#include <cstring>
#include <iterator>

namespace brivane {

namespace {

// In the order of Qt's keys.
constexpr QLatin1StringView kKeys[] = {QLatin1StringView("pin"), QLatin1StringView("seq"), QLatin1StringView("uid"),
                                       QLatin1StringView("ver")};
constexpr int kKeyCount = static_cast<int>(std::size(kKeys));
constexpr int kSeq = 1;
// A comma, the key's quotes and the colon.
constexpr qsizetype kKeyFrame = 4;

// Checks no bounds: the caller must have made room for the key and its frame.
char* WriteKey(char* o, QLatin1StringView key, bool afterAnother) {
    if (afterAnother)
        *o++ = ',';
    *o++ = '"';
    std::memcpy(o, key.data(), static_cast<std::size_t>(key.size()));
    o += key.size();
    *o++ = '"';
    *o++ = ':';
    return o;
}

// The envelope's members `from` to `to` (past the last), in one step: they are usually all
// written together, after the call's own "args" and "f".
void WriteRun(QByteArray& out, const RpcEnvelope& e, int from, int to, bool afterAnother) {
    if (from == to)
        return;
    const QStringView texts[] = {e.pin, {}, e.uid, e.ver};
    // An upper bound for the whole run, so the buffer is sized once and the writers can use a bare
    // pointer.
    qsizetype most = 0;
    for (int i = from; i < to; ++i)
        most += kKeyFrame + kKeys[i].size() + (i == kSeq ? json::kMaxIntegerBytes : json::MaxJsonStringBytes(texts[i]));
    const qsizetype start = out.size();
    out.resize(start + most);
    // Taken after the resize, which may move the storage.
    char* const begin = out.data();
    char* o = begin + start;
    for (int i = from; i < to; ++i) {
        o = WriteKey(o, kKeys[i], afterAnother || i > from);
        o = i == kSeq ? json::WriteJsonInteger(o, e.seq) : json::WriteJsonString(o, texts[i]);
    }
    // Cuts the unused part of the estimate.
    out.resize(o - begin);
}

} // namespace

void RpcEnvelope::AppendTo(QByteArray& out, const QJsonObject& call) const {
    out.append('{');
    // The buffer may already hold text, so growth past this mark, not its total size, tells
    // whether a comma is due.
    const qsizetype opened = out.size();
    int next = 0;
    for (auto it = call.constBegin(); it != call.constEnd(); ++it) {
        const QString key = it.key();
        int upTo = next;
        // For a call with "args", "f" and "seq", the first two move nothing. At "seq", upTo goes
        // from 0 to 2, so "pin" and "seq" are written; the last of them equals the key, and the
        // call's own "seq" is skipped.
        while (upTo < kKeyCount && QStringView(key).compare(kKeys[upTo]) >= 0)
            ++upTo;
        WriteRun(out, *this, next, upTo, out.size() > opened);
        const bool replaced = upTo > next && key == kKeys[upTo - 1];
        next = upTo;
        if (replaced)
            continue;
        json::AppendJsonKey(out, key, out.size() > opened);
        json::AppendJson(out, it.value());
    }
    WriteRun(out, *this, next, kKeyCount, out.size() > opened);
    out.append('}');
}

QJsonObject RpcEnvelope::MergedInto(QJsonObject call) const {
    // QJsonObject::insert replaces an existing value, so the envelope wins here as it does in
    // AppendTo.
    call.insert(kKeys[0], pin.toString());
    call.insert(kKeys[kSeq], seq);
    call.insert(kKeys[2], uid.toString());
    call.insert(kKeys[3], ver.toString());
    return call;
}

} // namespace brivane
