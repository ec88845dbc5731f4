/*
 * Classifies text as simplified or traditional Chinese by counting characters against the
 * character-info table. CountCharSets does the counting. IsSimplifiedText and IsTraditionalText go
 * through CountSets, which resets the counts, discards the space and other counts, and decides
 * from the set-only counts. The overloads without data run the same code on dmCharData().
 */
#include "core/char_lookup/char_sets.h"

#include "core/chardata/char_data.h"
#include "core/romanization/char_classes.h"

namespace qv {

namespace {

constexpr char16_t kXia = 0x5413; // 吓

struct TSetCounts {
    int Chinese = 0;
    int SimpOnly = 0;
    int TradOnly = 0;
};

TSetCounts CountSets(const TdmCharData& data, QStringView text)
{
    TSetCounts counts;
    int spaces = 0;
    int other = 0;
    CountCharSets(data, text, false, true, counts.Chinese, counts.SimpOnly, counts.TradOnly, spaces, other);
    return counts;
}

} // namespace

void CountCharSets(const TdmCharData& data, QStringView text, bool countXia, bool reset, int& chinese,
                   int& simpOnly, int& tradOnly, int& spaces, int& other)
{
    if (reset)
        chinese = simpOnly = tradOnly = spaces = other = 0;
    const TCharInfoTable& table = data.tblCharInfo;
    // Each UTF-16 unit is taken on its own, so the two halves of a surrogate pair are looked up
    // separately.
    for (const QChar ch : text) {
        if (IsSpaceChar(ch)) {
            ++spaces;
            continue;
        }
        if (countXia && ch == QChar(kXia)) {
            ++chinese;
            continue;
        }
        const TCharInfo* row = table.idxCharCode.FindFirst(table.Rows, ch.unicode());
        // A character missing from the table, or present with none of the ctAll bits, counts as
        // other.
        if (row == nullptr || (row->ci_CharType & ctAll) == 0) {
            ++other;
            continue;
        }
        ++chinese;
        const bool simplified = (row->ci_CharType & ctSimplified) != 0;
        const bool traditional = (row->ci_CharType & ctTraditional) != 0;
        // A character that both sets have raises only chinese.
        if (simplified && !traditional)
            ++simpOnly;
        else if (traditional && !simplified)
            ++tradOnly;
    }
}

bool IsSimplifiedText(const TdmCharData& data, QStringView text)
{
    if (text.isEmpty())
        return false;
    const TSetCounts counts = CountSets(data, text);
    // Text whose Chinese characters all belong to both sets, e.g. Chinese 2, SimpOnly 0 and
    // TradOnly 0, is neither simplified nor traditional.
    return counts.Chinese == 0 || counts.SimpOnly > 0;
}

bool IsTraditionalText(const TdmCharData& data, QStringView text)
{
    if (text.isEmpty())
        return false;
    const TSetCounts counts = CountSets(data, text);
    return counts.Chinese == 0 || counts.TradOnly > 0;
}

void CountCharSets(QStringView text, bool countXia, bool reset, int& chinese, int& simpOnly, int& tradOnly,
                   int& spaces, int& other)
{
    CountCharSets(dmCharData(), text, countXia, reset, chinese, simpOnly, tradOnly, spaces, other);
}
bool IsSimplifiedText(QStringView text)
{
    return IsSimplifiedText(dmCharData(), text);
}
bool IsTraditionalText(QStringView text)
{
    return IsTraditionalText(dmCharData(), text);
}

} // namespace qv
