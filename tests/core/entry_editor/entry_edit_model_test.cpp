// The entry editor's view model over the look-up fixture tables and a small dictionary.

#include "core/char_lookup/lookup_fixture.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/entry_editor/entry_edit_model.h"
#include "fakes/scripted_prompts.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// The fixture pairs the look-up fixture's tables from Data() with a small dictionary; fModel is
// bound to both, and fPrompts records each question the model asks and gives the answers scripted
// with Expect.
class EntryEditModelTest : public TLookupFixtureTest {
protected:
    // Languages 1 and 2 and parts of speech 0 to 2 are listed as name=ID lines, so the tests can
    // refer to those IDs.
    void SetUp() override
    {
        fDict.LanguageList = {u"English=1"_s, u"Deutsch=2"_s};
        fDict.POSList = {u"- (-)=0"_s, u"Verb (v)=1"_s, u"Noun (n)=2"_s};
        fDict.CategoryList = {u"- (-)=0"_s};
    }

    // A word with definitions (language, text) written through the block writer.
    int Word(const TTestWord& word, const std::vector<std::pair<int, QString>>& defs = {}, int defFlags = 0)
    {
        // Every definition is added with the same flags, so a test wanting different flags needs
        // another word.
        AddWord(fDict, word);
        for (const auto& [language, text] : defs)
            AddDef(fDict, language, text, QString(), 0, 0, defFlags);
        // The main indexes are rebuilt after each word so the model's look-ups and duplicate check
        // see it; the tests use the returned count as the new word's ID.
        fDict.CreateMainIndexes();
        return fDict.GetChinWordCount();
    }
    TEntryEditModel& Open(int wordID, TEntryView view = evMandarinSimplified, const QString& chars = {},
                          const QString& reading = {})
    {
        // Every call reopens the one fModel, so a reference returned by an earlier call sees the
        // newly opened entry; ID 0 opens a new entry.
        fModel.Open(wordID, -1, chars, reading, view);
        return fModel;
    }
    std::vector<QString> SavedTexts(int wordID, int language)
    {
        // Reads back the stored definition texts of one word and language, in the order
        // GetWordDefsDataArray gives them.
        TDefsDataArray defs;
        fDict.GetWordDefsDataArray(defs, wordID, language, false);
        std::vector<QString> texts;
        for (const TDefsData& def : defs)
            texts.push_back(def.DefText);
        return texts;
    }

    TTestSettings fSettings;
    TDictionary fDict;
    // fModel is declared after fDict, so it is constructed only once the dictionary exists.
    TEntryEditModel fModel{Data(), fDict};
    TScopedPrompts fPrompts;
};

TEST_F(EntryEditModelTest, TypedSimplifiedDerivesTraditionalAndBothReadings)
{
    TEntryEditModel& model = Open(0);
    // Typing 头发 fills the traditional text and both readings; the display text puts the \x1f
    // character between the tone-marked syllables.
    ASSERT_TRUE(model.SetEditableText(u"头发"_s));
    EXPECT_EQ(model.TradText(), u"頭發"_s);
    EXPECT_EQ(model.MandarinRawText(), u"tou2 fa1"_s);
    EXPECT_EQ(model.CantoneseRawText(), u"tau4 faat3"_s);
    EXPECT_EQ(model.MandarinDisplay(), u"tóu\x1f"
                                       u"fā"_s);

    // Choosing fa4 in the reading editor derives the traditional form of that reading.
    TRomDefArray defs = model.MandInfo().RomDefs;
    // Changing syllable 1 to fa4 rederives the traditional text, 發 becoming 髮, while the Cantonese
    // reading stays.
    defs[1].RomID = MandID(u"fa4");
    model.SetMandDefs(defs);
    EXPECT_EQ(model.TradText(), u"頭髮"_s);
    EXPECT_EQ(model.MandarinRawText(), u"tou2 fa4"_s);
    EXPECT_EQ(model.CantoneseRawText(), u"tau4 faat3"_s);
}

