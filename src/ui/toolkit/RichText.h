#pragma once

#include <QString>

namespace brivane::ui {

/// The inline markup of the views' texts and its translation into Qt rich text.
///
/// Markup tags: "<color=#rgb>", "<color=#rrggbb>" or "<color=#rrggbbaa>" … "</color>", "<size=N>" … "</size>"
/// (N in pixels), "<b>" … "</b>", "<i>" … "</i>"; a line break is "\n". Anything else is
/// text: a "<" that starts no known tag shows as typed. Text that comes from players must go
/// through `Escape` before it is put inside markup, so a name such as "<b>x" shows as typed.
class RichText {
public:
    /// Qt rich text for `markup`.
    static QString ToQt(const QString& markup);
    /// `text` made safe to put inside markup (and inside Qt rich text).
    static QString Escape(const QString& text);
    /// The text a reader sees: markup tags removed, escapes resolved.
    static QString Plain(const QString& markup);
    /// The plain text of Qt rich text.
    static QString PlainFromQt(const QString& qtRichText);
};

} // namespace brivane::ui
