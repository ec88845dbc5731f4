// The HTML loader: a single pass over the tokens of a cleaned-up HTML text. Each token is the text
// before a tag and the tag; the text becomes words through the plain-text loader, the tag changes
// the loader's state (formatting, blocks, lists, ruby, links) or the words already read.

#include "core/documents/import/html_import.h"

#include "core/documents/analysis/seg_candidates.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_readings.h"
#include "core/documents/import/html_text.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/cancel_flag.h"

#include <QSet>
#include <cmath>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Closing tags that end a paragraph and may style it (EndBlock). The "/div" and "/header" ends are
// here, but their opening tags are passed over, so they set no block start and apply a style only
// while a start from BlockStarts is still open.
const QSet<QString>& BlockEnds()
{
    static const QSet<QString> names{
        u"/p"_s,  u"/div"_s, u"/header"_s, u"/h1"_s, u"/h2"_s, u"/h3"_s,   u"/h4"_s,      u"/h5"_s,
        u"/h6"_s, u"/nav"_s, u"/form"_s,   u"/th"_s, u"/td"_s, u"/alt_"_s, u"/caption"_s, u"/figcaption"_s};
    return names;
}

// Opening tags that record fBlockStart, the index the block's first word will take, so that
// EndBlock can style the words from there to the last one.
const QSet<QString>& BlockStarts()
{
    static const QSet<QString> names{u"p"_s,  u"h1"_s,      u"h2"_s,         u"h3"_s,   u"h4"_s,
                                     u"h5"_s, u"h6"_s,      u"nav"_s,        u"form"_s, u"th"_s,
                                     u"td"_s, u"caption"_s, u"figcaption"_s, u"alt_"_s};
    return names;
}

// Tags that are read but change nothing.
const QSet<QString>& PassedOver()
{
    // Even these tags still go through HandleTag's id check and the clearing of the last word's
    // paragraph end; any name that is neither here nor handled in HandleTag is reported as
    // unknown.
    static const QSet<QString> names{
        u"div"_s,        u"section"_s,     u"/section"_s, u"header"_s,  u"article"_s, u"/article"_s,
        u"blockquote"_s, u"/blockquote"_s, u"q"_s,        u"/q"_s,      u"button"_s,  u"/button"_s,
        u"table"_s,      u"/table"_s,      u"thead"_s,    u"/thead"_s,  u"tbody"_s,   u"/tbody"_s,
        u"trow"_s,       u"/trow"_s,       u"iframe"_s,   u"/iframe"_s, u"style"_s,   u"/style"_s,
        u"sub"_s,        u"/sub"_s,        u"input"_s,    u"span"_s,    u"/span"_s,   u"wbr"_s,
        u"/wbr"_s,       u"ol"_s,          u"/ol"_s,      u"ul"_s,      u"/ul"_s,     u"aside"_s,
        u"/aside"_s,     u"figure"_s,      u"/figure"_s,  u"img"_s};
    return names;
}

struct TToken {
    QString Text;
    QString Tag; // empty: none
};

// Load drives the pass: for each token NextToken gives, HandleText turns the text into words and
// HandleTag updates the flags that later text reads. FinishWords runs the dictionary passes over
// all the words appended.
class THtmlLoader {
public:
    // fFirstNew is the index of the first word this import adds. Setting fLastBlockEnd to the last
    // existing word makes the earlier words count as a closed block, so JoinWithWordBefore never
    // merges into them.
    THtmlLoader(TQVDocument& Doc, TQVWordAnalysis& Analysis, const TQVHtmlImportOptions& Options,
                QStringList& UnknownTags)
        : fDoc(Doc), fAnalysis(Analysis), fOptions(Options), fUnknownTags(UnknownTags),
          fFirstNew(Doc.WordCount()), fLastBlockEnd(Doc.WordCount() - 1)
    {
        // Names listed by an earlier call are seeded here, so they are not appended a second time.
        for (const QString& tag : UnknownTags)
            fUnknownSeen.insert(tag);
    }

