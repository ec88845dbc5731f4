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
    float CustomWidth = 0; // points, used for pgsCustom (portrait width)
    float CustomHeight = 0;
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

    // The effective page width and height in points (landscape swaps them).
    float PageWidth() const;
    float PageHeight() const;
};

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
