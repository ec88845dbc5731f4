// The entry that an import row should update.

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_collation.h"

namespace qv {

namespace {

// A field that begins with "+" takes no part in the matching.
QString MatchField(const QString& Field)
{
    return Field.startsWith(u'+') ? QString() : Field;
}

bool HasCapital(const QByteArray& Text)
{
    for (char ch : Text) {
        if (ch >= 'A' && ch <= 'Z')
            return true;
    }
    return false;
}

// A reading equal under the collation (an empty one takes no part). The row's reading is
// lower-cased when it holds a capital and the candidate has no definitions.
bool ReadingMatches(QByteArrayView Given, QByteArrayView Stored, bool NoDefs)
{
    if (Given.isEmpty())
        return true;
    QByteArray wanted = Given.toByteArray();
    if (NoDefs && HasCapital(wanted))
        wanted = wanted.toLower();
    return CompareRomText(wanted, Stored) == 0;
}

} // namespace

// The candidates are the entries with the row's characters, first from the character index,
// then from the highest WordID down while the characters stay equal (entries written since the
// index was built). An exact match of the given readings wins at once; otherwise the last entry
// whose readings are equal under the romanization collation.
int TDictionary::GetImportWordID(const QString& Simp, const QString& Trad, const QString& Mand,
                                 const QString& Cant)
{
    const QString simp = MatchField(Simp);
    const QString trad = MatchField(Trad);
    const QByteArray mand = MatchField(Mand).toUtf8();
    const QByteArray cant = MatchField(Cant).toUtf8();
    if ((simp.isEmpty() && trad.isEmpty()) || (mand.isEmpty() && cant.isEmpty()))
        return -1;
    const bool byTrad = !trad.isEmpty();
    const QString& chars = byTrad ? trad : simp;

    int remembered = -1;
    // 1 exact, 0 remembered or no match, -1 other simplified characters.
    const auto judge = [&](int wordID) {
        if (byTrad && !simp.isEmpty() && CompareChinese(wordID, true, simp) != 0)
            return -1;
        const QByteArrayView storedMand = MandRawBytes(wordID);
        const QByteArrayView storedCant = CantRawBytes(wordID);
        if ((mand.isEmpty() || storedMand == mand) && (cant.isEmpty() || storedCant == cant))
            return 1;
        const bool noDefs = GetChinWordDefsCount(wordID) == 0;
        if (ReadingMatches(mand, storedMand, noDefs) && ReadingMatches(cant, storedCant, noDefs))
            remembered = wordID;
        return 0;
    };

    std::vector<int> positions;
    const TChinSortOrders index = byTrad ? cdxTraditional : cdxSimplified;
    GetChinDictIDs(chars, index, positions);
    for (int position : positions) {
        const int wordID = GetWordIDFromIndex(position, index);
        if (wordID > 0 && judge(wordID) == 1)
            return wordID;
    }
    for (int wordID = ChinMainIndex.RecordCount; wordID >= 1; --wordID) {
        if (!GetChinWordIsValid(wordID))
            continue;
        if (CompareChinese(wordID, !byTrad, chars) != 0)
            break;
        if (judge(wordID) == 1)
            return wordID;
    }
    return remembered;
}

} // namespace qv
