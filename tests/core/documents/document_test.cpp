/*
 * Checks the document model through small scenarios. ModelTest gives each test a fresh document,
 * plus helpers that add one paragraph of words and list their main texts. The tests cover merging
 * and splitting, paragraph insertion, bookkeeping of styles and definition languages, restore
 * points for undo and redo, clipboard cut and paste, selection, and scheme setters. The last test
 * builds its own document over a two-entry dictionary to check when stored dictionary IDs are
 * reset.
 */
#include "core/dictionary/dictionary.h"
#include "document_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class ModelTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The document is made after the base SetUp, so it picks up this test's folder, options
        // and clipboard.
        fDoc = NewDoc();
    }
    // Words of the given main texts; the last one ends the paragraph.
    void AddWords(const QStringList& texts)
    {
        for (const QString& text : texts)
            AddWord(*fDoc, text);
        // Precondition: texts is not empty, since the last added word is given the paragraph end.
        fDoc->Word(fDoc->WordCount() - 1)->SetEndParagraph(true);
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (int i = 0; i < fDoc->WordCount(); ++i)
            texts << fDoc->Word(i)->MainText();
        return texts;
    }
    std::unique_ptr<TQVDocument> fDoc;
};

TEST_F(ModelTest, NewDocumentDefaults)
{
    // There are nine built-in paragraph styles, from Normal at index 0 to Caption at index 8. The
    // one restore point comes from construction.
    EXPECT_EQ(fDoc->ParagraphStyleCount(), 9);
    EXPECT_EQ(fDoc->GetParStyle(0).StyleName, u"Normal"_s);
    EXPECT_EQ(fDoc->GetParStyle(8).StyleName, u"Caption"_s);
    EXPECT_EQ(fDoc->GetParStyle(8).BorderTopThickness, 1);
    EXPECT_EQ(fDoc->GetParStyle(7).IndentLeft, 24);
    EXPECT_EQ(fDoc->GetParStyle(1).DefParFontsSimp[0].Size, 28);
    for (const QString& footer : fDoc->PageLayout().FooterText)
        EXPECT_EQ(footer, u"|{PageNum}"_s);
    EXPECT_EQ(fDoc->PageLayout().PaperSize, pgsA4);
    EXPECT_TRUE(fDoc->Saved());
    EXPECT_EQ(fDoc->InsertionPoint(), inpAfterSel);
    EXPECT_EQ(fDoc->PreviewZoom(), 150);
    EXPECT_EQ(fDoc->RestorePoints().Count(), 1);
}

TEST_F(ModelTest, MergeIsLimitedToTenCharacters)
{
    // Words 0 and 1 total 11 characters, over the limit of ten, so that merge fails. Words 2 and 3
    // make exactly 10, so that merge succeeds, and the merged word keeps word 3's paragraph end.
    AddWords({u"一二三四五六"_s, u"七八九十一"_s, u"一二三四五"_s, u"六七八九十"_s});
    EXPECT_FALSE(fDoc->WordsCanMerge(0, 1));
    EXPECT_FALSE(fDoc->MergeWordWithNext(0, false, false));
    EXPECT_TRUE(fDoc->MergeWordWithNext(2, false, false));
    EXPECT_EQ(Texts(), (QStringList{u"一二三四五六"_s, u"七八九十一"_s, u"一二三四五六七八九十"_s}));
    EXPECT_TRUE(fDoc->Word(2)->EndParagraph());
}

TEST_F(ModelTest, MergeKeepsOrClearsTheReadings)
{
    // Word 1 has no main text, yet its reading is still joined to word 0's with a space.
    AddWords({u"X"_s, QString(), u"你"_s, u"好"_s});
    fDoc->Word(0)->SetMandarin(u"ex1"_s);
    fDoc->Word(1)->SetMandarin(u"wai4"_s);
    fDoc->Word(2)->SetMandarin(u"ni3"_s);
    fDoc->Word(2)->SetDefs(1, u"you"_s);
    fDoc->Word(3)->SetMandarin(u"hao3"_s);
    ASSERT_TRUE(fDoc->MergeWordWithNext(0, false, false));
    EXPECT_EQ(fDoc->Word(0)->Mandarin(), u"ex1 wai4"_s);
    // With the second argument true, the reading and the definition are expected to be cleared,
    // unlike the earlier merge at index 0.
    ASSERT_TRUE(fDoc->MergeWordWithNext(1, true, false));
    EXPECT_EQ(fDoc->Word(1)->MainText(), u"你好"_s);
    EXPECT_TRUE(fDoc->Word(1)->Mandarin().isEmpty());
    EXPECT_TRUE(fDoc->Word(1)->Defs(1).isEmpty());
    EXPECT_EQ(fDoc->Word(1)->SuffixLen(), 1);
}

