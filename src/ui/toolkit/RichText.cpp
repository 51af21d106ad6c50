/*
 * Translates the small inline markup into Qt rich text in a single left-to-right pass. At each "<"
 * the scanner asks a matcher for a known tag there; it either copies the Qt equivalent and jumps
 * past the tag, or escapes that one character and moves on. Plain text is derived from the same
 * translation, so both agree on what counts as a tag.
 */
#include "ui/toolkit/RichText.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace brivane::ui {

namespace {

// One recognised tag at the start of `rest`, as its Qt rich-text equivalent.
struct Tag {
    qsizetype length = 0;
    QString qt;
};

// "#rrggbbaa" (our colours) → "#aarrggbb" (what Qt reads); other forms are kept.
QString QtColor(const QString& hex) {
    // Nine characters means "#" and eight digits: "#11223380" becomes "#80112233", the last two
    // digits moving to the front.
    if (hex.size() == 9)
        return QLatin1Char('#') + hex.mid(7, 2) + hex.mid(1, 6);
    return hex;
}

// Matches only at offset `at`, since the anchored option stops the patterns from searching further
// on. A length of 0 means no tag starts there.
Tag MatchTag(const QString& markup, qsizetype at) {
    static const QRegularExpression open(QStringLiteral("<(color|size)=([^>]{1,16})>"));
    static const QRegularExpression simple(QStringLiteral("</?(b|i|color|size)>"));
    static const QRegularExpression colorValue(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    static const QRegularExpression sizeValue(QStringLiteral("^[0-9]{1,3}$"));
    if (auto m = open.match(markup, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        m.hasMatch()) {
        const QString kind = m.captured(1);
        const QString value = m.captured(2).trimmed();
        if (kind == QLatin1String("color") && colorValue.match(value).hasMatch())
            return {m.capturedLength(), QStringLiteral("<font color=\"%1\">").arg(QtColor(value))};
        if (kind == QLatin1String("size") && sizeValue.match(value).hasMatch())
            return {m.capturedLength(), QStringLiteral("<span style=\"font-size:%1px\">").arg(value)};
        // A well-formed tag with an unusable value, such as "<color=red>" or "<size=1000>", is no
        // tag, so it shows as typed.
        return {};
    }
    if (auto m =
            simple.match(markup, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        m.hasMatch()) {
        const QString tag = m.captured(0);
        if (tag == QLatin1String("</color>"))
            return {tag.size(), QStringLiteral("</font>")};
        if (tag == QLatin1String("</size>"))
            return {tag.size(), QStringLiteral("</span>")};
        // The simple pattern also lets the opening forms without a value through; they are turned
        // down here.
        if (tag == QLatin1String("<color>") || tag == QLatin1String("<size>"))
            return {};
        return {tag.size(), tag};
    }
    return {};
}

} // namespace

QString RichText::ToQt(const QString& markup) {
    QString out;
    out.reserve(markup.size() + 32);
    // `i` advances by a whole tag or by one character, so the text inside a pair of tags is
    // scanned too and nested tags work.
    for (qsizetype i = 0; i < markup.size();) {
        const QChar c = markup[i];
        if (c == QLatin1Char('<')) {
            const Tag tag = MatchTag(markup, i);
            if (tag.length > 0) {
                out += tag.qt;
                i += tag.length;
                continue;
            }
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("<br/>");
        } else {
            out += c; // '&' passes, so escaped player text stays escaped exactly once
        }
        ++i;
    }
    return out;
}

QString RichText::Escape(const QString& text) {
    // "<b>x" becomes "&lt;b&gt;x", in which ToQt finds no "<" to match and passes every "&"
    // through.
    return text.toHtmlEscaped();
}

QString RichText::Plain(const QString& markup) {
    return PlainFromQt(ToQt(markup));
}

QString RichText::PlainFromQt(const QString& qtRichText) {
    return QTextDocumentFragment::fromHtml(qtRichText).toPlainText();
}

} // namespace brivane::ui
