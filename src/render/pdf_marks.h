#pragma once

// What the pages of a PDF export carry besides their painting: the outline, the named
// destinations, the internal links and the document information. Positions are points from the
// top left corner of a page; pages are counted from 0.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace qv {

struct TPdfOutlineItem {
    QString Title;
    int Level = 0; // 0..5
    int Page = 0;
    double Top = 0;
};

struct TPdfDestination {
    QString Name;
    int Page = 0;
    double Top = 0;
};

struct TPdfLink {
    int Page = 0;
    QRectF Rect;
    QString Destination; // a destination name
};

struct TPdfMarks {
    QString Title;
    QString Author;
    std::vector<TPdfOutlineItem> Outline;
    std::vector<TPdfDestination> Destinations;
    std::vector<TPdfLink> Links;
};

// Reads the painted pages of RawPdf, adds the marks, mends the text mapping of the fonts (glyphs
// shared by an ideograph and a Kangxi or supplementary radical are mapped to the ideograph, so
// copied and searched text holds the everyday character) and writes the result to FilePath
// through a temporary file. False with the reason in Error.
[[nodiscard]] bool FinishPdf(const QString& RawPdf, const QString& FilePath, const TPdfMarks& Marks,
                             QString* Error);

// A ToUnicode map with its radical targets replaced by the unified ideographs; unchanged when it
// has none.
QByteArray MendRadicalTargets(const QByteArray& CMap);

} // namespace qv
