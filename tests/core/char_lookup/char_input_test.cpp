// The lists and choices of the character input window over the fixture tables.

#include "core/char_lookup/char_input_grids.h"
#include "core/char_lookup/char_input_state.h"
#include "core/chardata/char_data.h"
#include "lookup_fixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class CharInputTest : public TLookupFixtureTest {
protected:
    // The texts of a grid, row by row, cells joined by "|".
    static QStringList Rows(const TCharGrid& grid)
    {
        QStringList rows;
        for (int r = 0; r < grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.ColumnCount(); ++c)
                cells.append(grid.Text(r, c));
            while (!cells.isEmpty() && cells.back().isEmpty())
                cells.removeLast();
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    static int SyllableRow(const TCharGrid& list, QStringView stored)
    {
        const QString id = QString::number(MandID(stored));
        for (int r = 0; r < list.RowCount(); ++r) {
            if (list.Text(r, 0) == id)
                return r;
        }
        return -1;
    }
};

TEST_F(CharInputTest, SyllableListHoldsTheSyllablesWithCharactersInTheScheme)
{
    TCharGrid list;
    ASSERT_TRUE(FillSyllableList(Data(), 1, list));
    ASSERT_GT(list.RowCount(), 10);
    const int gan1 = SyllableRow(list, u"gan1");
    ASSERT_GE(gan1, 0);
    EXPECT_EQ(list.Text(gan1, 1), u"gān"_s);
    EXPECT_EQ(list.Text(gan1, 2), u"gan1"_s);  // the tone-digit column of scheme 1
    EXPECT_EQ(SyllableRow(list, u"gan3"), -1); // no character reads gan3

    ASSERT_TRUE(FillSyllableList(Data(), 2, list));
    EXPECT_EQ(list.Text(SyllableRow(list, u"gan1"), 1), u"gan1"_s);
    EXPECT_TRUE(list.Text(SyllableRow(list, u"gan1"), 2).isEmpty());

    // A scheme of neither language leaves the list as it was.
    const int rows = list.RowCount();
    EXPECT_FALSE(FillSyllableList(Data(), 0, list));
    EXPECT_EQ(list.RowCount(), rows);
}

TEST_F(CharInputTest, CharactersOfASyllableInEachSet)
{
    TCharGrid grid;
    // 干 has two rows for gan1 (traditional 乾 and 干): listed once.
    FillSyllableChars(Data(), 1, CharInputSimplified, MandID(u"gan1"), grid);
    EXPECT_EQ(Rows(grid), QStringList{u"干"_s});
    EXPECT_FALSE(grid.Cell(0, 0).Traditional);
    FillSyllableChars(Data(), 1, CharInputTraditional, MandID(u"gan1"), grid);
    EXPECT_EQ(Rows(grid), QStringList{u"乾|干"_s});
    EXPECT_TRUE(grid.Cell(0, 0).Traditional);
    // The two-set view: the simplified character, then its traditional forms.
    FillSyllableChars(Data(), 1, CharInputAll, MandID(u"gan1"), grid);
    EXPECT_EQ(Rows(grid), QStringList{u"干|乾|干"_s});
    EXPECT_FALSE(grid.Cell(0, 0).Traditional);
    EXPECT_TRUE(grid.Cell(0, 1).Traditional);
    // Cantonese lists the characters of the syllable, in the traditional colour.
    FillSyllableChars(Data(), 22, CharInputTraditional, CantID(u"hang4"), grid);
    EXPECT_EQ(Rows(grid), QStringList{u"行"_s});
    EXPECT_TRUE(grid.Cell(0, 0).Traditional);
}

TEST_F(CharInputTest, RadicalListGroupsByStrokesBehindHeaderCells)
{
    TCharGrid grid;
    FillRadicalList(Data(), 0, CharInputAll, 1, grid);
    // Three one-stroke radicals: the header and two fill the first row, the third wraps to column 0.
    EXPECT_EQ(Rows(grid), (QStringList{u"1|一|丨"_s, u"乙"_s, u"2|人| 阝"_s, u"3|纟"_s, u"6|糸"_s}));
    EXPECT_TRUE(grid.Cell(0, 0).Header);
    EXPECT_FALSE(IsRadicalPageChar(grid.Text(0, 0)));
    EXPECT_TRUE(IsRadicalPageChar(grid.Text(0, 1)));
    EXPECT_FALSE(IsRadicalPageChar(grid.Text(2, 2))); // " 阝" cannot be chosen

    // One stroke count: no header; traditional leaves out the simplified-only 纟.
    FillRadicalList(Data(), 1, CharInputAll, 1, grid);
    EXPECT_EQ(Rows(grid), (QStringList{u"一|丨|乙"_s}));
    FillRadicalList(Data(), 0, CharInputTraditional, 1, grid);
    EXPECT_FALSE(grid.Contains(u"纟"));
    EXPECT_TRUE(grid.Contains(u"糸"));
}

TEST_F(CharInputTest, CharactersOfARadicalByFurtherStrokes)
{
    TCharGrid grid;
    FillRadicalChars(Data(), QChar(u'纟'), -1, CharInputSimplified, grid, 1);
    EXPECT_EQ(Rows(grid), (QStringList{u"3|红"_s, u"8|绿"_s}));
    FillRadicalChars(Data(), QChar(u'纟'), 8, CharInputSimplified, grid, 1);
    EXPECT_EQ(Rows(grid), QStringList{u"绿"_s});
    // A character the radical table does not know gives an empty grid.
    FillRadicalChars(Data(), QChar(u'好'), -1, CharInputSimplified, grid, 1);
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_EQ(MaxFurtherStrokes(Data()), 8);
}

