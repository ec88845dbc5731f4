// Annotated words as equation fields: the stacked form, in which each line is raised above the
// lines below it, and the ruby (phonetic guide) form.

#include "core/conversion/rtf_text.h"
#include "core/settings/rounding.h"
#include "core/targets/target_app.h"

namespace qv {

namespace {

std::int32_t Offset(const TQVFont& font)
{
    // An unset offset counts as 0 in every position calculation.
    return font.VerticalOffset == kVerticalOffsetUnset ? 0 : font.VerticalOffset;
}

// The font name inside the ruby switch's double quotes.
QByteArray RubyFontName(const QString& name)
{
    return EscapeRtfText(FieldFontName(name), false);
}

// A tone-colour string extended by its first and last digit, for the parentheses around a line.
QString BracketToneColors(const QString& colors)
{
    if (colors.isEmpty())
        return colors;
    // "25" becomes "2255", giving "(" and ")" a digit each so every code unit of "(text)" keeps
    // one.
    return colors.front() + colors + colors.back();
}

QByteArray Raise(int p)
{
    return "\\\\s\\\\up " + QByteArray::number(p);
}

} // namespace

void TTargetApp::AddToPasteBuffer(const TWordInfo& WordInfo, const TConvertDetails& TargetInfo,
                                  const TQVFont& ChinFont, const TQVFont& RomFont, const TQVFont& DefFont,
                                  int Layout)
{
    TFieldContent field;
    // CharSet 1 or 2 shows characters taken from Items[CharSet-1]. Romanization schemes 1–3 read
    // Items[2], schemes 21–27 read Items[3], and any other scheme leaves ShowRom false and reads
    // Items[0]. The definition always comes from Items[4].
    field.ShowChin = TargetInfo.CharSet == 1 || TargetInfo.CharSet == 2;
    field.ShowRom = (TargetInfo.RomScheme >= 1 && TargetInfo.RomScheme <= 3) ||
                    (TargetInfo.RomScheme >= 21 && TargetInfo.RomScheme <= 27);
    field.ShowDef = TargetInfo.Def1LangID > 0;
    field.ChinText = WordInfo.Items[field.ShowChin ? TargetInfo.CharSet - 1 : 0].Text;
    int romItem = 0;
    if (TargetInfo.RomScheme >= 1 && TargetInfo.RomScheme <= 3)
        romItem = 2;
    else if (TargetInfo.RomScheme >= 21 && TargetInfo.RomScheme <= 27)
        romItem = 3;
    field.RomText = WordInfo.Items[std::size_t(romItem)].Text;
    field.DefText = WordInfo.Items[4].Text;
    field.ChinFont = ChinFont;
    field.RomFont = RomFont;
    field.DefFont = DefFont;
    field.Layout = Layout;
    AddToPasteBuffer(std::move(field));
}

void TTargetApp::AddToPasteBuffer(TFieldContent Field)
{
    AddFieldRtf(Field, nullptr, nullptr);
}

QByteArray TTargetApp::RunRtf(const QString& Text, const QByteArray* Preformatted, const TQVFont& Font,
                              const QString& ToneColors)
{
    // Preformatted RTF is wrapped as it is. Plain text is made field-safe, then escaped with tone
    // colours and wrapped.
    if (Preformatted != nullptr)
        return FormatRtfRun(*Preformatted, Font, false);
    return TextToRTF(FieldSafeText(Text), Font, ToneColors, false);
}

void TTargetApp::AddFieldRtf(TFieldContent& Field, const QByteArray* ChinRtf, const QByteArray* RomRtf)
{
    // The definition is cleaned only when it shares the field with another line. Truncation limits
    // it to the width of the wider shown line.
    if ((Field.ShowChin || Field.ShowRom) && Field.ShowDef) {
        Field.DefText = CleanDefinitionForField(Field.DefText);
        if (Field.TruncateDef) {
            double width = 0;
            if (Field.ShowChin)
                width = MeasureTextWidth(Field.ChinText, Field.ChinFont);
            if (Field.ShowRom)
                width = std::max(width, MeasureTextWidth(Field.RomText, Field.RomFont));
            Field.DefText = TruncateDefinition(Field.DefText, Field.DefFont, width);
        }
    }
    // The ruby form needs both characters and romanization and no definition; every other
    // combination is stacked.
    if (Field.Layout == 1 && Field.ShowChin && Field.ShowRom && !Field.ShowDef) {
        const QByteArray rom = RomRtf != nullptr ? "(" + *RomRtf + ")" : QByteArray();
        // The romanization run first: it takes the lower font and colour numbers.
        const QByteArray romRun = RunRtf("(" + Field.RomText + ")", RomRtf != nullptr ? &rom : nullptr,
                                         Field.RomFont, Field.RomToneColors);
        AddRubyField(Field, romRun, RunRtf(Field.ChinText, ChinRtf, Field.ChinFont, Field.ChinToneColors));
    } else {
        PasteBuffer.RTFText += StackedField(Field, ChinRtf, RomRtf);
    }
    // The plain text carries one line only: the characters, else the romanization. A
    // definition-only field adds nothing.
    if (Field.ShowChin)
        PasteBuffer.PlainText += Field.ChinText;
    else if (Field.ShowRom)
        PasteBuffer.PlainText += Field.RomText;
}

void TTargetApp::AddRubyField(const TFieldContent& Field, const QByteArray& RomRtf, const QByteArray& ChinRtf)
{
    const QByteArray separator = EscapeRtfText(QString(ListSeparator()), false);
    QByteArray code = "{\\field{\\*\\fldinst EQ \\\\* jc0 \\\\* \"Font:" + RubyFontName(Field.RomFont.Name) +
                      "\" \\\\* hps" + QByteArray::number(RoundToInt(double(Field.RomFont.Size) * 2)) +
                      " \\\\o\\\\ac(" +
                      Raise(RoundToInt(double(Field.ChinFont.Size) - 1 + Offset(Field.RomFont))) + RomRtf +
                      separator + ChinRtf + ")}{\\fldrslt }}";
    PasteBuffer.RTFText += code;
}

QByteArray TTargetApp::StackedField(TFieldContent& Field, const QByteArray* ChinRtf, const QByteArray* RomRtf)
{
    TQVFont& chinFont = Field.ChinFont;
    TQVFont& romFont = Field.RomFont;
    TQVFont& defFont = Field.DefFont;
    // Field is the caller's, so these normalised offsets and the later changes remain in it.
    chinFont.VerticalOffset = Offset(chinFont);
    romFont.VerticalOffset = Offset(romFont);
    defFont.VerticalOffset = Offset(defFont);
    const QByteArray separator = EscapeRtfText(QString(ListSeparator()), false);
    QByteArray code = "{\\field{\\*\\fldinst EQ \\\\o(";
    int p = 0;
    bool placed = false;
    if (Field.ShowChin) {
        if (Field.Inverted)
            chinFont.VerticalOffset = -chinFont.VerticalOffset;
        code += RunRtf(Field.ChinText, ChinRtf, chinFont, Field.ChinToneColors) + separator;
        // p is the raise, in points, for the next line, starting at the top of the characters.
        // Chinese 12 at offset 0 gives 11. Romanization 8 at offset 0 is then raised by 11, and p
        // becomes 18 for a definition.
        p = RoundToInt(chinFont.Size) - 1 + chinFont.VerticalOffset;
        placed = true;
    }
    if (Field.ShowRom) {
        if (placed) {
            if (Field.Inverted) {
                romFont.VerticalOffset = -romFont.VerticalOffset;
                // Inverted, the romanization goes below the characters. Chinese offset 0 and
                // romanization 8 at offset 0 give -7, and p does not grow after it.
                p = chinFont.VerticalOffset - RoundToInt(romFont.Size) + 1 + romFont.VerticalOffset;
            } else {
                p += romFont.VerticalOffset;
            }
            romFont.VerticalOffset = 0; // the field carries the raise
            const QByteArray rom = RomRtf != nullptr ? "(" + *RomRtf + ")" : QByteArray();
            code += Raise(p) +
                    RunRtf("(" + Field.RomText + ")", RomRtf != nullptr ? &rom : nullptr, romFont,
                           BracketToneColors(Field.RomToneColors)) +
                    separator;
        } else {
            // Romanization shown alone is neither bracketed nor raised.
            code += RunRtf(Field.RomText, RomRtf, romFont, Field.RomToneColors) + separator;
        }
        if (!Field.Inverted)
            p += RoundToInt(romFont.Size) - 1;
        placed = true;
    }
    if (Field.ShowDef && placed) {
        if (Field.Layout == 3) {
            code += Raise(defFont.VerticalOffset - RoundToInt(defFont.Size));
        } else {
            if (Field.Inverted) {
                defFont.VerticalOffset = -defFont.VerticalOffset;
                // Inverted, the definition goes below the previous line by its size minus 1, less
                // its own offset.
                p = p - RoundToInt(defFont.Size) + 1 + defFont.VerticalOffset;
            } else {
                p += defFont.VerticalOffset;
            }
            defFont.VerticalOffset = 0;
            code += Raise(p);
        }
        code += RunRtf("(" + Field.DefText + ")", nullptr, defFont, Field.DefToneColors) + separator;
    }
    // The last line's trailing separator is dropped so the \o list closes straight after it.
    if (code.endsWith(separator))
        code.chop(separator.size());
    code += ")}{\\fldrslt }}";
    return code;
}

} // namespace qv
