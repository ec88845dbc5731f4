// The known-word lists: lines of the Chinese text alone (known in every reading) or of the
// Chinese text, "_" and the raw romanization (known in that reading).

#include "core/dictionary/dictionary.h"

#include <algorithm>

namespace qv {

namespace {

// These helpers rely on the list being kept in QString's operator< order. SortedInsert keeps that
// order and adds no duplicate line.
bool SortedContains(const QStringList& List, const QString& Line)
{
    return std::binary_search(List.begin(), List.end(), Line);
}

void SortedInsert(QStringList& List, const QString& Line)
{
    const auto it = std::lower_bound(List.begin(), List.end(), Line);
    if (it == List.end() || *it != Line)
        List.insert(it, Line);
}

void SortedRemove(QStringList& List, const QString& Line)
{
    const auto it = std::lower_bound(List.begin(), List.end(), Line);
    if (it != List.end() && *it == Line)
        List.erase(it);
}

QString QualifiedLine(const QString& Chinese, const QString& Raw)
{
    // Example: "好" with "hao3" gives "好_hao3"; an empty reading gives the bare "好".
    return Raw.isEmpty() ? Chinese : Chinese + u'_' + Raw;
}

} // namespace

bool TDictionary::KnownIn(const QStringList& List, const QString& Chinese, const QString& Raw) const
{
    // An empty Chinese text is never known. A bare line counts for any reading, and a qualified
    // line only for its own reading.
    if (Chinese.isEmpty())
        return false;
    return SortedContains(List, Chinese) ||
           (!Raw.isEmpty() && SortedContains(List, QualifiedLine(Chinese, Raw)));
}

void TDictionary::SetKnownIn(QStringList& List, bool& Changed, const QString& Chinese, const QString& Raw,
                             bool Value)
{
    // Nothing changes when the word is already in the wanted state, so the changed flag only marks
    // real edits.
    if (Chinese.isEmpty() || KnownIn(List, Chinese, Raw) == Value)
        return;
    if (Value) {
        SortedInsert(List, QualifiedLine(Chinese, Raw));
    } else {
        // Unknowing removes the bare line as well, so a word that was known in every reading stops
        // being known in other readings too, unless they have their own qualified lines.
        SortedRemove(List, QualifiedLine(Chinese, Raw));
        SortedRemove(List, Chinese);
    }
    Changed = true;
}

bool TDictionary::GetMandIsKnown(const QString& Chinese, const QString& RawPinyin) const
{
    return KnownIn(MandKnownList, Chinese, RawPinyin);
}

void TDictionary::SetMandIsKnown(const QString& Chinese, const QString& RawPinyin, bool Value)
{
    SetKnownIn(MandKnownList, fMandKnownChanged, Chinese, RawPinyin, Value);
}

bool TDictionary::GetCantIsKnown(const QString& Chinese, const QString& RawYale) const
{
    return KnownIn(CantKnownList, Chinese, RawYale);
}

void TDictionary::SetCantIsKnown(const QString& Chinese, const QString& RawYale, bool Value)
{
    SetKnownIn(CantKnownList, fCantKnownChanged, Chinese, RawYale, Value);
}

} // namespace qv
