// The second pass of a PDF export, with libqpdf: the outline, named destinations, internal links
// and document information that the PDF writer cannot write, and the mended text mapping of the
// fonts.

#include "core/documents/export/export_common.h"
#include "render/pdf_marks.h"
#include "render/radical_ideographs.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

using QOH = QPDFObjectHandle;

// The unified ideograph that a Kangxi or supplementary radical stands for; 0 when it has none.
char16_t IdeographOfRadical(char16_t Unit)
{
    // Binary search on the first member of each pair, so kRadicalIdeographs must stay sorted by
    // radical in ascending order; a unit counts only on an exact match, and any other unit gives
    // 0.
    const auto found = std::lower_bound(
        kRadicalIdeographs.begin(), kRadicalIdeographs.end(), Unit,
        [](const std::pair<char16_t, char16_t>& entry, char16_t unit) { return entry.first < unit; });
    return found != kRadicalIdeographs.end() && found->first == Unit ? found->second : 0;
}

// The hex digits of a destination with every radical replaced; false when none was.
bool MendHexTarget(QByteArray& Hex)
{
    // Walks the digits in whole groups of four. Each hit is written back as exactly four digits,
    // so the offsets of the later groups stay valid. Digits left over at the end are never read:
    // with 10 digits, only the groups at 0 and 4 are checked.
    bool changed = false;
    for (qsizetype at = 0; at + 4 <= Hex.size(); at += 4) {
        bool ok = false;
        // A group that is not hex gives ok false and is left as it stands.
        const char16_t unit = char16_t(Hex.mid(at, 4).toUInt(&ok, 16));
        const char16_t ideograph = ok ? IdeographOfRadical(unit) : 0;
        if (ideograph != 0) {
            Hex.replace(at, 4, QByteArray::number(ideograph, 16).toUpper().rightJustified(4, '0'));
            changed = true;
        }
    }
    return changed;
}

// Value in upper-case hex, padded with zeros to Digits and put in angle brackets: 0xAB with 4
// digits gives <00AB>.
QByteArray HexToken(uint Value, qsizetype Digits)
{
    return '<' + QByteArray::number(Value, 16).toUpper().rightJustified(Digits, '0') + '>';
}

// Reads the CMap's tokens: hex strings, brackets and the words between them.
class TCMapReader {
public:
    // Only a reference to Data is kept, so the array must outlive the reader.
    explicit TCMapReader(const QByteArray& Data) : fData(Data) {}
    // The next token with the text before it; false at the end.
    bool Next(QByteArray& Before, QByteArray& Token)
    {
        // start is taken before the whitespace is skipped, so Before holds that whitespace and the
        // caller can copy it through unchanged.
        const qsizetype start = fPos;
        while (fPos < fData.size() && QChar::isSpace(uchar(fData[fPos])))
            ++fPos;
        if (fPos >= fData.size())
            return false;
        qsizetype end = fPos + 1;
        // A token starting with '<' runs to the next '>' inclusive, or to the end when there is
        // none. A dictionary opener such as <</A 1>> therefore comes out as <</A 1> followed by a
        // separate >.
        if (fData[fPos] == '<') {
            end = fData.indexOf('>', fPos);
            end = end < 0 ? fData.size() : end + 1;
        } else if (fData[fPos] != '[' && fData[fPos] != ']') {
            while (end < fData.size() && !QChar::isSpace(uchar(fData[end])) && fData[end] != '<' &&
                   fData[end] != '[' && fData[end] != ']')
                ++end;
        }
        Before = fData.mid(start, fPos - start);
        Token = fData.mid(fPos, end - fPos);
        fPos = end;
        return true;
    }
    QByteArray Rest() const { return fData.mid(fPos); }

private:
    const QByteArray& fData;
    qsizetype fPos = 0;
};

// A token starting with << is a dictionary, not a hex string, so its contents are never mended.
bool IsHex(const QByteArray& Token)
{
    return Token.startsWith('<') && Token.endsWith('>') && !Token.startsWith("<<");
}

QByteArray HexDigits(const QByteArray& Token)
{
    return Token.mid(1, Token.size() - 2);
}

} // namespace

