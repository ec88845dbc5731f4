/*
 * Turns the dictionary's cross-reference notation inside definitions into display text, and joins
 * a word's senses. RewriteCrossReferences looks at the start of each run of Chinese characters.
 * ReadCrossReference parses the optional "|second form" and "[reading]" that follow it, and a
 * writer function formats each parsed reference. DisplayCrossReferenceWriter builds that writer,
 * and it uses ReferencedWord to find the dictionary word when the traditional form or the reading
 * must come from the dictionary. DisplayDefinitions applies all of this to one word and language
 * and hands the rewritten senses to JoinSenses.
 */
#include "core/shell/definition_text.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/stored_form.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Answers the index just past the run of Chinese characters that starts at `from`; it is `from`
// itself when the character there is not Chinese or `from` is at the end.
qsizetype CJKRunEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && IsCJKChar(text[from]))
        ++from;
    return from;
}

// The characters allowed inside a bracketed reading: letters, digits, space, the ':' of "u:",
// comma and middle dot. Any other character before the ']' means the bracket is no reading.
bool IsReadingChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u' ' || ch == u':' || ch == u',' || ch == u'·';
}

// Reads a cross-reference beginning at `start` (the first Chinese character); answers its end,
// or `start` when the text there is no cross-reference.
qsizetype ReadCrossReference(QStringView text, qsizetype start, TCrossReference& reference)
{
    // The first form is the leading run of Chinese characters: for "綠帽子|绿帽子[lu:4 mao4 zi5]" at
    // start 0, `end` becomes 3.
    qsizetype end = CJKRunEnd(text, start);
    QString first = text.sliced(start, end - start).toString();
    QString second;
    // A '|' counts only when a Chinese character follows it, so a trailing "|" or "道|x" keeps one
    // form. In the example, the second form is "绿帽子" and `end` moves to 7.
    if (end + 1 < text.size() && text[end] == u'|' && IsCJKChar(text[end + 1])) {
        const qsizetype secondEnd = CJKRunEnd(text, end + 1);
        second = text.sliced(end + 1, secondEnd - end - 1).toString();
        end = secondEnd;
    }
    QString pinyin;
    // A reading needs at least one reading character and then a ']' at once. For "[]" or "[a;b]",
    // `pinyin` stays empty and `end` stays before the bracket.
    if (end < text.size() && text[end] == u'[') {
        qsizetype close = end + 1;
        while (close < text.size() && IsReadingChar(text[close]))
            ++close;
        if (close < text.size() && text[close] == u']' && close > end + 1) {
            pinyin = text.sliced(end + 1, close - end - 1).toString();
            end = close + 1;
        }
    }
    // Neither a second form nor a reading means plain Chinese text, and the caller copies it
    // unchanged.
    if (second.isEmpty() && pinyin.isEmpty())
        return start;
    // With one form, the notation's characters go into Simplified and Traditional stays empty;
    // with two forms, the first is the traditional one.
    reference.Traditional = second.isEmpty() ? QString() : first;
    reference.Simplified = second.isEmpty() ? first : second;
    reference.Pinyin = pinyin;
    return end;
}

// The dictionary word that a cross-reference names: the one with its characters and, among
// several, the one with its reading; 0 when the dictionary has none.
int ReferencedWord(TDictionary& dict, const TCrossReference& reference)
{
    // The reading is put through UColonToV and lower-cased, because it is compared with the word's
    // raw Mandarin, which is lower-cased as well.
    const QString stored = UColonToV(reference.Pinyin).toLower();
    // The simplified index is tried first, then the traditional one. Both look up
    // `reference.Simplified`, so a one-form reference is found in either script.
    for (const TChinSortOrders index : {cdxSimplified, cdxTraditional}) {
        std::vector<int> positions;
        dict.GetChinDictIDs(reference.Simplified, index, positions);
        int first = 0;
        for (const int position : positions) {
            const int id = dict.GetWordIDFromIndex(position, index);
            // Index positions without a valid word ID are skipped.
            if (id <= 0)
                continue;
            if (first == 0)
                first = id;
            // A word whose reading matches is answered at once. Without a reading, or when no
            // reading matches, the first valid word of this index is answered before the next
            // index is tried.
            if (!stored.isEmpty() && dict.GetCWMandRaw(id).toLower() == stored)
                return id;
        }
        if (first != 0)
            return first;
    }
    return 0;
}

} // namespace

