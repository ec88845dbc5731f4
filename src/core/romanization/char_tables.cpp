/*
 * Maps each character and romanization table's row fields to named columns, and rebuilds the
 * in-memory indexes over the table's rows. Each Binding builds its field list once as a
 * function-local static and returns that same object on every call. Clear empties fRows and then
 * calls RebuildIndexes. RebuildIndexes builds every index of its table from the current rows, then
 * returns the uniqueness check of one or two of them. TCantCharTable and TRadCharTable check
 * nothing and always return true.
 */
#include "core/romanization/char_tables.h"

namespace qv {

const TTableBinding<TMandSyllable>& TMandSyllableTable::Binding()
{
    // Initialised on the first call, thread-safely as C++ guarantees for function-local statics;
    // every later call returns the same list.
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
    // The rows go first so that the rebuild that follows builds the indexes over the now-empty
    // fRows. The rebuild's result is discarded.
    fRows.clear();
    (void)RebuildIndexes();
}

bool TMandSyllableTable::RebuildIndexes(QString* error)
{
    // All three indexes are built before the check. Only idxSyllableID must be unique, and its
    // CheckUnique result (given the index name and `error`) is the method's result.
    idxSyllableID.Build(fRows);
    idxPinNum.Build(fRows);
    idxPinAcc.Build(fRows);
    return idxSyllableID.CheckUnique(fRows, "idxSyllableID", error);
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
    fRows.clear();
    (void)RebuildIndexes();
}

bool TMandCharTable::RebuildIndexes(QString* error)
{
    // The four indexes are built from the same rows. Of these, only idxRomOrder is checked for
    // duplicate keys.
    idxRomOrder.Build(fRows);
    idxSimpCharOrder.Build(fRows);
    idxTradCharOrder.Build(fRows);
    idxSimpRomTrad.Build(fRows);
    return idxRomOrder.CheckUnique(fRows, "idxRomOrder", error);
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
    fRows.clear();
    (void)RebuildIndexes();
}

bool TCantSyllableTable::RebuildIndexes(QString* error)
{
    // Five indexes are rebuilt. Only the syllable ID index decides the result.
    idxSyllableID.Build(fRows);
    idxYaleNum.Build(fRows);
    idxYaleAcc.Build(fRows);
    idxLau.Build(fRows);
    idxJyut.Build(fRows);
    return idxSyllableID.CheckUnique(fRows, "idxSyllableID", error);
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
    fRows.clear();
    (void)RebuildIndexes();
}

// The QString* parameter is unnamed and unused, because no index of this table is checked for
// uniqueness.
bool TCantCharTable::RebuildIndexes(QString*)
{
    idxRomOrder.Build(fRows);
    idxCharOrder.Build(fRows);
    // idxMandCantOrder is the only index here built through a filter, TCantCharTable::FilterIndex.
    // The other two indexes are built from fRows with no filter.
    idxMandCantOrder.Build(fRows, &TCantCharTable::FilterIndex);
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
    fRows.clear();
    (void)RebuildIndexes();
}

bool TRadicalTable::RebuildIndexes(QString* error)
{
    // Both indexes are rebuilt before idxRadID alone is checked for uniqueness.
    idxRadID.Build(fRows);
    idxRadCode.Build(fRows);
    return idxRadID.CheckUnique(fRows, "idxRadID", error);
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
    fRows.clear();
    (void)RebuildIndexes();
}

bool TRadCharTable::RebuildIndexes(QString*)
{
    // As in TCantCharTable, no uniqueness is checked and the error pointer is ignored.
    idxRowID.Build(fRows);
    idxCharCode.Build(fRows);
    idxRadicalCode.Build(fRows);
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
    fRows.clear();
    (void)RebuildIndexes();
}

bool TCharInfoTable::RebuildIndexes(QString* error)
{
    idxID.Build(fRows);
    idxStrokes.Build(fRows);
    idxCharCode.Build(fRows);
    // Both idxID and idxCharCode must be unique. Because && stops at the first false, idxCharCode
    // is not checked when idxID already fails.
    return idxID.CheckUnique(fRows, "idxID", error) && idxCharCode.CheckUnique(fRows, "idxCharCode", error);
}

} // namespace qv