// Walks the tokens and copies each one to out, with the whitespace before it. Only inside bfchar
// and bfrange sections is a hex token checked for being a destination. A bfchar entry is <src>
// <dst>; a bfrange entry is <lo> <hi> <dst> or <lo> <hi> [<dst> ...]. entry gathers the source
// tokens until the destination arrives.
QByteArray MendRadicalTargets(const QByteArray& CMap)
{
    enum { kNone, kChar, kRange } section = kNone;
    QByteArray out;
    out.reserve(CMap.size());
    TCMapReader reader(CMap);
    QByteArray before, token;
    std::vector<QByteArray> entry; // the hex tokens of the bfchar or bfrange entry so far
    bool changed = false;
    // Within a bfrange array every hex token is a destination. entry keeps lo and hi until the
    // closing bracket clears it.
    bool inArray = false;
    while (reader.Next(before, token)) {
        out += before;
        // entry is reset at each section start, so source tokens never carry over from an earlier
        // section.
        if (token == "beginbfchar" || token == "beginbfrange") {
            section = token == "beginbfchar" ? kChar : kRange;
            entry.clear();
        } else if (token == "endbfchar" || token == "endbfrange") {
            section = kNone;
        } else if (section != kNone && token == "[") {
            inArray = true;
        } else if (section != kNone && token == "]") {
            inArray = false;
            entry.clear();
        } else if (section != kNone && IsHex(token)) {
            QByteArray hex = HexDigits(token);
            // A token is a destination once the entry holds its sources: one in bfchar, two in
            // bfrange. With <0010> <0012> <2000>, the first two tokens go into entry and the third
            // is the target.
            const bool target = inArray || entry.size() == (section == kChar ? 1u : 2u);
            if (!target) {
                entry.push_back(hex);
            } else if (section == kRange && !inArray) {
                // lo hi dst: consecutive targets; spelled out when one of them is a radical.
                bool okLo = false, okHi = false, okDst = false;
                const uint lo = entry[0].toUInt(&okLo, 16), hi = entry[1].toUInt(&okHi, 16);
                const uint dst = hex.toUInt(&okDst, 16);
                bool radical = false;
                // A range is checked only when every number parses, the destination has exactly
                // four digits, hi is at least lo, and the range spans at most 256 codes. Anything
                // else passes through untouched. For lo 0x10, hi 0x12 and dst 0x2000, the units
                // 0x2000, 0x2001 and 0x2002 are tested.
                if (okLo && okHi && okDst && hex.size() == 4 && hi >= lo && hi - lo < 256) {
                    for (uint k = 0; k <= hi - lo; ++k)
                        radical = radical || IdeographOfRadical(char16_t(dst + k)) != 0;
                }
                // A range that reaches a radical is spelled out as an array of one destination per
                // code, so only the radical slots change. lo 0x10 and hi 0x11 give [<d0> <d1>],
                // with each radical replaced by its ideograph.
                if (radical) {
                    token = "[";
                    for (uint k = 0; k <= hi - lo; ++k) {
                        const char16_t unit = char16_t(dst + k);
                        const char16_t ideograph = IdeographOfRadical(unit);
                        token += HexToken(ideograph != 0 ? ideograph : unit, 4);
                    }
                    token += "]";
                    changed = true;
                }
                // Cleared so the next lo hi pair starts fresh.
                entry.clear();
            } else {
                // Covers bfchar destinations and bfrange array elements. A destination of several
                // units has each four-digit group mended.
                if (MendHexTarget(hex)) {
                    token = '<' + hex + '>';
                    changed = true;
                }
                if (!inArray)
                    entry.clear();
            }
        }
        out += token;
    }
    // Rest holds whatever follows the last token.
    out += reader.Rest();
    // The result differs from the input only when at least one destination was replaced.
    return changed ? out : CMap;
}

