/*
 * Builds RTF for a target in PasteBuffer and holds the base behaviour of every target operation.
 * Formatting a run registers its font and colour in the buffer's tables as a side effect, so the
 * head (RTFPasteHead) must be built after the body is complete. The Insert methods each reset the
 * buffer, fill it, and call FlushPasteBuffer; the base flush only discards the result. The
 * destructor empties the buffer as well.
 */
#include "core/targets/target_app.h"

#include "core/conversion/rtf_text.h"
#include "core/services/clipboard_service.h"
#include "core/settings/options.h"

#include <cmath>
#include <utility>

namespace qv {

TTargetApp::~TTargetApp()
{
    ResetPasteBuffer();
}

// The base target never asks for a space before inserted text.
bool TTargetApp::NeedsSpaceBefore(QChar /*Ch*/)
{
    return false;
}

int TTargetApp::FlushPasteBuffer()
{
    ResetPasteBuffer();
    return 0;
}

// The base ignores ToneColors; TQVDocApp overrides this to colour by tone.
QByteArray TTargetApp::EscapeRTF(const QString& Text, bool EscapeAll, const QString& /*ToneColors*/)
{
    return EscapeRtfText(Text, EscapeAll);
}

QByteArray TTargetApp::TextToRTF(const QString& ws, const TQVFont& Font, const QString& ToneColors,
                                 bool ConvertHFCodes)
{
    return FormatRtfRun(EscapeRTF(ws, false, ToneColors), Font, ConvertHFCodes);
}

QByteArray TTargetApp::FormatRtfRun(QByteArray t, const TQVFont& Font, bool ConvertHFCodes)
{
    // Empty text returns empty with no group, so no font or colour entry is registered for it.
    if (t.isEmpty())
        return t;
    if (ConvertHFCodes) {
        // The header and footer placeholders, as they read once escaped.
        t.replace("\\{PageNum\\}", "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}");
        t.replace("\\{PageCount\\}", "{\\field{\\*\\fldinst NUMPAGES }{\\fldrslt 1}}");
    }
    QByteArray styles;
    if (Font.HasStyle(cfsBold))
        styles += "\\b";
    if (Font.HasStyle(cfsItalic))
        styles += "\\i";
    const std::int32_t offset = Font.VerticalOffset == kVerticalOffsetUnset ? 0 : Font.VerticalOffset;
    if (offset > 0)
        styles += "\\up" + QByteArray::number(qint64(offset) * 2);
    else if (offset < 0)
        styles += "\\dn" + QByteArray::number(-qint64(offset) * 2);
    // Tone digits get their own groups when superscripted, or when an enabled tone-number colour
    // differs from the text colour.
    if (Font.ToneNumbersSuperscript || (Font.UseToneNumberColor && Font.ToneNumberColor != Font.ForeColor))
        t = ToneNumbersToRTF(t, Font.ToneNumberColor, Font.ToneNumbersSuperscript);
    // \fs takes half-points rounded up, so size 10.3 (20.6) gives 21. Negative sizes clamp to 0.
    const int halfPoints = int(std::ceil(double(std::max(Font.Size, 0.0f)) * 2));
    // Calling FontIndex and ColorIndex here adds the font and colour to the tables that
    // RTFPasteHead later writes.
    return "{\\f" + QByteArray::number(FontIndex(Font.Name)) + "\\fs" + QByteArray::number(halfPoints) +
           styles + "\\cf" + QByteArray::number(ColorIndex(Font.ForeColor)) + ' ' + t + '}';
}

QByteArray TTargetApp::ToneNumbersToRTF(const QByteArray& t, TColor Color, bool Superscript)
{
    const QByteArray colour = QByteArray::number(ColorIndex(Color));
    const QByteArray tag = QByteArray(Superscript ? "{\\super\\cf" : "{\\cf") + colour + ' ';
    return MarkToneDigits(t, tag, " -");
}

int TTargetApp::FontIndex(const QString& Name)
{
    // The index is the position in \fonttbl, matching the \fN numbers that RTFPasteHead writes
    // from the same vector. A repeated name reuses its number.
    std::vector<QString>& names = PasteBuffer.FontNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == Name)
            return int(i);
    }
    if (int(names.size()) >= kPasteBufferTableLimit)
        return 0; // the table is full: the first font stands in
    names.push_back(Name);
    return int(names.size()) - 1;
}

