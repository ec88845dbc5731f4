// The tag field of a word line: the word's formatting and marks as backslash tags, written in a
// fixed order and read one tag at a time.

#include "core/documents/doc_values.h"
#include "core/documents/par_style_ini.h"
#include "core/documents/qv_document.h"
#include "core/documents/qv_word.h"
#include "core/romanization/char_classes.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Wraps the font's text form, prepared by PayloadValue, in braces; ApplyTagToWord splits the
// payload off at the first brace.
QString FontPayload(const TQVFont* font)
{
    return u'{' + PayloadValue(FontToText(*font, true)) + u'}';
}

// Backslashes are removed from the name before quoting, because each tag in the string begins with
// one. StripQuotes undoes the quotes when the tag is read back.
QString QuotedName(QString name)
{
    name.remove(u'\\');
    return u"{\""_s + PayloadValue(name) + u"\"}"_s;
}

// The tags of plain flags, in the groups the tag string writes them in (between the groups stand
// tags with numbers or payloads).
struct TFlagTag {
    // The tag text without its leading backslash.
    const char16_t* Name;
    // Called when writing; the tag is written only when this returns true.
    bool (TQVWord::*Get)() const;
    // Called with true when the tag is read. Reading a tag never clears a flag.
    void (TQVWord::*Set)(bool);
};
// These tables serve both AppendFlagTags and ApplyFlagTag, so a flag added here is written and
// read back alike. Names must stay distinct from every other tag, because reading stops at the
// first match.
const TFlagTag checkTags[] = {{u"up", &TQVWord::Superscript, &TQVWord::SetSuperscript},
                              {u"cl", &TQVWord::ContentLocked, &TQVWord::SetContentLocked},
                              {u"ch", &TQVWord::ContentChecked, &TQVWord::SetContentChecked},
                              {u"sg", &TQVWord::SegmentChecked, &TQVWord::SetSegmentChecked}};
const TFlagTag breakTags[] = {{u"z", &TQVWord::InsertStop, &TQVWord::SetInsertStop},
                              {u"l", &TQVWord::InsertLF, &TQVWord::SetInsertLF},
                              {u"pb", &TQVWord::InsertPageBreak, &TQVWord::SetInsertPageBreak},
                              {u"fn", &TQVWord::FootnoteSource, &TQVWord::SetFootnoteSource}};
const TFlagTag markTags[] = {{u"x", &TQVWord::IsReference, &TQVWord::SetIsReference},
                             {u"sym", &TQVWord::IsSymbol, &TQVWord::SetIsSymbol},
                             {u"nsa", &TQVWord::NoSpaceAfter, &TQVWord::SetNoSpaceAfter},
                             {u"j", &TQVWord::KeepWithNextWd, &TQVWord::SetKeepWithNextWd}};

// The capitalisation modes 1 to 5.
const char16_t* const capTags[] = {u"ic", u"uc", u"lc", u"nc", u"gc"};

// Appends a backslash tag for each flag that is set, in table order, so the same word always gives
// the same string.
void AppendFlagTags(const TQVWord& word, std::span<const TFlagTag> group, QString& tags)
{
    for (const TFlagTag& flag : group) {
        if ((word.*flag.Get)())
            tags += u'\\' + QString::fromUtf16(flag.Name);
    }
}

// Tags 1 to 6: character formatting, checks, size, fonts and the paragraph end.
void AppendFormatTags(const TQVWord& word, QString& tags)
{
    // Only one of \b and \i is written, and bold takes precedence.
    if (word.Bold())
        tags += u"\\b"_s;
    else if (word.Italic())
        tags += u"\\i"_s;
    AppendFlagTags(word, checkTags, tags);
    // The size tag is written only when the size differs from 100 percent; for example, 150 gives
    // \s150.
    if (word.FontSizePercent() != 100)
        tags += u"\\s"_s + QString::number(word.FontSizePercent());
    static const char16_t* const fontTags[] = {u"\\fs", u"\\ft", u"\\fr", u"\\fd"};
    // Each kind with an override gets its own tag. fontTags is indexed by the kind's value, so it
    // must follow the kind order.
    for (int kind = wfkSimp; kind <= wfkDef; ++kind) {
        if (const TQVFont* font = word.OverrideFont(TWordFontKind(kind)))
            tags += QString::fromUtf16(fontTags[kind]) + FontPayload(font);
    }
    // The paragraph tag carries the style number. A valid custom style adds a braced payload built
    // from the base and custom styles, and an empty payload adds nothing.
    if (word.EndParagraph()) {
        tags += u"\\p"_s + QString::number(word.ParStyleID());
        const TQVDocument* doc = word.Doc();
        // Without an owning document the custom style can't be looked up, so only \p and the
        // number are written.
        if (doc && doc->IsValidCustomStyle(word.CustomParStyleID())) {
            const QString payload = CustomStylePayload(doc->GetParStyle(word.ParStyleID()),
                                                       doc->GetCustomParStyle(word.CustomParStyleID()));
            if (!payload.isEmpty())
                tags += u'{' + payload + u'}';
        }
    }
}

