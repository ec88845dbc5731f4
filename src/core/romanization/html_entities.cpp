/*
 * Converts between plain text and the six HTML entities named in the header, using whole-string
 * replacements on a copy.
 */
#include "core/romanization/html_entities.h"

namespace qv {

QString EncodeHTMLEntities(QStringView text)
{
    QString result = text.toString();
    // The ampersand is replaced first. Done later, it would also turn the "&" of every entity
    // written before it into "&amp;".
    result.replace(QChar(u'&'), QStringLiteral("&amp;"));
    result.replace(QChar(0x00A0), QStringLiteral("&nbsp;"));
    result.replace(QChar(0x00A9), QStringLiteral("&copy;"));
    result.replace(QChar(u'<'), QStringLiteral("&lt;"));
    result.replace(QChar(u'>'), QStringLiteral("&gt;"));
    result.replace(QChar(u'"'), QStringLiteral("&quot;"));
    return result;
}

QString DecodeHTMLEntities(QStringView text)
{
    QString result = text.toString();
    // Text without "&" can hold no entity, so the copy is returned unchanged.
    if (!result.contains(u'&'))
        return result;
    result.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    result.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    result.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    result.replace(QStringLiteral("&nbsp;"), QString(QChar(0x00A0)));
    result.replace(QStringLiteral("&copy;"), QString(QChar(0x00A9)));
    // &amp; is decoded last, so "&amp;lt;" gives "&lt;" and not "<".
    result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return result;
}

} // namespace qv