namespace {

QOH Number(double Value)
{
    // The real is written with two decimal places.
    return QOH::newReal(Value, 2);
}

QOH Unicode(const QString& Text)
{
    // toStdString gives UTF-8, which is the form newUnicodeString takes.
    return QOH::newUnicodeString(Text.toStdString());
}

// [page /XYZ null top null]: the page scrolled to that height, the zoom kept.
QOH Destination(std::vector<QPDFPageObjectHelper>& Pages, int Page, double Top)
{
    // PDF y grows upward from the bottom, while the marks count from the top. Top is therefore
    // turned into height - Top: with a media box top of 842 and Top 100, the destination is at y
    // 742.
    QOH page = Pages[std::size_t(Page)].getObjectHandle();
    const double height = Pages[std::size_t(Page)].getMediaBox().getArrayAsRectangle().ury;
    return QOH::newArray({page, QOH::newName("/XYZ"), QOH::newNull(), Number(height - Top), QOH::newNull()});
}

// Marks that point at pages the raw file lacks are skipped by every adder, not indexed.
bool ValidPage(std::vector<QPDFPageObjectHelper>& Pages, int Page)
{
    return Page >= 0 && std::size_t(Page) < Pages.size();
}

void AddDestinations(QPDF& Pdf, std::vector<QPDFPageObjectHelper>& Pages, const TPdfMarks& Marks)
{
    // A name tree keeps its names sorted; the first destination of a name wins.
    std::map<std::string, QOH> sorted;
    // std::map::emplace ignores a name already present, and the map orders the names by their
    // UTF-8 bytes. That is the sorted order a single name tree node needs.
    for (const TPdfDestination& dest : Marks.Destinations) {
        if (ValidPage(Pages, dest.Page))
            sorted.emplace(dest.Name.toStdString(), Destination(Pages, dest.Page, dest.Top));
    }
    if (sorted.empty())
        return;
    // A single leaf node whose /Names array alternates a name and its destination array.
    QOH names = QOH::newArray();
    for (const auto& [name, dest] : sorted) {
        names.appendItem(QOH::newString(name));
        names.appendItem(dest);
    }
    QOH tree = Pdf.makeIndirectObject(QOH::newDictionary({{"/Names", names}}));
    QOH root = Pdf.getRoot();
    QOH catalogNames = root.getKey("/Names");
    // The catalog's /Names dictionary is created when absent. An existing /Dests entry in it is
    // replaced.
    if (!catalogNames.isDictionary()) {
        catalogNames = QOH::newDictionary();
        root.replaceKey("/Names", catalogNames);
    }
    catalogNames.replaceKey("/Dests", tree);
}

void AddLinks(QPDF& Pdf, std::vector<QPDFPageObjectHelper>& Pages, const TPdfMarks& Marks)
{
    for (const TPdfLink& link : Marks.Links) {
        if (!ValidPage(Pages, link.Page))
            continue;
        QOH page = Pages[std::size_t(link.Page)].getObjectHandle();
        const double height = Pages[std::size_t(link.Page)].getMediaBox().getArrayAsRectangle().ury;
        // The top-based rectangle is flipped into PDF coordinates. With a page height of 842 and a
        // rectangle from top 100 to bottom 120, the annotation spans y 722 to 742. The zero
        // /Border hides the frame, and the string /Dest is resolved through the /Dests name tree.
        QOH annot = Pdf.makeIndirectObject(QOH::newDictionary(
            {{"/Type", QOH::newName("/Annot")},
             {"/Subtype", QOH::newName("/Link")},
             {"/Rect", QOH::newArray({Number(link.Rect.left()), Number(height - link.Rect.bottom()),
                                      Number(link.Rect.right()), Number(height - link.Rect.top())})},
             {"/Border", QOH::newArray({QOH::newInteger(0), QOH::newInteger(0), QOH::newInteger(0)})},
             {"/Dest", QOH::newString(link.Destination.toStdString())}}));
        // New links are appended after any annotations the page already has.
        QOH annots = page.getKey("/Annots");
        if (!annots.isArray()) {
            annots = QOH::newArray();
            page.replaceKey("/Annots", annots);
        }
        annots.appendItem(annot);
    }
}

void AddOutline(QPDF& Pdf, std::vector<QPDFPageObjectHelper>& Pages, const TPdfMarks& Marks)
{
    // Count ends up holding the number of all descendants of a node, not only its direct children.
    struct TNode {
        QOH Dict;
        int Level;
        std::vector<std::size_t> Children;
        int Count = 0;
    };
    // The outline root has level -1, so an item of any level from 0 up fits beneath it.
    std::vector<TNode> nodes{
        {Pdf.makeIndirectObject(QOH::newDictionary({{"/Type", QOH::newName("/Outlines")}})), -1, {}}};
    std::vector<std::size_t> open{0}; // the path from the root to the last item
    for (const TPdfOutlineItem& item : Marks.Outline) {
        if (!ValidPage(Pages, item.Page))
            continue;
        // The open path is popped until its last node has a lower level, which makes that node the
        // parent. With levels 0, 1, 1, 0, the second 1 replaces the first under the 0, and the
        // last 0 pops back to the root. The root's level of -1 always stops the loop.
        while (nodes[open.back()].Level >= item.Level)
            open.pop_back();
        const std::size_t parent = open.back();
        nodes.push_back(
            {Pdf.makeIndirectObject(QOH::newDictionary(
                 {{"/Title", Unicode(item.Title)}, {"/Dest", Destination(Pages, item.Page, item.Top)}})),
             item.Level,
             {}});
        nodes[parent].Children.push_back(nodes.size() - 1);
        open.push_back(nodes.size() - 1);
    }
    // Only the root: no item had a valid page, so no outline is written.
    if (nodes.size() == 1)
        return;
    // Children come after their parents: the counts are summed from the end.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        TNode& node = nodes[i];
        for (std::size_t k = 0; k < node.Children.size(); ++k) {
            const std::size_t child = node.Children[k];
            QOH dict = nodes[child].Dict;
            dict.replaceKey("/Parent", node.Dict);
            if (k > 0)
                dict.replaceKey("/Prev", nodes[node.Children[k - 1]].Dict);
            if (k + 1 < node.Children.size())
                dict.replaceKey("/Next", nodes[node.Children[k + 1]].Dict);
            // A child adds itself plus its own count. A parent with one child holding two children
            // ends with a count of 3. The child was visited first because it sits later in nodes.
            node.Count += 1 + nodes[child].Count;
        }
        if (!node.Children.empty()) {
            node.Dict.replaceKey("/First", nodes[node.Children.front()].Dict);
            node.Dict.replaceKey("/Last", nodes[node.Children.back()].Dict);
            node.Dict.replaceKey("/Count", QOH::newInteger(node.Count));
        }
    }
    QOH root = Pdf.getRoot();
    root.replaceKey("/Outlines", nodes[0].Dict);
    // Asks viewers to show the outline panel when the file opens.
    root.replaceKey("/PageMode", QOH::newName("/UseOutlines"));
}

