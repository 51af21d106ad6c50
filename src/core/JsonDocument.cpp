/*
 * Reads values out of a parsed JSON text kept as a flat array of nodes in document order. A
 * container's node is followed by its contents, and in an object each key node is directly
 * followed by its value. String nodes hold only a position in the source bytes, so text is decoded
 * when asked for. Ref and Value are positions in this array; a Value also carries the document's
 * shared ownership. Conversion to Qt's types runs from ToQt through Materialised to Build, and
 * finished containers are cached in the document.
 */
#include "core/JsonDocument.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstring>

namespace brivane::json {

using Kind = Node::Kind;

namespace {

// Has no result for a bad digit: callers must pass only characters already known to be
// hexadecimal.
int HexDigit(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// One UTF-8 sequence the parser has already checked; moves `p` past it.
char32_t DecodeWide(const unsigned char*& p) {
    // The first byte tells how many continuation bytes follow, and the mask strips its length
    // bits. For E4 B8 87, more is 2 and the mask 0x0f leaves 4; adding six bits from each
    // following byte gives 0x4E07, "万".
    const unsigned char c = *p++;
    int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : 1;
    char32_t code = c & (0x3f >> more);
    while (more-- > 0)
        code = (code << 6) | (*p++ & 0x3f);
    return code;
}

QChar Unescaped(unsigned char c) {
    switch (c) {
    case 'b':
        return QChar(u'\b');
    case 'f':
        return QChar(u'\f');
    case 'n':
        return QChar(u'\n');
    case 'r':
        return QChar(u'\r');
    case 't':
        return QChar(u'\t');
    // The quote, the backslash and the slash stand for themselves after a backslash.
    default:
        return QChar(c);
    }
}

// A text with escapes, unit by unit. A \u escape gives its code unit as it is, so a pair of
// them makes a surrogate pair and a lone one stays lone, as in Qt.
QString DecodeEscaped(const unsigned char* p, const unsigned char* end) {
    QString out;
    // The byte count is an upper bound, since no sequence or escape yields more UTF-16 units than
    // it has bytes.
    out.reserve(end - p);
    while (p < end) {
        if (*p == '\\') {
            ++p;
            if (*p == 'u') {
                char16_t unit = 0;
                for (int i = 1; i <= 4; ++i)
                    unit = static_cast<char16_t>((unit << 4) | HexDigit(p[i]));
                out.append(QChar(unit));
                // Skips the "u" and its four digits; the backslash was passed above.
                p += 5;
            } else {
                out.append(Unescaped(*p++));
            }
        } else if (*p < 0x80) {
            out.append(QChar(*p++));
        } else {
            const char32_t code = DecodeWide(p);
            out.append(QChar::fromUcs4(code));
        }
    }
    return out;
}

// The skip count is part of the key because a tail of an array shares its node index with the
// whole array but converts to a different list.
std::uint64_t CacheKey(std::uint32_t index, std::uint32_t skip) {
    return (static_cast<std::uint64_t>(skip) << 32) | index;
}

} // namespace

Document::Document(const QByteArray& utf8) : source_(utf8) {}

// The document must be owned by a shared_ptr, or shared_from_this throws. The returned Value
// shares that ownership, so it can outlive the caller's pointer.
Value Document::Root() const {
    return {shared_from_this(), 0};
}

QString Document::Text(std::uint32_t index) const {
    const Node& n = nodes_[index];
    const char* start = source_.constData() + n.span.begin;
    // No flags means plain ASCII, where bytes, characters and UTF-16 units match one to one.
    if (n.flags == 0)
        return QString::fromLatin1(start, n.size);
    if (!(n.flags & Node::kEscaped))
        return QString::fromUtf8(start, n.size); // drops a leading byte-order mark, as Qt's parser does
    const auto* p = reinterpret_cast<const unsigned char*>(start);
    return DecodeEscaped(p, p + n.size);
}

bool Document::TextEquals(std::uint32_t index, QStringView text) const {
    const Node& n = nodes_[index];
    if (n.kind != Kind::String)
        return false;
    // With flags set, the stored size counts source bytes and not characters, so lengths cannot be
    // compared before decoding.
    if (n.flags != 0)
        return Text(index) == text;
    if (n.size != static_cast<std::uint32_t>(text.size()))
        return false;
    const char* bytes = source_.constData() + n.span.begin;
    for (std::uint32_t i = 0; i < n.size; ++i)
        if (text[i].unicode() != static_cast<unsigned char>(bytes[i]))
            return false;
    return true;
}

bool Document::TextEquals(std::uint32_t index, QLatin1StringView text) const {
    const Node& n = nodes_[index];
    if (n.kind != Kind::String)
        return false;
    if (n.flags != 0)
        return Text(index) == text;
    return n.size == static_cast<std::uint32_t>(text.size()) &&
           std::memcmp(source_.constData() + n.span.begin, text.data(), n.size) == 0;
}

namespace {

// Compares a key with a text of the source, bytes against code units, when both are plain
// ASCII; anything else is decoded first.
std::uint32_t Code(QChar c) {
    return c.unicode();
}

std::uint32_t Code(char c) {
    // Goes through unsigned char so that a byte of 0x80 or more is not sign-extended before the
    // comparison.
    return static_cast<unsigned char>(c);
}

template <typename Unit> bool SameAscii(const char* bytes, const Unit* units, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i)
        if (Code(bytes[i]) != Code(units[i]))
            return false;
    return true;
}

// Returns the index of the value, or 0 when the key is absent; 0 is free for this because a
// member's value always lies after its object. In {"a":1,"b":2} the nodes are the object 0, then
// "a" 1, its value 2, "b" 3 and its value 4, so looking up "b" returns 4. The search is linear in
// the number of members.
template <typename Key>
std::uint32_t FindIn(const std::vector<Node>& nodes, const QByteArray& source, std::uint32_t object, Key key,
                     const Document& doc) {
    const auto size = static_cast<std::uint32_t>(key.size());
    std::uint32_t at = object + 1;
    std::uint32_t found = 0;
    // Of repeated keys the last one counts: where keys may repeat, every member is looked at.
    const bool mayRepeat = (nodes[object].flags & Node::kMayRepeat) != 0;
    for (std::uint32_t left = nodes[object].size; left > 0; --left) {
        const Node& k = nodes[at];
        if (k.flags == 0 ? k.size == size && SameAscii(source.constData() + k.span.begin, key.data(), size)
                         : doc.Text(at) == key) {
            found = at + 1;
            if (!mayRepeat)
                break;
        }
        // Steps over the whole value, including everything nested in it, to reach the next key of
        // this object.
        at = doc.Next(at + 1);
    }
    return found;
}

} // namespace

std::uint32_t Document::Find(std::uint32_t object, QStringView key) const {
    return FindIn(nodes_, source_, object, key, *this);
}

std::uint32_t Document::Find(std::uint32_t object, QLatin1StringView key) const {
    return FindIn(nodes_, source_, object, key, *this);
}

QJsonValue Document::Build(std::uint32_t index, std::uint32_t skip) const {
    const Node& n = nodes_[index];
    switch (n.kind) {
    case Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case Kind::False:
        return false;
    case Kind::True:
        return true;
    case Kind::Integer:
        return QJsonValue(static_cast<qint64>(n.integer));
    case Kind::Double:
        return n.number;
    case Kind::String:
        return Text(index);
    case Kind::Array: {
        QJsonArray array;
        // Children convert through ToQt, so nested containers get cache entries of their own.
        for (auto c = Value(shared_from_this(), index, skip).Elements(); !c.AtEnd(); c.Advance())
            array.append(c.Element().ToQt());
        return array;
    }
    case Kind::Object: {
        QJsonObject object;
        // Inserting an existing key replaces its value, so the last of repeated keys wins here
        // just as in Find.
        for (auto c = Value(shared_from_this(), index).Elements(); !c.AtEnd(); c.Advance())
            object.insert(c.Key(), c.MemberValue().ToQt());
        return object;
    }
    }
    return {};
}

QJsonValue Document::Materialised(std::uint32_t index, std::uint32_t skip) const {
    const Kind kind = nodes_[index].kind;
    // Scalars are cheap to rebuild and are not cached.
    if (kind != Kind::Array && kind != Kind::Object)
        return Build(index, skip);
    const std::uint64_t key = CacheKey(index, skip);
    for (const auto& [k, v] : materialised_)
        if (k == key)
            return v;
    // Build can append entries for nested containers to materialised_, so it must run after the
    // search loop has ended and before this entry is added.
    QJsonValue built = Build(index, skip);
    materialised_.emplace_back(key, built);
    return built;
}

// Seeds the cache for node 0 without a skip, so ToQt on the root returns the given value instead
// of building it again.
void Document::Remember(const QJsonValue& root) const {
    materialised_.emplace_back(CacheKey(0, 0), root);
}

Value::Value(const QJsonObject& object) : Value(FromQt(object)) {}

Value::Value(const QJsonArray& array) : Value(FromQt(array)) {}

// Containers are encoded as compact JSON and parsed again, so the cost grows with their size. An
// undefined value or a failed parse gives an undefined Value.
Value Value::FromQt(const QJsonValue& value) {
    if (value.isUndefined())
        return {};
    if (value.isObject() || value.isArray()) {
        const QJsonDocument encoded =
            value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        auto doc = Document::Parse(encoded.toJson(QJsonDocument::Compact));
        if (!doc)
            return {};
        doc->Remember(value);
        return doc->Root();
    }
    // Wraps a scalar in a one-element array to reuse the branch above; node 0 is then the array
    // and node 1 the scalar. The result shares the wrapper's document and keeps it alive.
    const Value wrapped = FromQt(QJsonArray{value});
    return wrapped.isArray() && wrapped.size() == 1 ? Value(wrapped.owner_, 1) : Value();
}

QJsonValue::Type Ref::type() const {
    if (!doc_)
        return QJsonValue::Undefined;
    switch (node().kind) {
    case Kind::Null:
        return QJsonValue::Null;
    case Kind::False:
    case Kind::True:
        return QJsonValue::Bool;
    case Kind::Integer:
    case Kind::Double:
        return QJsonValue::Double;
    case Kind::String:
        return QJsonValue::String;
    case Kind::Array:
        return QJsonValue::Array;
    case Kind::Object:
        return QJsonValue::Object;
    }
    return QJsonValue::Undefined;
}

// An integer beyond 2^53 can lose its last digits here: 9007199254740993 becomes 9007199254740992.
// Use exactInteger where every digit counts.
double Ref::toDouble() const {
    if (!doc_)
        return 0;
    const Node& n = node();
    if (n.kind == Kind::Integer)
        return static_cast<double>(n.integer);
    return n.kind == Kind::Double ? n.number : 0;
}

std::optional<std::int64_t> Ref::exactInteger() const {
    // A Double node gives nothing, even when its value is whole.
    if (!is(Kind::Integer))
        return std::nullopt;
    return node().integer;
}

QString Ref::toString() const {
    return isString() ? doc_->Text(index_) : QString();
}

bool Ref::textEquals(QStringView text) const {
    return doc_ && doc_->TextEquals(index_, text);
}

qsizetype Ref::size() const {
    if (!doc_)
        return 0;
    const Node& n = node();
    // An array seen through tail reports only the elements left after the skip. An object counts
    // its members as written, repeated keys included.
    if (n.kind == Kind::Array)
        return n.size - skip_;
    return n.kind == Kind::Object ? n.size : 0;
}

Ref Ref::member(QStringView key) const {
    const std::uint32_t found = isObject() ? doc_->Find(index_, key) : 0;
    return found ? Ref(doc_, found) : Ref();
}

Ref Ref::member(QLatin1StringView key) const {
    const std::uint32_t found = isObject() ? doc_->Find(index_, key) : 0;
    return found ? Ref(doc_, found) : Ref();
}

// Turns a Ref found in this document into a Value that keeps the document alive. The Ref must come
// from the same document, since only its index is taken over.
Value Value::Owned(const Ref& ref) const {
    return ref.isUndefined() ? Value() : Value(owner_, ref.index());
}

Value Value::tail(qsizetype from) const {
    if (!isArray())
        return {};
    // `from` counts from the start of this view, so skips add up: on five elements, tail(2)
    // followed by tail(1) skips 3 and leaves 2. Clamping makes a skip past the end an empty array.
    const auto skip = static_cast<std::uint32_t>(std::clamp<qsizetype>(skip_ + from, 0, node().size));
    return {owner_, index_, skip};
}

Value::Cursor::Cursor(std::shared_ptr<const Document> doc, std::uint32_t first, std::uint32_t count, bool members)
    : doc_(std::move(doc)), index_(first), left_(count), members_(members) {}

// In an object the cursor rests on the key, so the step starts from the value after it. Call only
// while AtEnd is false.
void Value::Cursor::Advance() {
    index_ = doc_->Next(members_ ? index_ + 1 : index_);
    --left_;
}

Value::Cursor Value::Elements() const {
    if (!isArray() && !isObject())
        return {owner_, 0, 0, false};
    // Starts with the full count, since each skipped element below lowers it by one. The skip is
    // never larger than the count because tail clamps it.
    Cursor c(owner_, index_ + 1, node().size, isObject());
    for (std::uint32_t i = 0; i < skip_; ++i)
        c.Advance();
    return c;
}

QJsonValue Value::ToQt() const {
    return doc_ ? doc_->Materialised(index_, skip_) : QJsonValue(QJsonValue::Undefined);
}

} // namespace brivane::json