TEST_F(ModelTest, SplitWord)
{
    AddWords({u"你好"_s});
    fDoc->Word(0)->SetLeadPunct(u"「"_s);
    fDoc->Word(0)->SetTrailPunct(u"」"_s);
    // Split positions count the brackets: 「你好」 is 4 long, so 0 and 4 are its ends and are refused,
    // while 2 falls between 你 and 好.
    EXPECT_FALSE(fDoc->SplitWord(0, 4, false, false)); // the whole length
    EXPECT_FALSE(fDoc->SplitWord(0, 0, false, false));
    ASSERT_TRUE(fDoc->SplitWord(0, 2, false, false));
    EXPECT_EQ(Texts(), (QStringList{u"你"_s, u"好"_s}));
    EXPECT_EQ(fDoc->Word(0)->LeadPunct(), u"「"_s);
    EXPECT_EQ(fDoc->Word(1)->TrailPunct(), u"」"_s);
    EXPECT_FALSE(fDoc->Word(0)->EndParagraph());
    EXPECT_TRUE(fDoc->Word(1)->EndParagraph());
}

TEST_F(ModelTest, InsertParagraph)
{
    // On an empty document, one call yields two words that each end a paragraph and leaves no
    // insertion point.
    fDoc->InsertParagraph();
    ASSERT_EQ(fDoc->WordCount(), 2);
    EXPECT_TRUE(fDoc->Word(0)->EndParagraph());
    EXPECT_TRUE(fDoc->Word(1)->EndParagraph());
    EXPECT_EQ(fDoc->SelStart(), 1);
    EXPECT_EQ(fDoc->InsertionPoint(), inpNone);

    auto doc = NewDoc();
    fDoc = std::move(doc);
    AddWords({u"一"_s, u"二"_s, u"三"_s});
    fDoc->Word(2)->SetParStyleID(2);
    fDoc->RefreshWordPars(0, -1);
    fDoc->SetSelection(0, 0, inpAfterSel);
    // Inserting before word 0, the new first word is expected to take style 2 of the paragraph it
    // came from, and the selection to shift to index 1.
    fDoc->InsertParagraph();
    EXPECT_EQ(fDoc->GetParagraphCount(), 2);
    EXPECT_EQ(fDoc->Word(0)->RawParStyleID(), 2);
    EXPECT_EQ(fDoc->SelStart(), 1);
    EXPECT_EQ(fDoc->InsertionPoint(), inpBeforeSel);
}

TEST_F(ModelTest, DeletingAStyleRenumbersTheWords)
{
    AddWords({u"一"_s, u"二"_s, u"三"_s});
    for (auto [word, style] : {std::pair{0, 3}, {1, 5}, {2, 8}}) {
        fDoc->Word(word)->SetEndParagraph(true);
        fDoc->Word(word)->SetParStyleID(style);
    }
    // Deleting style 3 sends words that use it back to 0 and moves every higher ID down by one, so
    // 5 becomes 4 and 8 becomes 7.
    ASSERT_TRUE(fDoc->DeleteParStyle(3));
    EXPECT_EQ(fDoc->ParagraphStyleCount(), 8);
    EXPECT_EQ(fDoc->Word(0)->RawParStyleID(), 0);
    EXPECT_EQ(fDoc->Word(1)->RawParStyleID(), 4);
    EXPECT_EQ(fDoc->Word(2)->RawParStyleID(), 7);
    // Styles are deleted down to one, and the last remaining style cannot be deleted.
    while (fDoc->ParagraphStyleCount() > 1)
        ASSERT_TRUE(fDoc->DeleteParStyle(1));
    EXPECT_FALSE(fDoc->DeleteParStyle(0));
}

TEST_F(ModelTest, NewStyleNames)
{
    // A 40-character name is cut to 30, and the new style takes the next index, 9. "heading 1" is
    // expected to be refused with -1.
    EXPECT_EQ(fDoc->CreateNewParStyle(QString(40, u'x'), 0), 9);
    EXPECT_EQ(fDoc->GetParStyle(9).StyleName, QString(30, u'x'));
    EXPECT_EQ(fDoc->CreateNewParStyle(u"heading 1"_s, 0), -1);
    EXPECT_EQ(fDoc->GetNewStyleName(), u"Style 1"_s);
}

