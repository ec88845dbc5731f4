#include "mkdata/js_template.h"

namespace qv::mkdata {

namespace {

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Reads `count` hex digits at `pos`; -1 when they are not all there.
qint64 ReadHex(QStringView js, qsizetype pos, qsizetype count)
{
    if (pos + count > js.size()) {
        return -1;
    }
    qint64 value = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int digit = HexValue(js[pos + i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

// Undoes \xHH, \uHHHH or \u{H...}; `pos` is at the backslash. Returns the position after it.
qsizetype UnescapeHex(QStringView js, qsizetype pos, QString& out)
{
    qint64 value = -1;
    qsizetype next = pos + 2;
    if (js[pos + 1] == u'x') {
        value = ReadHex(js, pos + 2, 2);
        next = pos + 4;
    } else if (pos + 2 < js.size() && js[pos + 2] == u'{') {
        const qsizetype close = js.indexOf(u'}', pos + 3);
        const qsizetype digits = close - pos - 3;
        value = close < 0 || digits < 1 || digits > 6 ? -1 : ReadHex(js, pos + 3, digits);
        next = close + 1;
    } else {
        value = ReadHex(js, pos + 2, 4);
        next = pos + 6;
    }
    if (value < 0 || value > 0x10FFFF) {
        out.append(QChar::ReplacementCharacter);
        return pos + 2;
    }
    out.append(QStringView(QChar::fromUcs4(static_cast<char32_t>(value))));
    return next;
}

// The character a one-letter escape stands for; 0 when the letter is not one of them.
char16_t SimpleEscape(char16_t c)
{
    switch (c) {
    case u'n':
        return u'\n';
    case u't':
        return u'\t';
    case u'r':
        return u'\r';
    case u'b':
        return u'\b';
    case u'f':
        return u'\f';
    case u'v':
        return u'\v';
    default:
        return 0;
    }
}

// Undoes the escape whose backslash is at `pos`; returns the position after it.
qsizetype UnescapeAt(QStringView js, qsizetype pos, QString& out)
{
    if (pos + 1 >= js.size()) {
        out.append(QChar::ReplacementCharacter);
        return js.size();
    }
    const char16_t c = js[pos + 1].unicode();
    if (const char16_t simple = SimpleEscape(c)) {
        out.append(QChar(simple));
    } else if (c == u'x' || c == u'u') {
        return UnescapeHex(js, pos, out);
    } else if (c == u'\r') {
        // A line continuation: the backslash and the line end vanish.
        return (pos + 2 < js.size() && js[pos + 2] == u'\n') ? pos + 3 : pos + 2;
    } else if (c == u'\n' || c == u'\u2028' || c == u'\u2029') {
        return pos + 2;
    } else if (c >= u'1' && c <= u'9') {
        out.append(QChar::ReplacementCharacter); // octal escapes are errors in a template string
    } else if (c == u'0') {
        const bool octal = pos + 2 < js.size() && js[pos + 2].isDigit();
        out.append(octal ? QChar::ReplacementCharacter : QChar(u'\0'));
    } else {
        out.append(js[pos + 1]); // \\, \`, \$ and any other character stand for themselves
    }
    return pos + 2;
}

// Skips a substitution ${...} that starts at `pos`; returns the position after its closing brace.
qsizetype SkipSubstitution(QStringView js, qsizetype pos)
{
    int depth = 0;
    for (qsizetype i = pos + 1; i < js.size(); ++i) {
        if (js[i] == u'{') {
            ++depth;
        } else if (js[i] == u'}' && --depth == 0) {
            return i + 1;
        }
    }
    return js.size();
}

bool IsSpecial(QChar c)
{
    return c == u'`' || c == u'\\' || c == u'$' || c == u'\r';
}

} // namespace

bool ExtractJsTemplate(QStringView js, QString& text, bool& closed)
{
    text.clear();
    closed = false;
    const qsizetype start = js.indexOf(u'`');
    if (start < 0) {
        return false;
    }
    text.reserve(js.size() - start);
    qsizetype pos = start + 1;
    while (pos < js.size()) {
        const QChar c = js[pos];
        if (c == u'`') {
            closed = true;
            return true;
        }
        if (c == u'\\') {
            pos = UnescapeAt(js, pos, text);
        } else if (c == u'$' && pos + 1 < js.size() && js[pos + 1] == u'{') {
            text.append(QChar::ReplacementCharacter);
            pos = SkipSubstitution(js, pos);
        } else if (c == u'\r') {
            text.append(u'\n');
            pos += (pos + 1 < js.size() && js[pos + 1] == u'\n') ? 2 : 1;
        } else {
            // Plain text up to the next character that needs a look: appended in one piece.
            qsizetype end = pos + 1;
            while (end < js.size() && !IsSpecial(js[end])) {
                ++end;
            }
            text.append(js.mid(pos, end - pos));
            pos = end;
        }
    }
    return true;
}

QString UnwrapJsText(const QString& source, bool& complete)
{
    complete = true;
    const qsizetype tick = source.indexOf(u'`');
    QString before = source.left(tick < 0 ? 0 : tick);
    before.remove(u' ');
    before = before.trimmed();
    if (tick < 0 || (before != u"module.exports=" && before != u"exportdefault")) {
        return source;
    }
    QString text;
    bool closed = false;
    if (!ExtractJsTemplate(source, text, closed)) {
        return source;
    }
    complete = closed;
    return text;
}

bool ReadJsWrappedText(const QString& path, QString& text, TSourceReadResult& result)
{
    QString source;
    if (!ReadSourceText(path, source, result)) {
        return false;
    }
    bool closed = true;
    text = UnwrapJsText(source, closed);
    if (!closed) {
        result.Complete = false;
        result.Message = QStringLiteral("the JavaScript string is not closed (file cut off?)");
    }
    return true;
}

} // namespace qv::mkdata
