/*
 * Implements the backslash escapes of the own exchange format, the scanning helpers that respect
 * them, and a cut to a UTF-8 byte limit. EscapeLetter and Unescaped mirror each other. The six
 * punctuation characters escape to themselves, and TAB, CR and LF escape to t, r and n, so
 * escaping and then unescaping gives back the input. SplitExchangeText, LastUnescaped and
 * IsEscapedAt work on text that is still escaped, and the split returns views into the caller's
 * text.
 */
#include "core/dictionary/exchange_text.h"

namespace qv {

namespace {

// The escape letter of a character that the own format escapes, or 0.
char16_t EscapeLetter(QChar Ch)
{
    switch (Ch.unicode()) {
    case u'\\':
    case u'/':
    case u'<':
    case u'>':
    case u'{':
    case u'}':
        return Ch.unicode();
    case u'\t':
        return u't';
    case u'\r':
        return u'r';
    case u'\n':
        return u'n';
    default:
        return 0;
    }
}

// The character an escape letter stands for, or 0 when it is no escape.
char16_t Unescaped(QChar Letter)
{
    switch (Letter.unicode()) {
    case u't':
        return u'\t';
    case u'r':
        return u'\r';
    case u'n':
        return u'\n';
    default:
        // Any other letter counts only if it is one of the six that escape to themselves; "\x"
        // gives 0, so the backslash is copied and the x is read next.
        return EscapeLetter(Letter) == Letter.unicode() ? Letter.unicode() : 0;
    }
}

} // namespace

QString EscapeExchangeText(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    for (QChar ch : Text) {
        const char16_t letter = EscapeLetter(ch);
        if (letter != 0)
            out.append(u'\\').append(QChar(letter));
        else
            out.append(ch);
    }
    return out;
}

QString UnescapeExchangeText(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // A backslash at the very end has no next character and is copied as it is.
        const char16_t original = i + 1 < Text.size() && Text[i] == u'\\' ? Unescaped(Text[i + 1]) : 0;
        if (original != 0) {
            out.append(QChar(original));
            // Skips the escape letter that was just consumed.
            ++i;
        } else {
            out.append(Text[i]);
        }
    }
    return out;
}

bool IsEscapedAt(QStringView Text, qsizetype Pos)
{
    qsizetype backslashes = 0;
    // Counts the run of backslashes just before Pos; in "\\<" the two backslashes are one escaped
    // backslash, so the "<" is not escaped.
    for (qsizetype i = Pos - 1; i >= 0 && Text[i] == u'\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

std::vector<QStringView> SplitExchangeText(QStringView Text, QChar Sep, bool Escaped)
{
    std::vector<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Escaped && Text[i] == u'\\') {
            // A backslash at the end moves i past the end, and the loop stops.
            ++i; // the escaped character is text
            continue;
        }
        if (Text[i] == Sep) {
            parts.push_back(Text.mid(start, i - start));
            start = i + 1;
        }
    }
    // The last part is always added, so n separators give n + 1 parts, and an empty text gives one
    // empty part.
    parts.push_back(Text.mid(start));
    return parts;
}

qsizetype LastUnescaped(QStringView Text, QChar Ch, bool Escaped)
{
    for (qsizetype i = Text.size() - 1; i >= 0; --i) {
        if (Text[i] == Ch && !(Escaped && IsEscapedAt(Text, i)))
            return i;
    }
    return -1;
}

QString CutToUtf8Bytes(const QString& Text, int MaxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < Text.size()) {
        const bool pair = Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate();
        const char16_t unit = Text[i].unicode();
        // A valid surrogate pair takes 4 bytes and other units go by range; a lone surrogate
        // counts as 3 bytes.
        const int width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + width > MaxBytes)
            break;
        bytes += width;
        i += pair ? 2 : 1;
    }
    // When nothing had to be cut, Text itself is returned.
    return i == Text.size() ? Text : Text.left(i);
}

} // namespace qv
