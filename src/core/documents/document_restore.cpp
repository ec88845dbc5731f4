// Restore points: the whole document in file form, taken after each editing action; undo and redo
// read a point into a fresh document and take its content over only when that succeeded.

#include "core/documents/qv_document.h"
#include "core/documents/restore_points.h"

#include <algorithm>
#include <utility>

namespace qv {

QString TRestorePoint::Text() const
{
    // Points are stored as compressed UTF-8 text, so they have to be uncompressed before they can
    // be read.
    return QString::fromUtf8(qUncompress(Data));
}

void TRestorePoints::SetEnabled(bool Value)
{
    // Switching either way throws away every point.
    FEnabled = Value;
    fPoints.clear();
    FCurrentIndex = -1;
}

void TRestorePoints::SetMaxCount(int Value)
{
    fMaxCount = std::clamp(Value, 1, 1000);
}

const TRestorePoint* TRestorePoints::Point(int Index) const
{
    return Index >= 0 && Index < Count() ? &fPoints[std::size_t(Index)] : nullptr;
}

void TRestorePoints::Add(const QString& DocText)
{
    // Adding after an undo drops the redo points past the current one; once the maximum is passed,
    // the oldest points are dropped. Example: with a maximum of 3 and A B C at current 1 (B),
    // adding D gives A B D with current 2.
    if (FCurrentIndex + 1 < Count())
        fPoints.erase(fPoints.begin() + std::max(FCurrentIndex + 1, 0), fPoints.end());
    fPoints.push_back({QDateTime::currentDateTime(), qCompress(DocText.toUtf8())});
    if (Count() > fMaxCount)
        fPoints.erase(fPoints.begin(), fPoints.begin() + (Count() - fMaxCount));
    FCurrentIndex = Count() - 1;
}

void TRestorePoints::Clear(bool RetainCurrent)
{
    // Keeping the current point leaves it alone at index 0; otherwise the list ends up empty with
    // index -1.
    if (RetainCurrent && Point(FCurrentIndex)) {
        TRestorePoint kept = std::move(fPoints[std::size_t(FCurrentIndex)]);
        fPoints.clear();
        fPoints.push_back(std::move(kept));
    } else {
        fPoints.clear();
    }
    FCurrentIndex = Count() - 1;
}

void TQVDocument::SaveRestorePoint()
{
    if (FRestorePoints.Enabled())
        FRestorePoints.Add(SaveToStrings(true, true, true, false).join(QStringLiteral("\r\n")));
}

bool TQVDocument::RestoreSavedPoint(int PointIndex)
{
    const TRestorePoint* point = FRestorePoints.Point(PointIndex);
    if (!FRestorePoints.Enabled() || !point || point->Data.isEmpty())
        return false;
    TQVDocEnvironment environment = fEnv;
    // The point is loaded into a temporary document with the same environment. Its own points are
    // off, so loading records nothing there.
    TQVDocument restored(fName, environment);
    restored.FRestorePoints.SetEnabled(false);
    // A point holds every style of the document: none of the defaults may stay behind.
    restored.FParStyles.clear();
    // When loading fails, this document is left unchanged.
    if (!restored.LoadFromStrings(point->Text().split(QStringLiteral("\r\n")), true).Ok)
        return false;
    // TakeContentFrom swaps the file path too, so it is saved here and put back afterwards.
    const QString filePath = FFilePath;
    TakeContentFrom(restored);
    FFilePath = filePath;
    // The restore points themselves are not swapped; only the current index moves, so the next
    // undo or redo steps from the restored point.
    FRestorePoints.SetCurrentIndex(PointIndex);
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

void TQVDocument::ClearRestorePoints(bool RetainCurrent)
{
    FRestorePoints.Clear(RetainCurrent);
}

bool TQVDocument::Undo()
{
    return FRestorePoints.CanUndo() && RestoreSavedPoint(FRestorePoints.CurrentIndex() - 1);
}

bool TQVDocument::Redo()
{
    return FRestorePoints.CanRedo() && RestoreSavedPoint(FRestorePoints.CurrentIndex() + 1);
}

void TQVDocument::TakeContentFrom(TQVDocument& Other)
{
    // Swapping hands this document's old content to the temporary document. Links are flagged as
    // changed because the words were replaced as a whole.
    FWords.SwapWith(Other.FWords);
    std::swap(FMainLanguage, Other.FMainLanguage);
    std::swap(FMainRomanization, Other.FMainRomanization);
    std::swap(FSubRomanization, Other.FSubRomanization);
    std::swap(FSubLanguage, Other.FSubLanguage);
    std::swap(fDefLanguageNames, Other.fDefLanguageNames);
    std::swap(FCustomParStyles, Other.FCustomParStyles);
    std::swap(FParStyles, Other.FParStyles);
    std::swap(FPageLayout, Other.FPageLayout);
    std::swap(FOutputRomanization, Other.FOutputRomanization);
    std::swap(FOutputDefLangID, Other.FOutputDefLangID);
    std::swap(FOutputLanguage, Other.FOutputLanguage);
    std::swap(FSelColumn, Other.FSelColumn);
    std::swap(FSelStart, Other.FSelStart);
    std::swap(FSelEnd, Other.FSelEnd);
    std::swap(FInsertionPoint, Other.FInsertionPoint);
    std::swap(FPreviewZoom, Other.FPreviewZoom);
    std::swap(FFilePath, Other.FFilePath);
    std::swap(FAuthor, Other.FAuthor);
    std::swap(FTitle, Other.FTitle);
    std::swap(FShowFullRomWithChin, Other.FShowFullRomWithChin);
    std::swap(fUserDocProperties, Other.fUserDocProperties);
    std::swap(fOutputMonoColor, Other.fOutputMonoColor);
    std::swap(fSegmentChinOnlyText, Other.fSegmentChinOnlyText);
    std::swap(fYiBuAdjustments, Other.fYiBuAdjustments);
    std::swap(fOutputInvertLines, Other.fOutputInvertLines);
    std::swap(fOutputToneColorsRom, Other.fOutputToneColorsRom);
    std::swap(fOutputToneColorsDef, Other.fOutputToneColorsDef);
    std::swap(fOutputToneColorsChin, Other.fOutputToneColorsChin);
    std::swap(fAutoRefreshLinks, Other.fAutoRefreshLinks);
    std::swap(fReferencesBold, Other.fReferencesBold);
    std::swap(fReferencesItalic, Other.fReferencesItalic);
    std::swap(fExportLinks, Other.fExportLinks);
    std::swap(fPunctNextToMain, Other.fPunctNextToMain);
    std::swap(fDualPDFOutput, Other.fDualPDFOutput);
    std::swap(fNotesAtPageBottom, Other.fNotesAtPageBottom);
    std::swap(DefaultFonts, Other.DefaultFonts);
    std::swap(ToneColorsMand, Other.ToneColorsMand);
    std::swap(ToneColorsCant, Other.ToneColorsCant);
    FLinksHaveChanged = true;
    FNeedsRecalc = true;
}

} // namespace qv
