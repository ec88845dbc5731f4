// The editor's whole-document tools over the words of a document.

#include "core/documents/import/doc_tools.h"

#include "core/documents/analysis/doc_passes.h"
#include "core/documents/import/import_internal.h"
#include "core/documents/qv_document.h"
#include "core/services/prompt_service.h"

#include <QSet>

namespace qv {

using namespace Qt::StringLiterals;

// The key joins the chosen fields with '_' and is lower-cased, so words that differ only in letter
// case count as the same. With only Mand, "Ni3" and "ni3" both give "_ni3", and the later word is
// removed. The first occurrence is always kept. The return value is the number removed, or 0 when
// there are none or the prompt is cancelled.
int Deduplicate(TQVDocument& Doc, bool Simp, bool Trad, bool Mand, bool Cant, bool PromptBeforeDelete)
{
    QSet<QString> seen;
    std::vector<char> gone(std::size_t(Doc.WordCount()), 0);
    int duplicates = 0;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const TQVWord& word = *Doc.Word(i);
        QString key = Simp ? word.SimpChinese() : QString();
        if (Trad)
            key += u'_' + word.TradChinese();
        if (Mand)
            key += u'_' + word.Mandarin();
        if (Cant)
            key += u'_' + word.Cantonese();
        key = key.toLower();
        if (seen.contains(key)) {
            gone[std::size_t(i)] = 1;
            ++duplicates;
        } else {
            seen.insert(key);
        }
    }
    if (duplicates == 0)
        return 0;
    if (PromptBeforeDelete &&
        AskPrompt(u"Delete Duplicate Words"_s,
                  u"%1 duplicate words will be removed from the document."_s.arg(duplicates),
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return 0;
    RemoveMarkedWords(Doc, 0, gone);
    // Removal may take away the word that ended the last paragraph, so the new last word is marked
    // as a paragraph end.
    if (Doc.WordCount() > 0)
        Doc.Word(Doc.WordCount() - 1)->SetEndParagraph(true);
    Doc.SetSaved(false);
    return duplicates;
}

void AutoNumberParagraphs(TQVDocument& Doc, bool Overwrite)
{
    // The span runs from the first word whose range name contains "main" to the last whose name
    // contains "references", and defaults to the whole document.
    int first = 0;
    int last = Doc.WordCount() - 1;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        if (Doc.Word(i)->NamedRange().Name.contains(u"main"_s, Qt::CaseInsensitive)) {
            first = i;
            break;
        }
    }
    for (int i = Doc.WordCount() - 1; i >= 0; --i) {
        if (Doc.Word(i)->NamedRange().Name.contains(u"references"_s, Qt::CaseInsensitive)) {
            last = i;
            break;
        }
    }
    // With Overwrite, names such as "Paragraph 12" (starting with "paragraph", ending in a digit)
    // are cleared first, so they are numbered afresh.
    for (int i = first; Overwrite && i <= last; ++i) {
        TQVWord& word = *Doc.Word(i);
        const TDocRange& range = word.NamedRange();
        if (range.HasValidName() && range.Name.startsWith(u"paragraph"_s, Qt::CaseInsensitive) &&
            range.Name.back().isDigit()) {
            word.EditNamedRange().Clear();
            Doc.SetSaved(false);
            Doc.SetLinksHaveChanged(true);
        }
    }
    for (int i = first; i <= last; ++i) {
        TQVWord& word = *Doc.Word(i);
        const bool parStart = i == first || Doc.Word(i - 1)->EndParagraph();
        const int number = ReadNumber(word.MainText());
        // A paragraph is named only when its first word is superscript, reads as a positive number
        // and has no range name yet. A superscript "3" gives "Paragraph 3", shown in the PDF
        // outline.
        if (!parStart || !word.Superscript() || number <= 0 || !word.NamedRange().Name.isEmpty())
            continue;
        TDocRange& range = word.EditNamedRange();
        range.Name = u"Paragraph %1"_s.arg(number);
        range.ShowInPDFOutline = true;
        Doc.SetSaved(false);
        Doc.SetLinksHaveChanged(true);
    }
}

QString GetReferencesAsString(const TQVDocument& Doc, int FirstWord, int LastWord)
{
    if (LastWord < 0 || LastWord >= Doc.WordCount())
        LastWord = Doc.WordCount() - 1;
    FirstWord = std::max(FirstWord, 0);
    QString result;
    bool inRun = false;
    // The walk goes backwards, so each run of verse references is prefixed with the word just
    // before it, with no separator. For "John", "3:16", "4:1" the result grows as "4:1;", then
    // "3:16;4:1;", then "John3:16;4:1;".
    for (int i = LastWord; i >= FirstWord; --i) {
        const TQVWord& word = *Doc.Word(i);
        if (word.IsVerseRef()) {
            result = word.MainText() + u';' + result;
            inRun = true;
        } else if (inRun) {
            result = word.MainText() + result;
            inRun = false;
        }
    }
    return result;
}

} // namespace qv
