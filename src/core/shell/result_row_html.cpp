/*
 * Builds the rich-text paragraph shown in column 1 of a results row. Every dictionary text is
 * escaped with EncodeHTMLEntities and wrapped in a span carrying its font's family, size, weight,
 * style and colour. Readings are cut into runs of equal tone so each run can take its tone colour.
 * It also rewrites the final tone of words ending in 一 or 不, and gathers the row style from the
 * settings.
 */
#include "core/shell/result_row_html.h"

#include "core/romanization/html_entities.h"
#include "core/romanization/syllables.h"
#include "core/settings/colors.h"
#include "core/settings/options.h"
#include "core/shell/results_geometry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Overrides Def1Font's own colour for the not-found marker only.
constexpr TColor kNotFoundGrey = 0x808080;

// A face name that cannot leave its quotes in a style attribute.
QString CssFontFamily(const QString& name)
{
    QString family;
    // Drops quotes, semicolons, angle brackets, ampersands, backslashes and control characters.
    // This lets the name sit inside single quotes within a double-quoted style attribute. A name
    // made only of such characters yields no font-family.
    for (QChar ch : name)
        if (ch != u'\'' && ch != u'"' && ch != u';' && ch != u'<' && ch != u'>' && ch != u'&' &&
            ch != u'\\' && ch.unicode() >= 0x20)
            family.append(ch);
    return family;
}

QString CssColor(TColor color)
{
    // An empty result means no color declaration, so the text keeps the surrounding colour.
    if (color == kColorAutomatic || color == kColorNone)
        return QString();
    return ColorToHtml(color);
}

// Markup that is already escaped, in the font.
QString InFont(const QString& markup, const TQVFont& font, TColor colorOverride = kColorNone)
{
    QString style;
    const QString family = CssFontFamily(font.Name);
    if (!family.isEmpty())
        style += u"font-family:'"_s + family + u"';"_s;
    if (font.Size > 0)
        style += u"font-size:"_s + QString::number(double(font.Size), 'g', 4) + u"pt;"_s;
    if (font.HasStyle(cfsBold))
        style += u"font-weight:bold;"_s;
    if (font.HasStyle(cfsItalic))
        style += u"font-style:italic;"_s;
    // kColorNone as the override means "use the font's own colour". Any other value replaces it.
    const QString color = CssColor(colorOverride != kColorNone ? colorOverride : font.ForeColor);
    if (!color.isEmpty())
        style += u"color:"_s + color + u';';
    // Without any declaration the markup is returned bare, rather than in an empty span.
    if (style.isEmpty())
        return markup;
    return u"<span style=\""_s + style + u"\">"_s + markup + u"</span>"_s;
}

QString Escaped(const QString& text)
{
    return EncodeHTMLEntities(text);
}

// A reading in the romanization font; with tone colours, each run of one tone in its colour.
QString ReadingHtml(const QString& reading, const QString& tones, const TToneColorArray& colors,
                    const TResultRowStyle& style)
{
    // Colouring needs both the switch and exactly one tone character per reading character.
    // Otherwise the whole reading is a single uncoloured run.
    const bool colored = style.ToneColors && tones.size() == reading.size();
    QString html;
    for (qsizetype start = 0; start < reading.size();) {
        qsizetype end = start + 1;
        // Extends the run while the tone stays the same: tones "1112" over a four-character
        // reading give one run of three characters in tone 1 and one run of one in tone 2.
        while (colored && end < reading.size() && tones[end] == tones[start])
            ++end;
        if (!colored)
            end = reading.size();
        QString run = reading.sliced(start, end - start);
        // Control characters are removed after slicing, so tone indices still line up with the
        // reading. A run made only of such marks becomes empty and is skipped.
        if (!style.KeepOptHyphens)
            run = WithoutControlChars(run);
        // A non-digit tone has digitValue -1 and so takes colour 0. Digits above 6 take colour 6.
        const int tone = colored ? std::clamp(tones[start].digitValue(), 0, 6) : 0;
        if (!run.isEmpty())
            html += InFont(Escaped(run), style.RomFont, colored ? colors[std::size_t(tone)] : kColorNone);
        start = end;
    }
    return html;
}

} // namespace

QString SpeakerLinkTarget(bool cantoneseScheme)
{
    return cantoneseScheme ? u"speakCant"_s : u"speakMand"_s;
}

QString SpeakerIconName(int size)
{
    return u"PLAY_SOUND_%1"_s.arg(size);
}

QString WithoutControlChars(QString text)
{
    // Removes tabs and line breaks as well, since everything below U+0020 goes.
    text.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
    return text;
}