TEST_F(ModelTest, DefinitionLanguages)
{
    // IDs start at 1 and ten languages fill the list. An eleventh, or a name that differs from an
    // existing one only by surrounding spaces, gets -1.
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(fDoc->AddDefLanguage(u"L"_s + QString::number(i)), i);
    EXPECT_EQ(fDoc->AddDefLanguage(u"L11"_s), -1);
    EXPECT_EQ(fDoc->AddDefLanguage(u" L3 "_s), -1);
    // Zero means the rename succeeded. Renaming a name that no longer exists, or renaming onto a
    // name already in use, returns non-zero.
    EXPECT_EQ(fDoc->RenameDefLanguage(u"L2"_s, u"German"_s), 0);
    EXPECT_NE(fDoc->RenameDefLanguage(u"L2"_s, u"French"_s), 0); // nothing of that name any more
    EXPECT_NE(fDoc->RenameDefLanguage(u"L3"_s, u"German"_s), 0);
    // Removing the language chosen for output must move the output ID to a language that still
    // exists.
    fDoc->SetOutputDefLangID(2);
    ASSERT_TRUE(fDoc->RemoveDefLanguage(u"German"_s));
    EXPECT_NE(fDoc->OutputDefLangID(), 2);
    EXPECT_TRUE(fDoc->GetDefLangExists(fDoc->OutputDefLangID()));
}

TEST_F(ModelTest, UndoAfterTwoUndosDropsTheRedoPoints)
{
    AddWords({u"一"_s});
    fDoc->SaveRestorePoint();
    AddWord(*fDoc, u"二"_s);
    fDoc->SaveRestorePoint();
    AddWord(*fDoc, u"三"_s);
    fDoc->SaveRestorePoint();
    // There are four points: one from construction and three saved here. Two undos return to the
    // state holding only 一. Saving there drops the two later points, leaving 3 points and nothing
    // to redo.
    ASSERT_EQ(fDoc->RestorePoints().Count(), 4);
    ASSERT_TRUE(fDoc->Undo());
    ASSERT_TRUE(fDoc->Undo());
    EXPECT_EQ(Texts(), (QStringList{u"一"_s}));
    fDoc->SaveRestorePoint();
    EXPECT_EQ(fDoc->RestorePoints().Count(), 3);
    EXPECT_FALSE(fDoc->Redo());
}

TEST_F(ModelTest, UndoIsAFullRestore)
{
    AddWords({u"一"_s});
    // The borders make one custom paragraph style. It must survive both the undo back to this
    // point and a redo-then-undo round trip.
    fDoc->ApplyParBorders(0, 2, -1, -1, -1, -1, kColorNone);
    fDoc->SaveRestorePoint();
    ASSERT_EQ(fDoc->CustomParStyleCount(), 1);
    ASSERT_GE(fDoc->CreateNewParStyle(u"Mine"_s, 0), 0);
    ASSERT_GE(fDoc->AddDefLanguage(u"English"_s), 1);
    fDoc->SetTitle(u"Changed"_s);
    fDoc->SaveRestorePoint();
    ASSERT_TRUE(fDoc->Undo());
    EXPECT_EQ(fDoc->ParagraphStyleCount(), 9);
    EXPECT_EQ(fDoc->GetDefLanguageID(u"English"_s), -1);
    EXPECT_TRUE(fDoc->Title().isEmpty());
    EXPECT_EQ(fDoc->CustomParStyleCount(), 1);
    ASSERT_TRUE(fDoc->Redo());
    ASSERT_TRUE(fDoc->Undo());
    EXPECT_EQ(fDoc->CustomParStyleCount(), 1);
}

TEST_F(ModelTest, RestorePointsAreBounded)
{
    // Only a document made after the option change is checked. Ten saves are capped at three
    // points, the construction point included.
    Options().SetQVDocMaxRestorePoints(3);
    auto doc = NewDoc();
    for (int i = 0; i < 10; ++i)
        doc->SaveRestorePoint();
    EXPECT_EQ(doc->RestorePoints().Count(), 3);
}

