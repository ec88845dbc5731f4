/*
 * Turns a document's header, footer and title templates into display text, and applies paper-size
 * changes at document level. DocHFValues gathers the placeholder values from the document.
 * ExpandHFText splits a template into left, centre and right parts and expands each through
 * ReplacePlaceholder, while ExpandTitle uses shorter forms of the same values. The header and
 * footer getters pick a page's template or font through HFPageType, so the layout's page-type
 * flags decide which of the four slots each page uses.
 */
#include "core/documents/page_setup.h"

#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Replaces every `name` by `value`. An empty value takes with it as much of a " + " directly
// before it as is there; when there is none before, a " + " directly after it.
void ReplacePlaceholder(QString& text, QStringView name, const QString& value)
{
    qsizetype from = 0;
    qsizetype at;
    // from moves past each inserted value, so a value that itself contains the placeholder is not
    // expanded again and the loop ends.
    while ((at = text.indexOf(name, from)) >= 0) {
        if (!value.isEmpty()) {
            text.replace(at, name.size(), value);
            from = at + value.size();
            continue;
        }
        qsizetype start = at;
        qsizetype end = at + name.size();
        // Longer joiners are tried first so " + " is taken whole rather than only its last space.
        // Example: "Title + {RomScheme}" with no scheme becomes "Title".
        for (const QStringView joiner : {u" + ", u"+ ", u" "}) {
            if (QStringView(text).left(at).endsWith(joiner)) {
                start = at - joiner.size();
                break;
            }
        }
        // Only when nothing joins it from before. Example: "{ChinLang} + Pinyin" with no set
        // becomes "Pinyin".
        if (start == at) {
            for (const QStringView joiner : {u" + ", u" +", u" "}) {
                if (QStringView(text).mid(end).startsWith(joiner)) {
                    end += joiner.size();
                    break;
                }
            }
        }
        text.remove(start, end - start);
        // Scanning resumes at the removal point because the text after it has shifted left.
        from = start;
    }
}

QString ChinLangName(int set)
{
    return set == 1 ? u"Simplified Chinese"_s : set == 2 ? u"Traditional Chinese"_s : QString();
}

// The scheme's name with the " - " between language and system taken out.
QString SchemeName(int scheme)
{
    if (!IsRomScheme(scheme))
        return {};
    QString name = RomSchemeName(scheme).replace(u" - "_s, u" "_s);
    // Replacing " - " can leave doubled spaces when the name already had spaces around the dash;
    // this collapses them to one.
    while (name.contains(u"  "_s))
        name.replace(u"  "_s, u" "_s);
    return name;
}

QString ExpandPart(QString text, int PageNumber, const THFValues& Values)
{
    ReplacePlaceholder(text, u"{DocTitle}", Values.Title);
    ReplacePlaceholder(text, u"{PageNum}",
                       QString::number(Values.PrevPageCount + PageNumber) + Values.PageSuffix);
    ReplacePlaceholder(text, u"{PageCount}", QString::number(Values.PageCount));
    ReplacePlaceholder(text, u"{ChinLang}", ChinLangName(Values.OutputSet));
    ReplacePlaceholder(text, u"{RomScheme}", SchemeName(Values.OutputScheme));
    ReplacePlaceholder(text, u"{DefLang}", Values.DefLanguage);
    return text;
}

// The text cut at every "|" that is not preceded by "%" ("%|" stands for a bar).
QStringList SplitAtBars(const QString& text)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "%" not followed by a bar is kept as it is. Example: "A|B%|C" gives "A" and "B|C".
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'|') {
            parts.last() += u'|';
            ++i;
        } else if (text[i] == u'|') {
            parts << QString();
        } else {
            parts.last() += text[i];
        }
    }
    return parts;
}

} // namespace

void SetDocPaperSize(TQVDocument& Doc, TQVPaperSizes Size)
{
    const TQVPaperSizes old = Doc.PageLayout().PaperSize;
    // old is read first because SetPaperSize overwrites PaperSize; an unchanged or out-of-range
    // size returns here and leaves the saved state alone.
    if (!Doc.PageLayout().SetPaperSize(Size))
        return;
    Doc.SetSaved(false);
    const bool small = Size == pgsPhone || Size == pgsLargeTab;
    if (small && old != pgsPhone && old != pgsLargeTab)
        Doc.fNotesAtPageBottom = false;
}