// Tags 7 to 21: marks, capitals, reference, numbering, bookmark and link.
void AppendMarkTags(const TQVWord& word, QString& tags)
{
    // Numeric tags have their number written directly after the name, for example \t3.
    if (word.InsertTabs() > 0)
        tags += u"\\t"_s + QString::number(word.InsertTabs());
    AppendFlagTags(word, breakTags, tags);
    // Modes outside 1 to 5 write no capitals tag; mode 2 maps to capTags[1], "uc".
    if (const int mode = word.Capitalization(); mode >= 1 && mode <= 5)
        tags += u'\\' + QString::fromUtf16(capTags[mode - 1]);
    AppendFlagTags(word, markTags, tags);
    const TDocRange& range = word.NamedRange();
    // The PDF outline tag needs a bookmark name as well as the switch.
    if (!range.Name.isEmpty() && range.ShowInPDFOutline)
        tags += u"\\pdf"_s + QString::number(range.PDFOutlineLevel);
    // Range units are written as their numbers, and reading clamps them to 3.
    if (range.StartBack != druNone)
        tags += u"\\lrs"_s + QString::number(range.StartBack);
    if (range.EndForward != druNone)
        tags += u"\\lrd"_s + QString::number(range.EndForward);
    // Negative IDs are not written; 0 and above are.
    if (word.SectionID() >= 0)
        tags += u"\\st"_s + QString::number(word.SectionID());
    if (word.ChapterID() >= 0)
        tags += u"\\cp"_s + QString::number(word.ChapterID());
    if (word.ItemID() >= 0)
        tags += u"\\im"_s + QString::number(word.ItemID());
    // A global bookmark gets a leading $, which ApplyTagToWord strips and turns back into
    // GlobalScope.
    if (!range.Name.isEmpty())
        tags += u"\\bm"_s + QuotedName(range.GlobalScope ? u'$' + range.Name : range.Name);
    if (!range.Destination.isEmpty())
        tags += u"\\lnk"_s + QuotedName(range.Destination);
}

// Removes one pair of surrounding double quotes only when both are present. A payload that is just
// one quote stays as given.
QString StripQuotes(QStringView payload)
{
    if (payload.size() >= 2 && payload.front() == u'"' && payload.back() == u'"')
        payload = payload.mid(1, payload.size() - 2);
    return payload.toString();
}

// Sets the flag of an exact tag; false when the tag is none of them.
bool ApplyFlagTag(TQVWord& word, QStringView tag)
{
    // Capitals tags are compared first: entry i of capTags sets mode i + 1, so "lc" sets mode 3.
    for (int mode = 0; mode < 5; ++mode) {
        if (tag == capTags[mode]) {
            word.SetCapitalization(mode + 1);
            return true;
        }
    }
    // Reading b or i only sets that flag; nothing set by earlier tags is undone.
    if (tag == u"b" || tag == u"i") {
        (tag == u"b") ? word.SetBold(true) : word.SetItalic(true);
        return true;
    }
    for (const std::span<const TFlagTag> group :
         {std::span(checkTags), std::span(breakTags), std::span(markTags)}) {
        for (const TFlagTag& flag : group) {
            if (tag == flag.Name) {
                (word.*flag.Set)(true);
                return true;
            }
        }
    }
    return false;
}

// Returns true for any font tag, even with an empty payload, so such a tag is consumed without
// changing the word. Returning false lets the caller try the other kinds of tag.
bool ApplyFontTag(TQVWord& word, QStringView tag, QStringView payload)
{
    static const char16_t* const fontTags[] = {u"fs", u"ft", u"fr", u"fd"};
    for (int kind = wfkSimp; kind <= wfkDef; ++kind) {
        if (tag != fontTags[kind])
            continue;
        if (payload.isEmpty())
            return true;
        const TQVFont* current = word.OverrideFont(TWordFontKind(kind));
        // A simplified-font payload replaces the whole override. The other kinds are read on top
        // of the word's current override, or on top of a default font when there is none.
        TQVFont font = current ? *current : TQVFont{};
        if (kind == wfkSimp)
            font.Clear();
        (void)TextToFont(payload, font, kind != wfkSimp, kind != wfkSimp);
        font.OverrideActive = true;
        word.SetOverrideFont(TWordFontKind(kind), font);
        return true;
    }
    return false;
}

