// The clean-up of an HTML text before its tokens are read, and the reading of tag names,
// attributes and character references. Every pass walks the text once.

#include "core/documents/import/html_text.h"

#include "core/documents/import/import_chars.h"
#include "core/documents/import/import_internal.h"
#include "core/romanization/char_classes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Stands in for the empty "wd" spans; its runs are collapsed later in PrepareHtml.
constexpr QChar kZeroWidthSpace = QChar(0x200B);

using TSpan = std::pair<qsizetype, qsizetype>; // [first, end)

// The end of the element that starts at `Start` with `Open`, nested elements of the same name
// counted; `Limit` when it has no end before it.
qsizetype ElementEnd(const QString& Html, qsizetype Start, QStringView Open, QStringView Close,
                     qsizetype Limit)
{
    // Nesting is counted by depth. For "<div><div></div></div>" from 0, the inner "<div" raises
    // depth to 2, each "</div>" lowers it, and the result 22 is the text's end.
    int depth = 1;
    qsizetype pos = Start + Open.size();
    qsizetype nextOpen = Html.indexOf(Open, pos);
    while (depth > 0) {
        const qsizetype close = Html.indexOf(Close, pos);
        if (close < 0 || close >= Limit)
            return Limit;
        // The next opening is searched again once pos has passed it, so an opening is never
        // counted twice.
        while (nextOpen >= 0 && nextOpen < pos)
            nextOpen = Html.indexOf(Open, pos);
        if (nextOpen >= 0 && nextOpen < close) {
            ++depth;
            pos = nextOpen + Open.size();
        } else {
            --depth;
            pos = close + Close.size();
        }
    }
    return pos;
}

// The text without the spans (sorted, not overlapping).
QString WithoutSpans(const QString& Html, const std::vector<TSpan>& Spans)
{
    // Spans must be sorted and must not overlap; each is cut out with its ends at [first, end).
    if (Spans.empty())
        return Html;
    QString out;
    out.reserve(Html.size());
    qsizetype pos = 0;
    for (const TSpan& span : Spans) {
        out += QStringView(Html).mid(pos, span.first - pos);
        pos = span.second;
    }
    out += QStringView(Html).mid(pos);
    return out;
}

// When the body holds an article, only the article and the footnote groups stay in it.
QString KeepArticle(const QString& Html)
{
    // Only an attribute-free "<article>" triggers this.
    if (!Html.contains(u"<article>"_s))
        return Html;
    qsizetype bodyStart = Html.indexOf(u"<body>"_s);
    if (bodyStart >= 0) {
        bodyStart += 6;
    } else {
        bodyStart = Html.indexOf(u"<body "_s);
        if (bodyStart < 0)
            return Html;
        bodyStart = Html.indexOf(u'>', bodyStart);
        if (bodyStart < 0)
            return Html;
        ++bodyStart;
    }
    qsizetype bodyEnd = Html.indexOf(u"</body>"_s, bodyStart);
    if (bodyEnd < 0)
        bodyEnd = Html.size();
    std::vector<TSpan> kept;
    const qsizetype article = Html.indexOf(u"<article>"_s, bodyStart);
    if (article >= 0 && article < bodyEnd)
        kept.emplace_back(article, ElementEnd(Html, article, u"<article", u"</article>", bodyEnd));
    // Divs outside the article whose class is "groupFootnote" (the spelling PrepareHtml gives
    // "group footnote") are kept whole; the scan then resumes past their end.
    for (qsizetype div = Html.indexOf(u"<div"_s, bodyStart); div >= 0 && div < bodyEnd;) {
        const qsizetype tagEnd = Html.indexOf(u'>', div);
        if (tagEnd < 0 || tagEnd >= bodyEnd)
            break;
        const bool inArticle = !kept.empty() && div >= kept.front().first && div < kept.front().second;
        if (!inArticle && QStringView(Html).mid(div, tagEnd - div).contains(u"class=\"groupFootnote\"")) {
            const qsizetype end = ElementEnd(Html, div, u"<div", u"</div>", bodyEnd);
            kept.emplace_back(div, end);
            div = Html.indexOf(u"<div"_s, end);
        } else {
            div = Html.indexOf(u"<div"_s, div + 4);
        }
    }
    // Footnote groups may come before the article, so the spans are sorted before they are joined
    // between the head and the text from "</body>" on.
    std::sort(kept.begin(), kept.end());
    QString out = Html.left(bodyStart);
    for (const TSpan& span : kept)
        out += QStringView(Html).mid(span.first, span.second - span.first);
    out += QStringView(Html).mid(bodyEnd);
    return out;
}

