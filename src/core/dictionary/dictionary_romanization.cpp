// Views of a word's raw Mandarin: sub-words, syllables, tones and the 一/不 tone view.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_settings.h"
#include "core/dictionary/yi_bu_tones.h"

namespace qv {

namespace {

bool IsSubWordSeparator(char Ch)
{
    return Ch == '-' || Ch == '_';
}

} // namespace

QString TDictionary::GetCWMandYiBu(int WordID) const
{
    // The yi/bu rule is applied to the raw Mandarin using the simplified text and the current
    // dictionary setting.
    return ApplyYiBuToneRule(GetCWSimp(WordID), GetCWMandRaw(WordID), CurrentDictSettings().YiBuTones);
}

int TDictionary::GetChinWord_SubWordCount(int WordID) const
{
    // The count is separators plus one, so an empty reading still counts as one sub-word. Example:
    // "zhong1 guo2-ren2" has 2.
    int count = 1;
    for (char ch : MandRawBytes(WordID))
        count += IsSubWordSeparator(ch) ? 1 : 0;
    return count;
}

int TDictionary::GetChinWord_SubWordLen(int WordID, int SubWord) const
{
    int current = 1;
    int blanks = 0;
    for (char ch : MandRawBytes(WordID)) {
        if (IsSubWordSeparator(ch))
            ++current;
        else if (ch == ' ' && current == SubWord)
            ++blanks;
    }
    // Sub-words are numbered from 1, and the syllable count is the blanks inside one plus one.
    // Example: for "zhong1 guo2-ren2", sub-word 1 gives 2, sub-word 2 gives 1 and sub-word 3 gives
    // 0.
    return SubWord >= 1 && SubWord <= current ? blanks + 1 : 0;
}

bool TDictionary::GetChinWordRomDivided(int WordID) const
{
    return GetChinWord_SubWordCount(WordID) > 1;
}

// The tone digit of each syllable; all 0 when the syllables do not pair with the characters.
TQVToneProfile TDictionary::GetChinWordMandToneProfile(int WordID) const
{
    TQVToneProfile profile{};
    const QByteArrayView raw = MandRawBytes(WordID);
    std::size_t syllable = 0;
    for (qsizetype i = 0; i <= raw.size(); ++i) {
        const bool end = i == raw.size() || raw[i] == ' ' || IsSubWordSeparator(raw[i]);
        if (!end)
            continue;
        // A tone is the digit 1–5 just before a boundary (blank, separator or end) and needs at
        // least one byte in front of it. Syllables past the profile's size are counted but not
        // stored.
        if (syllable < profile.size() && i >= 2 && raw[i - 1] >= '1' && raw[i - 1] <= '5')
            profile[syllable] = std::uint8_t(raw[i - 1] - '0');
        ++syllable;
    }
    // Example: "ni3 hao3" gives [3, 3] for a two-character word. A reading with three syllables
    // against two characters zeroes the whole profile.
    if (raw.isEmpty() || int(syllable) != GetChinWord_SimpLength(WordID))
        profile.fill(0);
    return profile;
}

int TDictionary::GetChinWordExportSegFreq(int WordID) const
{
    const int segSpec = GetCWSegSpec(WordID);
    const int freq = GetCWSegFreq(WordID);
    // The special setting overrides the frequency: below gives 1 and above gives 5. Otherwise the
    // frequency maps below to 2, above2 to 3 and above1 to 4, and anything else gives 0.
    if (segSpec == SegSpecBelow)
        return 1;
    if (segSpec == SegSpecAbove)
        return 5;
    if (freq == SegFreqBelow)
        return 2;
    if (freq == SegFreqAbove2)
        return 3;
    if (freq == SegFreqAbove1)
        return 4;
    return 0;
}

} // namespace qv
