/*
 * Wraps single document edits so that each returns either success or a reason a person can read.
 * The document call itself decides whether an edit is allowed. When it refuses, the reason is
 * picked by checking the likely causes again, in a fixed order, after the refusal. Only a
 * successful edit saves a restore point, so a refused edit leaves no undo step.
 */
#include "core/documents/doc_edits.h"

#include "core/documents/qv_document.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

TDocEditResult Refused(const QString& reason)
{
    return {false, reason};
}

TDocEditResult Done()
{
    return {true, {}};
}

// The message names both the asked index and the word count, e.g. "there is no word 7 (the
// document has 5 words)".
QString NoWord(int wordID, const TQVDocument& doc)
{
    return u"there is no word %1 (the document has %2 words)"_s.arg(wordID).arg(doc.WordCount());
}

} // namespace

TDocEditResult MergeWithNextEdit(TQVDocument& doc, int wordID)
{
    if (!doc.Words().IsValidIndex(wordID))
        return Refused(NoWord(wordID, doc));
    // Merging needs a following word as well, so the last valid index is refused here before the
    // document is asked.
    if (!doc.Words().IsValidIndex(wordID + 1))
        return Refused(u"word %1 is the last word: there is none to merge it with"_s.arg(wordID));
    // Both indexes are valid at this point, so a refusal from MergeWordWithNext is reported as the
    // length limit.
    if (!doc.MergeWordWithNext(wordID, false, false))
        return Refused(u"the merged word would be longer than 10 characters"_s);
    doc.SaveRestorePoint();
    return Done();
}

TDocEditResult SplitWordEdit(TQVDocument& doc, int wordID, int firstLength)
{
    const TQVWord* word = doc.Word(wordID);
    if (!word)
        return Refused(NoWord(wordID, doc));
    // The word is fetched before the split so its length can fill the message, e.g. a word of 4
    // characters gives "the first part must have 1 to 3".
    if (!doc.SplitWord(wordID, firstLength, true, false))
        return Refused(u"word %1 has %2 characters: the first part must have 1 to %3"_s.arg(wordID)
                           .arg(word->ChineseLen())
                           .arg(word->ChineseLen() - 1));
    doc.SaveRestorePoint();
    return Done();
}

TDocEditResult InsertParagraphEdit(TQVDocument& doc, int wordID)
{
    if (!doc.Words().IsValidIndex(wordID))
        return Refused(NoWord(wordID, doc));
    // InsertParagraph works on the selection, so the word is selected with the insertion point
    // after it before the call.
    doc.SetSelection(wordID, wordID, inpAfterSel);
    doc.InsertParagraph();
    doc.SaveRestorePoint();
    return Done();
}

TDocEditResult NewStyleEdit(TQVDocument& doc, const QString& name)
{
    // A negative result means refused. The cause is checked in the order empty name, then the
    // 999-style limit, then an existing name. The quoted name is cut to 30 characters.
    if (doc.CreateNewParStyle(name, 0) < 0) {
        if (name.trimmed().isEmpty())
            return Refused(u"a style needs a name"_s);
        if (doc.ParagraphStyleCount() >= 999)
            return Refused(u"the document already has 999 styles"_s);
        return Refused(u"a style named \"%1\" exists already"_s.arg(name.left(30)));
    }
    doc.SaveRestorePoint();
    return Done();
}

TDocEditResult DeleteStyleEdit(TQVDocument& doc, int styleID)
{
    if (!doc.DeleteParStyle(styleID)) {
        // With fewer than two styles the refusal is taken as deleting the only style; otherwise
        // the ID is taken to be out of range.
        if (doc.ParagraphStyleCount() < 2)
            return Refused(u"the only style of a document cannot be deleted"_s);
        return Refused(u"there is no style %1 (the document has %2 styles)"_s.arg(styleID).arg(
            doc.ParagraphStyleCount()));
    }
    doc.SaveRestorePoint();
    return Done();
}

TDocEditResult AddLanguageEdit(TQVDocument& doc, const QString& name)
{
    if (doc.AddDefLanguage(name) < 0) {
        if (name.trimmed().isEmpty())
            return Refused(u"a definition language needs a name"_s);
        // A positive ID means the trimmed name is already taken. If the name is neither empty nor
        // taken, the remaining cause is that every slot is occupied.
        if (doc.GetDefLanguageID(name) > 0)
            return Refused(u"the document has the definition language \"%1\" already"_s.arg(name.trimmed()));
        return Refused(u"all ten definition languages are in use"_s);
    }
    doc.SaveRestorePoint();
    return Done();
}

} // namespace qv