std::vector<TSpan> ScriptSpans(const QString& Html)
{
    std::vector<TSpan> spans;
    for (qsizetype at = Html.indexOf(u"<script"_s); at >= 0;) {
        const qsizetype tagEnd = Html.indexOf(u'>', at);
        qsizetype end = Html.size();
        // A self-closing "<script …/>" removes only its tag; otherwise everything up to and
        // including "</script>" (9 characters) goes, or the rest of the text when that is missing.
        if (tagEnd >= 0 && Html[tagEnd - 1] == u'/') {
            end = tagEnd + 1;
        } else if (tagEnd >= 0) {
            const qsizetype close = Html.indexOf(u"</script>"_s, tagEnd);
            end = close < 0 ? Html.size() : close + 9;
        }
        spans.emplace_back(at, end);
        at = Html.indexOf(u"<script"_s, end);
    }
    return spans;
}

// Links whose whole content is "+".
std::vector<TSpan> PlusLinkSpans(const QString& Html)
{
    std::vector<TSpan> spans;
    for (qsizetype at = Html.indexOf(u">+</a>"_s); at > 0; at = Html.indexOf(u">+</a>"_s, at + 6)) {
        // The link's start tag holds no ">" before the one that ends it.
        const qsizetype tagStart = Html.lastIndexOf(u'>', at - 1) + 1;
        // The "<a " must lie within the tag that ends at the "+". A match that would overlap the
        // previous span is skipped; the span runs to the end of "</a>".
        const qsizetype link = QStringView(Html).mid(tagStart, at - tagStart).lastIndexOf(u"<a ");
        if (link < 0 || (!spans.empty() && tagStart + link < spans.back().second))
            continue;
        spans.emplace_back(tagStart + link, at + 6);
    }
    return spans;
}

// Ruby readings with their content.
std::vector<TSpan> ReadingSpans(const QString& Html)
{
    std::vector<TSpan> spans;
    for (qsizetype at = Html.indexOf(u"<rt>"_s); at >= 0;) {
        const qsizetype close = Html.indexOf(u"</rt>"_s, at + 4);
        // An unclosed "<rt>" removes only its own tag.
        const qsizetype end = close < 0 ? at + 4 : close + 5;
        spans.emplace_back(at, end);
        at = Html.indexOf(u"<rt>"_s, end);
    }
    return spans;
}

// Spaces at both ends go, a run keeps its first space, and a space between two opening or two
// closing punctuation marks goes.
QString CompactSpaces(const QString& Html)
{
    QString kept;
    kept.reserve(Html.size());
    for (qsizetype i = 0; i < Html.size(); ++i) {
        const QChar ch = Html[i];
        // First pass: a space at the text's first or last position, or right after another space,
        // is dropped, so "a  b " becomes "a b".
        if (IsSpaceChar(ch) && (i == 0 || i + 1 == Html.size() || IsSpaceChar(Html[i - 1])))
            continue;
        kept += ch;
    }
    QString out;
    out.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar ch = kept[i];
        // Second pass: "「 『" becomes "「『", and likewise between two closing marks.
        if (IsSpaceChar(ch) && i > 0 && i + 1 < kept.size() &&
            ((IsOpeningPunct(kept[i - 1]) && IsOpeningPunct(kept[i + 1])) ||
             (IsClosingPunct(kept[i - 1]) && IsClosingPunct(kept[i + 1]))))
            continue;
        out += ch;
    }
    return out;
}

bool IsTagBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

// A numeric reference "#20013" or "#x4E2D" (without "&" and ";") as a character; 0 when invalid.
char32_t NumericReference(QStringView Body)
{
    if (Body.size() < 2 || Body[0] != u'#')
        return 0;
    const bool hex = Body[1] == u'x' || Body[1] == u'X';
    const QStringView digits = Body.mid(hex ? 2 : 1);
    // At most 8 digits, so "#x10FFFF" still fits and longer inputs are refused before conversion.
    if (digits.isEmpty() || digits.size() > 8)
        return 0;
    bool ok = false;
    const uint value = digits.toUInt(&ok, hex ? 16 : 10);
    const bool control = value < 0x20 && value != u'\t' && value != u'\n' && value != u'\r';
    // Zero, control characters other than tab, LF and CR, surrogates and values above 0x10FFFF
    // give 0, and the caller then keeps the "&" as text. "#x4E2D" gives 0x4E2D.
    if (!ok || value == 0 || control || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return char32_t(value);
}

} // namespace

