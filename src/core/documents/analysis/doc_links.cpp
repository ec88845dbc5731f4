// Link resolution. Names and keys compare without regard to case; the look-ups go through hash
// maps, so resolving is linear in the number of words.

#include "core/documents/analysis/doc_links.h"

#include "core/documents/analysis/doc_passes.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"

#include <QHash>
#include <deque>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// The range data of a word that has any, for writing; null for a word without (whose defaults are
// what resolution would give it).
TDocRange* RangeOf(TQVWord& Word)
{
    // A word whose range is clear and whose link, receiver and article fields still hold their
    // defaults gets null, so the passes below never give such a word range data of its own.
    const TDocRange& range = Word.NamedRange();
    if (range.IsClear() && range._LinkWordID < 0 && !range._ReceivesLink && range._ArticleID < 0)
        return nullptr;
    return &Word.EditNamedRange();
}

// A destination of "-" counts as none.
bool HasDestination(const TDocRange& Range)
{
    return !Range.Destination.isEmpty() && Range.Destination != u"-";
}

void NumberArticles(TQVDocument& Doc)
{
    // Articles are numbered from 1. Each word after the first whose name starts with "article", in
    // any case, opens the next article and restarts the name and destination counters.
    int article = 1;
    QHash<QString, int> names;
    QHash<QString, int> destinations;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        if (i > 0 && word.NamedRange().Name.startsWith(u"article"_s, Qt::CaseInsensitive)) {
            ++article;
            names.clear();
            destinations.clear();
        }
        TDocRange* range = RangeOf(word);
        if (!range)
            continue;
        range->_ArticleID = article;
        // Serials count repeats of a name within an article regardless of case: the first "fig" of
        // an article gets 1, and a later "Fig" in the same article gets 2.
        range->_ArticleNameSerial = range->Name.isEmpty() ? 0 : ++names[range->Name.toLower()];
        // Destinations are counted from zero in each article.
        range->_ArticleDestSerial =
            range->Destination.isEmpty() ? 0 : ++destinations[range->Destination.toLower()];
        // Earlier link results are cleared here, so the named and automatic passes start from no
        // links.
        range->_LinkWordID = -1;
        range->_ReceivesLink = false;
    }
}

// Records the link on the source word and marks the target as receiving one; both words get range
// data.
void Link(TQVDocument& Doc, int From, int To)
{
    Doc.Word(From)->EditNamedRange()._LinkWordID = To;
    Doc.Word(To)->EditNamedRange()._ReceivesLink = true;
}

void ResolveNamedLinks(TQVDocument& Doc)
{
    QHash<QString, int> keys;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const TDocRange& r = Doc.Word(i)->NamedRange();
        if (!r.HasValidName())
            continue;
        const QString name = r.Name.toLower();
        // Each name is stored under three keys, e.g. "fig", "fig_2" and "fig_2_1" for the first
        // fig of article 2. Inserting the old value back keeps the earliest word for every key.
        keys.insert(name, keys.value(name, i));
        const QString inArticle = u"%1_%2"_s.arg(name).arg(r._ArticleID);
        keys.insert(inArticle, keys.value(inArticle, i));
        const QString serial = u"%1_%2_%3"_s.arg(name).arg(r._ArticleID).arg(r._ArticleNameSerial);
        keys.insert(serial, keys.value(serial, i));
    }
    if (keys.isEmpty())
        return;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const TDocRange& r = Doc.Word(i)->NamedRange();
        if (!HasDestination(r))
            continue;
        const QString dest = r.Destination.toLower();
        // Keys are tried from most to least specific. The nth destination of a name in an article
        // goes to the nth word of that name there, else to its first in the article, else to its
        // first in the document.
        for (const QString& key : {u"%1_%2_%3"_s.arg(dest).arg(r._ArticleID).arg(r._ArticleDestSerial),
                                   u"%1_%2"_s.arg(dest).arg(r._ArticleID), dest}) {
            const auto found = keys.constFind(key);
            if (found != keys.constEnd()) {
                Link(Doc, i, *found);
                break;
            }
        }
    }
}

// One reference key of a verse-reference word; Partner is the index of the entry it is paired
// with, and -1 when unpaired.
struct TRefEntry {
    QString Key;
    int Word = 0;
    int Partner = -1;
};

