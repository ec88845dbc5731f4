// quorvel-cli char and convert: the character tables from the shell. "char" lists what the tables
// know of each character; "convert" turns running text into simplified or traditional characters.

#include "app/cli/cli_input.h"
#include "app/cli/commands.h"
#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/conversion/paragraph_reader.h"
#include "core/romanization/rom_scheme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::cli {

namespace {

// The character data as start-up loads it; false (with the reason on stderr) when a file of it is
// missing or damaged.
bool CharDataReady(TCliIo& io)
{
    // The shared character data is loaded at start-up; this function only reports its state.
    const TdmCharData& data = dmCharData();
    if (data.CreationComplete())
        return true;
    io.Err << "The character data in " << data.Folder() << " is missing or damaged:\n";
    // Lists each file that is missing or failed to load, with the error for the failed ones, and
    // skips all other results.
    for (const TDataFileResult& result : data.CreationResults()) {
        if (result.Status == TDataFileStatus::Missing)
            io.Err << "  " << result.Path << " is missing\n";
        else if (result.Status == TDataFileStatus::Failed)
            io.Err << "  " << result.Path << ": " << result.Error << '\n';
    }
    return false;
}

// What the tables say about one character.
struct TCharReport {
    QChar Char;
    QStringList Mandarin;  // stored Pinyin, the usual reading first
    QStringList Cantonese; // stored Yale
    QString Traditional;
    QString Simplified;
    int Strokes = 0; // 0 when unknown
    int Radical = 0; // Kangxi number, 0 when unknown
    int FurtherStrokes = 0;

