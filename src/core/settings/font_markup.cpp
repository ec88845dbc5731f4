/*
 * Wraps a text in tags that set its font and colour, either as the look-up window's Font markup or
 * as an HTML FONT tag. Both go through ColorToHtml, so Automatic and None come out black.
 */
#include "core/settings/font_markup.h"

#include "core/settings/rounding.h"

using namespace Qt::StringLiterals;

namespace qv {

QString FontMarkup(const QString& text, const TQVFont& font, bool withName, double size, bool withSize)
{
    QString markup = u"<Font "_s;
    if (withName) {
        markup += u"Name=\"" + font.Name.toHtmlEscaped() + u"\" ";
    }
    if (withSize) {
        // A size of 0 or less falls back to the font's own size; 'g' with 15 digits gives 10.5 as
        // "10.5".
        const double shown = size > 0 ? size : static_cast<double>(font.Size);
        markup += u"Size=\"" + QString::number(shown, 'g', 15) + u"\" ";
    }
    markup += u" Color=\"" + ColorToHtml(font.ForeColor) + u"\">" + text.toHtmlEscaped() + u"</Font>";
    if (font.HasStyle(cfsItalic)) {
        markup = u"<i>" + markup + u"</i>";
    }
    if (font.HasStyle(cfsBold)) {
        markup = u"<b>" + markup + u"</b>";
    }
    return markup;
}

QString HtmlFontTag(const QString& text, const QString& face, double size, int pixelsPerInch,
                    TColor backColor, TColor color)
{
    QString tag = u"<FONT "_s;
    if (!face.isEmpty()) {
        tag += u"face=\"" + face.toHtmlEscaped() + u'"';
    }
    if (size > 0) {
        // The size scales with the screen: 12 at 144 pixels per inch gives 12 × 144 / 96 = 18.
        tag += u" size=\"" + QString::number(RoundToInt(size * pixelsPerInch / 96.0)) + u'"';
    }
    tag += u" color=\"" + ColorToHtml(color) + u'"';
    if (backColor != kColorNone) {
        tag += u" bgcolor=\"" + ColorToHtml(backColor) + u'"';
    }
    return tag + u'>' + text.toHtmlEscaped() + u"</FONT>";
}

} // namespace qv
