// The word lists, results rows and phrase look-up over a small dictionary built in the test.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"
#include "core/shell/definition_text.h"
#include "core/shell/lookup_sources.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/phrase_lookup.h"
#include "core/shell/result_rows.h"
#include "core/shell/typed_characters.h"
#include "core/shell/typed_word_page.h"
#include "core/shell/word_search.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// One test word: both written forms, both readings, a rank and a single English definition.
struct TWord {
    const char16_t* Simp;
    const char16_t* Trad;
    const char16_t* Mand;
    const char16_t* Cant;
    int Rank;
    const char16_t* Def;
};

// 行 has two records with different readings, so searches by characters can find two words, and the
// two river-bank definitions give two definitions with the core bank.
const TWord kWords[] = {
    {u"银行", u"銀行", u"yin2 hang2", u"ngan4 hong4", 3, u"bank"},
    {u"银", u"銀", u"yin2", u"ngan4", 9, u"silver"},
    {u"行", u"行", u"xing2", u"hang4", 2, u"to walk"},
    {u"行", u"行", u"hang2", u"hong4", 8, u"row"},
    {u"银河", u"銀河", u"yin2 he2", u"ngan4 ho4", 12, u"Milky Way"},
    {u"路", u"路", u"lu4", u"lou6", 5, u"road"},
    {u"绿", u"綠", u"lv4", u"luk6", 4, u"green"},
    {u"河岸", u"河岸", u"he2 an4", u"ho4 ngon6", 10, u"river bank"},
    {u"岸", u"岸", u"an4", u"ngon6", 11, u"bank (of a river)"},
    {u"印", u"印", u"yin4", u"yan3", 7, u"to print"},
    {u"音乐", u"音樂", u"yin1 yue4", u"yam1 ngok6", 1, u"music"},
};

class LookupDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The options are pointed at a temporary folder and reset so no test reads or changes the
        // user's settings, and the speech test starts from defaults.
        ASSERT_TRUE(fDir.isValid());
        SetOptionsFolders({fDir.path(), fDir.path(), fDir.path()});
        ResetOptions();
        for (const TWord& word : kWords) {
            TChinWordData data;
            data.Simplified = QString::fromUtf16(word.Simp);
            data.Traditional = QString::fromUtf16(word.Trad);
            data.Mandarin = QString::fromUtf16(word.Mand);
            data.Cantonese = QString::fromUtf16(word.Cant);
            data.Rank = word.Rank;
            fDict.AppendWordRecord(data);
            TDefsData def;
            def.Language = 1;
            def.DefText = QString::fromUtf16(word.Def);
            fDict.AppendDefRecord(def);
        }
        fDict.LanguageList = {u"English=1"_s};
        fDict.CreateMainIndexes();
    }
    void TearDown() override { ResetOptions(); }

    // Looks a word up by its simplified form and raw Mandarin, since 行 alone matches two records;
    // gives 0 when no record matches.
    int IdOf(const QString& simp, const QString& mand)
    {
        for (int id = 1; id <= fDict.GetChinWordCount(); ++id)
            if (fDict.GetCWSimp(id) == simp && fDict.GetCWMandRaw(id) == mand)
                return id;
        return 0;
    }
    std::vector<QString> Chars(const std::vector<int>& ids)
    {
        std::vector<QString> chars;
        for (int id : ids)
            chars.push_back(id > 0 ? fDict.GetCWSimp(id) : QString(QChar(char16_t(-id))));
        return chars;
    }

    QTemporaryDir fDir;
    TDictionary fDict;
};

