#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// JSON decoded once into one flat, immutable array of nodes that every reader of a message
/// shares. It accepts and refuses exactly what QJsonDocument::fromJson does (scalars at the
/// top included) and reads back the same values, but keeps keys in their order, parses every
/// number while decoding and decodes a text only when it is read. A QJsonObject of any part is
/// built on request, once, for code that still needs Qt's types.
namespace brivane::json {

class Value;

/// One node of a document. Containers are followed by their elements (an object's by key,
/// value, key, value, ...); `end` is the index just past the last of them.
struct Node {
    enum class Kind : std::uint8_t { Null, False, True, Integer, Double, String, Array, Object };
    static constexpr std::uint8_t kEscaped = 1;   // a text holding a backslash
    static constexpr std::uint8_t kWide = 2;      // a text holding bytes above 0x7f
    static constexpr std::uint8_t kMayRepeat = 4; // an object whose keys may repeat

    struct Span {
        std::uint32_t begin; // a text's first byte in the source
        std::uint32_t end;   // a container's end
    };

    Kind kind = Kind::Null;
    std::uint8_t flags = 0;
    /// A text's length in bytes; a container's number of elements (of members for an object).
    std::uint32_t size = 0;
    union {
        std::int64_t integer;
        double number;
        Span span;
    };
    Node() : integer(0) {}
};

class Document : public std::enable_shared_from_this<Document> {
public:
    /// Deepest nesting of arrays and objects accepted (as Qt's parser).
    static constexpr int kMaxDepth = 1024;

    /// Decodes the UTF-8 JSON text of `utf8` from byte `from` on; nullptr for text Qt's parser
    /// would refuse. The document keeps `utf8` (implicitly shared, not copied).
    static std::shared_ptr<const Document> Parse(const QByteArray& utf8, qsizetype from = 0);

    Value Root() const;
    const Node& At(std::uint32_t index) const { return nodes_[index]; }
    std::uint32_t Next(std::uint32_t index) const {
        const Node& n = nodes_[index];
        return n.kind == Node::Kind::Array || n.kind == Node::Kind::Object ? n.span.end : index + 1;
    }
    /// The value of the member `key` of the object at `object` (the last one when the key
    /// repeats, as Qt keeps it); 0 when there is none.
    std::uint32_t Find(std::uint32_t object, QStringView key) const;
    std::uint32_t Find(std::uint32_t object, QLatin1StringView key) const;
    QString Text(std::uint32_t index) const;
    bool TextEquals(std::uint32_t index, QStringView text) const;
    bool TextEquals(std::uint32_t index, QLatin1StringView text) const;
    std::int64_t Bytes() const { return source_.size(); }

    /// Qt's value of a node (its elements from `skip` on), built on the first request.
    QJsonValue Materialised(std::uint32_t index, std::uint32_t skip) const;

    explicit Document(const QByteArray& utf8);

private:
    friend class Parser;
    friend class Value;
    void Remember(const QJsonValue& root) const;
    QJsonValue Build(std::uint32_t index, std::uint32_t skip) const;

    QByteArray source_;
    std::vector<Node> nodes_;
    // Everything runs on one thread; the cache is filled on demand and never changes a value.
    mutable std::vector<std::pair<std::uint64_t, QJsonValue>> materialised_;
};

/// A value inside a document, read without keeping the document alive: what the accessors
/// look at while they convert one member. A default Ref is undefined (an absent key).
class Ref {
public:
    Ref() = default;
    Ref(const Document* doc, std::uint32_t index, std::uint32_t skip = 0) : doc_(doc), index_(index), skip_(skip) {}

    QJsonValue::Type type() const;
    bool isUndefined() const { return !doc_; }
    bool isNull() const { return is(Node::Kind::Null); }
    bool isBool() const { return is(Node::Kind::True) || is(Node::Kind::False); }
    bool isDouble() const { return is(Node::Kind::Integer) || is(Node::Kind::Double); }
    bool isString() const { return is(Node::Kind::String); }
    bool isArray() const { return is(Node::Kind::Array); }
    bool isObject() const { return is(Node::Kind::Object); }

    bool toBool() const { return is(Node::Kind::True); }
    double toDouble() const;
    /// The number when the parser kept it as a whole 64-bit integer (as Qt does).
    std::optional<std::int64_t> exactInteger() const;
    QString toString() const;
    /// True for a text equal to `text`, without building a QString for it.
    bool textEquals(QStringView text) const;

    /// Elements of an array, members of an object; 0 for anything else.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    /// The member `key` of an object (the last one when the key repeats, as Qt keeps it).
    Ref member(QStringView key) const;
    Ref member(QLatin1StringView key) const;

    const Document* document() const { return doc_; }
    std::uint32_t index() const { return index_; }

protected:
    bool is(Node::Kind kind) const { return doc_ && doc_->At(index_).kind == kind; }
    const Node& node() const { return doc_->At(index_); }

    const Document* doc_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t skip_ = 0;
};

/// A value inside a document: cheap to copy, keeps the document alive. A default Value is
/// undefined (an absent key). Reading a value of another type gives Qt's neutral result.
class Value : public Ref {
public:
    Value() = default;
    Value(std::shared_ptr<const Document> doc, std::uint32_t index, std::uint32_t skip = 0)
        : Ref(doc.get(), index, skip), owner_(std::move(doc)) {}
    /// Values made locally (tests, records built by the client itself): encoded and decoded
    /// again, and the original kept as the Qt value, so both readings agree.
    Value(const QJsonObject& object); // NOLINT(google-explicit-constructor): records are built from objects
    Value(const QJsonArray& array);   // NOLINT(google-explicit-constructor)
    static Value FromQt(const QJsonValue& value);

    Value value(QStringView key) const { return Owned(member(key)); }
    Value value(QLatin1StringView key) const { return Owned(member(key)); }
    Value operator[](QStringView key) const { return value(key); }
    bool contains(QStringView key) const { return !member(key).isUndefined(); }
    bool contains(QLatin1StringView key) const { return !member(key).isUndefined(); }
    /// The array from its element `from` on (a Socket.IO event's arguments after its name).
    Value tail(qsizetype from) const;

    /// Walks an array's elements or an object's members in document order.
    class Cursor {
    public:
        bool AtEnd() const { return left_ == 0; }
        void Advance();
        /// The element at the cursor; undefined at the end (an empty list has no first one).
        Value Element() const { return AtEnd() ? Value() : Value(doc_, index_); }
        /// An object's member: its key and its value.
        QString Key() const { return AtEnd() ? QString() : doc_->Text(index_); }
        bool KeyIs(QLatin1StringView key) const { return !AtEnd() && doc_->TextEquals(index_, key); }
        Value MemberValue() const { return AtEnd() ? Value() : Value(doc_, index_ + 1); }

    private:
        friend class Value;
        Cursor(std::shared_ptr<const Document> doc, std::uint32_t first, std::uint32_t count, bool members);
        std::shared_ptr<const Document> doc_;
        std::uint32_t index_ = 0;
        std::uint32_t left_ = 0;
        bool members_ = false;
    };
    Cursor Elements() const;

    /// Qt's value, object and array, built once per document node and cached there.
    QJsonValue ToQt() const;
    QJsonObject toObject() const { return ToQt().toObject(); }
    QJsonArray toArray() const { return ToQt().toArray(); }
    operator QJsonObject() const { return toObject(); } // NOLINT(google-explicit-constructor)
    operator QJsonArray() const { return toArray(); }   // NOLINT(google-explicit-constructor)

private:
    Value Owned(const Ref& ref) const;

    std::shared_ptr<const Document> owner_;
};

} // namespace brivane::json