TEST_F(EntryEditModelTest, TraditionalViewsDeriveSimplifiedAndTheOtherReading)
{
    TEntryEditModel& model = Open(0, evMandarinTraditional);
    ASSERT_TRUE(model.SetEditableText(u"長"_s));
    EXPECT_EQ(model.SimpText(), u"长"_s);
    EXPECT_EQ(model.MandarinRawText(), u"chang2"_s);
    EXPECT_EQ(model.CantoneseRawText(), u"cheung4"_s);

    // Cantonese leads in view 2: the Mandarin paired with the Cantonese reading is chosen.
    Open(0, evCantonese);
    ASSERT_TRUE(model.SetEditableText(u"行"_s));
    EXPECT_EQ(model.CantoneseRawText(), u"hang4"_s);
    EXPECT_EQ(model.MandarinRawText(), u"xing2"_s);
    TRomDefArray cant = model.CantInfo().RomDefs;
    // Switching the Cantonese reading to hong4 changes the paired Mandarin to hang2.
    cant[0].RomID = CantID(u"hong4");
    model.SetCantDefs(cant);
    EXPECT_EQ(model.MandarinRawText(), u"hang2"_s);

    // A character without data keeps itself in both sets and reads as itself.
    Open(0);
    ASSERT_TRUE(model.SetEditableText(u"卡"_s));
    EXPECT_EQ(model.TradText(), u"卡"_s);
}

TEST_F(EntryEditModelTest, RefusesCharactersOutsideTheBmpAndKeepsTen)
{
    TEntryEditModel& model = Open(0);
    QString message;
    // One character outside the Basic Multilingual Plane refuses the whole text, fills the message
    // and leaves the text empty; the later eleven characters are cut to ten.
    EXPECT_FALSE(model.SetEditableText(u"好\U00020000"_s, &message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(model.SimpText().isEmpty());
    ASSERT_TRUE(model.SetEditableText(u"好好好好好好好好好好好"_s));
    EXPECT_EQ(model.SimpText().size(), 10);
    EXPECT_FALSE(Open(0).CanSave()); // no characters: OK stays off
}

TEST_F(EntryEditModelTest, AnExistingWordShowsWhatTheDictionaryHolds)
{
    // The word is 头发 with stored readings, one German definition and the value 7 that shows up as
    // the frequency; Open shows these stored values, and the level set just below.
    const int id = Word({u"头发"_s, u"頭髮"_s, u"tou2 fa4"_s, u"tau4 faat3"_s, 0, 7}, {{2, u"Haar"_s}});
    fDict.SetCWLevel(id, 3);
    TEntryEditModel& model = Open(id);
    EXPECT_EQ(model.TradText(), u"頭髮"_s);
    EXPECT_EQ(model.MandarinRawText(), u"tou2 fa4"_s);
    EXPECT_EQ(model.CantoneseRawText(), u"tau4 faat3"_s);
    EXPECT_EQ(model.Level(), 3);
    EXPECT_EQ(model.Frequency(), u"7"_s);
    // A stored Cantonese that differs from the derived one is shown as stored.
    const int other = Word({u"行"_s, u"行"_s, u"xing2"_s, u"haang4"_s});
    EXPECT_EQ(Open(other).CantoneseRawText(), u"haang4"_s);

    // The first language had no definitions: an empty row was added to it.
    const TEntryDefRows& rows = Open(id).Definitions();
    // Row 0 is the English language row and row 1 the empty row added for it, so Haar lands in row
    // 3 after the German language row.
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_TRUE(rows.Row(0).IsLanguage);
    EXPECT_TRUE(rows.IsDefinition(1));
    EXPECT_TRUE(rows.Row(1).Text.isEmpty());
    EXPECT_EQ(rows.Row(3).Text, u"Haar"_s);
}

TEST_F(EntryEditModelTest, EmptyFirstDefinitionIsKeptOnlyForAWordWithoutDefinitions)
{
    const int bare = Word({u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s});
    // Saving a word with no definitions stores one empty definition in language 1.
    ASSERT_EQ(Open(bare).Save(), TEntrySaveResult::Saved);
    const int saved = fModel.SavedWordID();
    EXPECT_EQ(SavedTexts(saved, 1), std::vector<QString>{QString()});

    const int german = Word({u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s}, {{2, u"gehen"_s}});
    // A word with only a German definition gets no empty English one on saving.
    ASSERT_EQ(Open(german).Save(), TEntrySaveResult::Saved);
    EXPECT_TRUE(SavedTexts(fModel.SavedWordID(), 1).empty());
    EXPECT_EQ(SavedTexts(fModel.SavedWordID(), 2), std::vector<QString>{u"gehen"_s});
}

TEST_F(EntryEditModelTest, RepeatedDefinitionsAreSavedOncePerLanguage)
{
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"银行"_s, u"yin2 hang2"_s);
    EXPECT_EQ(model.MandarinRawText(), u"yin2 hang2"_s);
    TEntryDefRows& rows = model.Definitions();
    // The same text twice in English and once in German yields one record per language, and the
    // new English record is flagged Def_UserAmended.
    rows.SetText(1, u"bank"_s);
    const int second = model.AddDefinition(1);
    rows.SetText(second, u"bank"_s);
    const int german = model.AddDefinition(rows.Count() - 1);
    rows.SetText(german, u"bank"_s);
    const TDefsDataArray defs = model.DefinitionRecords();
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].Language, 1);
    EXPECT_EQ(defs[1].Language, 2);
    EXPECT_EQ(defs[0].Flags, Def_UserAmended);
}