TEST_F(LookupDictionary, RomanizationListFindsTypedReadings)
{
    const TRomListSource source(fDict, 1, 1);
    TLookupList list;
    list.Build(source, true);
    // Every word here has its own reading, so 11 words give 11 rows, and àn, tone-marked, sorts
    // first.
    ASSERT_EQ(list.RowCount(), 11); // one row per distinct reading
    EXPECT_EQ(source.DisplayText(list.RowPosition(0)), u"àn"_s);

    // Turns the typed text into a search key, finds the matching rows and gives the characters of
    // the words under them.
    const auto find = [&](const char16_t* typed) {
        const QString key = RomSearchInput(QStringView(typed), true);
        return Chars(WordIDsOfRows(list, source, SearchRomanizationRows(list, source, key, true)));
    };
    EXPECT_EQ(find(u"yin hang"), std::vector<QString>{u"银行"_s});
    EXPECT_EQ(find(u"yinhang"), std::vector<QString>{u"银行"_s});
    // A toneless syllable matches every tone of that syllable but not the words that start with
    // it, so 银行 and 音乐 are left out.
    EXPECT_EQ(find(u"yin"), (std::vector<QString>{u"银"_s, u"印"_s}));
    EXPECT_EQ(find(u"yin4"), std::vector<QString>{u"印"_s});
    EXPECT_EQ(find(u"yìn"), std::vector<QString>{u"印"_s});
    EXPECT_EQ(find(u"lv"), std::vector<QString>{u"绿"_s});
    // The key lu4 reaches both lu4 and lv4.
    EXPECT_EQ(find(u"lu4"), (std::vector<QString>{u"路"_s, u"绿"_s}));
}

TEST_F(LookupDictionary, SingleSyllableFindsEveryToneButNotLongerWords)
{
    const TRomListSource source(fDict, 2, 0);
    TLookupList list;
    list.Build(source, true);
    const QString key = RomSearchInput(u"yin", true);
    const std::vector<QString> chars =
        Chars(WordIDsOfRows(list, source, SearchRomanizationRows(list, source, key, true)));
    EXPECT_EQ(chars, (std::vector<QString>{u"银"_s, u"印"_s}));
}

TEST_F(LookupDictionary, CantoneseListUsesTheCantoneseIndex)
{
    const TRomListSource source(fDict, 26, 1);
    // Scheme 26 makes the list read the Cantonese index, so Cantonese readings are searched.
    EXPECT_EQ(source.Index(), cdxCantonese);
    TLookupList list;
    list.Build(source, true);
    const QString key = RomSearchInput(u"ngan4 hong4", false);
    EXPECT_EQ(Chars(WordIDsOfRows(list, source, SearchRomanizationRows(list, source, key, false))),
              std::vector<QString>{u"银行"_s});
}

TEST_F(LookupDictionary, CharacterAndDefinitionLists)
{
    const TCharListSource chars(fDict, 1);
    TLookupList list;
    list.Build(chars, false);
    // The two records of 行 share one row, so 11 words give 10 rows.
    EXPECT_EQ(list.RowCount(), 10); // 行 twice in one row
    std::vector<int> rows = SearchCharacterRows(list, chars, u"行"_s);
    EXPECT_EQ(Chars(WordIDsOfRows(list, chars, rows)), (std::vector<QString>{u"行"_s, u"行"_s}));
    // A text longer than any word finds nothing rather than the words it starts with.
    EXPECT_TRUE(SearchCharacterRows(list, chars, u"银行家"_s).empty());
    const TCharListSource trad(fDict, 2);
    list.Build(trad, false);
    EXPECT_EQ(Chars(WordIDsOfRows(list, trad, SearchCharacterRows(list, trad, u"銀行"_s))),
              std::vector<QString>{u"银行"_s});

    const TDefListSource defs(fDict, 1);
    list.Build(defs, false);
    // "river bank" and "bank (of a river)" have the cores "river bank" and "bank".
    rows = SearchDefinitionRows(list, defs, u"bank"_s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(defs.DisplayText(list.RowPosition(rows[0])), u"bank"_s);
    EXPECT_EQ(Chars(WordIDsOfRows(list, defs, rows)), (std::vector<QString>{u"银行"_s, u"岸"_s}));
    // The wildcard also matches the row river bank, giving two rows.
    rows = SearchWildcardRows(list, defs, u"*bank*"_s, true);
    EXPECT_EQ(rows.size(), 2u);
    // "to walk" is listed under its core "walk"; "Milky Way" under "milky way ".
    EXPECT_EQ(Chars(WordIDsOfRows(list, defs, SearchDefinitionRows(list, defs, u"walk"_s))),
              std::vector<QString>{u"行"_s});
    EXPECT_EQ(Chars(WordIDsOfRows(list, defs, SearchDefinitionRows(list, defs, u"Milky"_s))),
              std::vector<QString>{u"银河"_s});
    // A text that no definition begins with finds nothing, not the nearest definition.
    EXPECT_TRUE(SearchDefinitionRows(list, defs, u"zzzzzq"_s).empty());
    // A near miss finds nothing too.
    EXPECT_TRUE(SearchDefinitionRows(list, defs, u"banx"_s).empty());
}

TEST_F(LookupDictionary, TypedCharactersAreSearchedInTheScriptShown)
{
    // Either script finds the word; a text that is no word of either is left as it is (the
    // character tables that would convert it are not loaded here).
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"銀行"_s, 1), u"银行"_s);
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"银行"_s, 1), u"银行"_s);
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"银行"_s, 2), u"銀行"_s);
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"音樂"_s, 1), u"音乐"_s);
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"行"_s, 2), u"行"_s);
    EXPECT_EQ(CharactersInDisplaySet(fDict, u"我們"_s, 1), u"我們"_s);
}

