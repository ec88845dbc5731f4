/*
 * Fills the per-position records of a word's characters, readings and other-set forms, and on top
 * of that converts text between simplified and traditional characters. Everything runs through
 * FillCharInfo. For each of up to 10 characters it takes the first Mandarin reading, uses that
 * reading to pick the other-set form, and reads the Cantonese readings from the traditional form.
 * SimpToTrad and TradToSimp fill the records once for a whole word, while ConvertOnlyChars fills
 * fresh records for each single character of running text.
 */
#include "core/char_lookup/char_forms.h"

#include "core/chardata/char_data.h"
#include "core/romanization/char_classes.h"

namespace qv {

namespace {

constexpr char16_t kXia = 0x5413; // 吓

qsizetype WordLength(QStringView text)
{
    // Positions past 10 are never filled, because the records hold exactly MaxWordChars entries.
    return std::min<qsizetype>(text.size(), MaxWordChars);
}

TRomDef CharRomDef(quint16 romID, quint16 character)
{
    TRomDef def;
    def.RomID = romID;
    // The character itself is the fallback, so a position with no reading (RomID 0) still has
    // something to show.
    def.FallbackChar = character;
    def.IsPopulated = true;
    return def;
}

// The character type of `c` in tblCharInfo, 0 when the character is not there.
quint16 CharType(const TdmCharData& data, QChar c)
{
    // A 0 type makes OnlyIn false, so characters missing from tblCharInfo are never converted.
    const TCharInfo* row = data.tblCharInfo.idxCharCode.FindFirst(data.tblCharInfo.Rows, c.unicode());
    return row != nullptr ? row->ci_CharType : 0;
}

bool OnlyIn(quint16 type, quint16 set, quint16 other)
{
    // A type carrying bits of both sets fails; a type with only bits of `set` passes.
    return (type & set) != 0 && (type & other) == 0;
}

// The walk of both fills: `text` is in the set `fromTrad` says; `ownInfo` receives its characters,
// `otherInfo` the candidates of the other set. Cantonese readings are those of the traditional form.
void FillCharInfo(const TdmCharData& data, QStringView text, bool fromTrad, TChinCharInfo& ownInfo,
                  TChinCharInfo& otherInfo, TRomInfo& mandInfo, TRomInfo& cantInfo)
{
    const qsizetype length = WordLength(text);
    for (qsizetype i = 0; i < length; ++i) {
        const auto p = static_cast<std::size_t>(i);
        const quint16 ch = text[i].unicode();
        ownInfo.SelectedChars[p] = ch;
        TCandList& mand = mandInfo.Candidates[p];
        // Only the text's last character counts as word-final. For a text longer than 10
        // characters, no walked position gets the word-final candidates.
        GetMandRomCandidates(data, ch, fromTrad, i == text.size() - 1, mand, 0);
        const quint16 romID = mand.First();
        mandInfo.RomDefs[p] = CharRomDef(romID, ch);
        TCandList& others = otherInfo.Candidates[p];
        quint16 trad = ch;
        if (fromTrad) {
            // From traditional, the selected simplified form is 0 when none exists; the Cantonese
            // lookup then uses the character itself.
            others.Count = GetSimpForms(data, ch, romID, others);
            otherInfo.SelectedChars[p] = others.First();
        } else {
            others.Count = GetTradForms(data, ch, romID, others, false);
            // From simplified, a character without a traditional form stands for itself. So for a
            // nonzero character, the selected traditional form is never 0.
            trad = others.First() != 0 ? others.First() : ch;
            otherInfo.SelectedChars[p] = trad;
        }
        TCandList& cant = cantInfo.Candidates[p];
        // The chosen Mandarin reading decides which Cantonese reading comes first, and Count
        // receives the lookup's return value.
        cant.Count = GetCantRomCandidates(data, trad, cant, romID);
        cantInfo.RomDefs[p] = CharRomDef(cant.First(), trad);
    }
}

} // namespace

void FillCharInfoFromSimp(const TdmCharData& data, QStringView text, TChinCharInfo& simpInfo,
                          TChinCharInfo& tradInfo, TRomInfo& mandInfo, TRomInfo& cantInfo)
{
    FillCharInfo(data, text, false, simpInfo, tradInfo, mandInfo, cantInfo);
}

void FillCharInfoFromTrad(const TdmCharData& data, QStringView text, TChinCharInfo& tradInfo,
                          TChinCharInfo& simpInfo, TRomInfo& mandInfo, TRomInfo& cantInfo)
{
    FillCharInfo(data, text, true, tradInfo, simpInfo, mandInfo, cantInfo);
}

QString SimpToTrad(const TdmCharData& data, QStringView text, bool keepXia)
{
    TChinCharInfo simpInfo, tradInfo;
    TRomInfo mandInfo, cantInfo;
    FillCharInfoFromSimp(data, text, simpInfo, tradInfo, mandInfo, cantInfo);
    QString result = text.toString();
    // Only the first 10 positions were filled, so later characters keep the copied text.
    for (qsizetype i = 0; i < WordLength(text); ++i) {
        if (keepXia && result[i] == QChar(kXia))
            continue;
        result[i] = QChar(tradInfo.SelectedChars[static_cast<std::size_t>(i)]);
    }
    return result;
}

QString TradToSimp(const TdmCharData& data, QStringView text)
{
    TChinCharInfo tradInfo, simpInfo;
    TRomInfo mandInfo, cantInfo;
    FillCharInfoFromTrad(data, text, tradInfo, simpInfo, mandInfo, cantInfo);
    QString result = text.toString();
    for (qsizetype i = 0; i < WordLength(text); ++i) {
        // A 0 means the character has no simplified form, so the traditional character stays.
        if (const quint16 s = simpInfo.SelectedChars[static_cast<std::size_t>(i)]; s != 0)
            result[i] = QChar(s);
    }
    return result;
}

namespace {

// Replaces each character that only the set `fromTrad` names has by its first form in the other set.
void ConvertOnlyChars(const TdmCharData& data, QString& text, bool fromTrad)
{
    const auto own = fromTrad ? ctTraditional : ctSimplified;
    const auto other = fromTrad ? ctSimplified : ctTraditional;
    for (QChar& ch : text) {
        // Spaces are left alone, as are characters listed in both sets or in neither.
        if (IsSpaceChar(ch) || !OnlyIn(CharType(data, ch), own, other))
            continue;
        // The records are declared inside the loop because candidate lists only append and each
        // character needs empty ones.
        TChinCharInfo ownInfo, otherInfo;
        TRomInfo mandInfo, cantInfo;
        // A one-character view makes the character word-final; only the chosen other-set form is
        // used.
        FillCharInfo(data, QStringView(&ch, 1), fromTrad, ownInfo, otherInfo, mandInfo, cantInfo);
        if (otherInfo.SelectedChars[0] != 0)
            ch = QChar(otherInfo.SelectedChars[0]);
    }
}

} // namespace

void ConvertTradOnlyChars(const TdmCharData& data, QString& text)
{
    ConvertOnlyChars(data, text, true);
}

void ConvertSimpOnlyChars(const TdmCharData& data, QString& text)
{
    ConvertOnlyChars(data, text, false);
}

void FillCharInfoFromSimp(QStringView text, TChinCharInfo& simpInfo, TChinCharInfo& tradInfo,
                          TRomInfo& mandInfo, TRomInfo& cantInfo)
{
    FillCharInfoFromSimp(dmCharData(), text, simpInfo, tradInfo, mandInfo, cantInfo);
}
void FillCharInfoFromTrad(QStringView text, TChinCharInfo& tradInfo, TChinCharInfo& simpInfo,
                          TRomInfo& mandInfo, TRomInfo& cantInfo)
{
    FillCharInfoFromTrad(dmCharData(), text, tradInfo, simpInfo, mandInfo, cantInfo);
}
QString SimpToTrad(QStringView text, bool keepXia)
{
    return SimpToTrad(dmCharData(), text, keepXia);
}
QString TradToSimp(QStringView text)
{
    return TradToSimp(dmCharData(), text);
}
void ConvertTradOnlyChars(QString& text)
{
    ConvertTradOnlyChars(dmCharData(), text);
}
void ConvertSimpOnlyChars(QString& text)
{
    ConvertSimpOnlyChars(dmCharData(), text);
}

} // namespace qv