QString ResultRowHtml(const TResultRowTexts& texts, const TResultRowStyle& style)
{
    // The pieces are appended in a fixed order: characters, other form, speaker link, reading,
    // other reading, definitions, not-found marker, second language.
    QString html = u"<p style=\"margin:0\">"_s + InFont(Escaped(texts.Chars), style.ChinFont);
    if (!texts.OtherChars.isEmpty())
        html += u' ' + InFont(u"["_s + Escaped(texts.OtherChars) + u"]"_s, style.OtherChinFont);
    if (style.Speaker)
        html += u" <a href=\""_s + SpeakerLinkTarget(style.CantoneseScheme) + u"\"><img src=\""_s +
                SpeakerIconName(style.SpeakerIconSize) + u"\" align=\"bottom\"></a>"_s;
    const bool cantonese = texts.RomanizationIsCantonese;
    const QString reading = ReadingHtml(texts.Romanization, texts.RomanizationTones,
                                        cantonese ? style.CantToneColors : style.MandToneColors, style);
    if (!reading.isEmpty())
        html += u' ' + reading;
    const QString other = ReadingHtml(texts.OtherRomanization, texts.OtherRomanizationTones,
                                      cantonese ? style.MandToneColors : style.CantToneColors, style);
    if (!other.isEmpty())
        html += InFont(u" / "_s, style.RomFont) + other;
    html += style.TwoLines ? u"<br>"_s : u" "_s;
    if (!texts.MainDefs.isEmpty())
        html += InFont(texts.MainDefsAreHtml ? texts.MainDefs : Escaped(texts.MainDefs), style.Def1Font);
    if (texts.NotFound)
        html += InFont(u" [NOT FOUND IN DICTIONARY]"_s, style.Def1Font, kNotFoundGrey);
    if (!texts.SubLanguageName.isEmpty())
        html += InFont(u" //"_s + Escaped(texts.SubLanguageName) + u": "_s + Escaped(texts.SubDefs),
                       style.Def2Font);
    html += u"</p>"_s;
    // Strips the syllable mark from the finished markup, including from HTML definitions.
    html.remove(QChar(SyllableMark));
    return html;
}

QString ApplyFinalToneOverride(const QString& romanization, const QString& chars, int scheme,
                               int overrideTone)
{
    // Only tones 2 and 4 are overrides. Any other value, including the default 255, leaves the
    // reading as it is.
    if (romanization.isEmpty() || chars.isEmpty() || (overrideTone != 2 && overrideTone != 4))
        return romanization;
    const QChar last = chars.back();
    // Only the last character of the word is checked.
    const bool yi = last == u'一';
    if (!yi && last != u'不')
        return romanization;
    QChar replacement;
    // Scheme 2 replaces the final character with a digit: "bu4" with tone 2 becomes "bu2". Scheme
    // 1 replaces it with a marked vowel: "yī" becomes "yí". Any other scheme is left alone.
    if (scheme == 2)
        replacement = overrideTone == 2 ? u'2' : u'4';
    else if (scheme == 1)
        replacement = yi ? (overrideTone == 2 ? u'í' : u'ì') : (overrideTone == 2 ? u'ú' : u'ù');
    else
        return romanization;
    QString result = romanization;
    // Replaces the last character of the reading, so the length stays the same.
    result.back() = replacement;
    return result;
}

TResultRowStyle TResultRowStyle::FromOptions(const TQVOptions& Options, bool TwoLines, int ScreenDpi)
{
    TResultRowStyle style;
    style.ChinFont = Options.DisplayFontChin1();
    style.OtherChinFont = Options.DisplayFontChin2();
    style.RomFont = Options.DisplayFontRom();
    style.Def1Font = Options.DisplayFontDef1();
    style.Def2Font = Options.DisplayFontDef2();
    style.TwoLines = TwoLines;
    style.Speaker = Options.SpeechEnabled();
    style.CantoneseScheme = IsCantRomScheme(Options.RomScheme());
    // The icon size follows the Chinese font's point size scaled to the screen resolution.
    style.SpeakerIconSize = qv::SpeakerIconSize(style.ChinFont.Size, ScreenDpi);
    style.KeepOptHyphens = Options.CopyOptHyphens();
    // Tone colouring is switched by the romanization font itself, not by a separate option.
    style.ToneColors = style.RomFont.UseToneColors;
    style.MandToneColors = Options.ToneColorsMand();
    style.CantToneColors = Options.ToneColorsCant();
    return style;
}

} // namespace qv