int TTargetApp::ColorIndex(TColor Color)
{
    // Automatic maps to entry 0, the empty entry written right after \colortbl. Other colours are
    // numbered from 1 in order of first use, so the first red seen is 1 and a later red also gets
    // 1.
    if (Color == kColorAutomatic)
        return 0;
    std::vector<TColor>& colours = PasteBuffer.FontColours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (colours[i] == Color)
            return int(i) + 1;
    }
    if (int(colours.size()) >= kPasteBufferTableLimit)
        return 0; // the table is full: the automatic colour stands in
    colours.push_back(Color);
    return int(colours.size());
}

void TTargetApp::ResetPasteBuffer()
{
    PasteBuffer.FontNames.clear();
    PasteBuffer.FontColours.clear();
    PasteBuffer.RTFText.clear();
    PasteBuffer.PlainText.clear();
}

void TTargetApp::AddCodeToPasteBuffer(const QByteArray& s)
{
    PasteBuffer.RTFText += s;
}

void TTargetApp::AddToPasteBuffer(const QString& ws, const TQVFont& aFont, bool ConvertHFCodes,
                                  const QString& ToneColors)
{
    PasteBuffer.RTFText += TextToRTF(ws, aFont, ToneColors, ConvertHFCodes);
    PasteBuffer.PlainText += ws;
}

QByteArray TTargetApp::RTFPasteString()
{
    // The head reads the tables as they stand, so this belongs after the last run is added. The
    // final brace closes the \rtf1 group.
    return RTFPasteHead() + PasteBuffer.RTFText + '}';
}

QByteArray TTargetApp::TakeRTFBody()
{
    // The plain text is dropped while the tables stay, so later bodies keep using the same font
    // and colour numbers.
    PasteBuffer.PlainText.clear();
    return std::exchange(PasteBuffer.RTFText, QByteArray());
}

QByteArray TTargetApp::RTFPasteHead() const
{
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (std::size_t n = 0; n < PasteBuffer.FontNames.size(); ++n)
        rtf +=
            "{\\f" + QByteArray::number(qulonglong(n)) + ' ' + RTFFontName(PasteBuffer.FontNames[n]) + ";}";
    rtf += '}';
    // With tone colours on, no colour table is written; a stylesheet of character styles takes its
    // place.
    if (!Options().InsertToneColors()) {
        rtf += "{\\colortbl;";
        for (const TColor colour : PasteBuffer.FontColours) {
            if (colour == kColorAutomatic)
                continue;
            // TColor is read with red in the low byte: 0x0000FF writes \red255\green0\blue0.
            rtf += "\\red" + QByteArray::number(colour & 0xFF) + "\\green" +
                   QByteArray::number((colour >> 8) & 0xFF) + "\\blue" +
                   QByteArray::number((colour >> 16) & 0xFF) + ';';
        }
        rtf += '}';
    } else {
        rtf +=
            "{\\stylesheet{\\s1\\cf3 Normal;}"
            "{\\*\\cs2 Pin0;}{\\*\\cs3 Pin1;}{\\*\\cs4 Pin2;}{\\*\\cs5 Pin3;}{\\*\\cs6 Pin4;}{\\*\\cs7 Pin5;}"
            "{\\*\\cs8 Chin0;}{\\*\\cs9 Chin1;}{\\*\\cs10 Chin2;}{\\*\\cs11 Chin3;}{\\*\\cs12 Chin4;}"
            "{\\*\\cs13 Chin5;}{\\*\\cs14 Def;}}";
    }
    return rtf;
}

