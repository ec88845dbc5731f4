// The own exchange format: its header and its tab-separated rows with the definitions cell.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/exchange_text.h"
#include "core/dictionary/import_rows.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/stored_form.h"

#include <algorithm>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Upper bounds for the numbers a file gives: a larger value is stored as the bound and a negative
// one as 0, so that no value from a file can wrap when narrowed to int.
constexpr int MaxImportRank = 200000000;
constexpr int MaxDefRankOrFreq = 900000000;

// A header name's beginning and the column kind it stands for. The field is upper-cased before it
// is compared, so the prefixes are upper case.
struct TColumnName {
    QStringView Prefix;
    TImportColumn Kind;
};

// In the order they are tried: the first name a field begins with gives its kind.
constexpr TColumnName ColumnNames[] = {
    {u"TRADITIONAL", TImportColumn::Traditional},
    {u"SIMPLIFIED", TImportColumn::Simplified},
    {u"MANDARIN", TImportColumn::Mandarin},
    {u"CANTONESE", TImportColumn::Cantonese},
    {u"LEVEL", TImportColumn::Level},
    {u"RANK", TImportColumn::Rank},
    {u"FREQUENCY", TImportColumn::Frequency},
    {u"SEG_FREQUENCY", TImportColumn::SegFrequency},
    {u"SEG_SUFFIX", TImportColumn::SegSuffix},
    {u"DEFINITIONS", TImportColumn::Definitions},
};

// The scheme a romanization column's last character names, or -1 when it names none.
int ColumnScheme(TImportColumn Kind, QChar Last)
{
    // The digit after "CANTONESE" indexes this table: "CANTONESE3" gives scheme 24 and
    // "CANTONESE0" gives 0 (raw). A name without a digit, such as "CANTONESE" alone, gives -1 and
    // so no column.
    static constexpr int CantSchemes[] = {0, 21, 22, 24, 26};
    const int digit = Last.digitValue();
    if (Kind == TImportColumn::Mandarin)
        return digit >= 0 && digit <= 2 ? digit : -1;
    return digit >= 0 && digit <= 4 ? CantSchemes[digit] : -1;
}

// The field is not trimmed, so a blank before the name makes it unknown. Only one leading "+" is
// taken off.
TImportHeaderColumn ParseColumn(QStringView Field)
{
    TImportHeaderColumn column;
    QString name = Field.toString().toUpper();
    if (name.startsWith(u'+')) {
        column.Plus = true;
        name.remove(0, 1);
    }
    // Prefix match in table order, so "MANDARIN1" and "MANDARINX" both match "MANDARIN", and the
    // scheme check below decides whether the column is kept.
    const auto* found = std::find_if(std::begin(ColumnNames), std::end(ColumnNames),
                                     [&](const TColumnName& known) { return name.startsWith(known.Prefix); });
    // An unknown name yields a default None column, which loses any "+" mark; it still takes its
    // place in the header, so the later columns keep their positions against the row's fields.
    if (name.isEmpty() || found == std::end(ColumnNames))
        return {};
    column.Kind = found->Kind;
    if (column.Kind == TImportColumn::Mandarin || column.Kind == TImportColumn::Cantonese) {
        // The last character names the scheme: "MANDARIN2" gives 2, "CANTONESE4" gives 26; a name
        // that ends in a letter gives -1.
        column.Scheme = ColumnScheme(column.Kind, name.back());
        if (column.Scheme < 0)
            return {};
    }
    return column;
}

// A number field: false when it is empty or not a whole number.
bool ReadNumber(QStringView Field, qint64& Value)
{
    // Value is also written when the read fails (as 0), so callers act on the returned flag, not
    // on Value.
    bool ok = false;
    Value = Field.trimmed().toLongLong(&ok);
    return ok;
}

// Clamps in 64 bits before narrowing: a rank of 5000000000 in the file becomes 200000000, not a
// wrapped int.
int Clamped(qint64 Value, int Low, int High)
{
    return int(std::clamp<qint64>(Value, Low, High));
}

// A segmentation code: 1 and 5 force the segmentation below or above normal; 16, 32, 48 and the
// export's own digits 4, 3, 2 give the segmentation frequency; anything else clears both.
void ApplySegCode(QStringView Field, TChinWordData& Word)
{
    // An empty or unreadable field leaves code at 0, which takes the default case and clears both
    // values.
    qint64 code = 0;
    (void)ReadNumber(Field, code);
    // Both are cleared first, so each code sets at most one of SegFreq and SegSpec.
    Word.SegFreq = 0;
    Word.SegSpec = 0;
    switch (code) {
    case 1:
        Word.SegSpec = SegSpecBelow;
        break;
    case 5:
        Word.SegSpec = SegSpecAbove;
        break;
    case 2:
    case 48:
        Word.SegFreq = SegFreqBelow;
        break;
    case 3:
    case 32:
        Word.SegFreq = SegFreqAbove2;
        break;
    case 4:
    case 16:
        Word.SegFreq = SegFreqAbove1;
        break;
    default:
        break;
    }
}