TEST_F(EntryEditModelTest, SavingKeepsTheDefinitionFlagsAndMarksChangedTexts)
{
    const int flags = Def_Imported | Def_FlagM | Def_UserFlag1;
    const int id = Word({u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s}, {{1, u"to walk"_s}, {1, u"OK"_s}}, flags);
    TEntryEditModel& model = Open(id);
    // Both records keep their stored flags, and only the edited second one also gets
    // Def_UserAmended.
    model.Definitions().SetText(2, u"all right"_s);
    const TDefsDataArray defs = model.DefinitionRecords();
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].Flags, flags);
    EXPECT_EQ(defs[1].Flags, flags | Def_UserAmended);
    // Unchanged texts: the word itself is no duplicate, nothing is asked.
    ASSERT_EQ(model.Save(), TEntrySaveResult::Saved);
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty());
    EXPECT_EQ(fDict.GetChinWordCount(), 1);
    EXPECT_EQ(SavedTexts(model.SavedWordID(), 1), (std::vector<QString>{u"to walk"_s, u"all right"_s}));
}

TEST_F(EntryEditModelTest, VerbalSuffixHintFromAnEnglishToDefinition)
{
    // Opens a new 行 entry, sets the first definition, optionally capitalises it or picks a
    // segmentation, and reads the SegSpec the model would write.
    const auto segSpec = [this](bool capital, bool userChoice, const QString& text) {
        TEntryEditModel& model = Open(0, evMandarinSimplified, u"行"_s);
        model.Definitions().SetText(1, text);
        if (capital)
            model.ToggleInitialCapital();
        if (userChoice)
            model.ChooseSegmentation(TSegChoice::Normal);
        return int(model.WordRecord().SegSpec);
    };
    // An English definition starting with to sets the suffix hint; a capital initial or an
    // explicit segmentation choice suppresses it.
    EXPECT_EQ(segSpec(false, false, u"to walk"_s), SegSpecSuffix);
    EXPECT_EQ(segSpec(false, false, u"row"_s), 0);
    EXPECT_EQ(segSpec(true, false, u"to walk"_s), 0);
    EXPECT_EQ(segSpec(false, true, u"to walk"_s), 0);
    // Part of speech "v" in any language.
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"行"_s);
    model.Definitions().SetText(1, u"gehen"_s);
    // POS 1, the Verb entry from SetUp, gives the hint for the German text too.
    model.Definitions().SetCell(1, edcPOS, u"1"_s);
    EXPECT_EQ(model.WordRecord().SegSpec, SegSpecSuffix);
}

TEST_F(EntryEditModelTest, SegmentationChoicesAndTheSuffixCheck)
{
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"行"_s);
    // Checking the verbal suffix turns Never into Normal; Always then clears the suffix and writes
    // SegSpecAbove, while VeryOften writes SegFreqAbove1 and no SegSpec.
    model.ChooseSegmentation(TSegChoice::Never);
    model.SetVerbalSuffix(true);
    EXPECT_EQ(model.Segmentation(), TSegChoice::Normal);
    EXPECT_EQ(model.WordRecord().SegSpec, SegSpecSuffix);
    model.ChooseSegmentation(TSegChoice::Always);
    EXPECT_FALSE(model.VerbalSuffix());
    EXPECT_EQ(model.WordRecord().SegSpec, SegSpecAbove);
    model.ChooseSegmentation(TSegChoice::VeryOften);
    EXPECT_EQ(model.WordRecord().SegFreq, SegFreqAbove1);
    EXPECT_EQ(model.WordRecord().SegSpec, 0);
}