    TQVImportResult Load(const QString& Html);

private:
    bool NextToken(TToken& Token);
    void ReportProgress() const;
    void HandleText(const QString& Text);
    void HandleReading(QString Text);
    void JoinWithWordBefore(int Index, int& Start);
    void HandleTag(const QString& Tag);
    void EndBlock(const QString& Name);
    void EndLink();
    void FinishWords();
    // -1 on an empty document.
    int LastIndex() const { return fDoc.WordCount() - 1; }
    int ReadingScheme() const;

    TQVDocument& fDoc;
    TQVWordAnalysis& fAnalysis;
    const TQVHtmlImportOptions& fOptions;
    QStringList& fUnknownTags;
    QSet<QString> fUnknownSeen;
    const int fFirstNew;
    // Replaced in Load by the mode ResolveSegMode picks for this text.
    int fMode = smIgnoreStrict;
    // The cleaned-up input and the start of the rest; fEnd excludes trailing blanks.
    QString fHtml;
    qsizetype fPos = 0;
    qsizetype fEnd = 0;
    // Alt text of the last image tag, given out as the next token before any further input is
    // read.
    QString fPendingAlt;
    bool fInBody = false;
    bool fBold = false, fStrong = false, fItalic = false, fEm = false, fSup = false;
    bool fInRuby = false, fInReading = false;
    bool fListItem = false;
    // -1 while no block start is open; reset by every block end.
    int fBlockStart = -1;
    // Index of the last word that ended a block; joins never reach a word at or before it.
    int fLastBlockEnd;
    // Id of an element that some "#" link in the text targets; it waits for the next word to carry
    // its bookmark.
    QString fPendingId;
    // Target of the open in-page link; it waits for the link's first word.
    QString fPendingTarget;
    int fLinkStart = -1;
    // Chooses between polyphone resolution and the ruby entry passes in FinishWords.
    bool fReadingsFromRuby = false;
    bool fSpaceAfterChinese = false;
    QSet<QString> fTargets; // lower-cased
    // Each is -1 when the document has no matching main-text style.
    int fHeadingStyle = -1, fSubheadingStyle = -1, fNormalStyle = -1, fCaptionStyle = -1;
};

TQVImportResult THtmlLoader::Load(const QString& Html)
{
    const int segMode = fOptions.SegMode;
    fMode = ResolveSegMode(segMode, Html);
    // In the two ignore modes the ruby readings are removed from the text; in automatic ignore the
    // ruby tags also become spaces.
    const bool dropReadings = segMode == smIgnoreAuto || segMode == smIgnoreStrict;
    fHtml = PrepareHtml(Html, dropReadings, segMode == smIgnoreAuto);
    fEnd = fHtml.size();
    // Trailing blanks (any char up to the space) are cut off, so NextToken stops at the last
    // visible character.
    while (fEnd > 0 && fHtml[fEnd - 1] <= u' ')
        --fEnd;
    fHeadingStyle = FindStyle(fDoc, {u"Heading 1", u"Main Title", u"Heading"});
    fSubheadingStyle = FindStyle(fDoc, {u"subhead", u"sub"});
    fNormalStyle = FindStyle(fDoc, {u"normal"});
    fCaptionStyle = FindStyle(fDoc, {u"caption"});
    if (fOptions.ProgressProc)
        fOptions.ProgressProc(fOptions.ProgressStart);
    // Every in-page target is collected before the token loop, so an id that comes before the link
    // to it is still recognised. For example, href="#Note1" stores "note1"; a bare "#" is too
    // short and is skipped.
    for (qsizetype at = fHtml.indexOf(u"<a "_s, 0, Qt::CaseInsensitive); at >= 0;
         at = fHtml.indexOf(u"<a "_s, at + 3, Qt::CaseInsensitive)) {
        const qsizetype end = fHtml.indexOf(u'>', at);
        if (end < 0)
            break;
        const QString href = TagAttribute(QStringView(fHtml).mid(at, end - at + 1), u"href", 0);
        if (href.size() >= 2 && href.startsWith(u'#'))
            fTargets.insert(href.mid(1).toLower());
    }
    bool cancelled = false;
    TToken token;
    while (true) {
        // The cancel flag is checked before each token; words read so far stay and still get
        // FinishWords.
        if (UserCancel()) {
            cancelled = true;
            break;
        }
        if (!NextToken(token))
            break;
        // Text before <body> or after </body> is dropped.
        if (fInBody && !token.Text.isEmpty())
            HandleText(token.Text);
        if (!token.Tag.isEmpty())
            HandleTag(token.Tag);
        ReportProgress();
    }
    FinishWords();
    TQVImportResult result;
    result.Ok = !cancelled;
    result.Cancelled = cancelled;
    return result;
}

