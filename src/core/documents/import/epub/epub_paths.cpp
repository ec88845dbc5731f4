#include "core/documents/import/epub/epub_paths.h"

#include <QByteArray>
#include <QStringList>

namespace qv {

namespace {

int HexValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Decodes %XX escapes as UTF-8 bytes; false on a cut escape or a result that is not UTF-8.
bool PercentDecode(QStringView Text, QString& Out)
{
    if (!Text.contains(u'%')) {
        Out = Text.toString();
        return true;
    }
    QByteArray bytes;
    const QByteArray utf8 = Text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes.append(utf8[i]);
            continue;
        }
        if (i + 2 >= utf8.size())
            return false;
        const int high = HexValue(QChar(utf8[i + 1]));
        const int low = HexValue(QChar(utf8[i + 2]));
        if (high < 0 || low < 0)
            return false;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    Out = QString::fromUtf8(bytes);
    // A decoded NUL or an invalid sequence never names an entry.
    return !Out.contains(QChar(0)) && !Out.contains(QChar::ReplacementCharacter);
}

// A scheme ("http:", "mailto:") before the first "/": the href leaves the archive.
bool HasScheme(QStringView Href)
{
    const qsizetype colon = Href.indexOf(u':');
    if (colon <= 0)
        return false;
    const qsizetype slash = Href.indexOf(u'/');
    return slash < 0 || colon < slash;
}

} // namespace

QString ArchiveFolderOf(QStringView Path)
{
    const qsizetype slash = Path.lastIndexOf(u'/');
    // A path whose only "/" is its first character sits at the root.
    return slash > 0 ? Path.left(slash + 1).toString() : QString();
}

QStringView HrefWithoutFragment(QStringView Href)
{
    qsizetype end = Href.size();
    for (const char16_t cut : {u'#', u'?'}) {
        const qsizetype at = Href.indexOf(QChar(cut));
        if (at >= 0 && at < end)
            end = at;
    }
    return Href.left(end);
}

QString ResolveArchiveHref(QStringView BaseFolder, QStringView Href)
{
    const QStringView path = HrefWithoutFragment(Href.trimmed());
    if (path.isEmpty() || HasScheme(path) || path.contains(u'\\'))
        return {};
    QString decoded;
    if (!PercentDecode(path, decoded) || decoded.contains(u'\\'))
        return {};
    const QString joined = decoded.startsWith(u'/') ? decoded : BaseFolder.toString() + decoded;
    QStringList parts;
    for (const QString& part : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (parts.isEmpty())
                return {}; // above the root of the archive
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    if (parts.isEmpty() || decoded.endsWith(u'/'))
        return {};
    return parts.join(u'/');
}

} // namespace qv
