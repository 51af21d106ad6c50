// Arbitrary bytes through the push decoder (json::Document) and through Qt's parser, which
// the client used before: both must accept or both refuse, read the same value (integers and
// doubles told apart), give the same result from every accessor on every member of every
// object, with the same log lines, and build the same QJsonObject. What Qt read, our writer
// (json::AppendJson) must write back byte for byte as Qt's compact form does.
//
// Input: the JSON text of a Socket.IO packet, as UTF-8 bytes (invalid ones included).

#include "../tests/support/JsonSame.h"
#include "core/CShapeExtensions.h"
#include "core/JsonDocument.h"
#include "core/JsonWriter.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brivane {
namespace {

using namespace CShapeExtensions;

QStringList& Lines() {
    static QStringList lines;
    return lines;
}

void Keep(const QString& line) {
    Lines().append(line);
}

[[noreturn]] void Mismatch(const char* what, const QByteArray& input, const QString& detail = {}) {
    std::fprintf(stderr, "json fuzzer: %s\n  input:  %s\n  detail: %s\n", what,
                 input.toPercentEncoding(" []{}\",:.-+").constData(), detail.toUtf8().constData());
    std::abort();
}

// Qt's parser keeps both of two keys that differ only by a leading byte-order mark (it compares
// them before dropping the mark): an object no decoder should copy.
bool HasRepeatedKey(const QJsonValue& v) {
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            if (HasRepeatedKey(e))
                return true;
        return false;
    }
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    QStringList keys;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (keys.contains(it.key()) || HasRepeatedKey(it.value()))
            return true;
        keys.append(it.key());
    }
    return false;
}

// Containers are compared value by value (see the comparison of whole documents below).
template <typename T> bool Equal(const T& a, const T& b) {
    return a == b;
}

bool Equal(const QJsonObject& a, const QJsonObject& b) {
    return test::SameJson(a, b);
}

bool Equal(const QJsonArray& a, const QJsonArray& b) {
    return test::SameJson(a, b);
}

bool Equal(const QList<QJsonObject>& a, const QList<QJsonObject>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!test::SameJson(a[i], b[i]))
            return false;
    return true;
}

// Runs one accessor on both sides; the results and the log lines must agree.
template <typename Read> void Same(const char* name, const QByteArray& input, Read read) {
    Lines().clear();
    const auto fromQt = read(0);
    const QStringList qtLines = Lines();
    Lines().clear();
    const auto fromDoc = read(1);
    if (!Equal(fromQt, fromDoc))
        Mismatch(name, input);
    if (Lines() != qtLines)
        Mismatch(name, input,
                 QStringLiteral("log lines: ") + qtLines.join('|') + QStringLiteral(" vs ") + Lines().join('|'));
}

void CompareMembers(const QJsonObject& qt, const json::Value& doc, const QByteArray& input, int depth);

void CompareNested(const QJsonValue& qt, const json::Value& doc, const QByteArray& input, int depth) {
    // Deep inputs are checked by the document comparison; the walk stays bounded.
    if (depth > 16)
        return;
    if (qt.isObject()) {
        CompareMembers(qt.toObject(), doc, input, depth + 1);
    } else if (qt.isArray()) {
        const QJsonArray list = qt.toArray();
        qsizetype i = 0;
        for (auto c = doc.Elements(); !c.AtEnd(); c.Advance(), ++i)
            CompareNested(list.at(i), c.Element(), input, depth + 1);
    }
}

void CompareMembers(const QJsonObject& qt, const json::Value& doc, const QByteArray& input, int depth) {
    for (auto it = qt.begin(); it != qt.end(); ++it) {
        const QString key = it.key();
        const QStringView k(key);
        Same("Int", input, [&](int side) { return side ? Int(doc, k) : Int(qt, k); });
        Same("Long", input, [&](int side) { return side ? Long(doc, k) : Long(qt, k); });
        Same("Float", input, [&](int side) {
            const float f = side ? Float(doc, k) : Float(qt, k);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            return bits;
        });
        Same("Bool", input, [&](int side) { return side ? Bool(doc, k) : Bool(qt, k); });
        Same("String", input, [&](int side) { return side ? String(doc, k) : String(qt, k); });
        Same("IL", input, [&](int side) { return side ? IL(doc, k) : IL(qt, k); });
        Same("SL", input, [&](int side) { return side ? SL(doc, k) : SL(qt, k); });
        Same("DL", input, [&](int side) { return side ? ToObjects(DL(doc, k)) : DL(qt, k); });
        Same("Dict", input, [&](int side) { return side ? Dict(doc, k).toObject() : Dict(qt, k); });
        Same("List", input, [&](int side) { return side ? List(doc, k).toArray() : List(qt, k); });
        CompareNested(it.value(), doc.value(k), input, depth);
    }
}

void CheckWriter(const QJsonValue& v, const QByteArray& input) {
    // A document holds only a container: the value is written as the one element of a list.
    const QByteArray qt = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    QByteArray ours = "[";
    json::AppendJson(ours, v);
    ours += ']';
    if (ours != qt)
        Mismatch("the writer differs from Qt's", input, QString::fromUtf8(ours + " vs " + qt));
}

} // namespace
} // namespace brivane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brivane;
    static const bool sink = (_::SetLogSink(Keep), true);
    (void)sink;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto qt = test::QtReading(input);
    const auto doc = json::Document::Parse(input);
    if (bool(qt) != bool(doc))
        Mismatch(qt ? "Qt accepts, the decoder refuses" : "the decoder accepts, Qt refuses", input);
    if (!qt)
        return 0;
    CheckWriter(*qt, input);
    if (HasRepeatedKey(*qt))
        return 0;
    const json::Value root = doc->Root();
    // Value by value: QJsonObject's own == also compares how Qt stores a text inside, which
    // differs for a text whose byte-order mark Qt drops when it reads it.
    if (!test::SameJson(root.ToQt(), *qt))
        Mismatch("different QJsonObject", input);
    if (qt->isObject()) {
        CompareMembers(qt->toObject(), root, input, 0);
    } else {
        CompareNested(*qt, root, input, 0);
    }
    return 0;
}