bool THtmlLoader::NextToken(TToken& Token)
{
    Token = {};
    // An image with alt text yields "<alt_>" (a block start) first, and then this token: the
    // "Alt:" text closed by "</alt_>", so the alt text forms its own block that EndBlock styles as
    // a caption.
    if (!fPendingAlt.isEmpty()) {
        Token.Text = std::exchange(fPendingAlt, QString());
        Token.Tag = u"</alt_>"_s;
        return true;
    }
    // Leading blanks are skipped, so a token's text never starts with one.
    while (fPos < fEnd && fHtml[fPos] <= u' ')
        ++fPos;
    if (fPos >= fEnd)
        return false;
    const qsizetype open = fHtml.indexOf(u'<', fPos);
    // A '>' counts only when a '<' exists before fEnd.
    qsizetype close = open >= 0 && open < fEnd ? fHtml.indexOf(u'>', open) : -1;
    // A comment becomes a single tag from "<!--" to "-->", so a '>' inside it does not end it. If
    // "-->" is missing or lies past fEnd, the first '>' ends it.
    if (close >= 0 && close < fEnd && QStringView(fHtml).mid(open, 4) == u"<!--") {
        // A comment ends at "-->", whatever it holds.
        const qsizetype commentEnd = fHtml.indexOf(u"-->"_s, open + 4);
        if (commentEnd >= 0 && commentEnd + 2 < fEnd)
            close = commentEnd + 2;
    }
    // Without a complete tag the rest is one text token with no tag; fPos reaches fEnd, so the
    // next call returns false.
    if (close < 0 || close >= fEnd) {
        Token.Text = DecodeCharRefs(QStringView(fHtml).mid(fPos, fEnd - fPos));
        fPos = fEnd;
        return true;
    }
    Token.Text = DecodeCharRefs(QStringView(fHtml).mid(fPos, open - fPos));
    Token.Tag = fHtml.mid(open, close - open + 1);
    fPos = close + 1;
    // The attribute search starts at 2, past "<i". An alt attribute that is present but empty
    // still gives the text "Alt:".
    if (fOptions.IncludeAltText && Token.Tag.startsWith(u"<img"_s)) {
        bool found = false;
        const QString alt = TagAttribute(Token.Tag, u"alt", 2, &found);
        if (found) {
            fPendingAlt = u"Alt:"_s + alt;
            Token.Tag = u"<alt_>"_s;
        }
    }
    return true;
}

void THtmlLoader::ReportProgress() const
{
    if (!fOptions.ProgressProc)
        return;
    const double length = double(fHtml.size());
    const double rest = double(fHtml.size() - fPos);
    // Fraction of the text consumed, e.g. a size of 1000, fPos 250, ProgressStart 10 and
    // ProgressRange 40 report 10 + lround(0.25 * 40) = 20. An empty text counts as done.
    const double done = length > 0 ? (length - rest) / length : 1.0;
    fOptions.ProgressProc(fOptions.ProgressStart + int(std::lround(done * fOptions.ProgressRange)));
}

int THtmlLoader::ReadingScheme() const
{
    // The output romanization when one is set, else the main one.
    return fDoc.OutputRomanization() != 0 ? fDoc.OutputRomanization() : fDoc.MainRomanization();
}

