/*
 * Builds a small in-memory character database for the look-up tests. Syllable rows come from the
 * shared inventories, and characters, character info and radicals are picked by hand. MandID and
 * CantID compute the same IDs that FillSyllables assigns, so tests can name a syllable by its
 * stored spelling. FillLookupFixture fills the rows first, then sets the has-character flags, and
 * rebuilds every index last, so that look-ups see the finished tables.
 */
#include "lookup_fixture.h"

#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/syllable_inventory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace qv::test {

namespace {

// The ID is the inventory index times the tone count, plus the tone. For example, the fourth
// syllable with tone 1 in Mandarin gives 3*5+1 = 16. An unknown syllable, a tone outside 1 to
// tones, or a last character that is not a digit (digitValue -1) gives 0. A stored spelling must
// hold at least one character.
quint16 InventoryID(const std::vector<QStringView>& inventory, QStringView stored, int tones)
{
    const QStringView syllable = stored.chopped(1);
    const int tone = stored.back().digitValue();
    const auto it = std::find(inventory.begin(), inventory.end(), syllable);
    if (it == inventory.end() || tone < 1 || tone > tones)
        return 0;
    return static_cast<quint16>((it - inventory.begin()) * tones + tone);
}

void FillSyllables(TdmCharData& data)
{
    const std::vector<QStringView>& mandarin = MandarinSyllables();
    for (std::size_t i = 0; i < mandarin.size(); ++i) {
        for (int tone = 1; tone <= 5; ++tone) {
            const QString stored = mandarin[i].toString() + QChar(u'0' + tone);
            // The stored spelling shows ü for v, and the scheme-1 text comes from the program's
            // own formatter.
            data.tblMandSyllables.Rows.push_back({static_cast<quint16>(i * 5 + tone),
                                                  QString(stored).replace(u'v', QChar(0x00FC)),
                                                  FormatMandRom(stored, 1, false), false});
        }
    }
    const std::vector<QStringView>& yale = YaleSyllables();
    for (std::size_t i = 0; i < yale.size(); ++i) {
        for (int tone = 1; tone <= 6; ++tone) {
            const QString digit = QString(QChar(u'0' + tone));
            const QString num = yale[i].toString() + digit;
            // The Yale, Lau and Jyutping lists are read at the same index i, so a row's spellings
            // all name the same syllable.
            data.tblCantSyllables.Rows.push_back(
                {static_cast<quint16>(i * 6 + tone), num, FormatCantRom(num, 21),
                 LauSyllables()[i].toString() + digit, JyutpingSyllables()[i].toString() + digit, false});
        }
    }
}

// Appends tblMandChars rows, each ranked after the rows already there.
class TMandRows {
public:
    // Keeps a reference, so the table must outlive this object.
    explicit TMandRows(TMandCharTable& table) : fTable(table) {}

