#pragma once

// What the document exports share: the word range and output lines of an export, the proposed
// file-name suffix, the refresh of the links, text cleaning and the writing of the file.

#include "core/documents/layout_lines.h"
#include "core/settings/colors.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace qv {

class TQVDocument;

// What an export writes: the words FirstWordID..LastWordID (-1: the last word), all text in
// OverrideColor unless it is None, and for the link ranges the laid-out lines (null: the link
// ranges are taken as the last layout left them).
struct TExportOptions {
    int FirstWordID = 0;
    int LastWordID = -1;
    TColor OverrideColor = kColorNone;
    const std::vector<TQVLineData>* Lines = nullptr;
};

// The words an export covers, inside the document; empty (First > Last) for an empty document.
struct TExportRange {
    int First = 0;
    int Last = -1;
    bool IsEmpty() const { return First > Last; }
};
TExportRange ExportRange(const TQVDocument& Doc, int FirstWordID, int LastWordID);

// Which output lines the document shows.
struct TOutputLines {
    bool Chin = false;
    bool Rom = false;
    bool Def = false;
    int Count() const { return int(Chin) + int(Rom) + int(Def); }
};
TOutputLines DocOutputLines(const TQVDocument& Doc);

// The suffix of a proposed export file name: the output character set ("CHS"/"CH"), scheme
// abbreviation and definition language ("E" for English, else its first two letters) joined by
// "-" (ExportLanguagesSuffix), then " BW" for a black mono colour or " Mono" for another one.
QString GetExportFileNameSuffix(const TQVDocument& Doc);
QString ExportLanguagesSuffix(const TQVDocument& Doc);

// Resolves the links again and, with lines, computes the link ranges over them.
void RefreshExportLinks(TQVDocument& Doc, const std::vector<TQVLineData>* Lines);

// The text without C0 control characters other than TAB, LF and CR (the syllable mark U+001F
// included): XML 1.0 cannot hold them.
QString StripControlChars(QStringView Text);

// Writes the bytes through a temporary file in the same folder renamed over the target, so a
// failed export leaves an older file as it was. False with the reason in Error on failure.
[[nodiscard]] bool WriteExportFile(const QString& FilePath, const QByteArray& Bytes, QString* Error);

} // namespace qv