void THtmlLoader::HandleReading(QString Text)
{
    TQVWord* word = fDoc.Word(LastIndex());
    if (!word || LastIndex() < fFirstNew)
        return; // a reading before any word of this import has no base
    // A modifier-letter apostrophe becomes a right single quote, a no-break space before that
    // quote is dropped, and any other no-break space becomes a plain space.
    Text.replace(QChar(0x02BC), QChar(0x2019));
    Text.replace(u"\u00A0\u2019"_s, u"\u2019"_s);
    Text.replace(QChar(0x00A0), u' ');
    word->SetRubyText(Text);
    // Text is never empty here, since Load passes only non-empty text. The capital flag feeds
    // TakeCapitalRubyEntries.
    word->SetRubyTextInitCap(Text.front().isUpper());
    QString reading = Text.toLower();
    const int scheme = ReadingScheme();
    // The lower-cased reading is stored as Mandarin or Cantonese only when it parses in the
    // reading scheme; otherwise the word keeps just the ruby text.
    if (IsMandRomScheme(scheme) && ParseRomText(reading, scheme, 0))
        word->SetMandarin(reading);
    else if (IsCantRomScheme(scheme) && ParseRomText(reading, scheme, 0))
        word->SetCantonese(reading);
    fReadingsFromRuby = true;
}

void THtmlLoader::HandleText(const QString& Text)
{
    if (fInRuby && fInReading) {
        HandleReading(Text);
        return;
    }
    const int first = fDoc.WordCount();
    // Base text inside ruby is always loaded with smKeepStrict, whatever mode was resolved.
    LoadPlainBlock(fDoc, fAnalysis, Text, fInRuby ? smKeepStrict : fMode);
    qsizetype lastSolid = Text.size() - 1;
    while (lastSolid >= 0 && IsSpaceChar(Text[lastSolid]))
        --lastSolid;
    // Set before the early return, so text that yields no words still updates it. "中文 " gives
    // true; "中文" or "abc " gives false. It is read at "</strong>".
    fSpaceAfterChinese = IsSpaceChar(Text.back()) && lastSolid >= 0 && IsCJKChar(Text[lastSolid]);
    if (fDoc.WordCount() == first)
        return;
    int start = first;
    TQVWord& firstWord = *fDoc.Word(first);
    // Alt text is marked as a symbol, and its default font name is set as an override for both
    // simplified and traditional text.
    if (Text.startsWith(u"Alt:"_s)) {
        firstWord.SetIsSymbol(true);
        TQVFont font;
        font.Nullify();
        font.Name = GetWordDefFont(fDoc, first).Name;
        font.OverrideActive = true;
        firstWord.SetOverrideFont(wfkSimp, font);
        firstWord.SetOverrideFont(wfkTrad, font);
    }
    // Italic wins over bold: <b><i> text comes out italic and not bold.
    const bool italic = fItalic || fEm;
    for (int i = first; i <= LastIndex(); ++i) {
        TQVWord& word = *fDoc.Word(i);
        word.SetItalic(italic);
        word.SetBold((fBold || fStrong) && !italic);
        word.SetSuperscript(fSup);
    }
    // The bullet goes before the lead punctuation of the first word after <li>, once per list
    // item.
    if (fListItem) {
        firstWord.SetLeadPunct(u"\u2022"_s + firstWord.LeadPunct());
        fListItem = false;
    }
    // Start may move back one when a punctuation-only word is merged, so the bookmark and link
    // below go on the merged word.
    JoinWithWordBefore(first, start);
    TQVWord& startWord = *fDoc.Word(start);
    // The bookmark is named "_" + id; it is not placed on a word that already has a named range
    // name.
    if (!fPendingId.isEmpty() && startWord.NamedRange().Name.isEmpty()) {
        TDocRange& range = startWord.EditNamedRange();
        range.Name = u'_' + fPendingId;
        range.ShowInPDFOutline = false;
        range.PDFOutlineLevel = 0;
        fPendingId.clear();
        fDoc.SetLinksHaveChanged(true);
    }
    if (!fPendingTarget.isEmpty()) {
        if (startWord.NamedRange().Destination.isEmpty())
            startWord.EditNamedRange().Destination = u'_' + fPendingTarget;
        fLinkStart = start;
        fPendingTarget.clear();
        fDoc.SetLinksHaveChanged(true);
    }
}

