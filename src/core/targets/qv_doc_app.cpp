/*
 * Maps the target operations the main window uses onto the program's own editor. Each call reaches
 * the document through Host(), which falls back to the installed editor host when none was given.
 * Edits follow one order: a first restore point if the document has none, then the change, then a
 * restore point of the result, then a refresh of the editor views. EscapeRTF colours each code
 * unit by its tone digit, and GetFieldContents fills the characters, reading and definition of the
 * selected word.
 */
#include "core/targets/qv_doc_app.h"

#include "core/conversion/rtf_text.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_output.h"
#include "core/editor/editor_host.h"
#include "core/editor/word_commands.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The name part of a "name=id" entry of the dictionary's language list.
QString LanguageNameOf(const QString& Entry)
{
    // The last '=' splits the entry, so a name that itself holds '=' survives whole: "a=b=7" gives
    // "a=b". An entry with no '=' is returned unchanged.
    const qsizetype equals = Entry.lastIndexOf(u'=');
    return equals < 0 ? Entry : Entry.left(equals);
}

// The editor keeps a restore point of the state after each change, so that undo goes back to the
// one before it; a document without any point yet gets one of its state before the change.
void SaveUndoStart(TQVDocument& Doc)
{
    // A point is saved only when the count is zero. Otherwise the point saved after the previous
    // change already holds the state before this one, and saving another would make undo stop on a
    // duplicate.
    if (Doc.RestorePoints().Count() == 0)
        Doc.SaveRestorePoint();
}

} // namespace

TQVDocApp::TQVDocApp(TEditorHost* Host) : fHost(Host) {}

TEditorHost& TQVDocApp::Host() const
{
    // The host is resolved on every call, not cached, so a null host follows whatever EditorHost()
    // returns at that moment.
    return fHost ? *fHost : EditorHost();
}

TQVDocument& TQVDocApp::Doc() const
{
    return Host().EditorDocument();
}

QByteArray TQVDocApp::EscapeRTF(const QString& Text, bool EscapeAll, const QString& ToneColors)
{
    // Without tone colours the base escaping applies and no colour groups are added.
    if (ToneColors.isEmpty())
        return TTargetApp::EscapeRTF(Text, EscapeAll, ToneColors);
    const TToneColorArray colors = GetToneColorArray(Doc());
    QByteArray out;
    QByteArray prefix;
    QByteArray suffix;
    // Text is escaped one code unit at a time so that each unit can get its own colour group. A
    // unit whose digit is not 0–6, lies beyond the colour array, or falls past the end of
    // ToneColors keeps the previous prefix and suffix. For example, ToneColors "1x" colours the
    // second unit like the first. Units before the first usable digit get no group.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const int digit = i < ToneColors.size() ? ToneColors[i].digitValue() : -1;
        if (digit >= 0 && digit <= 6 && std::size_t(digit) < colors.size()) {
            prefix = "{\\cf" + QByteArray::number(ColorIndex(colors[std::size_t(digit)])) + ' ';
            suffix = "}";
        }
        out += prefix + EscapeRtfText(QStringView(Text).sliced(i, 1), EscapeAll) + suffix;
    }
    return out;
}

bool TQVDocApp::Connect(bool PromptToOpenApp)
{
    TEditorHost& host = Host();
    // With an editor present, Connect succeeds if it is already showing or can be shown. The user
    // is asked only when no editor exists.
    if (host.EditorExists())
        return host.EditorShowing() || host.ShowEditor();
    if (!PromptToOpenApp)
        return false;
    const TPromptButton answer =
        AskPrompt(u"New Document"_s,
                  u"A Quorvel document is not currently open.\rWould you like to open a new document?"_s,
                  TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
    // Only Yes followed by a successful ShowEditor returns true; No and Cancel both give false.
    return answer == TPromptButton::Yes && host.ShowEditor();
}

void TQVDocApp::InsertChinOnly(const QString& ws, const TQVFont& /*QVFont*/,
                               const TQVToneProfile& /*ToneProfile*/)
{
    // Only a single insertable punctuation character is handled. Anything else, including an empty
    // string, is dropped and leaves no restore point. The font and tone profile are not used.
    if (ws.size() != 1 || !IsInsertablePunct(ws[0]))
        return;
    TQVDocument& doc = Doc();
    SaveUndoStart(doc);
    InsertPunctuation(doc, ws[0]);
    doc.SaveRestorePoint();
    Host().RefreshEditorViews();
}

void TQVDocApp::SetAppWindowPos(int AppLeft, int AppTop, int AppWidth, int AppHeight, bool Activate)
{
    Host().SetEditorGeometry(QRect(AppLeft, AppTop, AppWidth, AppHeight), Activate);
}

void TQVDocApp::InsertParagraph()
{
    TQVDocument& doc = Doc();
    SaveUndoStart(doc);
    doc.InsertParagraph();
    doc.SaveRestorePoint();
    Host().RefreshEditorViews();
}

void TQVDocApp::MoveDocNext()
{
    Host().MoveEditorSelection(true);
}

void TQVDocApp::MoveDocPrevious()
{
    Host().MoveEditorSelection(false);
}

bool TQVDocApp::GetFieldContents(TWordInfo& WordInfo)
{
    // Every item is cleared first, so each false return leaves empty texts with PosUpValue 0.
    for (TWordInfRec& item : WordInfo.Items) {
        item.Text.clear();
        item.PosUpValue = 0;
    }
    TQVDocument& doc = Doc();
    if (!doc.SelIsValid())
        return false;
    const int id = doc.SelStart();
    const TQVWord& word = *doc.Word(id);
    if (!word.IsChinese())
        return false;
    const TQVOptions& options = doc.Settings();
    // Character set 2 asks for traditional characters and any other value asks for simplified.
    // When the document lacks the asked-for set, the word's main text is used.
    if (options.CharacterSet() != 2 && doc.HasChinChars(1))
        WordInfo.Items[0].Text = word.SimpChinese();
    else if (options.CharacterSet() == 2 && doc.HasChinChars(2))
        WordInfo.Items[0].Text = word.TradChinese();
    else
        WordInfo.Items[0].Text = word.MainText();
    const int scheme = options.RomScheme();
    // Cantonese is tested first. If the scheme matches neither reading, or the document lacks it,
    // Items[1] stays empty.
    if (IsCantRomScheme(scheme) && doc.HasCantonese())
        WordInfo.Items[1].Text = FormatCantRom(word.Cantonese(), scheme);
    else if (IsMandRomScheme(scheme) && doc.HasMandarin())
        WordInfo.Items[1].Text = FormatMandRom(word.Mandarin(), scheme, false);
    WordInfo.Items[2].Text = GetWordOutputDef(doc, id);
    // When the dictionary lists languages, the first slot (from 1 to kDefSlotCount) whose language
    // matches the first listed one replaces the output definition. This happens even if that
    // slot's text is empty.
    if (const TDictionary* dict = doc.Dict(); dict && !dict->LanguageList.isEmpty()) {
        const QString first = LanguageNameOf(dict->LanguageList.first());
        for (int slot = 1; slot <= kDefSlotCount; ++slot) {
            if (doc.GetDefLangExists(slot) && doc.GetDefLanguageName(slot) == first) {
                WordInfo.Items[2].Text = word.Defs(slot);
                break;
            }
        }
    }
    return true;
}

} // namespace qv
