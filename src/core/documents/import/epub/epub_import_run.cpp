// The import itself: the chosen files (or the text) appended to the document through the HTML and
// plain-text loaders, the character sets and output settings, article bookmarks and page breaks,
// and the report.

#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/epub/epub_import.h"
#include "core/documents/import/html_import.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/cancel_flag.h"
#include "core/settings/options.h"

#include <algorithm>

namespace qv {

using namespace Qt::StringLiterals;

namespace {

// Progress shares from 0.0 to 1.0 are scaled to this. The HTML loader also gets its start and
// range in these units: a file that is a quarter of the total work gets a range of 2,500.
constexpr int kProgressMax = 10000;

// The highest N of the bookmarks "Article N" (without case) in the document.
int HighestArticleNumber(const TQVDocument& Doc)
{
    // Every word's named range is looked at, so bookmarks anywhere in the document count.
    int highest = 0;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const QString& name = Doc.Word(i)->NamedRange().Name;
        if (!name.startsWith(u"article", Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // The seven letters of "article" are skipped and the rest read as a number. "Article 12"
        // gives " 12", trimmed to 12. "Articles" and a bare "Article" fail toInt and are passed
        // over.
        const int number = name.mid(7).trimmed().toInt(&ok);
        if (ok)
            highest = std::max(highest, number);
    }
    return highest;
}

void SetCharSets(TQVDocument& Doc, int Main, int Sub)
{
    Doc.SetMainLanguage(Main);
    Doc.SetSubLanguage(Sub);
}

// The character sets and output settings the import gives the document before loading.
void PrepareDocument(TQVDocument& Doc, const TQVImportChoices& Choices, bool Importing)
{
    // With no sub set before, the sub set becomes the other set only when output and source
    // differ. For example, a simplified source with traditional output gives main 1 and sub 2,
    // while simplified output keeps sub 0. A document that already had a sub set always gets the
    // opposite set as sub.
    const bool hadSub = Doc.SubLanguage() != 0;
    if (Choices.SourceSimp)
        SetCharSets(Doc, 1, hadSub || !Choices.OutputSimp ? 2 : Doc.SubLanguage());
    else
        SetCharSets(Doc, 2, hadSub || Choices.OutputSimp ? 1 : Doc.SubLanguage());
    // An import into an existing document stops here, so the document's output language,
    // romanization and definition language stay as they were.
    if (Importing)
        return;
    Doc.SetOutputLanguage(Choices.OutputSimp ? 1 : 2);
    // Both the main and the output romanization change only for a value IsRomScheme accepts;
    // otherwise they keep their values.
    if (IsRomScheme(Choices.OutputRomScheme)) {
        Doc.SetMainRomanization(Choices.OutputRomScheme);
        Doc.SetOutputRomanization(Choices.OutputRomScheme);
    }
    // The language is removed, with that result ignored, before it is added. The slot
    // AddDefLanguage returns becomes the output definition language. A negative slot leaves the
    // output definition language as it was.
    const QString language = Choices.OutputDefLanguage.trimmed();
    if (!language.isEmpty() && language != u"-") {
        (void)Doc.RemoveDefLanguage(language);
        const int slot = Doc.AddDefLanguage(language);
        if (slot >= 0)
            Doc.SetOutputDefLangID(slot);
    }
}

// The first word of an imported file: its article bookmark and, after earlier content, a page
// break before its paragraph.
void MarkArticleStart(TQVDocument& Doc, int WordID, int Number, bool ShowInOutline)
{
    TDocRange& range = Doc.Word(WordID)->EditNamedRange();
    range.Name = u"Article %1"_s.arg(Number);
    // Import passes the "link references" choice here, so that choice decides whether the article
    // appears in the PDF outline.
    range.ShowInPDFOutline = ShowInOutline;
    // The document's first word gets no page break, and neither does a paragraph whose style
    // already breaks.
    if (WordID == 0 || Doc.GetWordParStyle(WordID).PageBreakBefore)
        return;
    // The paragraph is given a custom style first. The break is set on that style only when the
    // returned index is valid.
    const int custom = Doc.ForceCustomParStyle(WordID);
    if (Doc.IsValidCustomStyle(custom))
        Doc.CustomParStyles()[std::size_t(custom)].PageBreakBefore = true;
}

// The text for no, one or `Count` files (`Many` holds %1 for the count).
QString CountText(int Count, const QString& None, const QString& One, const QString& Many)
{
    // For example, 3 with "%1 files" gives "3 files".
    return Count == 0 ? None : Count == 1 ? One : Many.arg(Count);
}

} // namespace

// A cancelled import of 2 files with 1 failure reads "Import aborted.", then "2 files successfully
// imported. (1 file not imported)". Each problem follows on a line of its own.
QString TQVImportReport::Text() const
{
    QString text = Cancelled ? u"Import aborted.\n"_s : QString();
    text += CountText(Imported, u"No files imported. "_s, u"1 file successfully imported. "_s,
                      u"%1 files successfully imported. "_s);
    text +=
        CountText(NotImported, u"(No errors)"_s, u"(1 file not imported)"_s, u"(%1 files not imported)"_s);
    for (const QString& problem : Problems)
        text += u'\n' + problem;
    return text;
}

TQVImportReport TQVEpubHTMLImport::Import(TQVDocument& Doc, TQVWordAnalysis& Analysis,
                                          const TQVImportChoices& Choices, bool Importing,
                                          const std::function<void(int)>& Progress)
{
    // The flag is cleared before anything else, so a cancel left from an earlier run does not stop
    // this one.
    SetUserCancel(false);
    TQVImportReport report;
    // The work: the chosen files of a book with their sizes, or the one text.
    const std::vector<int> files = FEDocType == dtyEpub ? ChosenFiles() : std::vector<int>();
    // A book counts its chosen files, an HTML file or a text counts as one piece of work, and no
    // source counts as none.
    const int workCount = FEDocType == dtyEpub ? int(files.size()) : FEDocType == dtyInvalid ? 0 : 1;
    // This return comes before the restore point and before any change, so the document is
    // untouched.
    if (workCount == 0) {
        report.NothingToDo = true;
        return report;
    }
    // Each file counts at least 1 byte, so empty files still move the progress and the total is
    // never 0 for the divisions below.
    double total = 0;
    for (const int file : files)
        total += double(std::max<qint64>(fReader.GetContentFileInfo(file)->FileSize, 1));
    if (FEDocType != dtyEpub)
        total = double(std::max<qsizetype>(FFileString.size(), 1));
    const auto report_progress = [&Progress](double Share) {
        if (Progress)
            Progress(int(std::clamp(Share, 0.0, 1.0) * kProgressMax));
    };
    report_progress(0);
    // The restore point is saved before the character sets and the content change.
    Doc.SaveRestorePoint();
    // The old sets are kept so an import into an existing document can put them back at the end.
    const int oldMain = Doc.MainLanguage();
    const int oldSub = Doc.SubLanguage();
    PrepareDocument(Doc, Choices, Importing);

    // A single file into an empty document gets no article bookmark. Existing content or several
    // files turn numbering on.
    const bool numbering = Choices.ApplyFormatting && (Doc.WordCount() > 0 || workCount > 1);
    // Existing content counts as article 1 at least. An empty document with 3 files gets Articles
    // 1 to 3. A document with words but no article bookmarks starts at Article 2. After an
    // existing "Article 5", numbering goes on at 6.
    int counter = numbering ? std::max(Doc.WordCount() > 0 ? 1 : 0, HighestArticleNumber(Doc)) : 0;
    double done = 0;
    QStringList unknownTags;
    for (int work = 0; work < workCount; ++work) {
        const int file = FEDocType == dtyEpub ? files[std::size_t(work)] : -1;
        const double size =
            file >= 0 ? double(std::max<qint64>(fReader.GetContentFileInfo(file)->FileSize, 1)) : total;
        QString text = FFileString;
        // After a cancel, each remaining file is not read and is counted as not imported.
        bool ok = !UserCancel();
        if (ok && file >= 0) {
            TQVEpubText read = fReader.ReadContentText(file);
            ok = read.Ok;
            text = std::move(read.Text);
            // Reading problems such as replaced characters are reported even when the file was
            // read.
            if (!read.Problem.isEmpty())
                report.Problems.append(read.Problem);
        }
        const int first = Doc.WordCount();
        if (first > 0)
            Doc.Word(first - 1)->SetEndParagraph(true); // each file begins a paragraph of its own
        if (ok) {
            TQVImportResult result;
            if (FEDocType == dtyPlainText) {
                result = LoadPlainString(Doc, Analysis, text, Choices.SegMode, true);
            } else {
                TQVHtmlImportOptions options;
                options.SegMode = Choices.SegMode;
                options.ApplyFormatting = Choices.ApplyFormatting;
                options.IncludeAltText = Choices.IncludeAltText;
                // With 2,000 of 10,000 bytes done and a file of 5,000, the loader reports from
                // 2,000 over a range of 5,000. The plain-text loader gets no progress.
                options.ProgressStart = int(done / total * kProgressMax);
                options.ProgressRange = int(size / total * kProgressMax);
                options.ProgressProc = Progress;
                result = LoadHTMLString(Doc, Analysis, text, options, unknownTags);
            }
            // A cancelled load counts as a failure even when the loader reported success.
            ok = result.Ok && !result.Cancelled;
            if (!result.Message.isEmpty())
                report.Problems.append(result.Message);
        }
        if (ok) {
            ++report.Imported;
            // A file that added no words still counts as imported but gets no bookmark, and the
            // counter does not advance.
            if (numbering && first < Doc.WordCount())
                MarkArticleStart(Doc, first, ++counter, Choices.LinkReferences);
        } else {
            ++report.NotImported;
        }
        // The size is added on failure too, so the progress reaches the end whatever happens to
        // each file.
        done += size;
        report_progress(done / total);
    }
    report.Cancelled = UserCancel();

    // These whole-document passes run once after all files, not after each one.
    Analysis.CompleteDocData(Doc);
    CalcInitialCapitals(Doc);
    Analysis.AdjustYiBuTones(Doc, 0, -1, false);
    Doc.SetNeedsRecalc(true);
    // Without Importing, differing choices swap the sets to the output's. For example, a
    // traditional source with simplified output ends with main 1 and sub 2.
    if (Importing)
        SetCharSets(Doc, oldMain, oldSub);
    else if (Choices.OutputSimp != Choices.SourceSimp)
        SetCharSets(Doc, Choices.OutputSimp ? 1 : 2, Choices.OutputSimp ? 2 : 1);
    return report;
}

QString RomanizeChineseText(const TQVDocument& Doc, TQVWordAnalysis& Analysis, const QString& Text,
                            int CharSet, int SegMode)
{
    // A scratch document of its own: the user's Quorvel clipboard keeps what was copied.
    TQVDocEnvironment env = Doc.Environment();
    env.Analysis = &Analysis;
    TQVDocument scratch(u"Romanization"_s, env);
    const int scheme = Doc.Settings().RomScheme();
    scratch.SetMainLanguage(CharSet);
    scratch.SetOutputLanguage(CharSet);
    scratch.SetMainRomanization(scheme);
    scratch.SetOutputRomanization(scheme);
    scratch.SetOutputDefLangID(-1);
    // A text that fails to load gives an empty romanization.
    if (!LoadPlainString(scratch, Analysis, Text, SegMode, false).Ok)
        return {};
    Analysis.CompleteDocData(scratch);
    CalcInitialCapitals(scratch);
    Analysis.AdjustYiBuTones(scratch, 0, -1, false);
    // A Cantonese scheme reads the Cantonese text of each word; any other scheme reads the
    // Mandarin text.
    const TTextType type = IsCantRomScheme(scheme) ? ttyCantonese : ttyMandarin;
    QString rom;
    // Words with empty readings are skipped, so blanks never double. Readings "ni3" and "hao3"
    // give "ni3 hao3".
    for (int i = 0; i < scratch.WordCount(); ++i) {
        const QString word = scratch.Word(i)->GetPlainText(type).trimmed();
        if (word.isEmpty())
            continue;
        if (!rom.isEmpty())
            rom += u' ';
        rom += word;
    }
    return rom;
}

} // namespace qv