// Columns are read in header order: ApplySegCode resets SegSpec, so a SEG_FREQUENCY column after
// this one drops the suffix mark, while one before it keeps its Above or Below mark here.
void ApplySegSuffix(QStringView Field, TChinWordData& Word)
{
    qint64 value = 0;
    if (ReadNumber(Field, value) && value == 1)
        Word.SegSpec = SegSpecSuffix;
    else if (Word.SegSpec != SegSpecAbove && Word.SegSpec != SegSpecBelow)
        Word.SegSpec = 0;
}

// A romanization field in stored form; empty when it does not parse. A value that ends with "?"
// (unchecked in an earlier export) is kept as it is for the tidying to empty.
QString ReadRomField(const TdmCharData& Data, QStringView Field, int Scheme, bool Mandarin)
{
    // Texts ending in "?" skip the parse so that the tidying still sees the mark. Scheme 0 (raw)
    // also skips ParseRomText. The stored form is built for scheme 2 (Mandarin) or 22 (Cantonese),
    // the schemes the validation's IsValidRomText checks against.
    QString text = Field.toString();
    if (text.isEmpty() || text.endsWith(u'?'))
        return text;
    if (Scheme != 0 && !ParseRomText(Data, text, Scheme, 0))
        return QString();
    return RomToStoredForm(text, Mandarin ? 2 : 22);
}

// The value of the attribute item Key (" R=") in the block, up to the next blank.
QStringView ItemValue(QStringView Block, QStringView Key)
{
    // The key carries its leading blank, so an item directly after "<" is not found. Only the
    // first occurrence counts, and the value runs to the next blank or to the block's end: "< R=12
    // >" gives "12", while "< R=12>" gives "12>", which then fails to read as a number.
    const qsizetype at = Block.indexOf(Key);
    if (at < 0)
        return {};
    const qsizetype start = at + Key.size();
    qsizetype end = start;
    while (end < Block.size() && Block[end] != u' ')
        ++end;
    return Block.mid(start, end - start);
}

// The short text of a part of speech or category, when the list knows it. Unknown texts are not
// added: a file must not grow the lists without limit.
int KnownShortTextID(QStringView Text, const QStringList* List)
{
    // 0 means "not set": empty text, no list, or a text the list does not know (a negative result
    // is raised to 0).
    if (Text.isEmpty() || List == nullptr)
        return 0;
    return std::max(0, TDictionary::CPFindShortText(Text.toString(), *List));
}

void ApplyAttributes(QStringView Block, const TImportDefContext& Context, TDefsData& Def)
{
    // Each item is optional. A missing or unreadable item leaves the definition's default, and the
    // numbers are clamped: "R=-5" gives a rank of 0.
    qint64 number = 0;
    if (ReadNumber(ItemValue(Block, u" R="), number))
        Def.Rank = Clamped(number, 0, MaxDefRankOrFreq);
    if (ReadNumber(ItemValue(Block, u" Q="), number))
        Def.Frequency = Clamped(number, 0, MaxDefRankOrFreq);
    if (ReadNumber(ItemValue(Block, u" L="), number))
        Def.Level = std::uint8_t(Clamped(number, 0, DictMaxLevel));
    const QStringView flags = ItemValue(Block, u" X=");
    // The flags are only added, never cleared, and "X=12" sets both.
    if (flags.contains(u'1'))
        Def.Flags |= Def_UserFlag1;
    if (flags.contains(u'2'))
        Def.Flags |= Def_UserFlag2;
    if (const int pos = KnownShortTextID(ItemValue(Block, u" P="), Context.POSList); pos > 0)
        Def.POSID = std::uint8_t(pos);
    if (const int cat = KnownShortTextID(ItemValue(Block, u" C="), Context.CategoryList); cat > 0)
        Def.CatID = std::uint8_t(cat);
}