    // Each of the three sort fields is one plus the number of earlier rows that share the
    // simplified code, the traditional code, or the simplified code and reading. The 了/瞭 liao3 row
    // gets 3, 1 and 2.
    void Add(char16_t simp, char16_t trad, QStringView pinyin, QStringView pairedYale = {})
    {
        TMandChar row;
        row.mc_ID = static_cast<qint32>(fTable.Rows.size() + 1);
        row.mc_msID = MandID(pinyin);
        row.mc_SimpCode = simp;
        row.mc_TradCode = trad;
        // An empty Yale spelling leaves the row unpaired (0).
        row.mc_CantRomID = pairedYale.isEmpty() ? quint16(0) : CantID(pairedYale);
        for (const TMandChar& other : fTable.Rows) {
            row.mc_SimpTradSort += other.mc_SimpCode == simp ? 1 : 0;
            row.mc_TradSimpSort += other.mc_TradCode == trad ? 1 : 0;
            row.mc_SimpRomTradSort += other.mc_SimpCode == simp && other.mc_msID == row.mc_msID ? 1 : 0;
        }
        ++row.mc_SimpTradSort;
        ++row.mc_TradSimpSort;
        ++row.mc_SimpRomTradSort;
        fTable.Rows.push_back(row);
    }

private:
    TMandCharTable& fTable;
};

void FillMandChars(TdmCharData& data)
{
    TMandRows rows(data.tblMandChars);
    // The order of the rows is the order the tests expect candidates and forms in.
    rows.Add(u'行', u'行', u"xing2", u"hang4");
    rows.Add(u'行', u'行', u"hang2", u"hong4");
    rows.Add(u'行', u'行', u"heng2");
    rows.Add(u'了', u'了', u"le5");
    rows.Add(u'了', u'了', u"liao3");
    rows.Add(u'了', u'瞭', u"liao3");
    rows.Add(u'发', u'發', u"fa1");
    rows.Add(u'发', u'髮', u"fa4");
    rows.Add(u'干', u'乾', u"gan1");
    rows.Add(u'干', u'干', u"gan1");
    rows.Add(u'干', u'幹', u"gan4");
    rows.Add(u'乾', u'乾', u"qian2");
    rows.Add(u'儿', u'兒', u"er2");
    rows.Add(u'们', u'們', u"men5");
    rows.Add(u'吓', u'嚇', u"xia4");
    rows.Add(u'吓', u'嚇', u"he4");
    rows.Add(u'长', u'長', u"chang2", u"cheung4");
    rows.Add(u'长', u'長', u"zhang3", u"jeung2");
    rows.Add(u'好', u'好', u"hao3", u"hou2");
    rows.Add(u'好', u'好', u"hao4", u"hou3");
    rows.Add(u'这', u'這', u"zhe4");
    rows.Add(u'个', u'個', u"ge4");
    rows.Add(u'头', u'頭', u"tou2", u"tau4");
    rows.Add(u'绿', u'綠', u"lv4", u"luk6");
    rows.Add(u'驴', u'驢', u"lv2");
    rows.Add(u'扎', u'扎', u"zha1");
    rows.Add(u'妈', u'媽', u"ma1");
    rows.Add(u'红', u'紅', u"hong2");
    // 24 readings: ba1 ... of every syllable from "a" on, tone 1 and 2.
    for (std::size_t i = 0; i < 12; ++i) {
        // Twelve syllables times two tones gives one short of MaxCandidates, which leaves room for
        // exactly one neutral form.
        for (const QChar tone : {u'1', u'2'})
            rows.Add(u'一', u'一', QString(MandarinSyllables()[i].toString() + tone));
    }
}

void FillCantChars(TdmCharData& data)
{
    const struct {
        char16_t Char;
        const char16_t* fYale;
        const char16_t* Mandarin;
    } readings[] = {
        {u'行', u"hang4", u"xing2"},   {u'行', u"hong4", u"hang2"}, {u'長', u"cheung4", u"chang2"},
        {u'長', u"jeung2", u"zhang3"}, {u'好', u"hou2", u"hao3"},   {u'好', u"hou3", u"hao4"},
        {u'發', u"faat3", u"fa1"},     {u'了', u"liu5", u""},       {u'頭', u"tau4", u"tou2"},
        {u'綠', u"luk6", u"lv4"},      {u'髮', u"faat3", u"fa4"},
    };
    quint16 sort = 0;
    char16_t previous = 0;
    for (const auto& reading : readings) {
        // The sort number restarts at 1 on each new character. This holds only while rows of one
        // character are adjacent, as for 好: hou2 gets 1 and hou3 gets 2.
        sort = reading.Char == previous ? quint16(sort + 1) : quint16(1);
        previous = reading.Char;
        const QStringView mandarin(reading.Mandarin);
        data.tblCantChars.Rows.push_back({static_cast<qint32>(data.tblCantChars.Rows.size() + 1),
                                          CantID(reading.fYale), reading.Char, sort,
                                          mandarin.isEmpty() ? quint16(0) : MandID(mandarin)});
    }
}

void FillCharInfo(TdmCharData& data)
{
    const struct {
        char16_t Char;
        quint16 Type;
    } chars[] = {
        {u'行', 15}, {u'了', 15}, {u'瞭', 10}, {u'发', 9},  {u'發', 14}, {u'髮', 14},
        {u'干', 15}, {u'乾', 15}, {u'幹', 14}, {u'儿', 9},  {u'兒', 14}, {u'们', 9},
        {u'們', 14}, {u'吓', 9},  {u'嚇', 14}, {u'长', 9},  {u'長', 14}, {u'好', 15},
        {u'这', 9},  {u'這', 14}, {u'个', 9},  {u'個', 14}, {u'一', 15},
    };
    for (const auto& c : chars) {
        data.tblCharInfo.Rows.push_back(
            {static_cast<quint16>(data.tblCharInfo.Rows.size() + 1), c.Char, 5, c.Type});
    }
    // The green characters with their real stroke counts, for the stroke-count list.
    for (const auto& [code, strokes, type] : {std::tuple{u'绿', 11, 9}, {u'綠', 14, 14}}) {
        data.tblCharInfo.Rows.push_back(
            {static_cast<quint16>(data.tblCharInfo.Rows.size() + 1), code, quint16(strokes), quint16(type)});
    }
}

// Radicals of one, two, three and six strokes: 纟 is the simplified form of 糸 (its own radical
// code, simplified characters only), and code 946 stands for the double-ear radical.
void FillRadicals(TdmCharData& data)
{
    constexpr quint16 simplifiedSilk = 1120;
    const TRadical radicals[] = {
        {1, 1, 15, u'一', 1},     {2, 1, 15, u'丨', 2},   {5, 1, 15, u'乙', 5},
        {9, 2, 15, u'人', 9},     {163, 2, 15, 946, 163}, {120, 3, 9, u'纟', simplifiedSilk},
        {120, 6, 14, u'糸', 120},
    };
    // Replaces any earlier radical rows.
    data.tblRadicals.Rows.assign(std::begin(radicals), std::end(radicals));
    // The third field holds the further strokes, which the tests filter on (红 3, 绿 8). Simplified
    // 纟 and traditional 糸 each get one pair of characters.
    const TRadChar chars[] = {
        {1, simplifiedSilk, 3, 9, u'红'},
        {2, simplifiedSilk, 8, 9, u'绿'},
        {3, 120, 3, 14, u'紅'},
        {4, 120, 8, 14, u'綠'},
    };
    data.tblRadChars.Rows.assign(std::begin(chars), std::end(chars));
}

} // namespace

quint16 MandID(QStringView stored)
{
    // Mandarin uses five tones and Cantonese six, matching FillSyllables.
    return InventoryID(MandarinSyllables(), stored, 5);
}

quint16 CantID(QStringView storedYale)
{
    return InventoryID(YaleSyllables(), storedYale, 6);
}

void FillLookupFixture(TdmCharData& data)
{
    FillSyllables(data);
    FillMandChars(data);
    FillCantChars(data);
    FillCharInfo(data);
    FillRadicals(data);
    // The has-character flags are set only after every character row is in place.
    data.UpdateMandHasChars();
    data.UpdateCantHasChars();
    // The braced list calls every RebuildIndexes before any result is checked, so one failure does
    // not skip the rest.
    for (const bool ok : {data.tblMandSyllables.RebuildIndexes(), data.tblMandChars.RebuildIndexes(),
                          data.tblCantSyllables.RebuildIndexes(), data.tblCantChars.RebuildIndexes(),
                          data.tblCharInfo.RebuildIndexes(), data.tblRadicals.RebuildIndexes(),
                          data.tblRadChars.RebuildIndexes()})
        EXPECT_TRUE(ok);
}

} // namespace qv::test
