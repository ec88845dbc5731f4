// The definitions of import rows: notes in braces, the clean-up of cross references and the cut
// to the store's limits.

#include "core/dictionary/exchange_text.h"
#include "core/dictionary/import_rows.h"

#include <algorithm>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Definitions that only point at other entries: they say nothing of the word itself.
constexpr QStringView DroppedPrefixes[] = {
    u"CL:",          u"ERHUA VARIANT OF ", u"ABBR. FOR ",      u"ABBREVIATION FOR ", u"SEE ALSO ",
    u"SEE ALSO:",    u"ALSO WRITTEN ",     u"(ALSO WRITTEN ",  u"SAME AS ",          u"VARIANT OF ",
    u"VARIANT FOR ", u"VARIATION OF ",     u"CLASSIFIER FOR ",
};

void CollapseBlanks(QString& Text)
{
    // A single replace pass is not enough: four blanks become two, so the loop repeats until no
    // double blank is left.
    while (Text.contains(u"  "_s))
        Text.replace(u"  "_s, u" "_s);
}

bool IsDropped(const QString& Text)
{
    // Upper-casing makes the match case-insensitive against the upper-case prefixes.
    const QString upper = Text.toUpper();
    return std::any_of(std::begin(DroppedPrefixes), std::end(DroppedPrefixes),
                       [&](QStringView prefix) { return upper.startsWith(prefix); });
}

// "Lit. dog" becomes "(Lit.) dog", "Fig. x" becomes "(Fig.) x".
void MarkLiteralOrFigurative(QString& Text)
{
    // left(4) is "Lit." or "Fig." and mid(4) starts with the blank, so "Lit. dog" becomes "(Lit.)
    // dog".
    if (Text.startsWith(u"Lit. "_s, Qt::CaseInsensitive) || Text.startsWith(u"Fig. "_s, Qt::CaseInsensitive))
        Text = u'(' + Text.left(4) + u')' + Text.mid(4);
}

} // namespace

void SplitDefNotes(TDefsData& Def, bool Escaped)
{
    const QString& text = Def.DefText;
    const qsizetype last = text.size() - 1;
    // Only a text ending in an unescaped "}" carries notes.
    if (last < 0 || text[last] != u'}' || (Escaped && IsEscapedAt(text, last)))
        return;
    int depth = 1;
    qsizetype open = -1;
    qsizetype deeperOpen = -1; // the leftmost "{" that closed an inner pair
    // Scans leftwards from the last "}" and keeps a depth count, stopping at the "{" that closes
    // the outer pair.
    for (qsizetype i = last - 1; i >= 0 && open < 0; --i) {
        if (Escaped && IsEscapedAt(text, i))
            continue;
        if (text[i] == u'}') {
            ++depth;
        } else if (text[i] == u'{') {
            if (--depth == 0)
                open = i;
            else
                deeperOpen = i;
        }
    }
    if (open < 0)
        open = deeperOpen;
    if (open < 0)
        return;
    Def.Notes = text.mid(open + 1, last - open - 1).trimmed();
    QString kept = text.left(open);
    // Trailing blanks are trimmed only when more than one character is left, so " {x}" keeps " ".
    if (kept.size() > 1) {
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
    }
    Def.DefText = kept;
}

void CleanImportDefs(TDefsDataArray& Defs, bool English)
{
    // A trailing definition that holds only notes is removed; its notes go to the previous
    // definition if that one has none.
    if (Defs.size() >= 2 && Defs.back().Notes.size() > 1 && Defs.back().DefText.trimmed().isEmpty()) {
        TDefsData& previous = Defs[Defs.size() - 2];
        if (previous.Notes.isEmpty())
            previous.Notes = Defs.back().Notes;
        Defs.pop_back();
    }
    TDefsDataArray kept;
    kept.reserve(Defs.size());
    for (std::size_t i = 0; i < Defs.size(); ++i) {
        TDefsData& def = Defs[i];
        CollapseBlanks(def.DefText);
        // The first definition is kept even when it is empty, while later empty definitions are
        // dropped.
        if (i > 0 && def.DefText.trimmed().isEmpty())
            continue;
        if (English) {
            if (IsDropped(def.DefText))
                continue;
            MarkLiteralOrFigurative(def.DefText);
        }
        kept.push_back(std::move(def));
    }
    Defs = std::move(kept);
}

void CutImportDefTexts(TDefsDataArray& Defs)
{
    for (TDefsData& def : Defs) {
        // Trimming again after the cut removes a blank that the cut left at the end.
        def.DefText = CutToUtf8Bytes(def.DefText.trimmed(), DictMaxDefTextBytes).trimmed();
        def.Notes = CutToUtf8Bytes(def.Notes.trimmed(), DictMaxNotesBytes).trimmed();
    }
}

} // namespace qv
