#pragma once

#include <QtGlobal>
#include <array>

// The readings and character forms of single characters, as candidate lists, and the records in
// which the readings and forms of a word of up to 10 characters are collected.
namespace qv {

class TdmCharData;

inline constexpr int MaxCandidates = 25;
inline constexpr int MaxWordChars = 10;

using TCandArray = std::array<quint16, MaxCandidates>;

// The candidates for one position (syllable IDs or character codes), each at most once, in the
// order added; slots not in use hold 0. Count and SigCount are set by the operations that fill it.
struct TCandList {
    TCandArray Items{};
    qint32 Count = 0;    // number of candidates
    qint32 SigCount = 0; // the character's own readings; related ones follow them

    // Adds `value` unless it is 0, already present or the list is full; whether it was added.
    bool Add(quint16 value);
    bool Contains(quint16 value) const;
    // The candidates in Items, whatever Count says.
    int Size() const;
    // The first candidate, 0 when there is none.
    quint16 First() const { return Items[0]; }
};

using TCandListArray = std::array<TCandList, MaxWordChars>;

// One syllable of a romanization.
struct TRomDef {
    quint16 RomID = 0;        // syllable ID, 0 when the position holds no syllable
    quint16 FallbackChar = 0; // shown when RomID is 0; for character positions the character itself
    quint16 Suffix = 0;       // the separator after the syllable: space, "-" or "_"; 0 where none
    bool InitialCap = false;
    bool IsPopulated = false;
    quint8 FormatFlag = 0;
};

using TRomDefArray = std::array<TRomDef, MaxWordChars>;

// The romanization of up to 10 characters: candidate syllable IDs and the chosen syllable per
// character.
struct TRomInfo {
    TCandListArray Candidates;
    TRomDefArray RomDefs;
    qint32 SyllableCount = 0;
};

using TCharArray = std::array<quint16, MaxWordChars>;

// The character forms of up to 10 characters: candidate codes and the chosen form per position.
struct TChinCharInfo {
    TCandListArray Candidates;
    TCharArray SelectedChars{};
};

// The Mandarin readings of a character, the character's own ranking first; read as a traditional
// character with `traditional`. A traditional character with a Cantonese reading `cantRomID` puts
// the Mandarin reading paired with it first. With `wordFinal` the neutral tones of the readings
// follow (for 儿/兒 the erhua syllable, counted as significant). Sets Count and SigCount. Returns
// 1 when the paired reading was found, else the number of readings added.
int GetMandRomCandidates(const TdmCharData& data, quint16 charCode, bool traditional, bool wordFinal,
                         TCandList& list, quint16 cantRomID = 0);
// The Cantonese readings of a character; the one paired with `mandRomID` first. Returns 1 when the
// paired reading was found, else the number added; the caller stores it in Count.
int GetCantRomCandidates(const TdmCharData& data, quint16 charCode, TCandList& list, quint16 mandRomID = 0);
// The traditional forms of a simplified character: those of the reading `mandRomID` first, by
// rank (only the first of them with `firstOnly`), then all of the character. Returns the number
// added.
int GetTradForms(const TdmCharData& data, quint16 simpCode, quint16 mandRomID, TCandList& list,
                 bool firstOnly = false);
// The simplified forms of a traditional character: the one of the reading `mandRomID` first.
int GetSimpForms(const TdmCharData& data, quint16 tradCode, quint16 mandRomID, TCandList& list);

// The same on dmCharData().
int GetMandRomCandidates(quint16 charCode, bool traditional, bool wordFinal, TCandList& list,
                         quint16 cantRomID = 0);
int GetCantRomCandidates(quint16 charCode, TCandList& list, quint16 mandRomID = 0);
int GetTradForms(quint16 simpCode, quint16 mandRomID, TCandList& list, bool firstOnly = false);
int GetSimpForms(quint16 tradCode, quint16 mandRomID, TCandList& list);

} // namespace qv
