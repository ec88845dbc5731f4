/*
 * Looks up copied text in the dictionary and fills a TClipLookup with what a notification and the
 * status line show. LookUpClipText first converts the text to the chosen character set. It then
 * tries the text as one dictionary word and, if that finds nothing, as its Chinese characters
 * alone; a hit fills two description lines from the word IDs. Otherwise the text, cut to
 * kMaxClipLookupChars, is segmented into words in the caller's document, whose earlier words are
 * cleared, and the words' plain text and dictionary IDs become the result. The helpers all write
 * into the same TClipLookup in place.
 */
#include "core/clipboard/clip_lookup.h"

#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/char_sets.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

constexpr QChar kXia(0x5413); // 吓: a Cantonese character of its own, kept under Cantonese schemes
constexpr QChar kZeroWidthSpace(0x200B);
const QString kEllipsis = u"…"_s;

bool IsClipChineseChar(QChar ch)
{
    return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FBB;
}

// The text in the character set shown; `converted` tells whether anything was changed.
QString InCharSet(const QString& text, int charSet, bool cantonese, bool& converted)
{
    QString result = text;
    // Conversion happens only when IsTraditionalText (for set 1) or IsSimplifiedText (for set 2)
    // holds for the text. Otherwise the text is kept unchanged.
    if (charSet == 1 && IsTraditionalText(text)) {
        ConvertTradOnlyChars(result);
    } else if (charSet == 2 && IsSimplifiedText(text)) {
        // Under a Cantonese scheme 吓 stays: it is a word of its own, not only the form of 嚇.
        QStringList parts = cantonese ? result.split(kXia) : QStringList{result};
        for (QString& part : parts)
            ConvertSimpOnlyChars(part);
        result = parts.join(kXia);
    }
    // converted compares the result with the input, so a conversion that changed nothing reports
    // false.
    converted = result != text;
    return result;
}

std::vector<int> WordsWithChars(TDictionary& dict, const QString& chars, int charSet)
{
    // Set 2 searches the cdxTraditional index; any other set searches cdxSimplified.
    const TChinSortOrders index = charSet == 2 ? cdxTraditional : cdxSimplified;
    std::vector<int> positions;
    dict.GetChinDictIDs(chars, index, positions);
    std::vector<int> ids;
    for (int position : positions) {
        // The cap counts kept IDs, not positions, so positions whose ID is 0 or less do not use up
        // the limit.
        if (int(ids.size()) == kMaxClipWords)
            break;
        const int id = dict.GetWordIDFromIndex(position, index);
        if (id > 0)
            ids.push_back(id);
    }
    return ids;
}

// Step 9 and 10: the text as one dictionary word, else as its Chinese characters alone.
bool LookUpWord(TDictionary& dict, const QString& text, TClipLookup& result)
{
    QString word = text;
    // Control characters below U+0020 and zero-width spaces are dropped before the lookup.
    word.removeIf([](QChar ch) { return ch.unicode() < 0x20 || ch == kZeroWidthSpace; });
    // The whole-word lookup is tried only for lengths from 1 to kMaxClipWordChars.
    if (word.size() >= 1 && word.size() <= kMaxClipWordChars)
        result.WordIDs = WordsWithChars(dict, word, result.CharSet);
    // Example: if "你好!" finds nothing as a whole, "!" becomes a space and "你好" is tried, and a hit
    // also sets Title to "你好". The fallback runs only when some character fails IsClipChineseChar.
    if (result.WordIDs.empty() &&
        std::any_of(word.cbegin(), word.cend(), [](QChar ch) { return !IsClipChineseChar(ch); })) {
        QString cleaned = word;
        for (QChar& ch : cleaned)
            if (!IsClipChineseChar(ch))
                ch = u' ';
        cleaned = cleaned.trimmed();
        result.WordIDs = WordsWithChars(dict, cleaned, result.CharSet);
        if (!result.WordIDs.empty())
            result.Title = cleaned;
    }
    return !result.WordIDs.empty();
}

void DescribeWords(TDictionary& dict, const TClipLookupSettings& settings, TClipLookup& result)
{
    QStringList readings;
    QStringList definitions;
    for (int id : result.WordIDs) {
        readings << dict.GetChinWord_Romanization(id, settings.RomScheme);
        definitions << dict.GetCWDefsText(id, settings.DefsMainLanguage);
    }
    // One reading and one definition per word ID, in ID order, each list joined with "; ". U+001F
    // characters are removed from the readings.
    result.Line1 = readings.join(u"; "_s).remove(QChar(0x1F));
    result.Line2 = definitions.join(u"; "_s);
    // Text holds both lines, separated by CR LF.
    result.Text = result.Line1 + u"\r\n"_s + result.Line2;
}

