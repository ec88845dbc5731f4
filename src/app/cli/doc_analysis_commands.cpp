// quorvel-cli doc segment, complete, sounds and links: the document segmentation and word analysis
// over runs of text and .qvdoc files, read-only over the dictionary.

#include "app/cli/cli_dictionary.h"
#include "app/cli/cli_input.h"
#include "app/cli/commands.h"
#include "app/cli/doc_commands.h"
#include "core/conversion/paragraph_reader.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_links.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/analysis/mandarin_sounds.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/services/text_measuring.h"

#include <memory>

namespace qv::cli {

using namespace Qt::StringLiterals;

// Calls UseReadOnlySettings, then builds a document whose environment holds the addresses of the
// program's dictionary and word analysis, so the document can look words up. NewDocument in
// doc_commands.cpp builds one without that environment.
std::unique_ptr<TQVDocument> AnalysedDocument()
{
    UseReadOnlySettings();
    TQVDocEnvironment environment;
    environment.Dictionary = &Dictionary();
    environment.Analysis = &WordAnalysis();
    return std::make_unique<TQVDocument>(u"Document1"_s, environment);
}

namespace {

// Builds one line of the --candidates listing: the 1-based position and its character, then for
// each candidate its word, a '+' and the suffix when SuffixLen is positive, the dictionary rank in
// parentheses ('?' when WordID is not positive), and '*' after the source candidate. Example: at
// Pos 0, a candidate with Length 3 and SuffixLen 1 prints the first two characters, '+' and the
// third.
QString CandidateLine(const TQVDocument& Doc, const QString& Run, int Pos, const TSegCandidates& At)
{
    TDictionary& dict = *Doc.Dict();
    QString line = u"%1 %2:"_s.arg(Pos + 1).arg(Run.mid(Pos, 1));
    for (int k = 0; k < At.CandidateCount; ++k) {
        const TSegCandidate& c = At.Candidates[std::size_t(k)];
        // The word is the candidate's length less its suffix. The suffix starts right after the
        // word, at Pos + word.size().
        const QString word = Run.mid(Pos, c.Length - c.SuffixLen);
        line += u' ' + word + (c.SuffixLen > 0 ? u'+' + Run.mid(Pos + word.size(), c.SuffixLen) : QString());
        line += u'(' + (c.WordID > 0 ? QString::number(dict.GetCWRank(c.WordID)) : u"?"_s) + u')';
        // SourceCandidate is compared with the candidate's index, so at most one candidate of a
        // place is starred.
        if (k == At.SourceCandidate)
            line += u'*';
    }
    return line;
}

// Segments each input line on its own and prints the words joined by spaces. With --candidates,
// the candidates of every position of the unsegmented run are listed first.
int RunSegment(const TArgs& Args, TCliIo& Io)
{
    // IntValue bounds --mode to the range from smIgnoreAuto to smKeepStrict, with smIgnoreAuto as
    // the default. --charset is bounded to 1 or 2.
    const int mode = Args.IntValue(u"--mode"_s, smIgnoreAuto, smIgnoreAuto, smKeepStrict);
    const int charset = Args.IntValue(u"--charset"_s, 1, 1, 2);
    TTextInput input;
    // The input is opened first, and the dictionary is checked only when that succeeds. Either
    // failure ends the command with ExitNotFound before any output.
    if (!input.Open(Args, 0, Io) || ReadOnlyDictionary(Io) == nullptr)
        return ExitNotFound;
    auto doc = AnalysedDocument();
    // The segmentation context is taken after the main language is set, so it is built from the
    // chosen character set.
    doc->SetMainLanguage(charset);
    const TSegContext context = SegContextOf(*doc);
    // Each line is one run.
    TParagraphReader reader(input.Device());
    QString run;
    while (reader.Next(run)) {
        // Carriage returns and one trailing newline are removed, so that line endings do not
        // become characters of the run.
        run.remove(u'\r');
        if (run.endsWith(u'\n'))
            run.chop(1);
        // Removes the words left from the previous line, so the new run starts at word 0, which
        // every call below addresses.
        doc->DeleteWords(0, -1);
        AppendRun(*doc, run);
        if (Args.Has(u"--candidates"_s)) {
            // The characters are read from word 0 before SegmentWords splits that word. Each
            // candidate position therefore indexes the whole unsegmented run.
            const QString chars = doc->Word(0)->MainText();
            const TWordSegCandidates all = WordSegCandidates(*doc, context, 0, mode);
            for (int pos = 0; pos < int(all.size()); ++pos)
                Io.Out << CandidateLine(*doc, chars, pos, all[std::size_t(pos)]) << '\n';
        }
        SegmentWords(*doc, context, 0, mode);
        Io.Out << SegmentedText(*doc) << '\n';
    }
    // Lines already segmented have been printed; a read failure only stops the loop and changes
    // the exit code.
    if (reader.Failed()) {
        Io.Err << "Reading the input failed; the output stops where it did.\n";
        return ExitNotFound;
    }
    return ExitOk;
}

// Loads the single positional file into a document that has the dictionary environment. On failure
// the loader's message goes to stderr and the result is null.
std::unique_ptr<TQVDocument> OpenAnalysed(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    auto doc = AnalysedDocument();
    const TQVDocLoadResult result = doc->LoadFromFile(Args.Positional(0));
    if (!result.Ok) {
        Io.Err << result.Message << '\n';
        return nullptr;
    }
    return doc;
}

// Requires -o, checked as a usage error before the dictionary or the input is touched.
int RunComplete(const TArgs& Args, TCliIo& Io)
{
    const QString out = Args.Value(u"-o"_s);
    if (out.isEmpty())
        throw TUsageError(u"-o FILE is required"_s);
    if (ReadOnlyDictionary(Io) == nullptr)
        return ExitNotFound;
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    // The stored yi/bu setting is overridden only when --yibu is given; IntValue bounds the value
    // to 0 through 2.
    if (Args.Has(u"--yibu"_s))
        doc->fYiBuAdjustments = std::uint8_t(Args.IntValue(u"--yibu"_s, 1, 0, 2));
    // Fills in the dictionary data first. Polyphone resolution is optional. The yi/bu tone
    // adjustment then runs over the whole document in every case, using the setting chosen above.
    WordAnalysis().CompleteDocData(*doc);
    if (Args.Has(u"--polyphones"_s))
        WordAnalysis().ResolvePolyphones(*doc, 0, -1);
    WordAnalysis().AdjustYiBuTones(*doc, 0, -1, true);
    if (!doc->SaveToFile(out, true)) {
        Io.Err << "The document could not be written to \"" << out << "\".\n";
        return ExitNotFound;
    }
    return ExitOk;
}

// Prints each line of the sound report, then the words of the report's selection.
int RunSounds(const TArgs& Args, TCliIo& Io)
{
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    const TMandarinSoundReport report = AnalyseMandarinSounds(*doc);
    for (const QString& line : report.Lines)
        Io.Out << line << '\n';
    // A negative FirstWord means the report has no selection, and the selection line is skipped.
    if (report.FirstWord >= 0)
        Io.Out << "Selection: words " << report.FirstWord << " to " << report.LastWord << ": "
               << SegmentedText(*doc, report.FirstWord, report.LastWord) << '\n';
    return ExitOk;
}

// Word numbers as runs: "2-4,7".
QString WordRuns(const std::vector<int>& Words)
{
    QStringList runs;
    // Expects the numbers in ascending order. Each stretch of consecutive numbers becomes "a-b",
    // and a lone number stays as it is. Example: {5,6,9,10,11}: i=0 stops at j=1 and gives "5-6";
    // i=2 stops at j=4 and gives "9-11"; the result is "5-6,9-11". An empty list gives an empty
    // string, and {3,3} gives "3,3".
    for (std::size_t i = 0; i < Words.size();) {
        std::size_t j = i;
        while (j + 1 < Words.size() && Words[j + 1] == Words[j] + 1)
            ++j;
        runs << (i == j ? QString::number(Words[i]) : u"%1-%2"_s.arg(Words[i]).arg(Words[j]));
        i = j + 1;
    }
    return runs.join(u',');
}

int RunLinks(const TArgs& Args, TCliIo& Io)
{
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    // Links are resolved before the layout, because ComputeLinkRanges below works on the resolved
    // links.
    ResolveLinks(*doc, true);
    // The ranges follow the lines: laid out with the fixed measurer.
    const TFixedTextMeasuring measuring;
    TQVDocLayout layout(*doc, measuring);
    // Sizes are computed first, then the line data is refreshed, and both happen before
    // ComputeLinkRanges reads the lines.
    layout.RecalculateSizes(true, -1, false, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    layout.ComputeLinkRanges(Args.Has(u"--unresolved"_s));
    // Groups every word under the word named by its _ParentWordID. Words are pushed in increasing
    // index order, so each list reaches WordRuns sorted.
    std::vector<std::vector<int>> ranges(std::size_t(doc->WordCount()));
    for (int i = 0; i < doc->WordCount(); ++i) {
        const int parent = doc->Word(i)->NamedRange()._ParentWordID;
        if (parent >= 0)
            ranges[std::size_t(parent)].push_back(i);
    }
    int links = 0;
    // A word is a link's head only when its _ParentWordID is its own index. Only heads are
    // printed, once each.
    for (int i = 0; i < doc->WordCount(); ++i) {
        if (doc->Word(i)->NamedRange()._ParentWordID != i)
            continue;
        const int to = doc->Word(i)->NamedRange()._LinkWordID;
        Io.Out << i << ' ' << doc->Word(i)->MainText() << " -> ";
        // A found destination prints the index and text of the target word. Otherwise '?' and the
        // raw Destination are printed.
        if (to >= 0)
            Io.Out << to << ' ' << doc->Word(to)->MainText();
        else
            Io.Out << "? " << doc->Word(i)->NamedRange().Destination;
        Io.Out << " range " << WordRuns(ranges[std::size_t(i)]) << '\n';
        ++links;
    }
    // When no head is printed the command returns ExitNotFound, as its help text promises.
    return links > 0 ? ExitOk : ExitNotFound;
}

} // namespace

// Each TCommand lists its name, summary, positional usage, details, options and handler. The last
// field, empty here, holds the subcommands, which DocCommand fills for "doc".
std::vector<TCommand> DocAnalysisCommands()
{
    TCommand segment{
        u"segment"_s,
        u"Cut runs of characters into dictionary words as a document import does."_s,
        u"[TEXT...|-]"_s,
        u"Each line of the text is one run; a space marks a word division of the source. Words are\n"
        u"printed separated by spaces, a suffix joined with \"+\"."_s,
        {{u"--mode"_s, u"1-4"_s,
          u"1 ignore divisions (auto, default), 2 ignore (strict), 3 keep (auto), 4 keep (strict)"_s},
         {u"--charset"_s, u"1|2"_s, u"1 simplified (default), 2 traditional"_s},
         {u"--candidates"_s, QString(), u"first list the candidates of every place (rank, * source)"_s},
         FileOption()},
        RunSegment,
        {}};
    TCommand complete{
        u"complete"_s,
        u"Link the words to the dictionary and fill readings and definitions."_s,
        u"IN"_s,
        QString(),
        {{u"-o"_s, u"FILE"_s, u"the completed document"_s},
         {u"--yibu"_s, u"0|1|2"_s, u"tones of 一 and 不: 0 as stored, 1 changed, 2 dictionary"_s},
         {u"--polyphones"_s, QString(), u"choose readings of 地, 得, 只 ... by their neighbours"_s}},
        RunComplete,
        {}};
    TCommand sounds{u"sounds"_s, u"Report the Mandarin sounds the document's readings leave out."_s,
                    u"FILE"_s,   QString(),
                    {},          RunSounds,
                    {}};
    TCommand links{u"links"_s,
                   u"Resolve bookmarks and links and print each link with its range; exit 1 when none."_s,
                   u"FILE"_s,
                   u"The range is the words that belong to the link, by the lines of the document laid "
                   u"out with the fixed measurer."_s,
                   {{u"--unresolved"_s, QString(), u"count a link whose destination was not found"_s}},
                   RunLinks,
                   {}};
    // The order here is the order of these four commands among the doc subcommands.
    return {segment, complete, sounds, links};
}

} // namespace qv::cli