// Pairs each entry of [From, To) with an earlier unpaired one of the same key: the first such in
// order when `FirstEarlier`, going down from the last entry.
void PairEntries(std::vector<TRefEntry>& Entries, int From, int To)
{
    QHash<QString, std::deque<int>> open;
    for (int e = From; e < To; ++e)
        open[Entries[std::size_t(e)].Key].push_back(e);
    // Walking down, each unpaired entry first drops heads that are already paired, then takes the
    // earliest unpaired entry of its key if that one comes before it. With keys A,B,A,A at 0..3,
    // entry 3 takes 0; entry 2 then finds itself at the head and stays unpaired, as does B.
    for (int e = To - 1; e > From; --e) {
        TRefEntry& entry = Entries[std::size_t(e)];
        if (entry.Partner >= 0)
            continue;
        std::deque<int>& candidates = open[entry.Key];
        while (!candidates.empty() && Entries[std::size_t(candidates.front())].Partner >= 0)
            candidates.pop_front();
        if (candidates.empty() || candidates.front() >= e)
            continue;
        entry.Partner = candidates.front();
        Entries[std::size_t(candidates.front())].Partner = e;
        candidates.pop_front();
    }
}

// The first word of the references section, inferred from where paired references end.
int InferReferences(TQVDocument& Doc, std::vector<TRefEntry>& Entries)
{
    PairEntries(Entries, 0, int(Entries.size()));
    int references = -1;
    int paired = 0;
    for (const TRefEntry& e : Entries)
        paired += e.Partner >= 0 ? 1 : 0;
    // From the last entry backwards, paired entries whose partner lies earlier are the later
    // halves of pairs. The walk stops at the first entry paired with a later one, leaving
    // references at the word of the earliest entry in that trailing run.
    for (int e = int(Entries.size()) - 1; e >= 0; --e) {
        const int partner = Entries[std::size_t(e)].Partner;
        if (partner < 0)
            continue;
        if (partner > e)
            break;
        references = Entries[std::size_t(e)].Word;
    }
    // With no such run, or fewer than a quarter of the entries paired (2 of 10 gives 8 < 10), the
    // section starts at the last word.
    if (references < 0 || paired * 4 < int(Entries.size()))
        references = Doc.WordCount() - 1;
    return references;
}

bool AutomaticLinksWanted(const TQVDocument& Doc)
{
    // Automatic links need the document's switch. Any automatic word whose name starts with "_"
    // turns them off; otherwise one automatic verse reference or destination is enough.
    if (!Doc.fAutoRefreshLinks)
        return false;
    bool any = false;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const TQVWord& word = *Doc.Word(i);
        const TDocRange& r = word.NamedRange();
        if (r.Refresh != drrAutomatic)
            continue;
        if (r.Name.startsWith(u'_'))
            return false;
        any = any || word.IsVerseRef() || HasDestination(r);
    }
    return any;
}