TEST_F(EntryEditModelTest, SavingOverAnotherWordsTextsAsksFirst)
{
    Word({u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s}, {{1, u"good"_s}});
    Word({u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s}, {{1, u"to walk"_s}});
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"好"_s, u"hao3"_s);
    model.Definitions().SetText(1, u"well"_s);
    ASSERT_EQ(model.CantoneseRawText(), u"hou2"_s);
    // Answering No declines saving over the existing 好 entry and leaves the dictionary as it was.
    fPrompts.Prompts.Expect(TPromptButton::No);
    EXPECT_EQ(model.Save(), TEntrySaveResult::Declined);
    EXPECT_EQ(fDict.GetChinWordCount(), 2);
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Duplicate Word Exists"_s);

    // With Yes the save replaces that entry's definitions without adding a word.
    fPrompts.Prompts.Expect(TPromptButton::Yes);
    ASSERT_EQ(model.Save(), TEntrySaveResult::Saved);
    EXPECT_EQ(fDict.GetChinWordCount(), 2);
    EXPECT_EQ(SavedTexts(model.SavedWordID(), 1), std::vector<QString>{u"well"_s});
}

TEST_F(EntryEditModelTest, AWriteThatCannotSucceedChangesNothing)
{
    Word({u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s}, {{1, u"good"_s}});
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"好"_s, u"hao3"_s);
    // The 201-character definition makes Save fail with an error and without a prompt, and the
    // stored good stays.
    model.Definitions().SetText(1, QString(201, u'a'));
    QString error;
    EXPECT_EQ(model.Save(&error), TEntrySaveResult::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty()); // nothing asked, the other word stays
    EXPECT_EQ(fDict.GetChinWordCount(), 1);
    EXPECT_EQ(SavedTexts(1, 1), std::vector<QString>{u"good"_s});

    // The frequency takes digits within the stored range only.
    for (const QString& bad : {u"99999999999"_s, u"12a"_s, u"-1"_s}) {
        // The frequency must be digits only and at most 2147483647, the largest 32-bit signed
        // value.
        model.SetFrequency(bad);
        EXPECT_FALSE(model.CanSave()) << bad.toStdString();
    }
    model.SetFrequency(u"2147483647"_s);
    EXPECT_TRUE(model.CanSave());
}

TEST_F(EntryEditModelTest, SeparatorsAndCapitalsGoIntoBothReadings)
{
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"头发好"_s);
    model.ToggleSeparator(0, u'-'); // caret at the start: the middle of the word
    // The hyphen joins the first two syllables in both readings.
    EXPECT_EQ(model.MandarinRawText(), u"tou2-fa1 hao3"_s);
    EXPECT_EQ(model.CantoneseRawText(), u"tau4-faat3 hou2"_s);
    model.ToggleSeparator(1, u'-'); // the same separator again removes it
    EXPECT_EQ(model.MandarinRawText(), u"tou2 fa1 hao3"_s);
    model.ToggleInitialCapital();
    model.ToggleSeparator(2, u'_');
    // After the capital toggle and the underscore at caret 2, both Tou2 and Hao3 are capitalised
    // and fa1_Hao3 is joined.
    EXPECT_EQ(model.MandarinRawText(), u"Tou2 fa1_Hao3"_s);
}

TEST_F(EntryEditModelTest, DefinitionRowsAddMoveCopyAndRemove)
{
    TEntryEditModel& model = Open(0, evMandarinSimplified, u"行"_s);
    TEntryDefRows& rows = model.Definitions();
    rows.SetText(1, u"first"_s);
    EXPECT_EQ(model.AddDefinition(1), 2);
    const int added = model.AddDefinition(1); // the empty row after "first" goes first
    EXPECT_EQ(added, 2);
    EXPECT_EQ(rows.LanguageDefCount(1), 2);
    EXPECT_EQ(rows.Row(added).Rank.toInt(), fDict.GetDefCount(0) + 3); // after the one added at opening
    rows.SetText(added, u"second"_s);
    // Moving the new row up by one places second above first at row 1.
    EXPECT_EQ(rows.MoveDefinition(added, -1), 1);
    EXPECT_EQ(rows.Row(1).Text, u"second"_s);
    EXPECT_EQ(rows.MoveDefinition(1, -1), 1); // not past its language row
    rows.SetCell(1, edcLevel, u"4"_s);
    // CopyToCellsBelow copies row 1's level into the row beneath it.
    rows.CopyToCellsBelow(1, edcLevel);
    EXPECT_EQ(rows.Row(2).Level, 4);
    // Removing row 1 leaves first as the only English definition.
    rows.RemoveDefinition(1);
    EXPECT_EQ(rows.LanguageDefCount(1), 1);
    EXPECT_EQ(rows.Row(1).Text, u"first"_s);
}

} // namespace
} // namespace qv::test
