// The decoder behind json::Document. Its grammar is Qt's, quirks included, so that switching
// parsers changes no message's meaning: a number may start or end with its decimal point
// (".5", "1."), an unknown escape stands for its character ("\x" is "x"), control characters
// are taken inside texts, a whole number written as a fraction or with an exponent is kept
// as an integer, and a number that overflows or underflows to zero is refused.

#include "core/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace brivane::json {

using Kind = Node::Kind;

class Parser {
public:
    Parser(Document& doc, qsizetype from)
        : doc_(doc), begin_(reinterpret_cast<const unsigned char*>(doc.source_.constData())), p_(begin_ + from),
          end_(begin_ + doc.source_.size()) {
        doc_.nodes_.reserve(static_cast<std::size_t>(doc.source_.size() / 6 + 4));
    }

    bool Run() {
        SkipSpace();
        if (!ParseValue(0))
            return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
    static bool IsHex(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    std::uint32_t Push(Kind kind) {
        doc_.nodes_.emplace_back();
        doc_.nodes_.back().kind = kind;
        return static_cast<std::uint32_t>(doc_.nodes_.size() - 1);
    }

    void Close(std::uint32_t at, std::uint32_t count) {
        Node& n = doc_.nodes_[at];
        n.size = count;
        n.span.end = static_cast<std::uint32_t>(doc_.nodes_.size());
    }

    bool ParseValue(int depth) {
        if (p_ == end_)
            return false;
        switch (*p_) {
        case '{':
            return ParseObject(depth + 1);
        case '[':
            return ParseArray(depth + 1);
        case '"':
            return ParseString();
        case 't':
            return ParseLiteral("true", 4, Kind::True);
        case 'f':
            return ParseLiteral("false", 5, Kind::False);
        case 'n':
            return ParseLiteral("null", 4, Kind::Null);
        default:
            return ParseNumber();
        }
    }

    bool ParseLiteral(const char* word, std::ptrdiff_t length, Kind kind) {
        if (end_ - p_ < length || std::memcmp(p_, word, static_cast<std::size_t>(length)) != 0)
            return false;
        p_ += length;
        Push(kind);
        return true;
    }

    // After an element: true at a separator (skipped) or at `close` (skipped, `done` set).
    bool AfterElement(unsigned char close, bool& done) {
        SkipSpace();
        if (p_ == end_)
            return false;
        done = *p_ == close;
        if (*p_ != ',' && !done)
            return false;
        ++p_;
        SkipSpace();
        return true;
    }

    // Steps into a container; `done` when it is empty.
    bool Open(int depth, Kind kind, unsigned char close, std::uint32_t& at, bool& done) {
        if (depth > Document::kMaxDepth)
            return false;
        ++p_;
        at = Push(kind);
        SkipSpace();
        done = p_ < end_ && *p_ == close;
        if (done)
            ++p_;
        return true;
    }

    bool ParseArray(int depth) {
        std::uint32_t at = 0, count = 0;
        bool done = false;
        if (!Open(depth, Kind::Array, ']', at, done))
            return false;
        while (!done) {
            if (!ParseValue(depth) || !AfterElement(']', done))
                return false;
            ++count;
        }
        Close(at, count);
        return true;
    }

    bool ParseMember(int depth) {
        if (p_ == end_ || *p_ != '"' || !ParseString())
            return false;
        SkipSpace();
        if (p_ == end_ || *p_ != ':')
            return false;
        ++p_;
        SkipSpace();
        return ParseValue(depth);
    }

    bool ParseObject(int depth) {
        std::uint32_t at = 0, count = 0;
        bool done = false;
        if (!Open(depth, Kind::Object, '}', at, done))
            return false;
        while (!done) {
            if (!ParseMember(depth) || !AfterElement('}', done))
                return false;
            ++count;
        }
        Close(at, count);
        return true;
    }

    // One UTF-8 sequence above 0x7f, refusing what Qt refuses: overlong forms, surrogates,
    // code points above U+10FFFF and stray continuation bytes.
    bool SkipWide() {
        const unsigned char c = *p_;
        int more = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        if (end_ - p_ <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char b = p_[i];
            if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xbf))
                return false;
        }
        p_ += more + 1;
        return true;
    }

    bool SkipEscape() {
        ++p_;
        if (p_ == end_ || *p_ >= 0x80)
            return false;
        if (*p_ != 'u') {
            ++p_;
            return true;
        }
        if (end_ - p_ < 5)
            return false;
        for (int i = 1; i <= 4; ++i)
            if (!IsHex(p_[i]))
                return false;
        p_ += 5;
        return true;
    }

    bool ParseString() {
        ++p_;
        const unsigned char* start = p_;
        std::uint8_t flags = 0;
        for (;;) {
            while (p_ < end_ && *p_ < 0x80 && *p_ != '"' && *p_ != '\\')
                ++p_;
            if (p_ == end_)
                return false;
            if (*p_ == '"')
                break;
            if (*p_ == '\\') {
                flags |= Node::kEscaped;
                if (!SkipEscape())
                    return false;
            } else {
                flags |= Node::kWide;
                if (!SkipWide())
                    return false;
            }
        }
        Node& n = doc_.nodes_[Push(Kind::String)];
        n.flags = flags;
        n.size = static_cast<std::uint32_t>(p_ - start);
        n.span.begin = static_cast<std::uint32_t>(start - begin_);
        ++p_;
        return true;
    }

    void SkipDigits() {
        while (p_ < end_ && IsDigit(*p_))
            ++p_;
    }

    bool ParseNumber() {
        const char* start = reinterpret_cast<const char*>(p_);
        bool whole = true;
        if (p_ < end_ && *p_ == '-')
            ++p_;
        if (p_ < end_ && *p_ == '0')
            ++p_;
        else
            SkipDigits();
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            SkipDigits();
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            SkipDigits();
        }
        const char* stop = reinterpret_cast<const char*>(p_);
        if (whole) {
            std::int64_t n = 0;
            const auto [ptr, ec] = std::from_chars(start, stop, n);
            if (ec == std::errc() && ptr == stop) {
                doc_.nodes_[Push(Kind::Integer)].integer = n;
                return true;
            }
        }
        double d = 0;
        const auto [ptr, ec] = std::from_chars(start, stop, d);
        if (ec != std::errc() || ptr != stop || start == stop)
            return false;
        // Qt keeps every whole number that fits as an integer, however it was written.
        if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            doc_.nodes_[Push(Kind::Integer)].integer = static_cast<std::int64_t>(d);
        else
            doc_.nodes_[Push(Kind::Double)].number = d;
        return true;
    }

    Document& doc_;
    const unsigned char* begin_;
    const unsigned char* p_;
    const unsigned char* end_;
};

std::shared_ptr<const Document> Document::Parse(const QByteArray& utf8, qsizetype from) {
    // Offsets are 32-bit; no message comes near that.
    if (utf8.size() >= 0xffffffffLL || from < 0 || from > utf8.size())
        return nullptr;
    auto doc = std::make_shared<Document>(utf8);
    Parser parser(*doc, from);
    if (!parser.Run())
        return nullptr;
    return doc;
}

} // namespace brivane::json
