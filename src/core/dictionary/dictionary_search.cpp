// Look-ups by characters: binary searches in the character sort indexes and the walks over the
// entries with equal characters.

#include "core/dictionary/dictionary.h"

#include <algorithm>

namespace qv {

namespace {

TChinSortOrders CharIndex(bool Simplified)
{
    return Simplified ? cdxSimplified : cdxTraditional;
}

bool StartsWithCapital(QByteArrayView Raw)
{
    return !Raw.isEmpty() && Raw[0] >= 'A' && Raw[0] <= 'Z';
}

} // namespace

int TDictionary::CompareChinese(int WordID, bool Simplified, QStringView Text) const
{
    int chars = 0;
    int pos = 0;
    if (const TChinIndexRec* rec = WordRec(WordID))
        pos = ChinTextPos(*rec, Simplified, chars);
    if (!InBlock(pos, 2 * qint64(chars)))
        chars = 0;
    const int common = std::min<int>(chars, int(Text.size()));
    const std::uint8_t* p = DictData.data() + pos;
    for (int i = 0; i < common; ++i) {
        const int a = p[2 * i] | (p[2 * i + 1] << 8);
        const int b = Text[i].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (chars == Text.size())
        return 0;
    return chars < Text.size() ? -1 : 1;
}

// Binary search for the lowest position whose characters are not lower than FindText; FoundID
// is always that position, the insertion position when the text is missing.
bool TDictionary::FindFirstChinese(QStringView FindText, TChinSortOrders Index, int& FoundID)
{
    FoundID = 1;
    if (ChinMainIndex.RecordCount == 0)
        return false;
    const bool simplified = Index != cdxTraditional;
    const TChinSortIndex& index = UsableChinIndex(CharIndex(simplified));
    const int last = std::min(ChinMainIndex.RecordCount, int(index.Items.size()) - 1);
    int low = 1;
    int high = last + 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (CompareChinese(index.Items[std::size_t(mid)], simplified, FindText) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    FoundID = low;
    return low <= last && CompareChinese(index.Items[std::size_t(low)], simplified, FindText) == 0;
}

int TDictionary::GetChinDictIDs(QStringView ChinText, TChinSortOrders Index, std::vector<int>& FoundIDS)
{
    FoundIDS.clear();
    int position = 0;
    if (!FindFirstChinese(ChinText, Index, position))
        return 0;
    const bool simplified = Index != cdxTraditional;
    const TChinSortIndex& index = fChinSortIndexes[CharIndex(simplified)];
    const int last = std::min(ChinMainIndex.RecordCount, int(index.Items.size()) - 1);
    for (int p = position;
         p <= last && CompareChinese(index.Items[std::size_t(p)], simplified, ChinText) == 0; ++p)
        FoundIDS.push_back(p);
    return int(FoundIDS.size());
}

int TDictionary::GetChinWordFirstID(QStringView Simplified, QStringView Traditional,
                                    [[maybe_unused]] const QString& Mandarin,
                                    [[maybe_unused]] const QString& Cantonese)
{
    int position = 0;
    if (FindFirstChinese(Simplified, cdxSimplified, position))
        return GetWordIDFromIndex(position, cdxSimplified);
    if (FindFirstChinese(Traditional, cdxTraditional, position))
        return GetWordIDFromIndex(position, cdxTraditional);
    return -1;
}

bool TDictionary::FindFirstChinRom(QStringView Chinese, const QString& Romanization, bool Simplified,
                                   bool Mandarin, int& MatchedSortID)
{
    MatchedSortID = -1;
    std::vector<int> positions;
    const QByteArray wanted = Romanization.toUtf8();
    GetChinDictIDs(Chinese, CharIndex(Simplified), positions);
    for (int position : positions) {
        const int wordID = GetWordIDFromIndex(position, CharIndex(Simplified));
        if (wordID > 0 && (Mandarin ? MandRawBytes(wordID) : CantRawBytes(wordID)) == wanted) {
            MatchedSortID = position;
            return true;
        }
    }
    return false;
}

// The best entry for a word of a text: the first with these characters whose other script and
// raw reading agree (when given) and that has the part of speech and an initial capital (when
// asked), else the first that agrees at all; -2 when none does.
int TDictionary::FindDictID(QStringView MainChinese, QStringView SubChinese, const QString& RomRawString,
                            bool Simplified, bool Mandarin, const QString& POSAbb, bool PreferInitCaps)
{
    std::vector<int> positions;
    GetChinDictIDs(MainChinese, CharIndex(Simplified), positions);
    const QByteArray wantedRom = RomRawString.toUtf8();
    int firstQualifying = -2;
    for (int position : positions) {
        const int wordID = GetWordIDFromIndex(position, CharIndex(Simplified));
        if (wordID <= 0)
            continue;
        if (!SubChinese.isEmpty() && CompareChinese(wordID, !Simplified, SubChinese) != 0)
            continue;
        const QByteArrayView raw = Mandarin ? MandRawBytes(wordID) : CantRawBytes(wordID);
        if (!wantedRom.isEmpty() && raw != wantedRom)
            continue;
        if (firstQualifying < 0)
            firstQualifying = wordID;
        const bool posOk = POSAbb.isEmpty() || GetChinWordHasPosAbb(wordID, POSAbb);
        const bool capsOk = !PreferInitCaps || StartsWithCapital(raw);
        if (posOk && capsOk)
            return wordID;
    }
    return firstQualifying;
}

// The entry equal in all four texts. Entries written since the index was built are not in it
// at their place, so a miss in the index is checked against every entry, newest first.
int TDictionary::GetMatchingWordID(QStringView Simp, QStringView Trad, const QString& Mand,
                                   const QString& Cant, int SkipWordID)
{
    const QByteArray mand = Mand.toUtf8();
    const QByteArray cant = Cant.toUtf8();
    const auto matches = [&](int wordID) {
        return wordID > 0 && wordID != SkipWordID && CompareChinese(wordID, true, Simp) == 0 &&
               CompareChinese(wordID, false, Trad) == 0 && MandRawBytes(wordID) == mand &&
               CantRawBytes(wordID) == cant;
    };
    std::vector<int> positions;
    GetChinDictIDs(Simp, cdxSimplified, positions);
    for (int position : positions) {
        const int wordID = GetWordIDFromIndex(position, cdxSimplified);
        if (matches(wordID))
            return wordID;
    }
    for (int wordID = ChinMainIndex.RecordCount; wordID >= 1; --wordID) {
        if (GetChinWordIsValid(wordID) && matches(wordID))
            return wordID;
    }
    return -1;
}

int TDictionary::GetChinWordLastIDWritten()
{
    return GetMatchingWordID(LastChinWordData.Simplified, LastChinWordData.Traditional,
                             LastChinWordData.Mandarin, LastChinWordData.Cantonese);
}

} // namespace qv
