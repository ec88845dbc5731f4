// A word's definitions joined into one text: plain, selected only, or as HTML links.

#include "core/dictionary/dictionary.h"
#include "core/romanization/html_entities.h"

namespace qv {

namespace {

// Passed as MaxDefCount to mean no practical limit.
constexpr int AllDefs = 999;

bool IsSelected(const QString& SelDefs, int Position)
{
    // Position counts from 1, so it must be at least 1. A position past the end of the mask is not
    // selected. Example: the mask "1 1" selects positions 1 and 3.
    return Position <= SelDefs.size() && SelDefs[Position - 1] == u'1';
}

} // namespace

QString TDictionary::ExtractCWDefs(int WordID, int LanguageID, bool IncludeHTMLTags, const QString& SelDefs,
                                   int MaxDefCount, bool IncludeNotes, int PartOfSpeechID,
                                   bool SelDefsOnly) const
{
    std::vector<int> defs;
    ForEachWordDef(WordID, [&](int start) {
        // MaxDefCount counts only definitions that pass the filters. LanguageID 0 and a negative
        // PartOfSpeechID disable their filter.
        if (int(defs.size()) >= MaxDefCount)
            return;
        if (LanguageID != 0 && DefLangFromStartByte(start) != LanguageID)
            return;
        if (PartOfSpeechID >= 0 && DefPOSIDFromStartByte(start) != PartOfSpeechID)
            return;
        defs.push_back(start);
    });
    QStringList parts;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const int position = int(i) + 1;
        const bool selected = IsSelected(SelDefs, position);
        QString text = DefTextFromStartByte(defs[i]);
        // In HTML each definition becomes a link whose href is its 1-based position, with selected
        // ones in bold. SelDefsOnly and IncludeNotes have no effect in this mode.
        if (IncludeHTMLTags) {
            text = EncodeHTMLEntities(text);
            if (selected)
                text = u"<b>" + text + u"</b>";
            parts << u"<a href=\"" + QString::number(position) + u"\">" + text + u"</a>";
            continue;
        }
        if (SelDefsOnly && !selected)
            continue;
        const QString notes = IncludeNotes ? DefNotesFromStartByte(defs[i]) : QString();
        if (!notes.isEmpty())
            text += u" {Notes: " + notes + u'}';
        parts << text;
    }
    return parts.join(IncludeHTMLTags || SelDefsOnly ? QStringLiteral("/ ") : QStringLiteral("/"));
}

QString TDictionary::GetCWDefsText(int WordID, int LanguageID) const
{
    return ExtractCWDefs(WordID, LanguageID, false, QString(), AllDefs, false, -1, false);
}

QString TDictionary::GetCWFirstDefText(int WordID, int LanguageID) const
{
    return ExtractCWDefs(WordID, LanguageID, false, QString(), 1, false, -1, false);
}

QString TDictionary::GetCWFirstSuffixDef(int WordID, int LanguageID) const
{
    // The part of speech is found by its short text "suff". A result of 0 or below gives an empty
    // text.
    const int suffixPOS = CPFindShortText(QStringLiteral("suff"), POSList);
    if (suffixPOS <= 0)
        return QString();
    return ExtractCWDefs(WordID, LanguageID, false, QString(), 1, false, suffixPOS, false);
}

QString TDictionary::GetChinWordDefsHTMLText(int WordID, int LanguageID, const QString& SelDefs) const
{
    return ExtractCWDefs(WordID, LanguageID, true, SelDefs, AllDefs, false, -1, false);
}

// A selection mask ("1" at the position of each named definition) for a "/"-separated list of
// definition texts, compared without case.
QString TDictionary::GetDefSelText(int WordID, int LangID, const QString& DefsToSelect) const
{
    if (DefsToSelect.isEmpty() || DefsToSelect == u"/")
        return QString();
    // Slashes on both ends make each item match only a whole definition. The position is the
    // number of slashes before the match. Example: for "a/b/c", selecting "c" matches at 4 in
    // "/a/b/c/", two slashes precede it, and the mask is "  1". A repeated text marks only its
    // first position.
    const QString all = u'/' + GetCWDefsText(WordID, LangID).toLower() + u'/';
    QString mask;
    for (const QString& item : DefsToSelect.split(u'/')) {
        const qsizetype match = all.indexOf(u'/' + item.toLower() + u'/');
        if (match < 0)
            continue;
        const qsizetype position = QStringView(all).left(match).count(u'/');
        if (mask.size() <= position)
            mask = mask.leftJustified(position + 1, u' ');
        mask[position] = u'1';
    }
    // Trailing spaces are dropped, while leading spaces stay as unselected positions.
    while (mask.endsWith(u' '))
        mask.chop(1);
    return mask;
}

} // namespace qv