TEST_F(LookupDictionary, TypedLettersGoToTheEnglishPageWhenTheyAreNoRomanization)
{
    const TRomListSource rom(fDict, 1, 1);
    TLookupList romList;
    romList.Build(rom, true);
    const TDefListSource defs(fDict, 1);
    TLookupList defList;
    defList.Build(defs, false);
    // With no definitions list only the romanization page can be chosen.
    const TTypedWordLists lists{&romList, &rom, true, &defList, &defs};
    const struct {
        const char16_t* Typed;
        TTypedWordPage Page;
    } cases[] = {
        {u"bank", TTypedWordPage::Definitions},
        {u"river b", TTypedWordPage::Definitions},
        {u"yin", TTypedWordPage::Romanization},
        {u"yinhang", TTypedWordPage::Romanization},
        {u"yin2hang2", TTypedWordPage::Romanization}, // digits: never English
        {u"zzzzzq", TTypedWordPage::Neither},
        {u"yi", TTypedWordPage::Romanization}, // a syllable being typed
        {u"ro", TTypedWordPage::Definitions},  // no syllable begins so here ("road")
        {u"h", TTypedWordPage::Romanization},  // one letter decides nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseTypedWordPage(QString::fromUtf16(c.Typed), lists), c.Page)
            << QString::fromUtf16(c.Typed).toStdString();
    // Without a definitions list the text stays on the romanization page.
    EXPECT_EQ(ChooseTypedWordPage(u"bank"_s, {&romList, &rom, true, nullptr, nullptr}),
              TTypedWordPage::Romanization);
}

TEST_F(LookupDictionary, BothPagesMatching)
{
    // "an" is the reading of 岸 and begins the definition "anchor".
    TDefsData def;
    def.Language = 1;
    def.DefText = u"anchor"_s;
    TChinWordData word;
    word.Simplified = word.Traditional = u"锚"_s;
    word.Mandarin = u"mao2"_s;
    fDict.AppendWordRecord(word);
    fDict.AppendDefRecord(def);
    fDict.CreateMainIndexes();
    const TRomListSource rom(fDict, 1, 1);
    TLookupList romList;
    romList.Build(rom, true);
    const TDefListSource defs(fDict, 1);
    TLookupList defList;
    defList.Build(defs, false);
    EXPECT_EQ(ChooseTypedWordPage(u"an"_s, {&romList, &rom, true, &defList, &defs}),
              TTypedWordPage::RomanizationAndDefinitions);
}

TEST_F(LookupDictionary, CrossReferencesInTheDisplayScriptAndScheme)
{
    // A cross-reference names the traditional and simplified forms and a Pinyin reading in
    // brackets; the writer keeps the form of the display script and writes the reading in the
    // display scheme, lu:4 becoming lǜ.
    const TCrossReferenceWriter simpPinyin = DisplayCrossReferenceWriter(fDict, 1, 1);
    EXPECT_EQ(RewriteCrossReferences(u"see 銀行|银行[yin2 hang2]", simpPinyin), u"see 银行 yínháng"_s);
    EXPECT_EQ(RewriteCrossReferences(u"see 綠|绿[lu:4]", simpPinyin), u"see 绿 lǜ"_s);
    const TCrossReferenceWriter tradJyutping = DisplayCrossReferenceWriter(fDict, 2, 26);
    // The Jyutping reading is not in the reference, so it is taken from the dictionary's word; 道行
    // is not in it, so no reading is written.
    EXPECT_EQ(RewriteCrossReferences(u"see 銀行|银行[yin2 hang2]", tradJyutping), u"see 銀行 ngan4-hong4"_s);
    // One form only, and a word the dictionary lacks: no Cantonese reading to give.
    EXPECT_EQ(RewriteCrossReferences(u"used in 道行[dao4 heng2]", tradJyutping), u"used in 道行"_s);
    EXPECT_EQ(RewriteCrossReferences(u"used in 道行[dao4 heng2]", simpPinyin), u"used in 道行 dàohéng"_s);
}

TEST_F(LookupDictionary, ResultRowsAreSortedByRankAndCapped)
{
    TResultList results;
    const int bank = IdOf(u"银行"_s, u"yin2 hang2"_s);
    const int music = IdOf(u"音乐"_s, u"yin1 yue4"_s);
    // The IDs 0, 999 and -5 are dropped and the character row -0x94F6 is kept, giving 3 rows; word
    // rows come by rank and the character row after them.
    EXPECT_EQ(results.SetWordIDs({bank, 0, 999, -5, -0x94F6, music}, fDict), 3);
    ASSERT_EQ(results.RowCount(), 3);
    EXPECT_EQ(results.RowID(0), music);   // rank 1
    EXPECT_EQ(results.RowID(1), bank);    // rank 3
    EXPECT_EQ(results.RowID(2), -0x94F6); // a character row last

    std::vector<int> many(1200, bank);
    // The return value counts the IDs taken, 1200, while the rows stop at kMaxResultRows, and
    // duplicate IDs are not merged.
    EXPECT_EQ(results.SetWordIDs(many, fDict), 1200);
    EXPECT_EQ(results.RowCount(), kMaxResultRows);
    // A full list refuses a further row, and only Clear makes room again.
    EXPECT_FALSE(results.AppendRow(bank, fDict));
    results.Clear();
    EXPECT_TRUE(results.AppendRow(bank, fDict));
    EXPECT_EQ(results.RowOfID(bank), 0);
}

TEST_F(LookupDictionary, ResultRowTextsFollowTheDisplaySettings)
{
    const int bank = IdOf(u"银行"_s, u"yin2 hang2"_s);
    TResultTextSettings settings;
    settings.RomScheme = 1;
    TResultRowData row = LoadResultRow(fDict, bank, settings);
    EXPECT_EQ(row.Chars, u"银行"_s);
    EXPECT_EQ(row.Trad, u"銀行"_s);
    // The romanization holds 0x1F separators, removed before it is compared.
    EXPECT_EQ(row.Romanization.remove(QChar(0x1F)), u"yínháng"_s);
    EXPECT_EQ(row.Texts.MainDefs, u"bank"_s);
    EXPECT_TRUE(row.Texts.OtherChars.isEmpty());

    settings.CharSet = 2;
    settings.SimpAndTrad = true;
    settings.RomScheme = 26;
    settings.SelectableDefs = true;
    // The traditional set with both forms shows 銀行 first and 银行 as the other form; scheme 26 joins
    // the Jyutping with hyphens, and selectable definitions come back as HTML links.
    row = LoadResultRow(fDict, bank, settings);
    EXPECT_EQ(row.Chars, u"銀行"_s);
    EXPECT_EQ(row.Texts.OtherChars, u"银行"_s);
    EXPECT_EQ(row.Romanization.remove(QChar(0x1F)), u"ngan4-hong4"_s);
    EXPECT_TRUE(row.Texts.MainDefsAreHtml);
    EXPECT_EQ(row.Texts.MainDefs, u"<a href=\"1\">bank</a>"_s);

    // A character not in the dictionary still gives a row, marked as not found.
    row = LoadResultRow(fDict, -0x4E2A, settings);
    EXPECT_EQ(row.Chars, u"个"_s);
    EXPECT_TRUE(row.Texts.NotFound);

    // Both readings: the other language's reading, each with one tone digit per character.
    settings = TResultTextSettings{};
    settings.OtherRomScheme = 26;
    row = LoadResultRow(fDict, bank, settings);
    EXPECT_EQ(WithoutControlChars(row.Texts.OtherRomanization), u"ngan4-hong4"_s);
    // The tones string has one digit for each character of the romanization: yín gives 222 and
    // ngan4 gives 44444.
    EXPECT_EQ(row.Texts.RomanizationTones.size(), row.Texts.Romanization.size());
    EXPECT_TRUE(row.Texts.RomanizationTones.startsWith(u"222"_s))
        << row.Texts.RomanizationTones.toStdString();
    EXPECT_TRUE(row.Texts.OtherRomanizationTones.startsWith(u"44444"_s));
    EXPECT_FALSE(row.Texts.RomanizationIsCantonese);
}

// A stand-in for the conversion engine: longest dictionary words first, else single characters.
int GreedySegmenter(TDictionary& dict, TWordInfoArray& words, int cursor, const QString& text,
                    const TConvertDetails& source)
{
    const TChinSortOrders index = source.CharSet == 1 ? cdxSimplified : cdxTraditional;
    for (qsizetype start = 0; start < text.size() && cursor < int(words.size());) {
        qsizetype length = std::min<qsizetype>(10, text.size() - start);
        int position = 0;
        while (length > 1 && !dict.FindFirstChinese(text.sliced(start, length), index, position))
            --length;
        words[std::size_t(cursor)].Clear();
        words[std::size_t(cursor++)].Items[source.CharSet - 1u].Text = text.sliced(start, length);
        start += length;
    }
    return cursor;
}

TEST_F(LookupDictionary, PhraseIsCutIntoItsWords)
{
    // The second conversion setting is not used by the test segmenter.
    const TPhraseSegmenter segmenter = [this](TWordInfoArray& words, int cursor, const QString& text,
                                              const TConvertDetails& source, const TConvertDetails&) {
        return GreedySegmenter(fDict, words, cursor, text, source);
    };
    EXPECT_EQ(Chars(PhraseWordIDs(fDict, u"银行河岸"_s, 1, 2, segmenter)),
              (std::vector<QString>{u"银行"_s, u"河岸"_s}));
    // A character the dictionary lacks stands as itself.
    EXPECT_EQ(PhraseWordIDs(fDict, u"银行个"_s, 1, 2, segmenter).back(), -0x4E2A);
    // Punctuation and blanks of a pasted text are no rows.
    EXPECT_EQ(Chars(PhraseWordIDs(fDict, u"银行，河岸。"_s, 1, 2, segmenter)),
              (std::vector<QString>{u"银行"_s, u"河岸"_s}));
    // Traditional text segmented as traditional; a one-word attempt does not count, so the
    // second attempt (in simplified) gives 银 and 行.
    EXPECT_EQ(Chars(PhraseWordIDs(fDict, u"銀行河岸"_s, 2, 2, segmenter)),
              (std::vector<QString>{u"银行"_s, u"河岸"_s}));
    EXPECT_EQ(Chars(PhraseWordIDs(fDict, u"银行"_s, 1, 2, segmenter)),
              (std::vector<QString>{u"银"_s, u"行"_s}));
    // One word in both sets is no phrase; without a segmenter nothing is looked up.
    EXPECT_TRUE(PhraseWordIDs(fDict, u"河岸"_s, 1, 2, segmenter).empty());
    // An empty segmenter gives no rows at all.
    EXPECT_TRUE(PhraseWordIDs(fDict, u"银行河岸"_s, 1, 2, TPhraseSegmenter()).empty());
}

TEST_F(LookupDictionary, SpeechReadsDictionaryWordsFromTheirReadings)
{
    // The dictionary is made the program's dictionary only while scope lives, so the readings
    // below cut over fDict.
    const TScopedDictionary scope(fDict); // the conversion engine cuts over the program's dictionary
    const TDictSpeechReadings readings(fDict);
    EXPECT_EQ(readings.CutIntoWords(u"银行"), QStringList{u"银行"_s});
    EXPECT_EQ(readings.CutIntoWords(u"印银行河岸"), (QStringList{u"印"_s, u"银行"_s, u"河岸"_s}));
    // Readings come from the dictionary, so 銀行 finds its Cantonese reading by its traditional
    // form, and 银河岸, no word, gives nothing.
    EXPECT_EQ(readings.WordReading(u"银行", TSpeechLanguage::Mandarin), u"yin2 hang2"_s);
    EXPECT_EQ(readings.WordReading(u"銀行", TSpeechLanguage::Cantonese), u"ngan4 hong4"_s);
    EXPECT_TRUE(readings.WordReading(u"银河岸", TSpeechLanguage::Mandarin).isEmpty());
    EXPECT_EQ(readings.CantoneseForVoice(u"ngan4 hong4"), u"ngan4 hong4"_s);
    // Jyutping y is written j for the voice, while ngan4 hong4 needs no change.
    EXPECT_EQ(readings.CantoneseForVoice(u"yam1 ngok6"), u"jam1 ngok6"_s);

    // The engine's findings go back into the settings.
    TQVOptions& options = Options();
    // A Cantonese scheme makes the speech settings read from the options report the Cantonese
    // scheme.
    options.SetRomScheme(26);
    TSpeechSettings speech = TSpeechSettings::FromOptions(options);
    EXPECT_TRUE(speech.CantoneseScheme);
    speech.SpeechAvailable = false;
    speech.SpeechEnabled = false;
    speech.SpeechVoiceCant = u"yue"_s;
    // The changed availability, enabled flag and Cantonese voice are written back into the
    // options.
    StoreSpeechSettings(speech, options);
    EXPECT_FALSE(options.SpeechAvailable());
    EXPECT_FALSE(options.SpeechEnabled());
    EXPECT_EQ(options.SpeechVoiceCant(), u"yue"_s);
}

TEST_F(LookupDictionary, WordSearchOfTheCommandLine)
{
    // Runs the command-line search for one query and gives the characters of the words found.
    const auto found = [&](const QString& query, TWordSearchBy by) {
        TWordSearch search;
        search.Query = query;
        search.By = by;
        return Chars(FindWords(fDict, search));
    };
    // Characters with wildcards, as the look-up window finds them; words in rank order.
    EXPECT_EQ(found(u"*行"_s, TWordSearchBy::Chars), (std::vector<QString>{u"行"_s, u"银行"_s, u"行"_s}));
    EXPECT_EQ(found(u"银?"_s, TWordSearchBy::Chars), (std::vector<QString>{u"银行"_s, u"银河"_s}));
    // Definitions of several words, with "to" and brackets as the definition order reads them.
    EXPECT_EQ(found(u"to walk"_s, TWordSearchBy::Def), std::vector<QString>{u"行"_s});
    // The match ignores letter case.
    EXPECT_EQ(found(u"River Bank"_s, TWordSearchBy::Def), std::vector<QString>{u"河岸"_s});
    EXPECT_EQ(found(u"bank"_s, TWordSearchBy::Def), (std::vector<QString>{u"银行"_s, u"岸"_s}));
    // Readings in Pinyin and Jyutping; the automatic choice falls back to definitions.
    EXPECT_EQ(found(u"yin hang"_s, TWordSearchBy::Rom), std::vector<QString>{u"银行"_s});
    // music is no reading, so the automatic search finds it among the definitions; a text that is
    // neither finds nothing.
    EXPECT_EQ(found(u"music"_s, TWordSearchBy::Auto), std::vector<QString>{u"音乐"_s});
    EXPECT_TRUE(found(u"qqqzzz"_s, TWordSearchBy::Auto).empty());
}

} // namespace
} // namespace qv
