/*
 * Gives each of the seven character tables its field binding and its index upkeep. Each Binding
 * builds a static field list once, in file order, and that list is what the rows are read and
 * written through. Each Clear empties the rows and rebuilds the indexes, so the indexes always
 * describe the current rows. Each RebuildIndexes rebuilds every index of its table from Rows, then
 * checks uniqueness only on the indexes named in its check. After any change to Rows,
 * RebuildIndexes must run before the indexes are used.
 */
#include "core/chardata/char_tables.h"

namespace qv {

const TTableBinding<TMandSyllable>& TMandSyllableTable::Binding()
{
    // The limits 7 and 6 on the spellings match the maximum lengths given on the TMandSyllable
    // fields.
    static const TTableBinding<TMandSyllable> binding{
        BindField("ms_ID", &TMandSyllable::ms_ID, true),
        BindField("ms_PinNum", &TMandSyllable::ms_PinNum, 7),
        BindField("ms_PinAcc", &TMandSyllable::ms_PinAcc, 6),
        BindField("ms_HasChars", &TMandSyllable::ms_HasChars),
    };
    return binding;
}

void TMandSyllableTable::Clear()
{
    // The result is ignored because an empty table cannot hold a duplicate key.
    Rows.clear();
    (void)RebuildIndexes();
}

bool TMandSyllableTable::RebuildIndexes(QString* error)
{
    // Every index is built before the check. On a clash the indexes exist but are not to be
    // trusted, and loaders then empty the table.
    idxSyllableID.Build(Rows);
    idxPinNum.Build(Rows);
    idxPinAcc.Build(Rows);
    // Only the ID index must be unique. Two syllables may share a spelling without failing this
    // check.
    return idxSyllableID.CheckUnique(Rows, "idxSyllableID", error);
}

const TTableBinding<TMandChar>& TMandCharTable::Binding()
{
    static const TTableBinding<TMandChar> binding{
        BindField("mc_ID", &TMandChar::mc_ID),
        BindField("mc_msID", &TMandChar::mc_msID),
        BindField("mc_SimpCode", &TMandChar::mc_SimpCode),
        BindField("mc_TradCode", &TMandChar::mc_TradCode),
        BindField("mc_SimpTradSort", &TMandChar::mc_SimpTradSort),
        BindField("mc_TradSimpSort", &TMandChar::mc_TradSimpSort),
        BindField("mc_CantRomID", &TMandChar::mc_CantRomID),
        BindField("mc_SimpRomTradSort", &TMandChar::mc_SimpRomTradSort),
    };
    return binding;
}

void TMandCharTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

bool TMandCharTable::RebuildIndexes(QString* error)
{
    idxRomOrder.Build(Rows);
    idxSimpCharOrder.Build(Rows);
    idxTradCharOrder.Build(Rows);
    idxSimpRomTrad.Build(Rows);
    // The unique key is the pair (mc_msID, mc_ID). The same mc_ID under two different syllables
    // passes.
    return idxRomOrder.CheckUnique(Rows, "idxRomOrder", error);
}

const TTableBinding<TCantSyllable>& TCantSyllableTable::Binding()
{
    static const TTableBinding<TCantSyllable> binding{
        BindField("cs_ID", &TCantSyllable::cs_ID, true),
        BindField("cs_YaleNum", &TCantSyllable::cs_YaleNum, 7),
        BindField("cs_YaleAcc", &TCantSyllable::cs_YaleAcc, 7),
        BindField("cs_Lau", &TCantSyllable::cs_Lau, 7),
        BindField("cs_Jyut", &TCantSyllable::cs_Jyut, 7),
        BindField("cs_HasChars", &TCantSyllable::cs_HasChars),
    };
    return binding;
}

void TCantSyllableTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

bool TCantSyllableTable::RebuildIndexes(QString* error)
{
    idxSyllableID.Build(Rows);
    idxYaleNum.Build(Rows);
    idxYaleAcc.Build(Rows);
    idxLau.Build(Rows);
    idxJyut.Build(Rows);
    // Only the ID index is checked; the four spelling indexes may hold duplicates.
    return idxSyllableID.CheckUnique(Rows, "idxSyllableID", error);
}

const TTableBinding<TCantChar>& TCantCharTable::Binding()
{
    static const TTableBinding<TCantChar> binding{
        BindField("cc_ID", &TCantChar::cc_ID),
        BindField("cc_csID", &TCantChar::cc_csID),
        BindField("cc_CharCode", &TCantChar::cc_CharCode),
        BindField("cc_CharSort", &TCantChar::cc_CharSort),
        BindField("cc_MandRomID", &TCantChar::cc_MandRomID),
    };
    return binding;
}

void TCantCharTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

// This never fails: the table has no unique index, so `error` is left untouched.
bool TCantCharTable::RebuildIndexes(QString*)
{
    idxRomOrder.Build(Rows);
    idxCharOrder.Build(Rows);
    // The filter leaves out rows with cc_MandRomID 0, so this index is smaller than Rows when some
    // readings have no Mandarin syllable.
    idxMandCantOrder.Build(Rows, &TCantCharTable::FilterIndex);
    return true;
}

const TTableBinding<TRadical>& TRadicalTable::Binding()
{
    static const TTableBinding<TRadical> binding{
        BindField("rad_ID", &TRadical::rad_ID),
        BindField("rad_Strokes", &TRadical::rad_Strokes),
        BindField("rad_CharType", &TRadical::rad_CharType),
        BindField("rad_CharCode", &TRadical::rad_CharCode),
        BindField("rad_RadCode", &TRadical::rad_RadCode),
    };
    return binding;
}

void TRadicalTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

bool TRadicalTable::RebuildIndexes(QString* error)
{
    idxRadID.Build(Rows);
    idxRadCode.Build(Rows);
    // The unique key is (rad_Strokes, rad_ID). Two rows with the same ID but different stroke
    // counts pass this check.
    return idxRadID.CheckUnique(Rows, "idxRadID", error);
}

const TTableBinding<TRadChar>& TRadCharTable::Binding()
{
    static const TTableBinding<TRadChar> binding{
        BindField("rch_ID", &TRadChar::rch_ID),
        BindField("rch_RadicalCode", &TRadChar::rch_RadicalCode),
        BindField("rch_FurtherStrokes", &TRadChar::rch_FurtherStrokes),
        BindField("rch_CharType", &TRadChar::rch_CharType),
        BindField("rch_CharCode", &TRadChar::rch_CharCode),
    };
    return binding;
}

void TRadCharTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

// This never fails, and `error` is left untouched.
bool TRadCharTable::RebuildIndexes(QString*)
{
    idxRowID.Build(Rows);
    idxCharCode.Build(Rows);
    idxRadicalCode.Build(Rows);
    return true;
}

const TTableBinding<TCharInfo>& TCharInfoTable::Binding()
{
    static const TTableBinding<TCharInfo> binding{
        BindField("ci_ID", &TCharInfo::ci_ID),
        BindField("ci_CharCode", &TCharInfo::ci_CharCode),
        BindField("ci_TotalStrokes", &TCharInfo::ci_TotalStrokes),
        BindField("ci_CharType", &TCharInfo::ci_CharType),
    };
    return binding;
}

void TCharInfoTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

bool TCharInfoTable::RebuildIndexes(QString* error)
{
    idxID.Build(Rows);
    idxStrokes.Build(Rows);
    idxCharCode.Build(Rows);
    // The checks short-circuit: after an ID clash, the character codes are not checked, and
    // `error` holds the ID message.
    return idxID.CheckUnique(Rows, "idxID", error) && idxCharCode.CheckUnique(Rows, "idxCharCode", error);
}

} // namespace qv