// Punctuation that a block left on its own joins the word beside it.
void THtmlLoader::JoinWithWordBefore(int Index, int& Start)
{
    const int before = Index - 1;
    // No merge across a block end or into words from before this import.
    if (Index <= 0 || before <= fLastBlockEnd)
        return;
    TQVWord& word = *fDoc.Word(Index);
    TQVWord& previous = *fDoc.Word(before);
    // Previous word is only lead punctuation (e.g. a lone opening quote): its punctuation and
    // named range move onto this word and it is deleted. Every index after it drops by one, hence
    // the adjustments to fLinkStart and fBlockStart.
    if (!previous.LeadPunct().isEmpty() && previous.TrailPunct().isEmpty() && previous.MainText().isEmpty()) {
        word.SetLeadPunct(previous.LeadPunct() + word.LeadPunct());
        if (const TDocRange& range = previous.NamedRange(); !range.IsClear())
            word.EditNamedRange() = range;
        fDoc.Words().Delete(before);
        Start = before;
        if (fLinkStart > before)
            --fLinkStart;
        if (fBlockStart > before)
            --fBlockStart;
    } else if (!word.TrailPunct().isEmpty() && word.LeadPunct().isEmpty() && word.MainText().isEmpty()) {
        previous.SetTrailPunct(previous.TrailPunct() + word.TrailPunct());
        fDoc.Words().Delete(Index);
        Start = before;
    } else if (word.LeadPunct() == u"*" && word.MainText().isEmpty() && word.TrailPunct().isEmpty()) {
        previous.SetTrailPunct(previous.TrailPunct() + u'*');
        fDoc.Words().Delete(Index);
        Start = before;
    }
}

void THtmlLoader::HandleTag(const QString& Tag)
{
    const QString name = TagName(Tag);
    // Before <body> every tag but <body> is ignored, and none is reported.
    if (!fInBody) {
        if (name == u"body")
            fInBody = true;
        return;
    }
    // Any tag clears the paragraph end of this import's last word, unless that word closed a
    // block; only EndBlock sets the mark again.
    if (LastIndex() > fLastBlockEnd && LastIndex() >= fFirstNew)
        fDoc.Word(LastIndex())->SetEndParagraph(false);
    bool hasId = false;
    const QString id = TagAttribute(Tag, u"id", 0, &hasId);
    // An id is kept only when a "#" link targets it, compared without case.
    if (hasId && fTargets.contains(id.toLower()))
        fPendingId = id;
    if (BlockEnds().contains(name)) {
        EndBlock(name);
    } else if (BlockStarts().contains(name)) {
        fBlockStart = fDoc.WordCount();
    } else if (name == u"b" || name == u"/b") {
        fBold = name == u"b";
    } else if (name == u"strong" || name == u"/strong") {
        fStrong = name == u"strong";
        TQVWord* last = fDoc.Word(LastIndex());
        // At "</strong>" after text ending in a CJK character and a space, the last word gets a
        // stop, unless it already ends a sentence.
        if (!fStrong && fSpaceAfterChinese && last && !last->EndOfSentence())
            last->SetInsertStop(true);
    } else if (name == u"i" || name == u"/i") {
        fItalic = name == u"i";
    } else if (name == u"em" || name == u"/em") {
        fEm = name == u"em";
    } else if (name == u"sup" || name == u"/sup") {
        fSup = name == u"sup";
    } else if (name == u"br") {
        if (TQVWord* last = fDoc.Word(LastIndex()))
            last->SetInsertLF(true);
    } else if (name == u"li" || name == u"/li") {
        fListItem = name == u"li";
    } else if (name == u"ruby" || name == u"/ruby") {
        fInRuby = name == u"ruby";
    } else if (name == u"rt" || name == u"/rt") {
        fInReading = name == u"rt";
    } else if (name == u"/body") {
        // Formatting and a pending bullet are reset; text is ignored until another <body>.
        fInBody = false;
        fListItem = fItalic = fEm = fSup = fBold = fStrong = false;
    } else if (name == u"a") {
        const QString href = TagAttribute(Tag, u"href", 0);
        // Only in-page "#" links start a link; any other href clears the pending target.
        fPendingTarget = href.size() >= 2 && href.startsWith(u'#') ? href.mid(1) : QString();
    } else if (name == u"/a") {
        EndLink();
    } else if (!PassedOver().contains(name) && !name.startsWith(u"!--"_s) && !fUnknownSeen.contains(name)) {
        fUnknownSeen.insert(name);
        fUnknownTags << name;
    }
}