TEST_F(CharInputTest, CharactersOfAStrokeCountKeepTheFilterBit)
{
    TCharGrid grid;
    FillStrokeChars(Data(), 11, CharInputSimplified, 1, grid);
    EXPECT_EQ(Rows(grid), QStringList{u"绿"_s});
    FillStrokeChars(Data(), 11, CharInputTraditional, 1, grid);
    EXPECT_TRUE(grid.IsEmpty());
    FillStrokeChars(Data(), 14, CharInputTraditional, 21, grid); // Cantonese keeps bit 4
    EXPECT_EQ(Rows(grid), QStringList{u"綠"_s});
    FillStrokeChars(Data(), 47, CharInputAll, 1, grid);
    EXPECT_TRUE(grid.IsEmpty());

    EXPECT_EQ(CharFilterBit(CharInputAll, 21), 8);
    EXPECT_EQ(CharFilterBit(CharInputSimplified, 21), 4);
    EXPECT_EQ(CharFilterBit(CharInputTraditional, 1), 2);
    EXPECT_EQ(CharFilterBit(CharInputSimplified, 2), 1);
}

TEST_F(CharInputTest, ReadingsOfACharacterAsItsHint)
{
    EXPECT_EQ(CharReadingsText(Data(), QChar(u'行'), 1, CharInputSimplified), u"xíng; háng; héng"_s);
    EXPECT_EQ(CharReadingsText(Data(), QChar(u'行'), 22, CharInputTraditional), u"hang4; hong4"_s);
    // 了 as a traditional character reads only le5 and liao3 through its own rows.
    EXPECT_EQ(CharReadingsText(Data(), QChar(u'瞭'), 2, CharInputTraditional), u"liao3"_s);
    EXPECT_TRUE(CharReadingsText(Data(), QChar(u'瞭'), 2, CharInputSimplified).isEmpty());
    // With "All": simplified readings, then the traditional ones when they differ.
    EXPECT_EQ(CharHintText(Data(), QChar(u'瞭'), 2, CharInputAll), u"liao3"_s);
    EXPECT_EQ(CharHintText(Data(), QChar(u'了'), 2, CharInputAll), u"le5; liao3"_s);
    EXPECT_EQ(CharHintText(Data(), QChar(u'干'), 2, CharInputAll), u"gan1; gan4\n(gan1)"_s);
}

TEST_F(CharInputTest, CantoneseForcesTraditionalAndMandarinRestoresTheOpeningSet)
{
    TCharInputState state;
    state.Open(CharInputSimplified, 22);
    EXPECT_EQ(state.CharSet(), CharInputTraditional);
    EXPECT_EQ(state.ChooseCharSet(CharInputSimplified), CharInputTraditional);

    for (const int opened : {CharInputSimplified, CharInputTraditional}) {
        state.Open(opened, 2);
        EXPECT_TRUE(state.ChooseScheme(1)); // same language: the row is kept
        EXPECT_FALSE(state.ChooseScheme(21));
        EXPECT_EQ(state.CharSet(), CharInputTraditional);
        EXPECT_FALSE(state.ChooseScheme(2));
        EXPECT_EQ(state.CharSet(), opened);
    }
    state.Open(9, 3); // an unknown set is simplified; toneless schemes show their digit form
    EXPECT_EQ(state.CharSet(), CharInputSimplified);
    EXPECT_EQ(state.Scheme(), 2);
    EXPECT_EQ(CharInputScheme(27), 26);
    EXPECT_EQ(CharInputScheme(0), 1);
    state.Open(CharInputAll, 1);
    EXPECT_TRUE(state.ShowSetLabels());
    state.ChooseScheme(21);
    EXPECT_FALSE(state.ShowSetLabels());
}

TEST_F(CharInputTest, TypingSelectsTheFirstSyllableThatStartsWithTheKeys)
{
    TCharGrid list;
    ASSERT_TRUE(FillSyllableList(Data(), 2, list));
    TCharInputState state;
    state.Open(CharInputSimplified, 2);
    const auto type = [&](QChar key, qint64 at) {
        const int row = FindSyllableRow(list, 2, state.TypeKey(key, at));
        state.EndKey(key);
        return row;
    };
    // "Z" then "h" quickly: the first syllable beginning with "zh", whatever the case typed.
    type(u'Z', 1000);
    EXPECT_EQ(list.Text(type(u'h', 1200), 1), u"zha1"_s);
    // A pause starts afresh; "v" stands for "ü".
    type(u'l', 5000);
    EXPECT_EQ(list.Text(type(u'v', 5100), 1), u"lü2"_s);
    // A digit ends the run: "ma1" then "l" starts a new search.
    type(u'm', 9000);
    type(u'a', 9100);
    EXPECT_EQ(list.Text(type(u'1', 9200), 1), u"ma1"_s);
    EXPECT_TRUE(state.SearchText().isEmpty());
    EXPECT_EQ(list.Text(type(u'l', 9300), 1).left(1), u"l"_s);
}

} // namespace
} // namespace qv::test
