// Completing an import row: the gaps are filled from the entry it updates and from the character
// data, and what was guessed is marked as needing a check.

#include "core/char_lookup/char_candidates.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/import_rows.h"
#include "core/rom_parser/rom_parser.h"

namespace qv {

namespace {

// The needs-check bits are cleared from the incoming flags before the recomputed marks are
// applied, so any earlier marks are replaced.
constexpr std::uint8_t NeedsCheckFlags =
    ChinWord_SimpNeedsCheck | ChinWord_TradNeedsCheck | ChinWord_MandNeedsCheck | ChinWord_CantNeedsCheck;

// The traditional form of each simplified character for its reading; true when any character
// had more than one form to choose from.
bool DeriveTraditional(const TdmCharData& Data, const QString& Simp, const TRomDefArray& Defs, QString& Trad)
{
    // Trad starts as a copy of Simp, so a character with no form found stays as it is. Defs must
    // hold an entry for each character up to MaxWordChars. A first form of 0 means none was found.
    // A character with two forms makes the result true, but its first form is still used.
    bool ambiguous = false;
    Trad = Simp;
    for (qsizetype i = 0; i < Simp.size() && i < MaxWordChars; ++i) {
        TCandList forms;
        const int count = GetTradForms(Data, Simp[i].unicode(), Defs[std::size_t(i)].RomID, forms, true);
        if (forms.First() != 0)
            Trad[i] = QChar(forms.First());
        ambiguous = ambiguous || count > 1;
    }
    return ambiguous;
}

} // namespace

void TDictionary::FillFromEntry(TChinWordData& Data, int ExistingID, bool KeepDictSegFreq,
                                bool KeepDictSegSuffix, std::uint8_t& Marks) const
{
    // Only empty texts are filled. For a text taken from the entry, Marks gets that entry's
    // needs-check bit, so an existing doubt carries over.
    const int flags = GetCWFlags(ExistingID);
    const auto take = [&](QString& text, const QString& stored, std::uint8_t flag) {
        if (!text.isEmpty())
            return;
        text = stored;
        Marks |= std::uint8_t(flags & flag);
    };
    take(Data.Simplified, GetCWSimp(ExistingID), ChinWord_SimpNeedsCheck);
    take(Data.Traditional, GetCWTrad(ExistingID), ChinWord_TradNeedsCheck);
    take(Data.Mandarin, GetCWMandRaw(ExistingID), ChinWord_MandNeedsCheck);
    take(Data.Cantonese, GetCWCantRaw(ExistingID), ChinWord_CantNeedsCheck);
    // A rank of 0 or below, a frequency that is negative as a signed value (such as 0xFFFFFFFF),
    // and a level of 0 all count as unset.
    if (Data.Rank <= 0)
        Data.Rank = GetCWRank(ExistingID);
    if (std::int32_t(Data.Frequency) < 0)
        Data.Frequency = std::uint32_t(GetCWFreq(ExistingID));
    if (Data.Level == 0)
        Data.Level = std::uint8_t(GetCWLevel(ExistingID));
    const int segSpec = GetCWSegSpec(ExistingID);
    // Both segment values are copied only when neither was given. The suffix spec is left out here
    // and carried over only when KeepDictSegSuffix is set.
    if (KeepDictSegFreq && Data.SegFreq == 0 && Data.SegSpec == 0) {
        Data.SegFreq = std::uint8_t(GetCWSegFreq(ExistingID));
        if (segSpec != SegSpecSuffix)
            Data.SegSpec = std::uint8_t(segSpec);
    }
    if (KeepDictSegSuffix && Data.SegSpec == 0 && segSpec == SegSpecSuffix)
        Data.SegSpec = SegSpecSuffix;
    Data.Flags |= std::uint8_t(
        flags & (ChinWord_UserAmended | ChinWord_Imported | ChinWord_MandarinOnly | ChinWord_CantoneseOnly));
}

bool TDictionary::CompleteChinWordData(const TdmCharData& CharData, TChinWordData& ChinWordData,
                                       int ExistingID, bool KeepDictSegFreq, bool KeepDictSegSuffix) const
{
    TChinWordData& data = ChinWordData;
    std::uint8_t marks = 0;
    // No filling happens when ExistingID is 0 or below, or when it names no valid word.
    if (ExistingID > 0 && GetChinWordIsValid(ExistingID))
        FillFromEntry(data, ExistingID, KeepDictSegFreq, KeepDictSegSuffix, marks);

    const bool gaps = data.Simplified.isEmpty() || data.Traditional.isEmpty() || data.Mandarin.isEmpty() ||
                      data.Cantonese.isEmpty();
    // Deriving needs both simplified and Mandarin. A Mandarin reading that does not parse into one
    // definition per character rejects the row. Traditional is filled before Cantonese, because
    // the Cantonese reading is built from the traditional text.
    if (gaps && !data.Simplified.isEmpty() && !data.Mandarin.isEmpty()) {
        TRomDefArray defs;
        if (!ParseStoredRomToDefs(CharData, data.Mandarin, defs, 2, int(data.Simplified.size())))
            return false;
        if (data.Traditional.isEmpty() &&
            DeriveTraditional(CharData, data.Simplified, defs, data.Traditional))
            marks |= ChinWord_TradNeedsCheck;
        if (data.Cantonese.isEmpty()) {
            bool ambiguous = false;
            data.Cantonese = CantRomFromMandDefs(CharData, data.Traditional, defs, ambiguous);
            if (ambiguous)
                marks |= ChinWord_CantNeedsCheck;
        }
    } else if (gaps && (data.Traditional.isEmpty() ||
                        (data.Mandarin.trimmed().isEmpty() && data.Cantonese.trimmed().isEmpty()))) {
        // Without simplified or Mandarin, the row is rejected if traditional is missing or both
        // readings are blank. Otherwise it is kept with its gaps.
        return false;
    }

    data.Flags = std::uint8_t((data.Flags & ~NeedsCheckFlags) | marks);
    data.Flags &= std::uint8_t(~(ChinWord_MandarinOnly | ChinWord_CantoneseOnly));
    // The one-language flags are recomputed from a "-" reading. Example: Cantonese "-" sets
    // MandarinOnly.
    if (data.Cantonese == u"-")
        data.Flags |= ChinWord_MandarinOnly;
    if (data.Mandarin == u"-")
        data.Flags |= ChinWord_CantoneseOnly;
    // Word divisions are copied only after both readings are final.
    CopyRomWordDivisions(data.Mandarin, data.Cantonese);
    return true;
}

} // namespace qv
