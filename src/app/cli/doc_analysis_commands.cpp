// quorvel-cli doc segment, complete, sounds and links: the document segmentation and word analysis
// over runs of text and .qvdoc files, read-only over the dictionary.

#include "app/cli/commands.h"
#include "app/cli/doc_commands.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_links.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/analysis/mandarin_sounds.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"

#include <QFile>
#include <memory>

namespace qv::cli {

using namespace Qt::StringLiterals;

std::unique_ptr<TQVDocument> AnalysedDocument()
{
    UseReadOnlySettings();
    TQVDocEnvironment environment;
    environment.Dictionary = &Dictionary();
    environment.Analysis = &WordAnalysis();
    return std::make_unique<TQVDocument>(u"Document1"_s, environment);
}

namespace {

// The runs to segment: the text arguments, standard input ("-" or nothing) or a file, one a line.
QStringList InputRuns(const TArgs& Args, TCliIo& Io)
{
    QString text;
    if (Args.Has(u"--file"_s)) {
        Args.RequirePositionals(0, 0);
        QFile file(Args.Value(u"--file"_s));
        if (!file.open(QIODevice::ReadOnly))
            throw TUsageError(u"cannot read \"%1\""_s.arg(Args.Value(u"--file"_s)));
        text = QString::fromUtf8(file.readAll());
    } else if (Args.Positionals().isEmpty() || Args.Positionals() == QStringList{u"-"_s}) {
        text = TextArgument(u"-"_s, Io);
    } else {
        text = Args.Positionals().join(u'\n');
    }
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

QString CandidateLine(const TQVDocument& Doc, const QString& Run, int Pos, const TSegCandidates& At)
{
    TDictionary& dict = *Doc.Dict();
    QString line = u"%1 %2:"_s.arg(Pos + 1).arg(Run.mid(Pos, 1));
    for (int k = 0; k < At.CandidateCount; ++k) {
        const TSegCandidate& c = At.Candidates[std::size_t(k)];
        const QString word = Run.mid(Pos, c.Length - c.SuffixLen);
        line += u' ' + word + (c.SuffixLen > 0 ? u'+' + Run.mid(Pos + word.size(), c.SuffixLen) : QString());
        line += u'(' + (c.WordID > 0 ? QString::number(dict.GetCWRank(c.WordID)) : u"?"_s) + u')';
        if (k == At.SourceCandidate)
            line += u'*';
    }
    return line;
}

int RunSegment(const TArgs& Args, TCliIo& Io)
{
    const int mode = Args.IntValue(u"--mode"_s, smIgnoreAuto, smIgnoreAuto, smKeepStrict);
    const int charset = Args.IntValue(u"--charset"_s, 1, 1, 2);
    const QStringList runs = InputRuns(Args, Io);
    if (!LoadCliDictionary(Io))
        return ExitNotFound;
    auto doc = AnalysedDocument();
    doc->SetMainLanguage(charset);
    const TSegContext context = SegContextOf(*doc);
    for (const QString& run : runs) {
        doc->DeleteWords(0, -1);
        AppendRun(*doc, run);
        if (Args.Has(u"--candidates"_s)) {
            const QString chars = doc->Word(0)->MainText();
            const TWordSegCandidates all = WordSegCandidates(*doc, context, 0, mode);
            for (int pos = 0; pos < int(all.size()); ++pos)
                Io.Out << CandidateLine(*doc, chars, pos, all[std::size_t(pos)]) << '\n';
        }
        SegmentWords(*doc, context, 0, mode);
        Io.Out << SegmentedText(*doc) << '\n';
    }
    return ExitOk;
}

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

int RunComplete(const TArgs& Args, TCliIo& Io)
{
    const QString out = Args.Value(u"-o"_s);
    if (out.isEmpty())
        throw TUsageError(u"-o FILE is required"_s);
    if (!LoadCliDictionary(Io))
        return ExitNotFound;
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    if (Args.Has(u"--yibu"_s))
        doc->fYiBuAdjustments = std::uint8_t(Args.IntValue(u"--yibu"_s, 1, 0, 2));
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

int RunSounds(const TArgs& Args, TCliIo& Io)
{
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    const TMandarinSoundReport report = AnalyseMandarinSounds(*doc);
    for (const QString& line : report.Lines)
        Io.Out << line << '\n';
    if (report.FirstWord >= 0)
        Io.Out << "Selection: words " << report.FirstWord << " to " << report.LastWord << ": "
               << SegmentedText(*doc, report.FirstWord, report.LastWord) << '\n';
    return ExitOk;
}

int RunLinks(const TArgs& Args, TCliIo& Io)
{
    auto doc = OpenAnalysed(Args, Io);
    if (!doc)
        return ExitNotFound;
    ResolveLinks(*doc, true);
    int links = 0;
    for (int i = 0; i < doc->WordCount(); ++i) {
        const int to = doc->Word(i)->NamedRange()._LinkWordID;
        if (to < 0)
            continue;
        Io.Out << i << ' ' << doc->Word(i)->MainText() << " -> " << to << ' ' << doc->Word(to)->MainText()
               << '\n';
        ++links;
    }
    return links > 0 ? ExitOk : ExitNotFound;
}

} // namespace

std::vector<TCommand> DocAnalysisCommands()
{
    TCommand segment{
        u"segment"_s,
        u"Cut runs of characters into dictionary words as a document import does."_s,
        u"[TEXT...|-]"_s,
        u"Each line is one run; a space marks a word division of the source. Words are "
        u"printed separated by spaces, a suffix joined with \"+\"."_s,
        {{u"--mode"_s, u"1-4"_s,
          u"1 ignore divisions (auto, default), 2 ignore (strict), 3 keep (auto), 4 keep (strict)"_s},
         {u"--charset"_s, u"1|2"_s, u"1 simplified (default), 2 traditional"_s},
         {u"--candidates"_s, QString(), u"first list the candidates of every place (rank, * source)"_s},
         {u"--file"_s, u"F"_s, u"read the runs from a file"_s}},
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
    TCommand links{u"links"_s, u"Resolve bookmarks and links and print each link; exit 1 when none."_s,
                   u"FILE"_s,  QString(),
                   {},         RunLinks,
                   {}};
    return {segment, complete, sounds, links};
}

} // namespace qv::cli