int FirstNamed(const TQVDocument& Doc, int From, const QString& Part)
{
    for (int i = std::max(From, 0); i < Doc.WordCount(); ++i) {
        if (Doc.Word(i)->NamedRange().Name.contains(Part, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void ResolveAutomaticLinks(TQVDocument& Doc)
{
    // Without a "main" word the main text starts at word 0; "references" is only looked for after
    // it.
    const int main = std::max(FirstNamed(Doc, 0, u"main"_s), 0);
    int references = FirstNamed(Doc, main + 1, u"references"_s);
    std::vector<TRefEntry> entries;
    for (int i = main; i < Doc.WordCount(); ++i) {
        const TQVWord& word = *Doc.Word(i);
        if (!word.IsVerseRef() || word.NamedRange().Refresh != drrAutomatic)
            continue;
        for (const QString& key : ExpandReferenceKeys(word.MainText()))
            entries.push_back({key, i, -1});
    }
    // Inference pairs entries and sets Partner, which is why all partners are reset below before
    // the real pairing.
    if (references < 0)
        references = InferReferences(Doc, entries);
    // The index of the first entry from `from` on whose word is at or after `word`, or -1. So a is
    // the first entry of the main text and b the first of the references section; nothing is
    // linked without an entry there.
    const auto at = [&](int from, int word) {
        for (int e = from; e < int(entries.size()); ++e) {
            if (entries[std::size_t(e)].Word >= word)
                return e;
        }
        return -1;
    };
    const int a = at(0, main);
    const int b = a < 0 ? -1 : at(a + 1, references);
    if (b < 0)
        return;
    for (TRefEntry& e : entries)
        e.Partner = -1;
    QHash<QString, std::deque<int>> open;
    for (int e = a; e < b; ++e)
        open[entries[std::size_t(e)].Key].push_back(e);
    // Each entry in the references section takes the earliest unused entry of its key from the
    // main text, so each text entry is used at most once.
    for (int e = b; e < int(entries.size()); ++e) {
        std::deque<int>& candidates = open[entries[std::size_t(e)].Key];
        if (!candidates.empty()) {
            entries[std::size_t(e)].Partner = candidates.front();
            candidates.pop_front();
        }
    }
    for (int e = b; e < int(entries.size()); ++e) {
        const TRefEntry& entry = entries[std::size_t(e)];
        if (entry.Partner < 0)
            continue;
        const int s = entry.Word;
        const int t = entries[std::size_t(entry.Partner)].Word;
        // A word keeps a link it already has, so named links made earlier win. The text word links
        // to its reference with a one-word back range; the reference links back to the text over
        // its paragraph in both directions.
        if (Doc.Word(t)->NamedRange()._LinkWordID < 0) {
            Link(Doc, t, s);
            Doc.Word(t)->EditNamedRange().StartBack = druWord;
        }
        if (Doc.Word(s)->NamedRange()._LinkWordID < 0) {
            Link(Doc, s, t);
            TDocRange& range = Doc.Word(s)->EditNamedRange();
            range.StartBack = druParagraph;
            range.EndForward = druParagraph;
        }
    }
}

// The value of a run of at most nine digits (longer runs are cut).
int DigitRun(QStringView Text, qsizetype& Pos)
{
    while (Pos < Text.size() && !IsDigitChar(Text[Pos]))
        ++Pos;
    const qsizetype start = Pos;
    while (Pos < Text.size() && IsDigitChar(Text[Pos]))
        ++Pos;
    // Pos ends after the run, so repeated calls walk through the text; -1 comes back when no digit
    // is left. At most nine digits are read, which stays within int.
    return start == Pos ? -1 : ReadNumber(Text.mid(start, std::min<qsizetype>(Pos - start, 9)));
}

} // namespace

void ResolveLinks(TQVDocument& Doc, bool Force)
{
    // Numbering must come first, since the named keys use article numbers and serials. Named links
    // come before automatic ones, which only fill words still without a link. The ranges are then
    // flagged for ComputeLinkRanges.
    if (!Force && !Doc.LinksHaveChanged())
        return;
    NumberArticles(Doc);
    ResolveNamedLinks(Doc);
    if (AutomaticLinksWanted(Doc))
        ResolveAutomaticLinks(Doc);
    Doc.SetLinksHaveChanged(false);
    Doc.SetLinkRangesChanged(true);
}

namespace {

// One sweep over the lines for the ranges of one direction; `Parents` holds the links themselves
// and what the forward sweep gave.
class TRangeSweep {
public:
    explicit TRangeSweep(std::vector<int>& Parents) : fParents(Parents) {}

    // At word `Id` with its unit of this direction; `IsLink` when it is a link.
    void Visit(int Id, bool IsLink, TDocRangeUnit Unit)
    {
        // A link starts a new range in its own unit, and druNone starts none. Other words outside
        // an open range clear the state; inside one they take the link as parent unless their own
        // link or the forward sweep gave them one, so forward ranges win over backward ones.
        if (IsLink) {
            fLink = Id;
            fUnit = Unit;
            fOpen = Unit != druNone;
        } else if (!fOpen) {
            fLink = -1;
            fUnit = druNone;
        } else if (fLink >= 0 && fParents[std::size_t(Id)] < 0) {
            fParents[std::size_t(Id)] = fLink;
        }
    }
    void CloseWhen(bool Condition)
    {
        if (Condition)
            fOpen = false;
    }
    TDocRangeUnit Unit() const { return fUnit; }

private:
    std::vector<int>& fParents;
    int fLink = -1;
    TDocRangeUnit fUnit = druNone;
    bool fOpen = false;
};

} // namespace

bool ComputeLinkRanges(TQVDocument& Doc, const std::vector<TQVLineData>& Lines, bool IncludeUnresolved)
{
    const int count = Doc.WordCount();
    std::vector<int> parents(std::size_t(count), -1);
    std::vector<bool> links(std::size_t(count), false);
    for (int i = 0; i < count; ++i) {
        const TDocRange& range = Doc.Word(i)->NamedRange();
        // With IncludeUnresolved, a word with a destination counts as a link even before it
        // resolves; every link is its own parent.
        links[std::size_t(i)] = range._LinkWordID >= 0 || (IncludeUnresolved && HasDestination(range));
        if (links[std::size_t(i)])
            parents[std::size_t(i)] = i;
    }
    const auto valid = [&](const TQVLineData& line) {
        // Lines whose word range is reversed, negative or past the last word are skipped by both
        // sweeps.
        return line.StartWordID >= 0 && line.StartWordID <= line.EndWordID && line.EndWordID < count;
    };
    TRangeSweep forward(parents);
    for (const TQVLineData& line : Lines) {
        if (!valid(line))
            continue;
        for (int id = line.StartWordID; id <= line.EndWordID; ++id) {
            const TQVWord& word = *Doc.Word(id);
            const TDocRangeUnit own = word.NamedRange().EndForward;
            forward.Visit(id, links[std::size_t(id)], own);
            // A word range runs through the first later word whose own EndForward is druNone. A
            // paragraph range ends with the paragraph's last word, and a line range at the end of
            // the line.
            forward.CloseWhen((forward.Unit() == druWord && own == druNone) ||
                              (forward.Unit() == druParagraph && word.EndParagraph()));
        }
        forward.CloseWhen(forward.Unit() == druLine);
    }
    TRangeSweep backward(parents);
    for (auto line = Lines.rbegin(); line != Lines.rend(); ++line) {
        if (!valid(*line))
            continue;
        for (int id = line->EndWordID; id >= line->StartWordID; --id) {
            const TQVWord& word = *Doc.Word(id);
            // Going backwards, a paragraph range closes before the last word of the previous
            // paragraph is visited, and after the first word of its own paragraph, whose previous
            // word ends a paragraph.
            backward.CloseWhen(backward.Unit() == druParagraph && word.EndParagraph());
            const TDocRangeUnit own = word.NamedRange().StartBack;
            backward.Visit(id, links[std::size_t(id)], own);
            const TQVWord* previous = Doc.Word(id - 1);
            backward.CloseWhen((backward.Unit() == druWord && own == druNone) ||
                               (backward.Unit() == druParagraph && previous && previous->EndParagraph()));
        }
        backward.CloseWhen(backward.Unit() == druLine);
    }
    // Only words whose parent changes are written: most words keep no range data at all.
    bool any = false;
    for (int i = 0; i < count; ++i) {
        TQVWord& word = *Doc.Word(i);
        const int parent = parents[std::size_t(i)];
        any = any || parent >= 0;
        if (word.NamedRange()._ParentWordID != parent)
            word.EditNamedRange()._ParentWordID = parent;
    }
    // Clearing the flag set by ResolveLinks marks the ranges as current; the result tells whether
    // any word, a link included, lies in a range.
    Doc.SetLinkRangesChanged(false);
    return any;
}

QStringList ExpandReferenceKeys(const QString& Text)
{
    QString text;
    for (QChar ch : Text) {
        if (IsSpaceChar(ch))
            continue;
        // Full-width colon, comma and dashes become their ASCII forms so that keys compare alike;
        // spaces are dropped.
        text += ch == u'：' ? u':' : (ch == u'－' || ch == u'‐') ? u'-' : ch == u'，' ? u',' : ch;
    }
    // Trailing non-digits go, so "3:16." gives "3:16".
    while (!text.isEmpty() && !IsDigitChar(text.back()))
        text.chop(1);
    if (!text.contains(u','))
        return text.isEmpty() ? QStringList() : QStringList{text};
    const qsizetype colon = text.indexOf(u':');
    // Everything up to the first colon becomes the prefix of every key; the rest is split at
    // commas.
    const QString prefix = colon < 0 ? QString() : text.left(colon + 1);
    QStringList items = text.mid(prefix.size()).split(u',');
    QStringList keys;
    for (qsizetype i = 0; i < items.size(); ++i) {
        qsizetype pos = 0;
        const int first = DigitRun(items[i], pos);
        int last = 0;
        for (int run = first; run >= 0; run = DigitRun(items[i], pos))
            last = run;
        // Following items that continue the count are merged in. "John 3:16,17,18" gives the
        // single key "John3:16-18", two in a row give "16,17", and "3:16,18" gives "3:16" and
        // "3:18".
        while (i + 1 < items.size() && last >= 0 && ReadNumber(items[i + 1]) == last + 1) {
            items.removeAt(i + 1);
            ++last;
        }
        if (first >= 0 && first == last)
            keys << prefix + QString::number(first);
        else if (first >= 0 && last == first + 1)
            keys << prefix + QString::number(first) + u',' + QString::number(last);
        else if (first >= 0 && first < last)
            keys << prefix + QString::number(first) + u'-' + QString::number(last);
        else
            keys << prefix + items[i];
    }
    return keys;
}

} // namespace qv