// Step 11: the text cut into words in the clipboard document.
void Segment(QString text, const TClipLookupSettings& settings, TQVDocument& doc, TClipLookup& result)
{
    // The clipboard document is reused across lookups, so its words are cleared and its languages
    // are set to this lookup's character set and scheme first.
    doc.Words().Clear();
    doc.SetMainLanguage(result.CharSet);
    doc.SetMainRomanization(settings.RomScheme);
    doc.SetOutputLanguage(result.CharSet);
    doc.SetOutputRomanization(settings.RomScheme);
    doc.SetOutputDefLangID(0);
    text.remove(kZeroWidthSpace);
    text.remove(u'\r');
    // Each non-blank line becomes one run whose last word ends a paragraph, so the line breaks
    // survive as paragraph breaks.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        AppendRun(doc, line);
        doc.Word(doc.WordCount() - 1)->SetEndParagraph(true);
    }
    // If every line was blank there is nothing to segment, and the caller reports the text as not
    // found.
    if (doc.WordCount() == 0)
        return;
    SegmentWords(doc, SegContextOf(doc), 0, smIgnoreAuto);
    WordAnalysis().CompleteDocData(doc);
    CalcInitialCapitals(doc);
    WordAnalysis().AdjustYiBuTones(doc, 0, -1, true);
}

void DescribeDocument(const TQVDocument& doc, bool cantonese, TClipLookup& result)
{
    result.RomType = cantonese ? ttyCantonese : ttyMandarin;
    QString text;
    for (int i = 0; i < doc.WordCount(); ++i) {
        const TQVWord& word = *doc.Word(i);
        // Words are joined by single spaces; trimming drops the leading one.
        text += u' ' + word.GetPlainText(result.RomType);
        // A word may contribute up to two IDs, its main entry and its suffix entry. IDs of 0 or
        // less are skipped.
        if (word.MainDictID() > 0)
            result.WordIDs.push_back(word.MainDictID());
        if (word.SuffixDictID() > 0)
            result.WordIDs.push_back(word.SuffixDictID());
    }
    result.Text = text.trimmed();
    // When the text was cut, the ellipsis marks both the title and the text as shortened.
    if (result.Truncated) {
        result.Title += kEllipsis;
        result.Text += kEllipsis;
    }
}

} // namespace

TClipLookupSettings TClipLookupSettings::FromOptions(const TQVOptions& Options)
{
    TClipLookupSettings settings;
    // Any character set other than 2 is treated as 1.
    settings.CharSet = Options.CharacterSet() == 2 ? 2 : 1;
    settings.RomScheme = Options.RomScheme();
    settings.DefsMainLanguage = Options.DefsMainLanguage();
    settings.ShowNotifications = Options.ShowClipNotifications();
    return settings;
}

QString TClipLookup::StatusText(bool notificationShown) const
{
    if (!Found)
        return u"Clipboard text not found"_s;
    QString status = Truncated ? u"Clipboard text truncated"_s : u"Clipboard text found"_s;
    // With CharSet 2 the status names Simplified Chinese as the source; with set 1 it names
    // Traditional.
    if (Converted)
        status += CharSet == 2 ? u" - converted from Simplified Chinese"_s
                               : u" - converted from Traditional Chinese"_s;
    if (notificationShown)
        status += u" ("_s + u"Click notification to copy text"_s + u')';
    return status;
}

bool HasClipChineseChar(QStringView Text)
{
    return std::any_of(Text.cbegin(), Text.cend(), IsClipChineseChar);
}

QString CutAtCodePoint(const QString& Text, qsizetype Limit)
{
    if (Text.size() <= Limit)
        return Text;
    // A negative limit gives an empty string. Example: "ab" followed by one emoji is four UTF-16
    // units; limit 3 would end after the emoji's high surrogate, so the cut moves back to 2 and
    // gives "ab".
    qsizetype end = std::max<qsizetype>(Limit, 0);
    if (end > 0 && Text[end - 1].isHighSurrogate())
        --end;
    return Text.left(end);
}

TClipLookup LookUpClipText(TDictionary& Dict, TQVDocument& ClipDoc, const QString& Text,
                           const TClipLookupSettings& Settings)
{
    TClipLookup result;
    result.CharSet = Settings.CharSet == 2 ? 2 : 1;
    const bool cantonese = IsCantRomScheme(Settings.RomScheme);
    // The whole converted text is tried as a word before any truncation. Only the segmenting path
    // uses the cut text.
    result.LookupText = InCharSet(Text, result.CharSet, cantonese, result.Converted);
    result.Title = result.LookupText;
    if (LookUpWord(Dict, result.LookupText, result)) {
        result.Found = true;
        result.SingleWord = true;
        DescribeWords(Dict, Settings, result);
        return result;
    }
    if (result.LookupText.size() > kMaxClipLookupChars) {
        result.LookupText = CutAtCodePoint(result.LookupText, kMaxClipLookupChars);
        // Title follows the cut text, so it shows the same characters that are segmented.
        result.Title = result.LookupText;
        result.Truncated = true;
    }
    Segment(result.LookupText, Settings, ClipDoc, result);
    result.Found = ClipDoc.WordCount() > 0;
    if (result.Found)
        DescribeDocument(ClipDoc, cantonese, result);
    return result;
}

QString NotificationSafeText(const QString& Text, qsizetype Limit)
{
    QString text = Text;
    if (text.size() > Limit)
        text = CutAtCodePoint(text, std::max<qsizetype>(Limit - 1, 0)) + kEllipsis;
    return text.toHtmlEscaped();
}

} // namespace qv
