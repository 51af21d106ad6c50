// The decoder behind json::Document. Its grammar is Qt's, quirks included, so that switching
// parsers changes no message's meaning: a number may start or end with its decimal point
// (".5", "1."), an unknown escape stands for its character ("\x" is "x"), control characters
// are taken inside texts, a whole number written as a fraction or with an exponent is kept
// as an integer, and a number that overflows or underflows to zero is refused.

#include "core/JsonDocument.h"

#include <bit>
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

    // The scanning loops work on a local copy of the position: bytes may alias anything, so
    // stepping the member itself would store it at every byte.
    void SkipSpace() {
        if (p_<end_&& * p_> ' ') // compact text has none: the common case
            return;
        const unsigned char *p = p_, *end = end_;
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
        p_ = p;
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

    // A cheap sign of keys that may repeat (a filter over their length and ends; keys with
    // escapes or wide characters always count), so that a lookup in any other object may stop
    // at its first match.
    static bool MaybeSeen(const Node& key, const unsigned char* begin, std::uint64_t& seen) {
        if (key.flags != 0 || key.size == 0)
            return true;
        const unsigned char* text = begin + key.span.begin;
        const std::uint64_t bit = std::uint64_t{1} << ((key.size * 7u + text[0] * 3u + text[key.size - 1]) & 63u);
        const bool maybe = (seen & bit) != 0;
        seen |= bit;
        return maybe;
    }

    bool ParseObject(int depth) {
        std::uint32_t at = 0, count = 0;
        bool done = false;
        if (!Open(depth, Kind::Object, '}', at, done))
            return false;
        std::uint64_t seen = 0;
        bool mayRepeat = false;
        while (!done) {
            const auto key = static_cast<std::uint32_t>(doc_.nodes_.size());
            if (!ParseMember(depth) || !AfterElement('}', done))
                return false;
            mayRepeat = MaybeSeen(doc_.nodes_[key], begin_, seen) || mayRepeat;
            ++count;
        }
        Close(at, count);
        if (mayRepeat)
            doc_.nodes_[at].flags = Node::kMayRepeat;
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

    // Any byte may follow the backslash and stands for the code unit of its value (backslash, 0xff
    // is U+00FF), as in Qt: so a backslash before a multi-byte character leaves its tail stray.
    bool SkipEscape() {
        ++p_;
        if (p_ == end_)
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

    // Skips bytes that need no attention inside a text (not a quote, not a backslash, not
    // above 0x7f), eight at a time where the machine allows.
    static const unsigned char* SkipPlainText(const unsigned char* p, const unsigned char* end) {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
            while (end - p >= 8) {
                std::uint64_t v = 0;
                std::memcpy(&v, p, 8);
                const std::uint64_t quote = v ^ (kOnes * '"'), backslash = v ^ (kOnes * '\\');
                // A byte of 0 in `quote` or `backslash` sets its high bit here (bytes above the
                // first may be marked wrongly, which does not matter: only the first is used).
                const std::uint64_t marks =
                    ((quote - kOnes) & ~quote & kHigh) | ((backslash - kOnes) & ~backslash & kHigh) | (v & kHigh);
                if (marks != 0)
                    return p + std::countr_zero(marks) / 8;
                p += 8;
            }
        }
        while (p < end && *p < 0x80 && *p != '"' && *p != '\\')
            ++p;
        return p;
    }

    bool ParseString() {
        ++p_;
        const unsigned char* start = p_;
        std::uint8_t flags = 0;
        for (;;) {
            p_ = SkipPlainText(p_, end_);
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
        const unsigned char *p = p_, *end = end_;
        while (p < end && IsDigit(*p))
            ++p;
        p_ = p;
    }

    // Up to 18 digits cannot overflow: the common case, without the general conversion.
    bool ParseShortInteger(const char* start, const char* stop) {
        const bool negative = *start == '-';
        const char* d = start + (negative ? 1 : 0);
        if (d == stop || stop - d > 18)
            return false;
        std::int64_t n = 0;
        for (; d < stop; ++d)
            n = n * 10 + (*d - '0');
        doc_.nodes_[Push(Kind::Integer)].integer = negative ? -n : n;
        return true;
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
        if (whole && ParseShortInteger(start, stop))
            return true;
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