// The number at the end of a tag: from the first position (at or after the second character) from
// which the rest reads as a non-negative number, rounded; -1 when there is none.
std::int64_t TrailingNumber(QStringView tag, qsizetype& start)
{
    // The scan starts at 1 so that the name keeps at least one character. For "t12", position 1
    // reads 12, giving name "t". Signs are skipped, so "s-5" yields 5 with name "s-", which no
    // number tag matches.
    for (start = 1; start < tag.size(); ++start) {
        const QStringView rest = tag.mid(start);
        if (rest.front() == u'-' || rest.front() == u'+')
            continue;
        double value = 0;
        // Rounding and capping at the largest 32-bit int let the int cast in ApplyTagToWord keep
        // the value; for example, 2.6 becomes 3.
        if (ParseDecimal(rest, value) && value >= 0)
            return std::int64_t(std::min(std::round(value), 2147483647.0));
    }
    return -1;
}

} // namespace

// Format tags come first and mark tags follow, each in a fixed order.
QString TQVWord::GetTagString() const
{
    QString tags;
    AppendFormatTags(*this, tags);
    AppendMarkTags(*this, tags);
    return tags;
}

// Reads one tag without its backslash, such as "s150", "fs{...}" or "bm{"name"}". Unknown tags and
// unusable values are ignored, not reported.
void TQVDocument::ApplyTagToWord(int WordID, QStringView Tag)
{
    TQVWord* word = Word(WordID);
    Tag = Tag.trimmed();
    if (!word || Tag.isEmpty())
        return;
    QStringView payload;
    // Everything after the first brace is the payload, minus its last character, the closing
    // brace. The name is what comes before the brace, so "p2{...}" gives the name "p2".
    if (const qsizetype brace = Tag.indexOf(u'{'); brace >= 0) {
        payload = Tag.mid(brace + 1);
        if (!payload.isEmpty())
            payload.chop(1);
        Tag = Tag.left(brace);
    }
    // Flag and font tags are tried first, then bookmark and link, and numeric tags last.
    if (ApplyFlagTag(*word, Tag) || ApplyFontTag(*word, Tag, payload))
        return;
    // A bm or lnk tag with an empty payload falls through to the numeric check, where a name
    // ending in a letter is dropped.
    if (Tag == u"bm" && !payload.isEmpty()) {
        QString name = StripQuotes(payload);
        TDocRange& range = word->EditNamedRange();
        range.GlobalScope = name.startsWith(u'$');
        if (range.GlobalScope)
            name.remove(0, 1);
        range.Name = name;
        return;
    }
    if (Tag == u"lnk" && !payload.isEmpty()) {
        word->EditNamedRange().Destination = StripQuotes(payload);
        return;
    }
    if (Tag.isEmpty() || !(IsDigitChar(Tag.back()) || IsNumeralChar(Tag.back())))
        return;
    qsizetype start = 0;
    const std::int64_t value = TrailingNumber(Tag, start);
    if (value < 0)
        return;
    // Tag.left(start) is the name in front of the number, for example "st" from "st4".
    ApplyNumberTag(*word, Tag.left(start), int(value), payload);
}

// Unknown names are ignored. Values are stored as given except for the caps below.
void TQVDocument::ApplyNumberTag(TQVWord& word, QStringView name, int value, QStringView payload)
{
    if (name == u"t") {
        word.SetInsertTabs(value);
    } else if (name == u"s") {
        word.SetFontSizePercent(value);
    } else if (name == u"pdf") {
        word.EditNamedRange().ShowInPDFOutline = true;
        // The outline level is capped at 5, so pdf9 stores 5.
        word.EditNamedRange().PDFOutlineLevel = std::min(value, 5);
    } else if (name == u"lrs") {
        // Capped at 3, the value of druParagraph, the last unit, so a large number can't produce a
        // unit outside the enum.
        word.EditNamedRange().StartBack = TDocRangeUnit(std::min(value, 3));
    } else if (name == u"lrd") {
        word.EditNamedRange().EndForward = TDocRangeUnit(std::min(value, 3));
    } else if (name == u"st") {
        word.SetSectionID(value);
    } else if (name == u"cp") {
        word.SetChapterID(value);
    } else if (name == u"im") {
        word.SetItemID(value);
    } else if (name == u"p") {
        word.SetEndParagraph(true);
        // A style number beyond the document's styles falls back to 0; for example, p7 in a
        // document with five styles uses style 0.
        word.SetParStyleIDOnly(value < ParagraphStyleCount() ? value : 0);
        if (!payload.isEmpty()) {
            // RawParStyleID is read after the set above, so the custom style starts from the
            // capped style number before the payload is read into it and registered.
            TQVParStyle style = GetParStyle(word.RawParStyleID());
            ReadStylePayload(payload, style);
            word.SetCustomParStyleID(AddCustomParStyle(style));
        }
    }
}

} // namespace qv
