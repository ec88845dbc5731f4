// A word's readings in a display scheme, and the look-up by displayed reading.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_settings.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

namespace qv {

namespace {

// Displayed readings mark syllable boundaries with U+001F, which is never shown.
QString WithoutSyllableMarks(QString Text)
{
    // The text is taken by value, so the removal works on the copy.
    return Text.remove(QChar(0x1F));
}

} // namespace

QString TDictionary::GetChinWord_Mandarin(int WordID, int Scheme) const
{
    // The Mandarin shown starts from the yi/bu tone view, so it follows that setting. An empty
    // reading skips formatting and gives an empty text.
    const QString raw = GetCWMandYiBu(WordID);
    return raw.isEmpty() ? QString() : FormatMandRom(raw, Scheme, true);
}

QString TDictionary::GetChinWord_Cantonese(int WordID, int Scheme) const
{
    const QString raw = GetCWCantRaw(WordID);
    return raw.isEmpty() ? QString() : FormatCantRom(raw, Scheme);
}

QString TDictionary::GetChinWord_Romanization(int WordID, int Scheme) const
{
    // The scheme alone picks the reading; a scheme that is neither Mandarin nor Cantonese gives an
    // empty text.
    if (IsMandRomScheme(Scheme))
        return GetChinWord_Mandarin(WordID, Scheme);
    if (IsCantRomScheme(Scheme))
        return GetChinWord_Cantonese(WordID, Scheme);
    return QString();
}

bool TDictionary::FindFirstChinRom(QStringView Chinese, const QString& RomText, int Scheme, bool Simplified,
                                   int& MatchedSortID)
{
    // MatchedSortID stays -1 when no match is found.
    MatchedSortID = -1;
    const TChinSortOrders index = Simplified ? cdxSimplified : cdxTraditional;
    const QString wanted = WithoutSyllableMarks(RomText);
    std::vector<int> positions;
    GetChinDictIDs(Chinese, index, positions);
    for (int position : positions) {
        const int wordID = GetWordIDFromIndex(position, index);
        // Syllable marks are stripped from both sides before comparing. The result is the first
        // match's position in the chosen sort index, not its word ID, and positions without a word
        // are skipped.
        if (wordID > 0 && WithoutSyllableMarks(GetChinWord_Romanization(wordID, Scheme)) == wanted) {
            MatchedSortID = position;
            return true;
        }
    }
    return false;
}

} // namespace qv
