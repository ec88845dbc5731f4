/*
 * Builds candidate lists of readings and character forms for single characters from the loaded
 * character tables. Every lookup goes through TCandList::Add, which keeps a list free of zeros and
 * duplicates in the order added. A preferred candidate added first, such as the reading paired
 * with the other language or a ranked traditional form, therefore stays ahead of the plain table
 * rows added after it. Each lookup appends to whatever the list already holds, so each character
 * needs a fresh list.
 */
#include "core/char_lookup/char_candidates.h"

#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"

#include <algorithm>

namespace qv {

namespace {

constexpr quint16 kSimplifiedErhua = 0x513F;  // 儿
constexpr quint16 kTraditionalErhua = 0x5152; // 兒
// GetTradForms looks at this many ranked traditional forms of one reading.
constexpr quint16 kMaxRankedForms = 6;

// The Mandarin reading of traditional `c` that goes with Cantonese `cantRomID`, 0 when none.
quint16 PairedMandarin(const TdmCharData& data, quint16 c, quint16 cantRomID)
{
    // Scans the traditional rows of c and takes the first whose Cantonese reading matches. A 0
    // result is rejected later by Add, so no pairing happens.
    const TMandCharTable& table = data.tblMandChars;
    for (const quint32 row : table.idxTradCharOrder.Find(table.Rows, c)) {
        if (table.Rows[row].mc_CantRomID == cantRomID)
            return table.Rows[row].mc_msID;
    }
    return 0;
}

// Step of the word-final candidates: the erhua syllable for 儿, else the neutral tones.
void AddWordFinal(const TdmCharData& data, quint16 c, bool traditional, TCandList& list)
{
    if (c == (traditional ? kTraditionalErhua : kSimplifiedErhua)) {
        if (list.Add(ErhuaRomID))
            ++list.SigCount;
        return;
    }
    // The loop is bounded by SigCount, not by the growing size, so only the character's own
    // readings get a neutral tone. A 0 from NeutralToneID, or a full list, is dropped by Add.
    for (int i = 0; i < list.SigCount; ++i)
        list.Add(NeutralToneID(data, list.Items[static_cast<std::size_t>(i)]));
}

} // namespace

bool TCandList::Add(quint16 value)
{
    if (value == 0 || Contains(value))
        return false;
    // Items fill from the front and are never removed, so the first 0 marks the end. Once all 25
    // slots are used, the value is dropped.
    const auto free = std::find(Items.begin(), Items.end(), quint16(0));
    if (free == Items.end())
        return false;
    *free = value;
    return true;
}

bool TCandList::Contains(quint16 value) const
{
    // 0 is never reported as present, even though unused slots hold it.
    return value != 0 && std::find(Items.begin(), Items.end(), value) != Items.end();
}

int TCandList::Size() const
{
    return static_cast<int>(std::find(Items.begin(), Items.end(), quint16(0)) - Items.begin());
}

int GetMandRomCandidates(const TdmCharData& data, quint16 charCode, bool traditional, bool wordFinal,
                         TCandList& list, quint16 cantRomID)
{
    int added = 0;
    bool paired = false;
    // The paired reading goes in first so that it leads the list. When the table loop meets it
    // again, Add rejects the duplicate.
    if (traditional && cantRomID != 0) {
        paired = list.Add(PairedMandarin(data, charCode, cantRomID));
        added += paired ? 1 : 0;
    }
    const TMandCharTable& table = data.tblMandChars;
    const auto rows = traditional ? table.idxTradCharOrder.Find(table.Rows, charCode)
                                  : table.idxSimpCharOrder.Find(table.Rows, charCode);
    for (const quint32 row : rows)
        added += list.Add(table.Rows[row].mc_msID) ? 1 : 0;
    // SigCount counts everything in the list at this point, including entries that were there
    // before the call.
    list.SigCount = list.Size();
    if (wordFinal)
        AddWordFinal(data, charCode, traditional, list);
    list.Count = list.Size();
    // The result is 1 whenever the paired reading went in. Example: three readings with the paired
    // one among them give added 3 but return 1, while Count is set from Size().
    return paired ? 1 : added;
}

int GetCantRomCandidates(const TdmCharData& data, quint16 charCode, TCandList& list, quint16 mandRomID)
{
    const TCantCharTable& table = data.tblCantChars;
    int added = 0;
    bool paired = false;
    if (mandRomID != 0) {
        // The lookup key is the Mandarin reading together with the character, and only the first
        // matching row is taken.
        if (const TCantChar* row = table.idxMandCantOrder.FindFirst(table.Rows, mandRomID, charCode)) {
            paired = list.Add(row->cc_csID);
            added += paired ? 1 : 0;
        }
    }
    for (const quint32 row : table.idxCharOrder.Find(table.Rows, charCode))
        added += list.Add(table.Rows[row].cc_csID) ? 1 : 0;
    // FillCharInfo stores this result in Count. With the paired reading found, Count becomes 1
    // even when more readings follow it in Items.
    return paired ? 1 : added;
}

int GetTradForms(const TdmCharData& data, quint16 simpCode, quint16 mandRomID, TCandList& list,
                 bool firstOnly)
{
    const TMandCharTable& table = data.tblMandChars;
    int added = 0;
    if (mandRomID != 0) {
        // Ranks are tried from 1 upward, and the walk stops at the first missing rank. A rank
        // whose form is already present does not stop it, even with firstOnly.
        for (quint16 rank = 1; rank <= kMaxRankedForms; ++rank) {
            const TMandChar* row = table.idxSimpRomTrad.FindFirst(table.Rows, simpCode, mandRomID, rank);
            if (row == nullptr)
                break;
            if (list.Add(row->mc_TradCode)) {
                ++added;
                if (firstOnly)
                    return 1;
            }
        }
    }
    // Every traditional form of the character follows, with duplicates of the ranked ones skipped;
    // the result counts both passes.
    for (const quint32 row : table.idxSimpCharOrder.Find(table.Rows, simpCode))
        added += list.Add(table.Rows[row].mc_TradCode) ? 1 : 0;
    return added;
}

int GetSimpForms(const TdmCharData& data, quint16 tradCode, quint16 mandRomID, TCandList& list)
{
    const TMandCharTable& table = data.tblMandChars;
    int added = 0;
    if (mandRomID != 0) {
        // Only the first row with this reading is used. The loop stops there even when Add rejects
        // its code, for instance a 0 simplified code.
        for (const quint32 row : table.idxTradCharOrder.Find(table.Rows, tradCode)) {
            if (table.Rows[row].mc_msID == mandRomID) {
                added += list.Add(table.Rows[row].mc_SimpCode) ? 1 : 0;
                break;
            }
        }
    }
    for (const quint32 row : table.idxTradCharOrder.Find(table.Rows, tradCode))
        added += list.Add(table.Rows[row].mc_SimpCode) ? 1 : 0;
    return added;
}

int GetMandRomCandidates(quint16 charCode, bool traditional, bool wordFinal, TCandList& list,
                         quint16 cantRomID)
{
    return GetMandRomCandidates(dmCharData(), charCode, traditional, wordFinal, list, cantRomID);
}
int GetCantRomCandidates(quint16 charCode, TCandList& list, quint16 mandRomID)
{
    return GetCantRomCandidates(dmCharData(), charCode, list, mandRomID);
}
int GetTradForms(quint16 simpCode, quint16 mandRomID, TCandList& list, bool firstOnly)
{
    return GetTradForms(dmCharData(), simpCode, mandRomID, list, firstOnly);
}
int GetSimpForms(quint16 tradCode, quint16 mandRomID, TCandList& list)
{
    return GetSimpForms(dmCharData(), tradCode, mandRomID, list);
}

} // namespace qv
