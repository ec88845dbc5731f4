#pragma once

// The records of a laid-out document: the measurements of a word, the laid-out lines and the rows of
// the page view. Lengths are pixels at 96 per inch.

#include "core/settings/colors.h"
#include "core/settings/par_style.h"

#include <cstdint>

namespace qv {

// The two size types: screen (editor) sizes and output (printing and PDF) sizes.
enum TSizeType : std::uint8_t { stScreen = 1, stOutput = 2 };

// A word's measurements of one size type (floats: every word holds two of them).
struct TWordSizes {
    float LeadW = 0, LeadH = 0;   // lead punctuation in the main line's font
    float ChinW = 0, ChinH = 0;   // the Chinese line
    float TrailW = 0, TrailH = 0; // trailing punctuation in the main line's font
    float RomW = 0, RomH = 0;
    float DefW = 0, DefH = 0;
    float MarkW = 0, MarkH = 0; // the footnote mark
    float LeadRomW = 0;         // lead punctuation in the romanization font
    float TrailRomW = 0;        // trailing punctuation in the romanization font
    float MarkRomW = 0;         // the footnote mark in the romanization line
    float SpaceAfter = 0;       // -1: no space, the next word runs on
    float Raise = 0;            // raise of the reduced font of a superscript word against the normal one
    float MarkRaise = 0;        // raise of the footnote mark's reduced font
    float X = 0;                // position in the line
    float Centre = 0;           // the column centre, from the cell's left edge
    float Total = 0;            // the cell's width
    float LineHeight = 0;       // the stacked output lines of the cell
    float TallestLine = 0;      // the tallest single output line of the cell
};

struct TQVLineData {
    std::int32_t StartWordID = -1;
    std::int32_t EndWordID = -1;
    TQVParType ParType = cptMainText;
    double Top = -1;
    double SpaceAbove = 0;
    double TextHeight = 0;
    double SpaceBelow = 0;
    bool AddNoteSeparator = false;
    std::int32_t ParFirstLine = -1;
    std::int32_t FirstParanote = -1;
    std::int32_t FirstFootnote = -1;
    std::int32_t LastFootnote = -1;
    double LeftIndent = 0;
    double RightIndent = 0;
    double LeftMargin = 0;
    double RightMarginPos = 0;
    double PageWidth = 0;
    TQVParAlignment Alignment = cpaLeft;
    double UnusedSpaceBelow = 0;
    double BorderTopThickness = 0;
    double BorderBottomThickness = 0;
    double BorderLeftThickness = 0;
    double BorderRightThickness = 0;
    double BorderSpaceFromText = 4;
    TColor BorderColor = 0;
    std::int32_t PageNum = -1;
    bool EndOfParagraph = false;
    bool AtTopmargin = false;
    bool AtBottomMargin = false;
    double CaretTop = 0;

    void Initialize() { *this = TQVLineData{}; }
    double TopBorderHeight() const
    {
        return BorderTopThickness > 0 ? BorderTopThickness + BorderSpaceFromText : 0;
    }
    double BottomBorderHeight() const
    {
        return BorderBottomThickness > 0 ? BorderBottomThickness + BorderSpaceFromText : 0;
    }
    double DrawHeight() const { return TopBorderHeight() + TextHeight + BottomBorderHeight(); }
    bool HasBorders() const
    {
        return BorderTopThickness > 0 || BorderBottomThickness > 0 || BorderLeftThickness > 0 ||
               BorderRightThickness > 0;
    }
};

enum TXRefLineTypes : std::uint8_t {
    xrtNormal,
    xrtTopOutside,
    xrtTopMargin,
    xrtHeader,
    xrtUnusedSpace,
    xrtFooter,
    xrtBottomMargin,
    xrtBottomOutside
};

// One row of the page view.
struct TQVLineXRef {
    TXRefLineTypes LineType = xrtNormal;
    std::int32_t LineDataID = -1;
    std::int32_t PageNumber = 0;
    double TotalHeight = 0;

    void SetData(TXRefLineTypes aLineType, int aLineDataID, int aPageNumber, double aTotalHeight)
    {
        LineType = aLineType;
        LineDataID = aLineDataID;
        PageNumber = aPageNumber;
        TotalHeight = aTotalHeight;
    }
};

} // namespace qv
