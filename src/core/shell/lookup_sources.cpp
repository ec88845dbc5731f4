/*
 * The three word-list sources read straight from the dictionary, with nothing cached but a
 * position count. Each constructor activates its sort index and fixes that count. Every text
 * method turns a position into a word or definition ID first and reads the text for that ID. The
 * romanization source keys its runs either on the scheme's display text or on the stored raw
 * romanization, and builds its search text from the tone-digit spelling of the scheme that
 * SearchKeyScheme picks. The definitions source reads everything through the definition at the
 * position, so a position without one gives an empty search text and word ID 0.
 */
#include "core/shell/lookup_sources.h"

#include "core/dictionary/def_sort_text.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/search_keys.h"
#include "core/romanization/syllables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The stored romanization from its first letter or digit.
QString FromFirstLetterOrDigit(const QString& text)
{
    // Readings that differ only in leading signs get the same run key: "*ma1" gives "ma1". A text
    // with no letter or digit gives an empty key.
    qsizetype start = 0;
    while (start < text.size() && !text[start].isLetterOrNumber())
        ++start;
    return text.sliced(start);
}

int ChinPositionCount(TDictionary& dict, TChinSortOrders index)
{
    dict.ActivateSortIndex(index);
    // The count is capped at the number of Chinese words, so an index with more entries than words
    // lists only its first GetChinWordCount() positions.
    return std::min(dict.SortIndexCount(index), dict.GetChinWordCount());
}

} // namespace

int SearchKeyScheme(int scheme)
{
    // Every Mandarin scheme maps to 2, the Cantonese schemes map in pairs (24/25 to 24, 26/27 to
    // 26), and any other scheme falls to 22.
    if (IsMandRomScheme(scheme))
        return 2;
    if (scheme == 24 || scheme == 25)
        return 24;
    if (scheme == 26 || scheme == 27)
        return 26;
    return 22;
}

// fCount's initializer reads fIndex, which is ready only because fIndex is declared before fCount;
// reordering the members would pass an unset index.
TRomListSource::TRomListSource(TDictionary& dict, int scheme, int yiBuTones)
    : fDict(&dict), fScheme(scheme), fDigitScheme(SearchKeyScheme(scheme)),
      fMandarin(!IsCantRomScheme(scheme)), fRunsOnDisplay(fMandarin && yiBuTones > 0),
      fIndex(fMandarin ? cdxMandarin : cdxCantonese), fCount(ChinPositionCount(dict, fIndex))
{
}

int TRomListSource::WordID(int position) const
{
    return fDict->GetWordIDFromIndex(position, fIndex);
}

QString TRomListSource::RunKey(int position) const
{
    const int id = WordID(position);
    if (fRunsOnDisplay)
        return fDict->GetChinWord_Mandarin(id, fScheme);
    return FromFirstLetterOrDigit(fMandarin ? fDict->GetCWMandRaw(id) : fDict->GetCWCantRaw(id));
}

QString TRomListSource::DisplayText(int position) const
{
    QString text = fDict->GetChinWord_Romanization(WordID(position), fScheme);
    text.remove(QChar(SyllableMark));
    // An empty romanization shows as "?", the mark by which Build with hideUnknownLast recognizes
    // and drops the last row.
    return text.isEmpty() ? u"?"_s : text;
}

QString TRomListSource::SearchText(int position) const
{
    return RomSearchKeyFromDigits(fDict->GetChinWord_Romanization(WordID(position), fDigitScheme));
}

TCharListSource::TCharListSource(TDictionary& dict, int charSet)
    : fDict(&dict), fIndex(charSet == 1 ? cdxSimplified : cdxTraditional),
      fCount(ChinPositionCount(dict, fIndex))
{
}

int TCharListSource::WordID(int position) const
{
    return fDict->GetWordIDFromIndex(position, fIndex);
}

QString TCharListSource::DisplayText(int position) const
{
    return fDict->GetCWChinese(WordID(position), fIndex == cdxSimplified);
}

TDefListSource::TDefListSource(TDictionary& dict, int languageID)
    : fDict(&dict), fLanguageID(languageID), fLang(dict.GetDefCorrectLang(languageID)), fCount(0)
{
    dict.ActivateSortIndex(ddxAlpha, languageID);
    fCount = dict.GetDefCount(languageID);
}

int TDefListSource::DefID(int position) const
{
    return fDict->GetDefID(position, fLanguageID, ddxAlpha);
}

QString TDefListSource::DisplayText(int position) const
{
    return fDict->GetDefCoreWideText(DefID(position));
}

QString TDefListSource::SearchText(int position) const
{
    const int defID = DefID(position);
    // A position without a definition (ID 0 or below) gives an empty key, which Build skips at the
    // start of the list.
    return defID > 0 ? DefCoreText(fDict->GetDefText(defID), fLang, true) : QString();
}

int TDefListSource::WordID(int position) const
{
    const int defID = DefID(position);
    return defID > 0 ? fDict->GetDefParentWordID(defID) : 0;
}

} // namespace qv
