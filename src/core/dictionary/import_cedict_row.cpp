// CEDICT lines ("中國 中国 [Zhong1 guo2] /China/") and the detection of a file's format.

#include "core/dictionary/import_rows.h"
#include "core/romanization/stored_form.h"

namespace qv {

namespace {

constexpr int DetectMaxLines = 501;
constexpr int DetectEnoughLines = 10;

} // namespace

bool ParseCEDictRow(QStringView Row, int Language, TImportRow& Result)
{
    Result = TImportRow();
    // These are set before any check, so even a rejected row carries them.
    Result.Word.Frequency = std::uint32_t(-1);
    Result.Word.Rank = -1;
    // Rows shorter than five characters and "#" comment rows are no entries.
    if (Row.size() < 5 || Row.startsWith(u'#'))
        return false;
    // The search starts at index 4, past the shortest possible "X Y " forms.
    const qsizetype open = Row.indexOf(u'[', 4);
    if (open < 0)
        return false;
    // The two forms are split at their blank, so that characters beyond U+FFFF (two code units)
    // are never cut in half.
    const QStringView forms = Row.left(open).trimmed();
    const qsizetype blank = forms.indexOf(u' ');
    // A blank at the start or the end of the forms would leave one of them empty.
    if (blank <= 0 || blank == forms.size() - 1)
        return false;
    Result.Word.Traditional = forms.left(blank).toString();
    Result.Word.Simplified = forms.mid(blank + 1).toString();
    // Searching from open + 2 means the reading has at least one character.
    const qsizetype close = Row.indexOf(u']', open + 2);
    if (close < 0)
        return false;
    Result.Word.Mandarin = UColonToV(Row.mid(open + 1, close - open - 1));
    if (Result.Word.Mandarin.trimmed().isEmpty())
        return false;

    const QStringView rest = Row.mid(close + 1);
    const qsizetype first = rest.indexOf(u'/');
    if (first < 0)
        return false;
    QStringView list = rest.mid(first + 1);
    // Chopping the closing slash makes "/China/" one part rather than two; an inner "//" still
    // gives an empty definition.
    if (list.endsWith(u'/'))
        list.chop(1);
    if (list.isEmpty())
        return false;
    for (QStringView part : list.split(u'/')) {
        TDefsData def;
        def.Language = std::uint8_t(Language);
        def.DefText = part.toString();
        SplitDefNotes(def);
        Result.Defs.push_back(std::move(def));
    }
    return true;
}

bool LooksLikeCEDictLine(QStringView Line)
{
    if (Line.contains(u'\t'))
        return false;
    const qsizetype length = Line.size();
    const qsizetype bracket = Line.indexOf(u" [");
    // There must be at least three characters before " [" and at least six characters from the
    // bracket to the end of the line.
    if (bracket < 3 || bracket + 1 > length - 5)
        return false;
    const qsizetype closing = Line.indexOf(u"] ", bracket);
    if (closing < 0 || closing + 1 > length - 2)
        return false;
    return Line.indexOf(u'/', closing) >= 0;
}

int DetectImportFileType(const QStringList& Rows)
{
    int cedict = 0;
    int other = 0;
    for (qsizetype i = 0; i < Rows.size() && i < DetectMaxLines; ++i) {
        if (LooksLikeCEDictLine(Rows[i]))
            ++cedict;
        else
            ++other;
        if (cedict > DetectEnoughLines || other > DetectEnoughLines)
            break;
    }
    // Scanning stops once either count passes 10, so 11 lines of one kind decide the type; a tie
    // gives 1, and 2 means CEDICT.
    return cedict > other ? 2 : 1;
}

} // namespace qv