// `copied` marks how much of the definition is already in `result`. Unchanged text is copied only
// when a reference replaces the text after it, and the tail is copied at the end.
QString RewriteCrossReferences(QStringView definition, const TCrossReferenceWriter& writer)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < definition.size();) {
        // Only the first character of a Chinese run can begin a reference. Characters that are not
        // Chinese, or that continue a run, are passed over one at a time.
        if (!IsCJKChar(definition[i]) || (i > 0 && IsCJKChar(definition[i - 1]))) {
            ++i;
            continue;
        }
        TCrossReference reference;
        const qsizetype end = ReadCrossReference(definition, i, reference);
        // No reference here, so the whole run is skipped in one step.
        if (end == i) {
            i = CJKRunEnd(definition, i);
            continue;
        }
        // For "see 道行[dao4 heng2].", the slice "see " is copied, the writer's text replaces
        // "道行[dao4 heng2]", and copying resumes at ".".
        result += definition.sliced(copied, i - copied);
        result += writer(reference);
        copied = i = end;
    }
    result += definition.sliced(copied);
    return result;
}

// The lambda holds `dict` by reference, so the dictionary must outlive the writer; `charSet` and
// `scheme` are captured by value.
TCrossReferenceWriter DisplayCrossReferenceWriter(TDictionary& dict, int charSet, int scheme)
{
    return [&dict, charSet, scheme](const TCrossReference& reference) -> QString {
        const int id = ReferencedWord(dict, reference);
        QString chars = reference.Simplified;
        // In traditional display, the notation's own traditional form is used first, then the
        // found word's traditional form, and last the single form given.
        if (charSet == 2)
            chars = !reference.Traditional.isEmpty() ? reference.Traditional
                    : id > 0                         ? dict.GetCWTrad(id)
                                                     : reference.Simplified;
        QString reading;
        // A Mandarin scheme formats the bracketed reading itself. Otherwise, or when there is no
        // reading, the found word's reading in the scheme is used, and there is none when no word
        // was found.
        if (IsMandRomScheme(scheme) && !reference.Pinyin.isEmpty())
            reading = FormatMandRom(UColonToV(reference.Pinyin), scheme, false);
        else if (id > 0)
            reading = dict.GetChinWord_Romanization(id, scheme);
        // Characters below 0x20 are removed before the reading is joined to the characters after a
        // space.
        reading.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
        return reading.isEmpty() ? chars : chars + u' ' + reading;
    };
}

QString JoinSenses(const QStringList& senses)
{
    // One sense is returned bare. Two or more are numbered from 1 and joined with "; ": {"bank",
    // "banking"} gives "1. bank; 2. banking". An empty list gives an empty string.
    if (senses.size() == 1)
        return senses.front();
    QStringList numbered;
    for (qsizetype i = 0; i < senses.size(); ++i)
        numbered << u"%1. %2"_s.arg(i + 1).arg(senses[i]);
    return numbered.join(u"; "_s);
}

QString DisplayDefinitions(TDictionary& dict, int wordID, int languageID, int charSet, int scheme)
{
    TDefsDataArray defs;
    dict.GetWordDefsDataArray(defs, wordID, languageID, false);
    const TCrossReferenceWriter writer = DisplayCrossReferenceWriter(dict, charSet, scheme);
    QStringList senses;
    // Definitions with empty text are dropped before JoinSenses, so the numbers count only the
    // senses that are shown.
    for (const TDefsData& def : defs)
        if (!def.DefText.isEmpty())
            senses << RewriteCrossReferences(def.DefText, writer);
    return JoinSenses(senses);
}

} // namespace qv