bool TTargetApp::PutRTFInClipboard(const QByteArray& RTFString, const QString& PlainText)
{
    // With no RTF, the plain text is still put on the clipboard (its result ignored) and the call
    // reports false.
    if (RTFString.isEmpty()) {
        (void)Clipboard().PutText(PlainText);
        return false;
    }
    return Clipboard().PutRtfAndText(RTFString, PlainText);
}

void TTargetApp::InsertChinOnly(const QString& ws, const TQVFont& QVFont, const TQVToneProfile& ToneProfile)
{
    // The reset comes first so that nothing left from an earlier delivery goes out with this one.
    ResetPasteBuffer();
    if (Options().InsertToneColors()) {
        // The tone-style wrapper already produces RTF, so it goes to FormatRtfRun directly and is
        // not escaped again. The plain text stays the bare characters.
        PasteBuffer.RTFText += FormatRtfRun(WrapChineseToneStyles(ws, ToneProfile), QVFont, false);
        PasteBuffer.PlainText += ws;
    } else {
        AddToPasteBuffer(ws, QVFont, false, QString());
    }
    FlushPasteBuffer();
}

void TTargetApp::InsertRomOnly(const QString& ws, const TQVFont& QVFont, const TQVToneProfile& ToneProfile,
                               bool AutoSpace)
{
    ResetPasteBuffer();
    // For empty text the buffer is only reset; nothing is flushed.
    if (ws.isEmpty())
        return;
    // The leading space is asked about by the text's first character and goes in the same font as
    // the text.
    if (AutoSpace && NeedsSpaceBefore(ws.front()))
        AddToPasteBuffer(QStringLiteral(" "), QVFont, false, QString());
    if (Options().InsertToneColors()) {
        PasteBuffer.RTFText += FormatRtfRun(WrapRomToneStyles(ws, ToneProfile), QVFont, false);
        PasteBuffer.PlainText += ws;
    } else {
        AddToPasteBuffer(ws, QVFont, false, QString());
    }
    FlushPasteBuffer();
}

void TTargetApp::InsertField(bool ShowChin, bool ShowRom, bool ShowDef, const QString& ChinText,
                             const QString& RomText, const QString& DefText, const TQVFont& ChinFont,
                             const TQVFont& RomFont, const TQVFont& DefFont, int Layout,
                             const TQVToneProfile& ToneProfile, bool TruncateDef)
{
    ResetPasteBuffer();
    // QChar(0) asks whether a field in general needs a leading space. The space uses the Chinese
    // font when characters are shown, but with the romanization font's name when both lines are
    // shown; otherwise it uses the romanization font.
    if (NeedsSpaceBefore(QChar(0))) {
        TQVFont spaceFont = ShowChin ? ChinFont : RomFont;
        if (ShowChin && ShowRom)
            spaceFont.Name = RomFont.Name;
        AddToPasteBuffer(QStringLiteral(" "), spaceFont, false, QString());
    }
    // The tone-colour strings stay empty and the field is not inverted.
    TFieldContent field{ShowChin, ShowRom, ShowDef,     ChinText, RomText, DefText, ChinFont, RomFont,
                        DefFont,  Layout,  TruncateDef, false,    {},      {},      {}};
    if (Options().InsertToneColors()) {
        // The tone-styled lines are passed to AddFieldRtf as ready RTF, so they are used as they
        // are instead of being escaped from the text.
        const QByteArray chin = WrapChineseToneStyles(FieldSafeText(ChinText), ToneProfile);
        const QByteArray rom = WrapRomToneStyles(FieldSafeText(RomText), ToneProfile);
        AddFieldRtf(field, &chin, &rom);
    } else {
        AddFieldRtf(field, nullptr, nullptr);
    }
    FlushPasteBuffer();
}

} // namespace qv