void SetInformation(QPDF& Pdf, const TPdfMarks& Marks)
{
    // The /Info dictionary is created in the trailer when missing. Title, Author and Creator then
    // replace any values the first pass wrote.
    QOH trailer = Pdf.getTrailer();
    QOH info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = Pdf.makeIndirectObject(QOH::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", Unicode(Marks.Title));
    info.replaceKey("/Author", Unicode(Marks.Author));
    info.replaceKey("/Creator", QOH::newString(""));
}

void MendFonts(QPDF& Pdf)
{
    // Every dictionary with a /ToUnicode stream is visited, so each font's map is seen wherever it
    // sits in the file.
    for (QOH object : Pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.hasKey("/ToUnicode"))
            continue;
        QOH map = object.getKey("/ToUnicode");
        if (!map.isStream())
            continue;
        // The stream is fully decoded before the CMap text is parsed. The replacement is stored
        // with no filter and no decode parameters.
        const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const QByteArray cmap(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
        const QByteArray mended = MendRadicalTargets(cmap);
        // A map without radical destinations is left as it was.
        if (mended != cmap)
            map.replaceStreamData(mended.toStdString(), QOH::newNull(), QOH::newNull());
    }
}

} // namespace

// Runs the adders and the font mending on the parsed file, then serialises it to memory. An
// exception from any qpdf step returns false with the message and does not reach FilePath.
bool FinishPdf(const QString& RawPdf, const QString& FilePath, const TPdfMarks& Marks, QString* Error)
{
    QByteArray bytes;
    try {
        QPDF pdf;
        // Warnings are silenced; errors still throw and are caught below.
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(RawPdf).constData());
        // The vector is indexed by the 0-based page numbers that the marks use.
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        AddDestinations(pdf, pages, Marks);
        AddLinks(pdf, pages, Marks);
        AddOutline(pdf, pages, Marks);
        SetInformation(pdf, Marks);
        MendFonts(pdf);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        bytes = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception& e) {
        if (Error != nullptr)
            *Error = u"The PDF could not be completed: "_s + QString::fromUtf8(e.what());
        return false;
    }
    // Bytes go to disk only after the whole qpdf pass has succeeded.
    return WriteExportFile(FilePath, bytes, Error);
}

} // namespace qv
