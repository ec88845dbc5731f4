// Measuring the words of a document for the layout: the cell of each word with its three output
// lines, punctuation, footnote mark and the space after it.

#include "core/documents/doc_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/documents/word_output.h"
#include "core/documents/word_text.h"
#include "core/romanization/char_classes.h"
#include "core/services/text_measuring.h"
#include "core/settings/options.h"

#include <algorithm>

namespace qv {

namespace {

// Scale of superscript words and footnote marks relative to the normal size, about 0.643.
constexpr double kReducedScale = 9.0 / 14.0;
constexpr double kDefaultFontSize = 12; // points, for a font without a size

TFontFace FaceOf(const TQVFont& Font, double Scale)
{
    TFontFace face = Font.Face();
    // A size of zero or less falls back to 12 points before scaling; e.g. size 10 at scale 1.5
    // gives 15, size 0 gives 18.
    face.Size = (face.Size > 0 ? face.Size : kDefaultFontSize) * Scale;
    return face;
}

// Screen sizes take every ideograph as wide as 的.
QString ScreenText(const QString& Text)
{
    // Works on a copy; with each CJK character replaced, screen widths depend only on how many
    // ideographs a text has, so such texts share cache entries.
    QString text = Text;
    for (QChar& ch : text) {
        if (IsCJKChar(ch))
            ch = u'的';
    }
    return text;
}

} // namespace

double PointsToPixels(double Points)
{
    // 96 pixels and 72 points to the inch, e.g. 12 points become 16 pixels.
    return Points * 96.0 / 72.0;
}

size_t qHash(const TQVDocLayout::TMeasureKey& Key, size_t Seed) noexcept
{
    // Hashes every key field, so keys differing in font, size, style or tightness get separate
    // entries.
    return qHashMulti(Seed, Key.Text, Key.FontName, Key.Size, Key.Bold, Key.Italic, Key.Tight);
}

double TQVDocLayout::Width(const QString& Text, const TFontFace& Face, bool Tight, TSizeType SizeType) const
{
    if (Text.isEmpty())
        return 0;
    auto measure = [&](const QString& text) {
        double width = fMeasuring.TextWidth(text, Face);
        // Tight widths subtract, for each punctuation character, the difference between its left
        // and right bearings; the result is clamped at zero.
        if (Tight) {
            for (const QChar ch : text) {
                if (ch.isPunct()) {
                    const TGlyphBearings bearings = fMeasuring.Bearings(ch, Face);
                    width -= std::abs(bearings.Left - bearings.Right);
                }
            }
        }
        return std::max(width, 0.0);
    };
    // Widths are kept per text and font: the same words and punctuation recur throughout a
    // document, and measuring (shaping) is the costly part of the layout.
    const bool screen = SizeType == stScreen;
    // Screen measuring keys on the substituted text and has its own cache, so screen and output
    // widths do not mix.
    const QString text = screen ? ScreenText(Text) : Text;
    QHash<TMeasureKey, double>& widths = screen ? fScreenWidths : fOutputWidths;
    const TMeasureKey key{text, Face.Name, Face.Size, Face.Bold, Face.Italic, Tight};
    auto it = widths.constFind(key);
    if (it == widths.constEnd())
        it = widths.insert(key, measure(text));
    return *it;
}

// The size type is not used: heights come from one cache keyed by font alone.
double TQVDocLayout::Height(const TFontFace& Face, TSizeType /*SizeType*/) const
{
    // Kept per font, like the widths (a key without text).
    const TMeasureKey key{QString(), Face.Name, Face.Size, Face.Bold, Face.Italic, false};
    auto it = fHeights.constFind(key);
    if (it == fHeights.constEnd())
        it = fHeights.insert(key, fMeasuring.Metrics(Face).Height);
    return *it;
}

void TQVDocLayout::RefreshWordContext(bool RefreshLinks)
{
    TQVDocAnalysis& analysis = fDoc.Analysis();
    // Paragraph styles are updated first, then initial capitals, footnote starts, known words,
    // character numbers and tone changes, in that order; RelayoutParagraphs runs the same steps on
    // a range.
    fDoc.UpdateParStyles();
    analysis.CalcInitialCapitals(fDoc, 0, -1);
    analysis.CalcFootnoteStarts(fDoc, 0, -1);
    analysis.RefreshKnownWords(fDoc, 0, -1);
    analysis.RefreshCharNums(fDoc, 0, -1);
    analysis.AdjustYiBuTones(fDoc, 0, -1, false);
    if (RefreshLinks)
        analysis.ResolveLinks(fDoc, false);
}

void TQVDocLayout::RecalculateSizes(bool RecalcAll, int LineID, bool RefreshLinks, double ZoomRatio,
                                    TSizeType SizeType)
{
    // An empty document only clears the recalculation flag.
    if (fDoc.WordCount() == 0) {
        fDoc.SetNeedsRecalc(false);
        return;
    }
    RefreshWordContext(RefreshLinks);
    int first = 0;
    int last = fDoc.WordCount() - 1;
    // A valid line with a start word limits measuring to that line's words and forces every one of
    // them; otherwise the whole document is scanned and only words flagged or lacking sizes of
    // this type are measured.
    if (LineID >= 0 && LineID < int(fLines.size()) && fLines[std::size_t(LineID)].StartWordID >= 0) {
        first = fLines[std::size_t(LineID)].StartWordID;
        last = std::min(last, int(fLines[std::size_t(LineID)].EndWordID));
        RecalcAll = true;
    }
    for (int id = first; id <= last; ++id) {
        TQVWord& word = *fDoc.Word(id);
        if (RecalcAll || word.NeedsRecalc() || !word.HasSizes(SizeType))
            MeasureWord(id, ZoomRatio, SizeType);
    }
    // Flags are cleared in a separate pass, once the whole range has been measured.
    for (int id = first; id <= last; ++id)
        fDoc.Word(id)->ClearRecalcFlag();
    fDoc.SetNeedsRecalc(false);
}

double TQVDocLayout::SpaceAfter(int WordID, double SpaceHeight) const
{
    const TQVWord& word = *fDoc.Word(WordID);
    // Paragraph ends, line feeds and no-space words get no space.
    if (word.EndParagraph() || word.InsertLF() || word.NoSpaceAfter())
        return 0;
    const bool chineseOnly =
        fDoc.GetDocLineCount() == 1 && fDoc.OutputLanguage() > 0 && !fDoc.fSegmentChinOnlyText;
    const bool hiding = fDoc.OutputLanguage() > 0 && fDoc.GetDocLineCount() > 1 &&
                        fDoc.Settings().QVDocHideKnownDetails() && !fDoc.fSegmentChinOnlyText;
    const TQVWord* next = fDoc.Word(WordID + 1);
    // -1 is returned for Chinese-only single-line output, and when known details are hidden and
    // this word or the next is known; the next word may be null at the document end.
    if (chineseOnly || (hiding && (word.IsKnown() || (next && next->IsKnown()))))
        return -1;
    // Space follows the main line height, e.g. height 20 and ratio 0.25 give 5, or 10 after a
    // stop.
    const double space = SpaceHeight * word.SpaceWHRatio();
    return word.InsertStop() ? 2 * space : space;
}

void TQVDocLayout::MeasureWord(int WordID, double ZoomRatio, TSizeType SizeType)
{
    TQVWord& word = *fDoc.Word(WordID);
    TWordSizes sizes;
    // Zoom of zero or less counts as 1; e.g. 150 percent at zoom 2 gives 3, and a superscript word
    // then uses 3 × 9/14 ≈ 1.93.
    const double normal = word.FontSizePercent() / 100.0 * (ZoomRatio > 0 ? ZoomRatio : 1);
    const double scale = word.Superscript() ? normal * kReducedScale : normal;
    const bool chinLine = fDoc.OutputLanguage() > 0;
    const TQVFont romFont = GetWordRomFont(fDoc, WordID);
    const TQVFont chinFont = GetWordOutputChinFont(fDoc, WordID);
    const QString def = GetWordOutputDef(fDoc, WordID);
    if (!def.isEmpty()) {
        const TFontFace face = FaceOf(GetWordDefFont(fDoc, WordID), scale);
        sizes.DefW = float(Width(def, face, false, SizeType));
        sizes.DefH = float(Height(face, SizeType));
    }
    const QString rom = GetWordOutputRom(fDoc, WordID);
    const TFontFace romFace = FaceOf(romFont, scale);
    if (!rom.isEmpty()) {
        sizes.RomW = float(Width(rom, romFace, false, SizeType));
        sizes.RomH = float(Height(romFace, SizeType));
        // Romanization punctuation widths, converted to Western forms, are measured only when full
        // romanization is shown under a Chinese line.
        if (fDoc.ShowFullRomWithChin() && chinLine) {
            sizes.LeadRomW =
                float(Width(WesternPunctuation(word.LeadPunctOutput()), romFace, true, SizeType));
            sizes.TrailRomW =
                float(Width(WesternPunctuation(word.TrailPunctOutput()), romFace, true, SizeType));
        }
    }
    // The main line is the Chinese line when there is one, otherwise the romanization; punctuation
    // and the space are measured in its face.
    TFontFace mainFace = romFace;
    if (chinLine) {
        mainFace = FaceOf(chinFont, scale);
        // On screen, non-Chinese words on the Chinese line take their own bold and italic, and
        // populated references may add the document's reference styling.
        if (SizeType == stScreen && !word.IsChinese()) {
            const bool populated = GetWordHasPopulatedRef(fDoc, WordID);
            mainFace.Bold = mainFace.Bold || word.Bold() || (populated && fDoc.fReferencesBold);
            mainFace.Italic = mainFace.Italic || word.Italic() || (populated && fDoc.fReferencesItalic);
        }
        const QString chin = GetWordOutputChin(fDoc, WordID);
        // An empty Chinese text is measured as a space so the cell keeps a width.
        sizes.ChinW = float(Width(chin.isEmpty() ? QStringLiteral(" ") : chin, mainFace, false, SizeType));
        sizes.ChinH = float(Height(mainFace, SizeType));
    }
    sizes.LeadW = float(Width(word.LeadPunctOutput(), mainFace, true, SizeType));
    sizes.TrailW = float(Width(word.TrailPunctOutput(), mainFace, true, SizeType));
    sizes.LeadH = sizes.TrailH = float(Height(mainFace, SizeType));
    const TQVFont& mainFont = chinLine ? chinFont : romFont;
    const double normalHeight = Height(FaceOf(mainFont, normal), SizeType);
    // The raise lifts a superscript to the top of a normal-size line: normal height minus reduced
    // height, not below zero.
    if (word.Superscript())
        sizes.Raise = float(std::max(0.0, normalHeight - Height(mainFace, SizeType)));
    if (word.FootnoteSource() || word.FootnoteStart()) {
        // A superscript word's mark uses its already reduced scale instead of reducing again.
        const double markScale = word.Superscript() ? scale : normal * kReducedScale;
        const TFontFace markFace = FaceOf(mainFont, markScale);
        const TFontFace markRomFace = FaceOf(romFont, markScale);
        sizes.MarkW = float(Width(QStringLiteral("*"), markFace, false, SizeType));
        sizes.MarkH = float(Height(markFace, SizeType));
        sizes.MarkRomW = float(Width(QStringLiteral("*"), markRomFace, false, SizeType));
        // Marks of normal-size words are raised by the same rule as superscripts.
        if (!word.Superscript())
            sizes.MarkRaise = float(std::max(0.0, normalHeight - sizes.MarkH));
    }
    sizes.SpaceAfter = float(SpaceAfter(WordID, Height(mainFace, SizeType)));
    UpdateTotalOutputFields(WordID, sizes);
    // Replaces the word's stored sizes for this type as a whole.
    word.EditSizes(SizeType) = sizes;
}

void TQVDocLayout::UpdateTotalOutputFields(int WordID, TWordSizes& S) const
{
    const TQVWord& word = *fDoc.Word(WordID);
    const bool chinLine = fDoc.OutputLanguage() > 0;
    // Mark widths count at the start only for footnote starts and at the end only for footnote
    // sources.
    const float markStart = word.FootnoteStart() ? S.MarkW : 0;
    const float romMarkStart = word.FootnoteStart() ? S.MarkRomW : 0;
    const float romMarkEnd = word.FootnoteSource() ? S.MarkRomW : 0;
    const float markEnd = word.FootnoteSource() ? S.MarkW : 0;
    const float widest = std::max({S.ChinW, S.RomW, S.DefW});
    // Three cell shapes: punctuation beside the main text with the romanization centred under it,
    // full romanization with its own punctuation, or the widest line centred between the main
    // punctuation.
    if (fDoc.fPunctNextToMain) {
        const float mainW = chinLine ? S.ChinW : S.RomW;
        S.Total = S.LeadW + mainW + S.TrailW + S.MarkW;
        S.Centre = S.LeadW + markStart + mainW / 2;
        if (chinLine && S.RomW > 0) {
            // If half the romanization plus its leading punctuation and mark is wider than the
            // space left of the centre, the cell widens and the centre moves right by the
            // difference.
            const float overhang = S.RomW / 2 + S.LeadRomW + romMarkStart - S.Centre;
            if (overhang > 0) {
                S.Total += overhang;
                S.Centre += overhang;
            }
            S.Total = std::max(S.Total, S.Centre + S.RomW / 2 + S.TrailRomW + romMarkEnd);
        }
    } else if (fDoc.ShowFullRomWithChin() && chinLine) {
        const float left = std::max(S.LeadW + markStart, S.LeadRomW + romMarkStart);
        S.Total = left + widest + std::max(S.TrailW + markEnd, S.TrailRomW + romMarkEnd);
        S.Centre = left + widest / 2;
    } else {
        // E.g. ChinW 30, RomW 40, LeadW 5, TrailW 5 and no marks give Total 50 and Centre 25.
        S.Total = widest + S.LeadW + S.TrailW + S.MarkW;
        S.Centre = S.LeadW + markStart + widest / 2;
    }
    if (S.DefW > 0) {
        // A definition wider than twice the centre widens the cell on the left; with DefW 80 and
        // Centre 25 the centre moves to 40 and Total becomes at least 80.
        const float overhang = S.DefW / 2 - S.Centre;
        if (overhang > 0) {
            S.Total += overhang;
            S.Centre += overhang;
        }
        S.Total = std::max(S.Total, S.Centre + S.DefW / 2);
    }
    // The stacked height of the cell; point offsets in pixels, no line below nothing.
    const auto offset = [](const TQVFont& font) {
        // An unset offset adds nothing; a set offset is in points and is converted to pixels.
        return font.VerticalOffset == kVerticalOffsetUnset ? 0.0 : PointsToPixels(font.VerticalOffset);
    };
    double height = 0;
    double tallest = 0;
    const auto add = [&](double lineHeight) {
        // A negative height, e.g. from a large negative offset, counts as zero.
        lineHeight = std::max(lineHeight, 0.0);
        height += lineHeight;
        tallest = std::max(tallest, lineHeight);
    };
    // Each present line adds its height: Chinese with raise, mark raise and offset, romanization
    // at 0.9 and definitions at 0.875 of their heights, each plus its font's offset.
    if (chinLine)
        add(S.ChinH + S.Raise + S.MarkRaise + offset(GetWordOutputChinFont(fDoc, WordID)));
    if (S.RomW > 0)
        add(0.9 * S.RomH + offset(GetWordRomFont(fDoc, WordID)));
    if (S.DefW > 0)
        add(0.875 * S.DefH + offset(GetWordDefFont(fDoc, WordID)));
    S.LineHeight = float(height);
    S.TallestLine = float(tallest);
}

} // namespace qv
