#pragma once

// Page setup of a document and the texts of its headers and footers.

#include "core/documents/page_layout.h"

#include <QString>

namespace qv {

class TQVDocument;

// Chooses a paper size for the document: the layout takes the size (page_layout.h), the document
// is marked unsaved when it changed, and notes at the page bottom are turned off on a change to
// Phone or Tablet from another size.
void SetDocPaperSize(TQVDocument& Doc, TQVPaperSizes Size);

// What the placeholders of header, footer and title texts stand for.
struct THFValues {
    QString Title;
    int OutputSet = 1;    // 1 simplified, 2 traditional, else none
    int OutputScheme = 0; // 0 none
    QString DefLanguage;  // the output definition language's name; empty for none
    int PageCount = 0;
    int PrevPageCount = 0;
    QString PageSuffix; // "a" or "b" in two-version PDF output
};

// The three parts of a header or footer line: left-aligned, centred and right-aligned.
struct THFParts {
    QString Left;
    QString Centre;
    QString Right;
    friend bool operator==(const THFParts&, const THFParts&) = default;
};

// The values of the document's placeholders.
THFValues DocHFValues(const TQVDocument& Doc, int PrevPageCount, int PageCount);

// Splits a header or footer text at "|" ("%|" is a literal bar) into its parts, then replaces in
// each part "{DocTitle}", "{PageNum}" (page number after PrevPageCount, with the suffix),
// "{PageCount}", "{ChinLang}", "{RomScheme}" and "{DefLang}". A placeholder without value is
// removed with the " + " that joins it to the text before it, or else the one after it.
THFParts ExpandHFText(const QString& Text, int PageNumber, const THFValues& Values);
// The parts as one line, joined by "|".
QString HFPartsText(const THFParts& Parts);

// The title with the short forms of the placeholders ("CHS"/"CH", the scheme's abbreviation, "E"
// or the first two letters of the language); "{PageNum}" and "{PageCount}" stay as they are.
QString ExpandTitle(const QString& Title, const THFValues& Values);

// The header or footer of a page of the document, expanded.
THFParts GetHeaderText(const TQVDocument& Doc, int PageNumber, int PrevPageCount, int PageCount);
THFParts GetFooterText(const TQVDocument& Doc, int PageNumber, int PrevPageCount, int PageCount);
const TQVFont& GetHeaderFont(const TQVPageLayout& Layout, int PageNumber);
const TQVFont& GetFooterFont(const TQVPageLayout& Layout, int PageNumber);
bool HeaderPresent(const TQVPageLayout& Layout);
bool FooterPresent(const TQVPageLayout& Layout);
QString GetExpandedTitle(const TQVDocument& Doc);

} // namespace qv