THFValues DocHFValues(const TQVDocument& Doc, int PrevPageCount, int PageCount)
{
    THFValues values;
    values.Title = Doc.Title();
    values.OutputSet = Doc.OutputLanguage();
    values.OutputScheme = Doc.OutputRomanization();
    // An output definition language ID that names no existing language gives an empty name, so
    // {DefLang} is removed together with its joiner.
    values.DefLanguage = Doc.GetDefLangExists(Doc.OutputDefLangID())
                             ? Doc.GetDefLanguageName(Doc.OutputDefLangID())
                             : QString();
    values.PageCount = PageCount;
    values.PrevPageCount = PrevPageCount;
    if (Doc.fDualPDFOutput)
        values.PageSuffix = Doc.fDualPDFPageB ? u"b"_s : u"a"_s;
    return values;
}

THFParts ExpandHFText(const QString& Text, int PageNumber, const THFValues& Values)
{
    QStringList parts = SplitAtBars(Text);
    // Bars beyond the second belong to the right part.
    while (parts.size() > 3)
        parts[2] += u'|' + parts.takeAt(3);
    THFParts result;
    QString* const targets[] = {&result.Left, &result.Centre, &result.Right};
    for (qsizetype i = 0; i < parts.size(); ++i)
        *targets[i] = ExpandPart(parts[i], PageNumber, Values);
    return result;
}

QString HFPartsText(const THFParts& Parts)
{
    return Parts.Left + u'|' + Parts.Centre + u'|' + Parts.Right;
}

QString ExpandTitle(const QString& Title, const THFValues& Values)
{
    QString text = Title;
    ReplacePlaceholder(text, u"{ChinLang}",
                       Values.OutputSet == 1   ? u"CHS"_s
                       : Values.OutputSet == 2 ? u"CH"_s
                                               : QString());
    ReplacePlaceholder(text, u"{RomScheme}",
                       IsRomScheme(Values.OutputScheme) ? RomSchemeAbbrev(Values.OutputScheme) : QString());
    const QString language = Values.DefLanguage.toUpper();
    // Example: "English" gives "E" and "French" gives "FR"; an empty language gives an empty
    // value, so the placeholder goes with its joiner.
    ReplacePlaceholder(text, u"{DefLang}", language == u"ENGLISH"_s ? u"E"_s : language.left(2));
    return text;
}

THFParts GetHeaderText(const TQVDocument& Doc, int PageNumber, int PrevPageCount, int PageCount)
{
    const TQVPageLayout& layout = Doc.PageLayout();
    return ExpandHFText(layout.HeaderText[std::size_t(HFPageType(layout, PageNumber))], PageNumber,
                        DocHFValues(Doc, PrevPageCount, PageCount));
}

THFParts GetFooterText(const TQVDocument& Doc, int PageNumber, int PrevPageCount, int PageCount)
{
    const TQVPageLayout& layout = Doc.PageLayout();
    return ExpandHFText(layout.FooterText[std::size_t(HFPageType(layout, PageNumber))], PageNumber,
                        DocHFValues(Doc, PrevPageCount, PageCount));
}

const TQVFont& GetHeaderFont(const TQVPageLayout& Layout, int PageNumber)
{
    return Layout.HeaderFont[std::size_t(HFPageType(Layout, PageNumber))];
}

const TQVFont& GetFooterFont(const TQVPageLayout& Layout, int PageNumber)
{
    return Layout.FooterFont[std::size_t(HFPageType(Layout, PageNumber))];
}

bool HeaderPresent(const TQVPageLayout& Layout)
{
    // Checks all four page-type slots, whatever the layout's flags select.
    return std::any_of(Layout.HeaderText.begin(), Layout.HeaderText.end(),
                       [](const QString& t) { return !t.isEmpty(); });
}

bool FooterPresent(const TQVPageLayout& Layout)
{
    return std::any_of(Layout.FooterText.begin(), Layout.FooterText.end(),
                       [](const QString& t) { return !t.isEmpty(); });
}

QString GetExpandedTitle(const TQVDocument& Doc)
{
    // Page counts are 0 because ExpandTitle leaves the page placeholders untouched.
    return ExpandTitle(Doc.Title(), DocHFValues(Doc, 0, 0));
}

} // namespace qv