void THtmlLoader::EndBlock(const QString& Name)
{
    TQVWord* last = fDoc.Word(LastIndex());
    // On an empty document nothing changes, and fBlockStart stays set.
    if (!last)
        return;
    last->SetEndParagraph(true);
    // A style applies only with ApplyFormatting set, a block start recorded, and at least one word
    // since that start.
    if (fOptions.ApplyFormatting && fBlockStart >= 0 && fBlockStart <= LastIndex()) {
        const bool heading = Name == u"/h1";
        const bool subheading = Name == u"/h2";
        // h1 gives the heading style and h2 the subheading style; figcaption and alt text give the
        // caption style; every other block end, h3 to h6 included, gives the normal style.
        const int style = heading                                      ? fHeadingStyle
                          : subheading                                 ? fSubheadingStyle
                          : Name == u"/figcaption" || Name == u"/alt_" ? fCaptionStyle
                                                                       : fNormalStyle;
        // Skipped when the style is missing or the last word already has it.
        if (style >= 0 && style != last->ParStyleID())
            fDoc.SetWordParStyleID(fBlockStart, LastIndex(), style, -1, heading || subheading);
    }
    fBlockStart = -1;
    fLastBlockEnd = LastIndex();
}

void THtmlLoader::EndLink()
{
    // Every word of the link but the last gets druWord as its EndForward: with fLinkStart 5 and
    // last index 7, words 5 and 6. A one-word link changes nothing.
    if (fLinkStart >= 0 && fLinkStart < LastIndex()) {
        for (int i = fLinkStart; i < LastIndex(); ++i)
            fDoc.Word(i)->EditNamedRange().EndForward = druWord;
    }
    fLinkStart = -1;
    fPendingTarget.clear();
}

void THtmlLoader::FinishWords()
{
    // The word before the import, or 0, is the start of the surname pass.
    const int context = std::max(fFirstNew - 1, 0);
    if (fDoc.WordCount() == 0)
        return;
    // Polyphones are resolved only when no ruby readings came in, since ruby text supplies the
    // readings.
    if (!fReadingsFromRuby)
        fAnalysis.ResolvePolyphones(fDoc, fFirstNew, -1);
    ApplyImportRules(fDoc, fAnalysis, fFirstNew);
    ApplySurnameEntries(fDoc, context, -1);
    if (fReadingsFromRuby)
        TakeCapitalRubyEntries(fDoc, fAnalysis, fFirstNew, ReadingScheme());
    // Ruby readings are matched to entries in every mode except smKeepStrict.
    if (fOptions.SegMode != smKeepStrict)
        TakeMatchingRubyEntries(fDoc, fAnalysis, fFirstNew, ReadingScheme());
    ApplyProperNameEntries(fDoc, fFirstNew, -1);
    fAnalysis.AdjustYiBuTones(fDoc, fFirstNew, LastIndex(), false);
}

} // namespace

int FindStyle(const TQVDocument& Doc, std::initializer_list<QStringView> Texts)
{
    // The outer loop over texts gives text order priority over style order. With "Heading 2" at
    // index 0 and "Main Title" at index 3, the heading search returns 3, because "Heading 1"
    // matches neither and "Main Title" is tried before "Heading".
    for (QStringView text : Texts) {
        for (int i = 0; i < Doc.ParagraphStyleCount(); ++i) {
            const TQVParStyle& style = Doc.GetParStyle(i);
            if (style.ParType == cptMainText && style.StyleName.contains(text, Qt::CaseInsensitive))
                return i;
        }
    }
    return -1;
}

TQVImportResult LoadHTMLString(TQVDocument& Doc, TQVWordAnalysis& Analysis, const QString& Html,
                               const TQVHtmlImportOptions& Options, QStringList& UnknownTags)
{
    // Too long: nothing is appended and the message tells the length.
    if (Html.size() > kMaxImportChars)
        return {false, false, TextTooLongMessage(Html.size())};
    THtmlLoader loader(Doc, Analysis, Options, UnknownTags);
    return loader.Load(Html);
}

} // namespace qv