QString PrepareHtml(QString Html, bool DropReadings, bool RubyAsSpace)
{
    Html.replace(u"<span class=\"wd\"></span>"_s, QString(kZeroWidthSpace));
    Html.replace(u"<span class=\"altsize\">\u02BC</span>"_s, u"\u02BC"_s);
    Html.remove(u"<wbr />"_s);
    Html.remove(u"<wbr>"_s);
    // The ruby tags become spaces or vanish, depending on RubyAsSpace.
    if (DropReadings) {
        const QString ruby = RubyAsSpace ? u" "_s : QString();
        Html.replace(u"<ruby>"_s, ruby);
        Html.replace(u"</ruby>"_s, ruby);
    }
    // Must come before KeepArticle, which looks only for "groupFootnote".
    Html.replace(u"class=\"group footnote\""_s, u"class=\"groupFootnote\""_s);
    Html = KeepArticle(Html);
    Html = WithoutSpans(Html, ScriptSpans(Html));
    Html = WithoutSpans(Html, PlusLinkSpans(Html));
    // Readings go with their content only when they are dropped; otherwise the loader reads them
    // through <rt>.
    if (DropReadings)
        Html = WithoutSpans(Html, ReadingSpans(Html));
    // Adjacent strong elements merge, so no "</strong>" between them triggers the stop in
    // HandleTag.
    Html.remove(u"</strong><strong>"_s);
    CollapseRuns(Html, kZeroWidthSpace);
    Html = CompactSpaces(Html);
    Html.remove(u'\r');
    Html.remove(u'\v');
    return Html;
}

// The name must sit at From or after a blank and be followed directly by '=' and a quote, so
// "data-href" never matches "href". An unclosed quote gives an empty value with Found false.
QString TagAttribute(QStringView Tag, QStringView Name, qsizetype From, bool* Found)
{
    if (Found)
        *Found = false;
    for (qsizetype at = Tag.indexOf(Name, From, Qt::CaseInsensitive); at >= 0;
         at = Tag.indexOf(Name, at + 1, Qt::CaseInsensitive)) {
        const qsizetype equals = at + Name.size();
        if ((at > From && !IsTagBlank(Tag[at - 1])) || equals + 1 >= Tag.size() || Tag[equals] != u'=')
            continue;
        const QChar quote = Tag[equals + 1];
        if (quote != u'"' && quote != u'\'')
            continue;
        const qsizetype close = Tag.indexOf(quote, equals + 2);
        if (close < 0)
            return {};
        if (Found)
            *Found = true;
        return DecodeCharRefs(Tag.mid(equals + 2, close - equals - 2));
    }
    return {};
}

QString DecodeCharRefs(QStringView Text)
{
    if (!Text.contains(u'&'))
        return Text.toString();
    static const std::pair<QStringView, QStringView> named[] = {{u"lt", u"<"},        {u"gt", u">"},
                                                                {u"quot", u"\""},     {u"nbsp", u"\u00A0"},
                                                                {u"copy", u"\u00A9"}, {u"amp", u"&"}};
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // The longest reference read is "&#x10FFFF;".
        const qsizetype found = Text[i] == u'&' ? Text.mid(i + 1, 11).indexOf(u';') : -1;
        const qsizetype semicolon = found < 0 ? -1 : i + 1 + found;
        if (semicolon < 0) {
            out += Text[i];
            continue;
        }
        const QStringView body = Text.mid(i + 1, semicolon - i - 1);
        QString decoded;
        for (const auto& [name, value] : named) {
            if (body == name)
                decoded = value.toString();
        }
        if (decoded.isEmpty()) {
            if (const char32_t code = NumericReference(body))
                decoded = QString::fromUcs4(&code, 1);
        }
        // An unknown or invalid reference keeps its '&', and the characters after it are scanned
        // as plain text.
        if (decoded.isEmpty()) {
            out += Text[i];
            continue;
        }
        out += decoded;
        i = semicolon;
    }
    return out;
}

// "<BR/>" gives "br", "</P>" gives "/p", and a comment gives a name starting "!--"; only space,
// tab and newline end the name.
QString TagName(QStringView Tag)
{
    if (Tag.startsWith(u'<'))
        Tag = Tag.mid(1);
    qsizetype end = 0;
    while (end < Tag.size() && !IsTagBlank(Tag[end]) && Tag[end] != u'>')
        ++end;
    QStringView name = Tag.left(end);
    if (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    return name.toString().toLower();
}

} // namespace qv
