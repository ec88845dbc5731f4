// The plain-text loader: a text block is normalized, cut into words and segmented; a whole text
// then gets the context passes over its new words and the word before them.

#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/services/prompt_service.h"

#include <algorithm>

namespace qv {

using namespace Qt::StringLiterals;

void LoadPlainBlock(TQVDocument& Doc, const TQVWordAnalysis& Analysis, QString Text, int SegMode)
{
    const int mode = ResolveSegMode(SegMode, Text);
    const int first = Doc.WordCount();
    NormalizeImportText(Doc, Text, mode);
    TextToWords(Doc, Text, mode);
    const TSegContext context{&DictOf(Doc), &Analysis.Patterns(), Doc.MainLanguage() != 2};
    SegmentWords(Doc, context, first, mode);
}

TQVImportResult LoadPlainString(TQVDocument& Doc, TQVWordAnalysis& Analysis, const QString& Text, int SegMode,
                                bool PreserveLayout)
{
    if (Text.size() > kMaxImportChars)
        return {false, false, TextTooLongMessage(Text.size())};
    const int mode = ResolveSegMode(SegMode, Text);
    const int before = Doc.WordCount();
    LoadPlainBlock(Doc, Analysis, PreserveLayout ? Text : CleanUpTextLayout(Text), mode);
    // The passes look at the new words and at the word before them, so that words already in the
    // document keep the readings and entries chosen for them.
    const int first = std::max(before - 1, 0);
    if (Doc.WordCount() == 0)
        return {};
    Analysis.ResolvePolyphones(Doc, first, -1);
    ApplyImportRules(Doc, Analysis, first);
    ApplySurnameEntries(Doc, first, -1);
    ApplyProperNameEntries(Doc, first, -1);
    Analysis.AdjustYiBuTones(Doc, first, Doc.WordCount() - 1, false);
    return {};
}

bool TQVWordAnalysis::LoadPlainString(TQVDocument& Doc, const QString& Text, bool Segmented)
{
    const TQVImportResult result =
        qv::LoadPlainString(Doc, *this, Text, Segmented ? smKeepAuto : smAutomatic, false);
    if (!result.Ok)
        ShowPromptMessage(u"Paste"_s, result.Message, TPromptIcon::Warning);
    return result.Ok;
}

} // namespace qv