    // A character counts as known when it has a reading or a positive stroke count; having only
    // simplified or traditional forms does not make it known.
    bool Known() const { return !Mandarin.isEmpty() || !Cantonese.isEmpty() || Strokes > 0; }
};

// Converts the first count candidates to stored spellings in the given scheme; callers pass
// SigCount for Mandarin and Size() for Cantonese.
QStringList Spellings(const TdmCharData& data, const TCandList& list, int count, int scheme)
{
    QStringList spellings;
    for (int i = 0; i < count; ++i)
        spellings.append(RomIDToStored(data, list.Items[static_cast<std::size_t>(i)], scheme));
    return spellings;
}

// Each candidate item becomes one UTF-16 unit of the result string.
QString Chars(const TCandList& list)
{
    QString chars;
    for (int i = 0; i < list.Size(); ++i)
        chars.append(QChar(list.Items[static_cast<std::size_t>(i)]));
    return chars;
}

// Two lookups: the character's row gives a radical code, and that code is then looked up for the
// Kangxi number. If the second row is missing, Radical stays 0, but FurtherStrokes is still set.
void FillRadical(const TdmCharData& data, quint16 c, TCharReport& report)
{
    const TRadChar* row = data.tblRadChars.idxCharCode.FindFirst(data.tblRadChars.Rows, c);
    if (row == nullptr)
        return;
    const TRadical* radical =
        data.tblRadicals.idxRadCode.FindFirst(data.tblRadicals.Rows, row->rch_RadicalCode);
    report.Radical = radical != nullptr ? radical->rad_ID : 0;
    report.FurtherStrokes = row->rch_FurtherStrokes;
}

TCharReport ReportChar(const TdmCharData& data, QChar ch)
{
    // Lookups take one UTF-16 unit, so a character outside the basic plane is looked up as two
    // separate units.
    const quint16 c = ch.unicode();
    TCharReport report;
    report.Char = ch;
    // A character that is only ever written as a traditional form has its readings there.
    TCandList mandarin;
    // Only the significant candidates count; if there are none, the lookup is repeated with the
    // first flag set.
    GetMandRomCandidates(data, c, false, false, mandarin);
    if (mandarin.SigCount == 0)
        GetMandRomCandidates(data, c, true, false, mandarin);
    report.Mandarin = Spellings(data, mandarin, mandarin.SigCount, RomSchemePinyinDigits);
    TCandList cantonese;
    GetCantRomCandidates(data, c, cantonese);
    // Every Cantonese candidate is kept, not only the significant ones.
    report.Cantonese = Spellings(data, cantonese, cantonese.Size(), RomSchemeYaleDigits);
    TCandList traditional, simplified;
    GetTradForms(data, c, 0, traditional);
    GetSimpForms(data, c, 0, simplified);
    report.Traditional = Chars(traditional);
    report.Simplified = Chars(simplified);
    // Strokes stays 0 when the character has no info row.
    if (const TCharInfo* info = data.tblCharInfo.idxCharCode.FindFirst(data.tblCharInfo.Rows, c))
        report.Strokes = info->ci_TotalStrokes;
    FillRadical(data, c, report);
    return report;
}

QJsonArray CharArray(const QString& chars)
{
    QJsonArray array;
    for (const QChar ch : chars)
        array.append(QString(ch));
    return array;
}

QJsonObject ToJson(const TCharReport& report)
{
    // Unknown characters and zero values become JSON null rather than 0, so a report with Strokes
    // 0 prints "strokes": null.
    const auto number = [&report](int value) {
        return report.Known() && value > 0 ? QJsonValue(value) : QJsonValue();
    };
    QJsonObject object;
    object.insert(QStringLiteral("char"), QString(report.Char));
    object.insert(QStringLiteral("mandarin"), QJsonArray::fromStringList(report.Mandarin));
    object.insert(QStringLiteral("cantonese"), QJsonArray::fromStringList(report.Cantonese));
    object.insert(QStringLiteral("traditional"), CharArray(report.Traditional));
    object.insert(QStringLiteral("simplified"), CharArray(report.Simplified));
    object.insert(QStringLiteral("strokes"), number(report.Strokes));
    object.insert(QStringLiteral("radical"), number(report.Radical));
    // Shown only when there is a radical number; with Radical 0, a FurtherStrokes value set by
    // FillRadical still prints as null.
    object.insert(QStringLiteral("further_strokes"),
                  report.Radical > 0 ? QJsonValue(report.FurtherStrokes) : QJsonValue());
    return object;
}

void PrintText(const TCharReport& report, QTextStream& out)
{
    out << report.Char << '\n';
    // An unknown character gets one line, and none of its empty fields are printed.
    if (!report.Known()) {
        out << "  not in the character tables\n";
        return;
    }
    const QString space = QStringLiteral(" ");
    out << "  Mandarin: " << report.Mandarin.join(space) << '\n'
        << "  Cantonese: " << report.Cantonese.join(space) << '\n'
        << "  Traditional: " << report.Traditional << '\n'
        << "  Simplified: " << report.Simplified << '\n'
        << "  Strokes: " << report.Strokes << '\n';
    // The radical line is left out when no Kangxi number was found.
    if (report.Radical > 0)
        out << "  Radical: " << report.Radical << ", further strokes " << report.FurtherStrokes << '\n';
}

int RunChar(const TArgs& args, TCliIo& io)
{
    // Takes one to 1,000 arguments, which are joined into one string.
    args.RequirePositionals(1, 1000);
    QString text;
    for (int i = 0; i < args.Positionals().size(); ++i)
        text += TextArgument(args.Positional(i), io).simplified().remove(u' ');
    if (text.isEmpty())
        throw TUsageError(QStringLiteral("CHARS is empty"));
    // Checked after the arguments, so a usage error is reported even when the data is missing.
    if (!CharDataReady(io))
        return ExitNotFound;
    const TdmCharData& data = dmCharData();
    bool anyKnown = false;
    QJsonArray reports;
    for (const QChar ch : text) {
        const TCharReport report = ReportChar(data, ch);
        // The exit status is ExitOk when at least one character is known, even if others are not.
        anyKnown = anyKnown || report.Known();
        if (args.Has(QStringLiteral("--json")))
            reports.append(ToJson(report));
        else
            PrintText(report, io.Out);
    }
    // JSON reports are gathered and printed once, as one indented array; text reports are printed
    // as each character is handled.
    if (args.Has(QStringLiteral("--json")))
        io.Out << QString::fromUtf8(QJsonDocument(reports).toJson(QJsonDocument::Indented));
    return anyKnown ? ExitOk : ExitNotFound;
}

int RunConvert(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 100000);
    // The first positional is the target, and the text starts at positional 1, which is what the
    // Open call below expects.
    const QString target = args.Positional(0);
    if (target != QLatin1String("simp") && target != QLatin1String("trad"))
        throw TUsageError(QStringLiteral("the target must be \"simp\" or \"trad\", not \"%1\"").arg(target));
    TTextInput input;
    if (!input.Open(args, 1, io) || !CharDataReady(io))
        return ExitNotFound;
    const TdmCharData& data = dmCharData();
    const bool toTraditional = target == QLatin1String("trad");
    // Character by character, a paragraph at a time, so that text of any length is converted whole.
    TParagraphReader reader(input.Device());
    QString text;
    bool endsWithLine = false;
    while (reader.Next(text)) {
        // Each unit is replaced in place by the first unit of its conversion, so the text keeps
        // its length: one unit in gives one unit out.
        for (QChar& ch : text) {
            const QStringView one(&ch, 1);
            ch = (toTraditional ? SimpToTrad(data, one) : TradToSimp(data, one)).front();
        }
        io.Out << text;
        // Only the last paragraph decides: output that does not already end in a newline gets one,
        // and so does empty input.
        endsWithLine = text.endsWith(u'\n');
    }
    if (!endsWithLine)
        io.Out << '\n';
    // The converted text has already been written when a read failure turns the exit status into
    // ExitNotFound.
    return reader.Failed() ? ExitNotFound : ExitOk;
}

} // namespace

TCommand CharCommand()
{
    return TCommand{
        QStringLiteral("char"),
        QStringLiteral("Print the readings, forms, strokes and radical of each character."),
        QStringLiteral("CHARS..."),
        QStringLiteral("Mandarin readings are stored Pinyin (tone digits 1-5), the usual reading first;\n"
                       "Cantonese readings are stored Yale (tone digits 1-6). The radical is its Kangxi\n"
                       "number. Exit status 1 when no character is known or the character data is\n"
                       "missing. CHARS \"-\" reads the characters from standard input."),
        {{QStringLiteral("--json"), {}, QStringLiteral("print a JSON array, one object per character")}},
        RunChar,
        {CharGridCommand()}};
}

TCommand ConvertCommand()
{
    return TCommand{QStringLiteral("convert"),
                    QStringLiteral("Convert text to simplified or traditional characters."),
                    QStringLiteral("simp|trad [TEXT...|-]"),
                    QStringLiteral("Every character gets its form in the chosen set for its usual reading;\n"
                                   "characters the tables do not know stay as they are."),
                    {FileOption()},
                    RunConvert,
                    {}};
}

} // namespace qv::cli
