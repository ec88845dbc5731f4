#pragma once

// The page layout record of a document: paper, margins, headers and footers.

#include "core/settings/par_style.h"
#include "core/settings/qv_font.h"

#include <QString>
#include <array>

namespace qv {

// The four page types of headers and footers, in file order: first, second, odd, even.
inline constexpr int kPageTypeCount = 4;

struct TQVPageLayout {
    TQVPaperSizes PaperSize = pgsA4;
    float CustomWidth = 595.2756f; // points, the stored dimensions (those of the named size)
    float CustomHeight = 841.8898f;
    bool Portrait = true;
    float MarginTop = 72;
    float MarginBottom = 72;
    float MarginLeft = 72;
    float MarginRight = 72;
    bool MirrorMargins = false;
    bool HeadFootDiffFirst = false;
    bool HeadFootDiffSecond = false;
    bool HeadFootDiffOddEven = false;
    float HeaderFromEdge = 36;
    std::array<QString, kPageTypeCount> HeaderText;
    std::array<TQVFont, kPageTypeCount> HeaderFont;
    float FooterFromEdge = 36;
    std::array<QString, kPageTypeCount> FooterText;
    std::array<TQVFont, kPageTypeCount> FooterFont;
    bool ShowLineNumbers = false;
    bool ShowWordNumbers = false;
    bool ShowCharNumbers = false;

    // The paper's width and height in points: the smaller stored dimension is the width in
    // portrait, the larger one in landscape.
    float PageWidth() const;
    float PageHeight() const;

    // A named size: its dimensions (Custom takes those of A4) and, unless both the old and the new
    // size are A4 or Letter, the margins of the size. False when the size is unchanged.
    bool SetPaperSize(TQVPaperSizes Value);
    // Only for a Custom size; values below 1 point become 1.
    void SetPaperWidth(float Value);
    void SetPaperHeight(float Value);
    // Negative lengths become 0.
    void SetMargins(float Top, float Bottom, float Left, float Right);
    void SetHeaderFromEdge(float Value);
    void SetFooterFromEdge(float Value);
    // The left and right margins of a page: exchanged on even pages with mirror margins.
    float LeftMarginOf(int PageNumber) const;
    float RightMarginOf(int PageNumber) const;
};

// The header and footer page type of a page: 0 the first page (when it differs), 1 the second
// (when it differs), 3 even pages (when odd and even differ), else 2.
int HFPageType(const TQVPageLayout& Layout, int PageNumber);

// Portrait width and height of a named size in points (Custom gives A4).
void PaperSizeDimensions(TQVPaperSizes size, float& width, float& height);
// "Custom", "Letter", "A3", "A4", "A5", "A6", "Phone", "Tablet".
QString PaperSizeName(TQVPaperSizes size);
// Ignoring case; "large tablet" also gives Tablet; anything else gives Custom.
TQVPaperSizes PaperSizeFromName(QStringView name);
// The first named size (in enumeration order, Custom comparing as A4) within 0.01 point of the
// given portrait dimensions, or Custom.
TQVPaperSizes MatchPaperSize(float width, float height);

} // namespace qv
