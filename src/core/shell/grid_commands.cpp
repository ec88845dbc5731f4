/*
 * Implements the results grid's commands on top of the dictionary and the result list. Copy Entry
 * and Append Entry build a tab-separated line from a row's fields and keep it in one process-wide
 * buffer. A rank move first picks a target row with RankMoveTargetRow, then changes the
 * dictionary's ranks and sorts the rows again. After an edit or a delete, the rows' old IDs are
 * mapped to the new numbering, using TRememberedWord snapshots taken before the edit.
 */
#include "core/shell/grid_commands.h"

#include "core/dictionary/dictionary.h"
#include "core/rom_parser/rom_parser.h"
#include "core/settings/options.h"
#include "core/shell/result_rows.h"

using namespace Qt::StringLiterals;

namespace qv {

TEntryLineFields TEntryLineFields::FromOptions(const TQVOptions& Options, bool OwnEditorTarget)
{
    // The own editor gets all three fields whatever the settings say.
    return {Options.InsertChin() || OwnEditorTarget, Options.InsertRom() || OwnEditorTarget,
            Options.InsertDef1() || OwnEditorTarget};
}

QString EntryLine(const QString& Chars, const QString& Rom, const QString& Defs, TEntryLineFields Fields)
{
    QString line;
    if (Fields.Chars)
        line += Chars + u'\t';
    if (Fields.Rom)
        line += Rom + u'\t';
    if (Fields.Defs)
        line += Defs + u'\t';
    // With no field chosen the line is empty. A single chosen field that is empty leaves a lone
    // tab of size 1, which is also answered as empty.
    if (line.size() <= 1)
        return {};
    // Removes the tab after the last field.
    line.chop(1);
    return line;
}

QString EntryLineDefinitions(const TDictionary& Dict, int WordID, int LanguageID, const QString& DefMask)
{
    // An empty mask means no definition is chosen, and then the whole definitions text is used.
    if (DefMask.isEmpty())
        return Dict.GetCWDefsText(WordID, LanguageID);
    return Dict.ExtractCWDefs(WordID, LanguageID, false, DefMask, 999, false, -1, true);
}

const QString& TEntryAppendBuffer::Copy(const QString& Line)
{
    fText = Line;
    return fText;
}

const QString& TEntryAppendBuffer::Append(const QString& Line)
{
    // The first line gets no leading CR LF, so appending "a" and then "b" gives "a\r\nb".
    if (fText.isEmpty())
        fText = Line;
    else
        fText += u"\r\n"_s + Line;
    return fText;
}

TEntryAppendBuffer& EntryAppendBuffer()
{
    // A function-local static, so there is one buffer per process, created on first use.
    static TEntryAppendBuffer buffer;
    return buffer;
}

QString RelatedSearchChars(const QString& RowChars)
{
    // U+FF3B is the fullwidth left square bracket: "你好［x］" gives "你好", and a text without one is
    // kept whole.
    const qsizetype bracket = RowChars.indexOf(QChar(0xFF3B));
    return bracket < 0 ? RowChars : RowChars.left(bracket);
}

QString RelatedSearchCaption(TRelatedSearch Kind, const QString& RowChars)
{
    // Indexed by the enum's value, so the array order must stay Starting, Ending, Containing.
    static const QString captions[] = {u"Search for words starting: "_s, u"Search for words ending: "_s,
                                       u"Search for words containing: "_s};
    return captions[int(Kind)] + RelatedSearchChars(RowChars);
}

QString RelatedSearchText(TRelatedSearch Kind, const QString& RowChars)
{
    const QString chars = RelatedSearchChars(RowChars);
    switch (Kind) {
    case TRelatedSearch::Starting:
        return chars + u'*';
    case TRelatedSearch::Ending:
        return u'*' + chars;
    case TRelatedSearch::Containing:
        break;
    }
    return u'*' + chars + u'*';
}

int RankMoveTargetRow(const TResultList& Rows, int Row, TRankMove Move)
{
    const int count = Rows.RowCount();
    // Only a rank-sorted list can move a row, and only a row in range that holds a dictionary word
    // (ID above 0).
    if (!Rows.RankSorted() || Row < 0 || Row >= count || Rows.RowID(Row) <= 0)
        return -1;
    int target = -1;
    switch (Move) {
    case TRankMove::Up:
        target = Row - 1;
        break;
    case TRankMove::Down:
        target = Row + 1;
        break;
    case TRankMove::ToTop:
        // ToTop from row 0 and ToBottom from the last row have no target. Up from row 0 gives -1
        // and Down from the last row gives `count`, and the check below refuses both.
        target = Row > 0 ? 0 : -1;
        break;
    case TRankMove::ToBottom:
        target = Row < count - 1 ? count - 1 : -1;
        break;
    }
    if (target < 0 || target >= count || Rows.RowID(target) <= 0)
        return -1;
    // Definitions' rows move definitions: both rows need one.
    if ((Rows.RowDefID(Row) > 0) != (Rows.RowDefID(target) > 0))
        return -1;
    return target;
}

int MoveRowRank(TDictionary& Dict, TResultList& Rows, int Row, TRankMove Move)
{
    // The ranks are read from the dictionary before the move. The rows are then sorted again and
    // refreshed, so indices change, and the moved row is found again by its word ID and definition
    // ID.
    const int target = RankMoveTargetRow(Rows, Row, Move);
    if (target < 0)
        return -1;
    const int id = Rows.RowID(Row);
    const int defID = Rows.RowDefID(Row);
    if (defID > 0)
        Dict.MoveDefRank(Dict.GetDefRank(defID), Dict.GetDefRank(Rows.RowDefID(target)));
    else
        Dict.MoveChinWordRank(Dict.GetCWRank(id), Dict.GetCWRank(Rows.RowID(target)));
    Rows.SortByRank(Dict);
    Rows.RefreshAll();
    for (int row = 0; row < Rows.RowCount(); ++row)
        if (Rows.RowID(row) == id && Rows.RowDefID(row) == defID)
            return row;
    return -1;
}

TRememberedWord TRememberedWord::Of(const TDictionary& Dict, int WordID)
{
    TRememberedWord word;
    word.ID = WordID;
    // IDs outside 1 to the word count keep empty texts.
    if (WordID > 0 && WordID <= Dict.GetChinWordCount()) {
        word.Simp = Dict.GetCWSimp(WordID);
        word.Trad = Dict.GetCWTrad(WordID);
        word.Mand = Dict.GetCWMandRaw(WordID);
        word.Cant = Dict.GetCWCantRaw(WordID);
    }
    return word;
}

int TRememberedWord::CurrentID(TDictionary& Dict) const
{
    // IDs of 0 or below are not dictionary words and are returned as they are.
    if (ID <= 0)
        return ID;
    const TRememberedWord now = Of(Dict, ID);
    // Fast path: the same ID still holds the same four texts. Otherwise the dictionary searches
    // for a word with the remembered texts.
    if (ID <= Dict.GetChinWordCount() && now.Simp == Simp && now.Trad == Trad && now.Mand == Mand &&
        now.Cant == Cant)
        return ID;
    return Dict.GetMatchingWordID(Simp, Trad, Mand, Cant);
}

void RemapRowsAfterEdit(TDictionary& Dict, TResultList& Rows, const std::vector<TRememberedWord>& Before,
                        int EditedOldID)
{
    // Read once, before remapping: the ID that the edit wrote last, which the edited word's rows
    // receive.
    const int written = Dict.GetChinWordLastIDWritten();
    std::size_t row = 0;
    Rows.RemapIDs([&](int id) {
        // `Before` is consumed in the order in which RemapIDs calls this function, one entry per
        // call; past its end, the last entry is reused.
        const TRememberedWord& word = Before[std::min(row++, Before.size() - 1)];
        if (id <= 0)
            return id;
        // The edited word's rows, and words that are no longer found, map to 0 when no new ID
        // exists.
        if (id == EditedOldID)
            return written > 0 ? written : 0;
        const int now = word.CurrentID(Dict);
        return now > 0 ? now : 0;
    });
}

void RemapRowsAfterDelete(TResultList& Rows, int DeletedID)
{
    Rows.RemapIDs([DeletedID](int id) {
        if (id == DeletedID)
            return 0;
        // Records after the deleted one move down by one: with 5 deleted, 7 becomes 6, 5 becomes 0
        // and 3 stays.
        return id > DeletedID ? id - 1 : id;
    });
}

QString StoredRomOfDisplayed(const QString& Displayed, int Scheme)
{
    // Only the first ';'-separated part counts, trimmed and with 0x1F characters removed. It is
    // answered only if ParseRomText accepts it in the scheme.
    QString rom = Displayed.section(u';', 0, 0).trimmed();
    rom.remove(QChar(0x1F));
    if (rom.isEmpty() || !ParseRomText(rom, Scheme, 0))
        return {};
    return rom;
}

} // namespace qv