// Fills one field of Row from one cell. The "+" mark of each text column goes into the row's own
// flag, so the texts stay free of it.
void ReadColumn(const TdmCharData& Data, QStringView Field, const TImportHeaderColumn& Column,
                const TImportDefContext& Context, TImportRow& Row)
{
    TChinWordData& word = Row.Word;
    qint64 number = 0;
    switch (Column.Kind) {
    case TImportColumn::Traditional:
        word.Traditional = Field.toString();
        Row.PlusTrad = Column.Plus;
        break;
    case TImportColumn::Simplified:
        word.Simplified = Field.toString();
        Row.PlusSimp = Column.Plus;
        break;
    case TImportColumn::Mandarin:
        word.Mandarin = ReadRomField(Data, Field, Column.Scheme, true);
        Row.PlusMand = Column.Plus;
        break;
    case TImportColumn::Cantonese:
        word.Cantonese = ReadRomField(Data, Field, Column.Scheme, false);
        Row.PlusCant = Column.Plus;
        break;
    case TImportColumn::Level:
        // Unlike rank and frequency, an unreadable level is stored as 0 instead of keeping the
        // row's start value.
        word.Level = std::uint8_t(ReadNumber(Field, number) ? Clamped(number, 0, DictMaxLevel) : 0);
        break;
    case TImportColumn::Rank:
        // An unreadable rank keeps the -1 that ParseTabRow starts with.
        if (ReadNumber(Field, number))
            word.Rank = Clamped(number, 0, MaxImportRank);
        break;
    case TImportColumn::Frequency:
        // The clamp to 0..900000000 keeps the cast to unsigned from wrapping.
        if (ReadNumber(Field, number))
            word.Frequency = std::uint32_t(Clamped(number, 0, MaxDefRankOrFreq));
        break;
    case TImportColumn::SegFrequency:
        ApplySegCode(Field, word);
        break;
    case TImportColumn::SegSuffix:
        ApplySegSuffix(Field, word);
        break;
    case TImportColumn::Definitions:
        // Replaces the definitions wholesale, so with two DEFINITIONS columns only the later one's
        // definitions remain.
        Row.Defs = ParseDefsCell(Field, Context);
        break;
    case TImportColumn::None:
        break;
    }
}

} // namespace

bool TImportHeader::Has(TImportColumn Kind) const
{
    return std::any_of(Columns.begin(), Columns.end(),
                       [&](const TImportHeaderColumn& c) { return c.Kind == Kind; });
}

bool TImportHeader::Usable() const
{
    return (Has(TImportColumn::Traditional) || Has(TImportColumn::Simplified)) &&
           (Has(TImportColumn::Mandarin) || Has(TImportColumn::Cantonese));
}

// Empty fields between tabs stay as None columns, so that column i of the header always matches
// field i of a row. Fields past the 15th are dropped.
TImportHeader ParseImportHeader(QStringView Header)
{
    TImportHeader header;
    for (QStringView field : Header.split(u'\t')) {
        if (int(header.Columns.size()) == ImportMaxColumns)
            break;
        header.Columns.push_back(ParseColumn(field));
    }
    return header;
}

// Each part is read in a set order: the notes come off first, because they follow the attribute
// block ("text< P=v >{notes}") and the text must end with ">" for the block to be found.
// Unescaping comes last, so escaped "<", ">" and "{" in the text are never taken as markers.
TDefsDataArray ParseDefsCell(QStringView Cell, const TImportDefContext& Context)
{
    TDefsDataArray defs;
    const QStringView cell = Cell.trimmed();
    if (cell.isEmpty())
        return defs;
    for (QStringView part : SplitExchangeText(cell, u'/', true)) {
        TDefsData def;
        def.Language = std::uint8_t(Context.Language);
        def.DefText = part.toString();
        SplitDefNotes(def, true);
        // The block runs from the last unescaped "<" and needs an unescaped ">" at the very end.
        // It is parsed with its "<" and cut from the text.
        const qsizetype open = LastUnescaped(def.DefText, u'<', true);
        if (def.DefText.endsWith(u'>') && !IsEscapedAt(def.DefText, def.DefText.size() - 1) && open >= 0) {
            ApplyAttributes(QStringView(def.DefText).mid(open), Context, def);
            def.DefText.truncate(open);
        }
        def.DefText = UnescapeExchangeText(def.DefText);
        def.Notes = UnescapeExchangeText(def.Notes);
        defs.push_back(std::move(def));
    }
    return defs;
}

// Result is reset, and frequency (all bits set) and rank (-1) start at values that stay in place
// when the row has no such column or an unreadable one.
bool ParseTabRow(const TdmCharData& Data, QStringView Row, const TImportHeader& Header,
                 const TImportDefContext& Context, TImportRow& Result)
{
    Result = TImportRow();
    Result.Word.Frequency = std::uint32_t(-1);
    Result.Word.Rank = -1;
    const QList<QStringView> fields = Row.split(u'\t');
    // Fields past the header's columns are ignored, and a short row leaves the later columns at
    // their start values.
    const std::size_t count = std::min(Header.Columns.size(), std::size_t(fields.size()));
    for (std::size_t i = 0; i < count; ++i)
        ReadColumn(Data, fields[qsizetype(i)], Header.Columns[i], Context, Result);
    // Returns false when both character texts are empty, even though other fields may already have
    // been read into Result.
    return !Result.Word.Traditional.isEmpty() || !Result.Word.Simplified.isEmpty();
}

} // namespace qv
