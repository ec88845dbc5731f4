// The shipped dictionary from CC-CEDICT, the rime Cantonese words and the word frequencies.

#include "mkdata/make_dictionary.h"

#include "core/romanization/cantonese_conversion.h"
#include "mkdata/entry_order.h"

#include <algorithm>
#include <limits>

namespace qv::mkdata {

namespace {

using namespace Qt::StringLiterals;

bool FitsChinese(const QString& Text)
{
    return !Text.isEmpty() && Text.size() <= DictMaxChineseChars;
}

// Braces would read as the legacy notes marker of the store.
QString CleanSense(QString Text)
{
    Text.replace(u'{', u'(').replace(u'}', u')');
    return Text.trimmed();
}

// Cuts a text over the record limit at the last blank before it; the rest goes to the notes.
void FitDefinition(TDefsData& Def)
{
    if (Def.DefText.toUtf8().size() <= DictMaxDefTextBytes)
        return;
    qsizetype cut = Def.DefText.size();
    while (cut > 0 && Def.DefText.left(cut).toUtf8().size() > DictMaxDefTextBytes - 4)
        cut = Def.DefText.lastIndexOf(u' ', cut - 1);
    if (cut <= 0)
        cut = DictMaxDefTextBytes / 4;
    const QString rest = Def.DefText.mid(cut).trimmed();
    Def.DefText = Def.DefText.left(cut).trimmed() + u" ..."_s;
    const QString notes = u"... "_s + rest + (Def.Notes.isEmpty() ? QString() : u"; "_s + Def.Notes);
    Def.Notes = notes.left(DictMaxNotesBytes / 4);
}

std::uint8_t SensePOS(const QString& Sense)
{
    if (Sense.startsWith(u"to "_s))
        return posVerb;
    if (Sense.startsWith(u"classifier for"_s) || Sense.startsWith(u"measure word"_s))
        return posMeasure;
    if (Sense.startsWith(u"suffix"_s) || Sense.startsWith(u"(suffix)"_s))
        return posSuffix;
    if (Sense.startsWith(u"(adverb)"_s) || Sense.startsWith(u"adverb "_s))
        return posAdverb;
    if (Sense.startsWith(u"(adjective)"_s))
        return posAdjective;
    return posNone;
}

// The segmentation hint of a word of two or more characters, from the word frequency list: the
// most frequent words segment above normal, rare ones (far down the list or not in it: 中的
// zhòngdì, 了无) below, so that document segmentation prefers the common cut around them.
std::uint8_t ShippedSegFreq(const TSourceWord& Word)
{
    constexpr int kVeryOftenRank = 10000;
    constexpr int kOftenRank = 30000;
    constexpr int kRareRank = 60000;
    if (Word.Simp.size() < 2)
        return 0;
    if (Word.Rank <= 0 || Word.Rank > kRareRank)
        return SegFreqBelow;
    return Word.Rank <= kVeryOftenRank ? SegFreqAbove1 : Word.Rank <= kOftenRank ? SegFreqAbove2 : 0;
}

TChinWordData WordData(const TSourceWord& Word, int Rank, const TDefsDataArray& Defs,
                       TDictionaryBuildStats& Stats)
{
    TChinWordData data;
    data.Simplified = Word.Simp;
    data.Traditional = Word.Trad;
    data.Mandarin = Word.Pinyin;
    data.Rank = Rank;
    data.Frequency =
        std::uint32_t(std::clamp<qint64>(Word.Frequency, 0, std::numeric_limits<std::int32_t>::max()));
    if (Word.JyutpingSource != TJyutpingSource::None && !Word.Jyutping.isEmpty())
        data.Cantonese = ConvertCantRom(Word.Jyutping, 26, 0);
    if (data.Cantonese.isEmpty() || data.Cantonese.toUtf8().size() > DictMaxRomBytes) {
        data.Cantonese.clear();
        ++Stats.NoCantonese;
    } else if (Word.JyutpingSource == TJyutpingSource::Composed) {
        data.Flags |= ChinWord_CantNeedsCheck;
        ++Stats.ComposedCantonese;
    } else {
        ++Stats.RimeCantonese;
    }
    // A single character that is a suffix in every sense segments as a suffix.
    const bool suffix =
        Word.Simp.size() == 1 && !Defs.empty() &&
        std::all_of(Defs.begin(), Defs.end(), [](const TDefsData& d) { return d.POSID == posSuffix; });
    if (suffix)
        data.SegSpec = SegSpecSuffix;
    data.SegFreq = ShippedSegFreq(Word);
    return data;
}

} // namespace

TDefsDataArray ShippedDefinitions(const QStringList& Senses)
{
    TDefsDataArray defs;
    QStringList pendingNotes; // "CL:" senses before the first definition
    QStringList seen;
    for (const QString& raw : Senses) {
        const QString sense = CleanSense(raw);
        if (sense.isEmpty())
            continue;
        if (sense.startsWith(u"CL:"_s)) {
            if (defs.empty()) {
                pendingNotes << sense;
            } else {
                TDefsData& last = defs.back();
                last.Notes = last.Notes.isEmpty() ? sense : last.Notes + u"; "_s + sense;
                if (last.POSID == posNone)
                    last.POSID = posNoun; // a measure word goes with a noun
            }
            continue;
        }
        if (seen.contains(sense))
            continue;
        seen << sense;
        TDefsData def;
        def.Language = 1;
        def.DefText = sense;
        def.POSID = SensePOS(sense);
        if (!pendingNotes.isEmpty()) {
            def.Notes = pendingNotes.join(u"; "_s);
            pendingNotes.clear();
            if (def.POSID == posNone)
                def.POSID = posNoun;
        }
        FitDefinition(def);
        defs.push_back(def);
    }
    // A reader sees the first definition: real senses before cross-references and surnames.
    std::stable_partition(defs.begin(), defs.end(),
                          [](const TDefsData& d) { return !IsCrossReferenceSense(d.DefText); });
    if (defs.empty() && !pendingNotes.isEmpty()) {
        TDefsData def; // an entry that only names its measure words keeps them as its text
        def.Language = 1;
        def.DefText = pendingNotes.join(u"; "_s);
        FitDefinition(def);
        defs.push_back(def);
    }
    return defs;
}

TDictionaryBuildStats BuildShippedDictionary(const TSourceModel& Model, TDictionary& Dict)
{
    TDictionaryBuildStats stats;
    Dict.LanguageList = QStringList{u"English=1"_s};
    Dict.POSList = QStringList{u"- (-)=0"_s};
    Dict.CategoryList = QStringList{u"- (-)=0"_s};
    const std::pair<QString, QString> names[] = {{u"verb"_s, u"v"_s},        {u"adverb"_s, u"adv"_s},
                                                 {u"adjective"_s, u"adj"_s}, {u"suffix"_s, u"suff"_s},
                                                 {u"noun"_s, u"n"_s},        {u"measure word"_s, u"mw"_s}};
    for (const auto& [full, shortText] : names)
        Dict.CPAddRow(Dict.POSList, full, shortText);

    int rank = 0;
    for (const std::size_t index : ShippedEntryOrder(Model)) {
        const TSourceWord& word = Model.Words[index];
        const TDefsDataArray defs = ShippedDefinitions(word.Definitions);
        if (!FitsChinese(word.Simp) || !FitsChinese(word.Trad) ||
            word.Pinyin.toUtf8().size() > DictMaxRomBytes || defs.empty()) {
            ++stats.Skipped;
            continue;
        }
        const TChinWordData data = WordData(word, rank + 1, defs, stats);
        if (Dict.WriteNewRecord(-1, data, defs, ixaOverwrite, true, 1) < 0) {
            ++stats.Skipped;
            continue;
        }
        ++rank;
        stats.Definitions += int(defs.size());
        stats.Ranked += word.Rank > 0 ? 1 : 0;
    }
    stats.Words = rank;
    Dict.ResetUserFlags(); // shipped entries are neither the user's nor imported
    return stats;
}

} // namespace qv::mkdata