TEST_F(ModelTest, CutWordsBelongToTheClipboard)
{
    AddWords({u"一"_s, u"二"_s, u"三"_s});
    // The cut word must belong to the clipboard, so after the source document is freed, editing
    // the word only marks the clipboard unsaved.
    ASSERT_TRUE(fDoc->CutToQVClipboard(1, 1));
    EXPECT_EQ(Texts(), (QStringList{u"一"_s, u"三"_s}));
    ASSERT_EQ(fClipboard->WordCount(), 1);
    EXPECT_EQ(fClipboard->Word(0)->Doc(), fClipboard.get());
    fDoc.reset(); // the cut word must not reach the freed document
    fClipboard->Word(0)->SetBold(true);
    EXPECT_FALSE(fClipboard->Saved());
}

TEST_F(ModelTest, PasteAfterSelectionEndsTheParagraphOnTheLastPastedWord)
{
    AddWords({u"一"_s, u"二"_s});
    AddWords({u"三"_s});
    ASSERT_TRUE(fDoc->CopyToQVClipboard(2, 2));
    // Word 2 is copied and its paragraph end cleared. This shows that the paste itself, not the
    // copied flag, moves word 1's paragraph end onto the last pasted word and selects that word.
    fClipboard->Word(0)->SetEndParagraph(false);
    fDoc->SetSelection(1, 1, inpAfterSel);
    ASSERT_TRUE(fDoc->PasteAfterSelection(1));
    EXPECT_EQ(Texts(), (QStringList{u"一"_s, u"二"_s, u"三"_s, u"三"_s}));
    EXPECT_FALSE(fDoc->Word(1)->EndParagraph());
    EXPECT_TRUE(fDoc->Word(2)->EndParagraph());
    EXPECT_EQ(fDoc->SelStart(), 2);
    EXPECT_EQ(fDoc->GetSelEnd(), 2);
}

TEST_F(ModelTest, SelectionSettersKeepOrder)
{
    AddWords({u"一"_s, u"二"_s, u"三"_s});
    // Moving the start past the end pulls the end up with it, and moving the end below the start
    // pulls the start down. Index 7 is out of range and leaves the start at 0.
    fDoc->SetSelEnd(1);
    fDoc->SetSelStart(2);
    EXPECT_EQ(fDoc->GetSelEnd(), 2);
    fDoc->SetSelEnd(0);
    EXPECT_EQ(fDoc->SelStart(), 0);
    fDoc->SetSelStart(7);
    EXPECT_EQ(fDoc->SelStart(), 0);
    fDoc->SelectAll();
    EXPECT_TRUE(fDoc->AllWordsSelected());
    // With all three words selected, switching to after-selection moves the start to the last
    // word, index 2.
    fDoc->SetInsertionPoint(inpAfterSel);
    EXPECT_EQ(fDoc->SelStart(), 2);
}

TEST_F(ModelTest, SchemeSetters)
{
    // With main 1, sub 2 is refused and 22 is accepted. Changing main to 26 resets sub to 1, and a
    // sub-language equal to the main language resets to 0.
    fDoc->SetMainRomanization(1);
    EXPECT_FALSE(fDoc->SetSubRomanization(2));
    EXPECT_TRUE(fDoc->SetSubRomanization(22));
    fDoc->SetMainRomanization(26);
    EXPECT_EQ(fDoc->SubRomanization(), 1);
    fDoc->SetMainLanguage(2);
    fDoc->SetSubLanguage(2);
    EXPECT_EQ(fDoc->SubLanguage(), 0);
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

// A frequency change leaves word 0's dictionary ID at 1. Deleting entry 2 makes
// CheckDictWriteCounter reset it to -1, even though entry 1 itself remains.
TEST_F(DocumentTest, DictionaryIDsAreResetOnlyWhenWordIDsCanChange)
{
    TDictionary dict;
    for (const char16_t* text : {u"银行", u"工作"}) {
        TChinWordData data;
        data.Simplified = data.Traditional = QString::fromUtf16(text);
        (void)dict.AppendWordRecord(data);
    }
    dict.CreateMainIndexes();
    TQVDocEnvironment environment = Environment(fClipboard.get());
    environment.Dictionary = &dict;
    TQVDocument doc(u"Doc"_s, environment);
    AddWord(doc, u"银行"_s)->SetMainDictID(1);
    dict.SetCWFreq(1, 5); // a frequency is no new word ID
    doc.CheckDictWriteCounter();
    EXPECT_EQ(doc.Word(0)->MainDictID(), 1);
    dict.DeleteEntry(2);
    doc.CheckDictWriteCounter();
    EXPECT_EQ(doc.Word(0)->MainDictID(), -1);
}

} // namespace
} // namespace qv::test
