#include "core/documents/document_fixture.h"
#include "core/editor/editor_host.h"
#include "core/targets/qv_doc_app.h"
#include "core/targets/target_factory.h"
#include "fakes/scripted_prompts.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// The editor window as the target sees it: a document, whether the window exists and is shown.
class TFakeEditorHost final : public TEditorHost {
public:
    explicit TFakeEditorHost(TQVDocument& doc) : fDoc(doc) {}
    TQVDocument& EditorDocument() override { return fDoc; }
    bool EditorExists() const override { return Exists; }
    bool EditorShowing() const override { return Showing; }
    bool ShowEditor() override
    {
        Exists = Showing = true;
        return true;
    }
    void RefreshEditorViews() override { ++Refreshes; }
    void MoveEditorSelection(bool forwards) override { Moves += forwards ? 1 : -1; }
    void SetEditorGeometry(const QRect& frame, bool activate) override
    {
        Frame = frame;
        Activated = activate;
    }

    bool Exists = false;
    bool Showing = false;
    int Refreshes = 0;
    int Moves = 0;
    QRect Frame;
    bool Activated = false;

private:
    TQVDocument& fDoc;
};

class QVDocAppTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        fDoc = NewDoc();
        fHost = std::make_unique<TFakeEditorHost>(*fDoc);
        fApp = std::make_unique<TQVDocApp>(fHost.get());
    }
    void Insert(const QString& text) { fApp->InsertChinOnly(text, TQVFont{}, TQVToneProfile{}); }
    QStringList Words() const
    {
        QStringList words;
        for (int i = 0; i < fDoc->WordCount(); ++i) {
            const TQVWord& w = *fDoc->Word(i);
            words << w.LeadPunct() + u'|' + w.MainText() + u'|' + w.TrailPunct();
        }
        return words;
    }

    std::unique_ptr<TQVDocument> fDoc;
    std::unique_ptr<TFakeEditorHost> fHost;
    std::unique_ptr<TQVDocApp> fApp;
    TScopedPrompts fPrompts;
};

TEST_F(QVDocAppTest, FactoryMakesTheOwnEditorForThree)
{
    EXPECT_EQ(CreateTargetApp(kAppQVDoc)->ApplicationID(), kAppQVDoc);
    EXPECT_EQ(CreateTargetApp(kAppDummy)->ApplicationID(), kAppDummy);
}

TEST_F(QVDocAppTest, PunctuationGoesToLeadOrTrail)
{
    // An opening quote into an empty document creates the first word.
    Insert(u"“"_s);
    EXPECT_EQ(Words(), QStringList{u"“||"_s});
    fDoc->Word(0)->SetMainText(u"银行"_s);
    Insert(u"，"_s);
    EXPECT_EQ(Words(), QStringList{u"“|银行|，"_s});
    // "（" after a word with text starts a new word.
    Insert(u"（"_s);
    EXPECT_EQ(Words(), (QStringList{u"“|银行|，"_s, u"（||"_s}));
    EXPECT_EQ(fDoc->SelStart(), 1);
    // Other punctuation before any text of the word leads it; a closing mark always trails.
    Insert(u"-"_s);
    Insert(u"）"_s);
    EXPECT_EQ(Words(), (QStringList{u"“|银行|，"_s, u"（-||）"_s}));
    // A Chinese character, two characters or a letter are ignored.
    for (const QString& text : {u"银"_s, u"，。"_s, u"a"_s, QString()})
        Insert(text);
    EXPECT_EQ(Words().size(), 2);
    EXPECT_EQ(fHost->Refreshes, 5);
    EXPECT_FALSE(fDoc->Saved());
    // Each insertion saved an undo point.
    ASSERT_TRUE(fDoc->Undo());
    EXPECT_EQ(Words(), (QStringList{u"“|银行|，"_s, u"（-||"_s}));
}

TEST_F(QVDocAppTest, ConnectAsksOnlyWhenPrompting)
{
    EXPECT_FALSE(fApp->Connect(false));
    EXPECT_TRUE(fPrompts.Prompts.Asked.empty());
    fPrompts.Prompts.Expect(TPromptButton::No);
    EXPECT_FALSE(fApp->Connect(true));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"New Document"_s);
    EXPECT_FALSE(fHost->Exists);
    fPrompts.Prompts.Expect(TPromptButton::Yes);
    EXPECT_TRUE(fApp->Connect(true));
    EXPECT_TRUE(fHost->Showing);
    // An existing window that is hidden is shown without a question.
    fHost->Showing = false;
    EXPECT_TRUE(fApp->Connect(false));
    EXPECT_TRUE(fHost->Showing);
}

TEST_F(QVDocAppTest, FieldContentsOfTheSelectedWord)
{
    TWordInfo info;
    info.Items[1].Text = u"stale"_s;
    EXPECT_FALSE(fApp->GetFieldContents(info));
    EXPECT_TRUE(info.Items[1].Text.isEmpty());
    AddWord(*fDoc, QString(), u"“"_s);
    TQVWord* bank = AddWord(*fDoc, u"银行"_s);
    bank->SetMandarin(u"yin2 hang2"_s);
    fDoc->SetSelection(0, 0, inpAfterSel);
    EXPECT_FALSE(fApp->GetFieldContents(info)); // punctuation only
    fDoc->SetSelection(1, 1, inpAfterSel);
    ASSERT_TRUE(fApp->GetFieldContents(info));
    EXPECT_EQ(info.Items[0].Text, u"银行"_s);
}

TEST_F(QVDocAppTest, MovesWindowAndParagraphs)
{
    fApp->MoveDocNext();
    fApp->MoveDocNext();
    fApp->MoveDocPrevious();
    EXPECT_EQ(fHost->Moves, 1);
    fApp->SetAppWindowPos(10, 20, 300, 400, true);
    EXPECT_EQ(fHost->Frame, QRect(10, 20, 300, 400));
    EXPECT_TRUE(fHost->Activated);
    AddWord(*fDoc, u"我"_s);
    AddWord(*fDoc, u"在"_s);
    fDoc->SetSelection(0, 0, inpAfterSel);
    fApp->InsertParagraph();
    EXPECT_TRUE(fDoc->Word(0)->EndParagraph());
}

TEST_F(QVDocAppTest, ToneColouredRtfKeepsEscapes)
{
    // No tone digits: the base form, with "\", "{" and "}" escaped.
    EXPECT_EQ(fApp->EscapeRTF(u"a{\\}"_s, false, QString()), QByteArray("a\\{\\\\\\}"));
    const QByteArray coloured = fApp->EscapeRTF(u"n{"_s, false, u"2x"_s);
    EXPECT_TRUE(coloured.startsWith("{\\cf"));
    EXPECT_TRUE(coloured.endsWith(" \\{}"));
    EXPECT_EQ(coloured.count("{\\cf"), 2); // the prefix of the last digit is kept
}

} // namespace
} // namespace qv::test
