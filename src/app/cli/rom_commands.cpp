// quorvel-cli rom: the romanization rules from the shell (formatting, Cantonese conversion,
// scheme detection, collation, tone digits and the parser of typed romanization).

#include "app/cli/commands.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_collation.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/scheme_detection.h"
#include "core/romanization/syllables.h"

namespace qv::cli {

namespace {

// The text argument at `index`; "-" reads standard input, without its final line break.
QString RomText(const TArgs& args, int index, TCliIo& io)
{
    // A literal argument is returned as given; only text from standard input loses its trailing
    // line breaks, e.g. "ni3 hao3\r\n" becomes "ni3 hao3".
    QString text = TextArgument(args.Positional(index), io);
    if (args.Positional(index) == QLatin1String("-")) {
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
    }
    return text;
}

// A Cantonese scheme number 21 to 27, or 0 for the stored form (Yale with tone digits).
int CantSchemeArg(const QString& text, const QString& what)
{
    // Any number 0 to 255 parses, then all but 0 and the Cantonese schemes are rejected, so a
    // Mandarin scheme such as 1 ends in a usage error.
    const int scheme = ParseIntArg(text, what, 0, 255);
    if (scheme != RomSchemeNone && !IsCantRomScheme(scheme))
        throw TUsageError(QStringLiteral("%1 must be 0 (stored form) or a Cantonese scheme 21 to 27, not %2")
                              .arg(what)
                              .arg(scheme));
    return scheme;
}

// The scheme picks the formatter by its language; 0 and numbers of neither language end in a usage
// error after the text has been read.
int RunFormat(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(2, 2);
    const int scheme = ParseIntArg(args.Positional(0), QStringLiteral("SCHEME"), 0, 255);
    const QString text = RomText(args, 1, io);
    if (IsMandRomScheme(scheme))
        io.Out << FormatMandRom(text, scheme, false) << '\n';
    else if (IsCantRomScheme(scheme))
        io.Out << FormatCantRom(text, scheme) << '\n';
    else
        throw TUsageError(
            QStringLiteral("SCHEME must be 1 to 3 (Mandarin) or 21 to 27 (Cantonese), not %1").arg(scheme));
    return ExitOk;
}

int RunConvert(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(3, 3);
    // Both schemes are checked before the text is read, so a bad scheme fails before standard
    // input is consumed.
    const int from = CantSchemeArg(args.Positional(0), QStringLiteral("FROM"));
    const int to = CantSchemeArg(args.Positional(1), QStringLiteral("TO"));
    io.Out << ConvertCantRom(RomText(args, 2, io), from, to) << '\n';
    return ExitOk;
}

int RunDetect(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    int scheme = RomSchemeNone;
    // DetectRomScheme reports its result through `scheme`; only a success prints the number, a
    // failure writes to standard error and exits with status 1.
    if (!DetectRomScheme(RomText(args, 0, io), scheme)) {
        io.Err << "No romanization scheme recognised.\n";
        return ExitNotFound;
    }
    io.Out << scheme << '\n';
    return ExitOk;
}

int RunCompare(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(2, 2);
    // The stored romanizations are compared as UTF-8 bytes, the form CompareRomText takes; the
    // printed result is its return value unchanged.
    const QByteArray a = RomText(args, 0, io).toUtf8();
    const QByteArray b = RomText(args, 1, io).toUtf8();
    io.Out << CompareRomText(a, b) << '\n';
    return ExitOk;
}

int RunTones(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    const bool cantonese = args.Has(QStringLiteral("--cantonese"));
    // The second argument is true for Mandarin and false with --cantonese.
    io.Out << RomToneDigits(RomText(args, 0, io), !cantonese) << '\n';
    return ExitOk;
}

// A romanization scheme with tone marks or digits the parser reads (1, 2, 21, 22, 24, 26, or any
// other romanization scheme), or 0 for the stored form when `storedAllowed`.
int ParseSchemeArg(const QString& text, const QString& what, bool storedAllowed)
{
    // The first arg call fills %1 and %2 together and the second fills %3, so with storedAllowed
    // the message reads "TO must be 0 (stored form) or a romanization scheme 1-3 or 21-27, not 99"
    // and without it the optional part is empty.
    const int scheme = ParseIntArg(text, what, 0, 255);
    if (!IsRomScheme(scheme) && !(storedAllowed && scheme == RomSchemeNone))
        throw TUsageError(QStringLiteral("%1 must be %2a romanization scheme 1-3 or 21-27, not %3")
                              .arg(what, storedAllowed ? QStringLiteral("0 (stored form) or ") : QString())
                              .arg(scheme));
    return scheme;
}

int RunParse(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(3, 3);
    const int from = ParseSchemeArg(args.Positional(0), QStringLiteral("FROM"), false);
    const int to = ParseSchemeArg(args.Positional(1), QStringLiteral("TO"), true);
    // Mixed languages, such as FROM 1 with TO 21, are rejected before any text is read.
    if (!SameRomLanguage(from, to))
        throw TUsageError(QStringLiteral("FROM and TO must both be Mandarin or both Cantonese schemes"));
    QString text = RomText(args, 2, io);
    // ParseRomText rewrites `text` in place; on failure the text is not printed and the exit
    // status is 1.
    if (!ParseRomText(text, from, to)) {
        io.Err << "Not romanization in scheme " << from << ".\n";
        return ExitNotFound;
    }
    io.Out << text << '\n';
    return ExitOk;
}

// The schemes a command takes, with their names, for its help text.
QString SchemeList(bool cantoneseOnly)
{
    QString list = QStringLiteral("\nSchemes:\n");
    // The loop tries every number from 1 up to the last Jyutping scheme and keeps only known
    // schemes, so gaps in the numbering are skipped; arg(scheme, 2) pads the number to two places,
    // e.g. " 1".
    for (int scheme = 1; scheme <= RomSchemeJyutpingPlain; ++scheme)
        if (IsCantRomScheme(scheme) || (!cantoneseOnly && IsMandRomScheme(scheme)))
            list += QStringLiteral("  %1  %2\n").arg(scheme, 2).arg(RomSchemeName(scheme));
    list += QStringLiteral("TEXT \"-\" reads the text from standard input.");
    return list;
}

} // namespace

// The six subcommands appear under "rom" in the order given in the list at the end.
TCommand RomCommand()
{
    TCommand format{
        QStringLiteral("format"),
        QStringLiteral("Print the display form of a stored romanization."),
        QStringLiteral("SCHEME TEXT"),
        QStringLiteral("TEXT is stored romanization: Pinyin with tone digits 1-5 for the Mandarin\n"
                       "schemes 1-3, Yale with tone digits 1-6 for the Cantonese schemes 21-27.\n"
                       "The invisible syllable mark U+001F is printed as it is.\n") +
            SchemeList(false),
        {},
        RunFormat,
        {}};
    TCommand convert{
        QStringLiteral("convert"),
        QStringLiteral("Convert Cantonese romanization from one scheme to another."),
        QStringLiteral("FROM TO TEXT"),
        QStringLiteral("FROM and TO are 0 (the stored form, Yale with tone digits) or 21-27.\n") +
            SchemeList(true),
        {},
        RunConvert,
        {}};
    TCommand detect{
        QStringLiteral("detect"),
        QStringLiteral("Print the number of the scheme a romanized text is written in."),
        QStringLiteral("TEXT"),
        QStringLiteral("Exit status 1 when no scheme is recognised (a text without tone marks or\n"
                       "digits, or one that fits several schemes equally well)."),
        {},
        RunDetect,
        {}};
    TCommand compare{QStringLiteral("compare"),
                     QStringLiteral("Print -1, 0 or 1: the sort order of two stored romanizations."),
                     QStringLiteral("A B"),
                     {},
                     {},
                     RunCompare,
                     {}};
    TCommand tones{QStringLiteral("tones"),
                   QStringLiteral("Print one tone digit per syllable (0 where a syllable has none)."),
                   QStringLiteral("TEXT"),
                   QStringLiteral("Tone digits run from 1 to 5 for Mandarin, 1 to 6 with --cantonese."),
                   {{QStringLiteral("--cantonese"), {}, QStringLiteral("read Cantonese tone digits (1-6)")}},
                   RunTones,
                   {}};
    TCommand parse{
        QStringLiteral("parse"),
        QStringLiteral("Read typed romanization and write it in another scheme."),
        QStringLiteral("FROM TO TEXT"),
        QStringLiteral("TEXT is romanization as typed in scheme FROM: with or without spaces between\n"
                       "syllables (nihao, Xi'an), with capitals, hyphens and punctuation. It is\n"
                       "printed in scheme TO of the same language, or in the stored form when TO is\n"
                       "0. Pinyin with tone marks is printed with the invisible syllable mark U+001F\n"
                       "between joined syllables. Exit status 1 when TEXT is not romanization in\n"
                       "scheme FROM. Needs the syllable tables of the Data folder.\n") +
            SchemeList(false),
        {},
        RunParse,
        {}};
    return TCommand{QStringLiteral("rom"),
                    QStringLiteral("Format, convert, detect, compare and parse romanization."),
                    {},
                    {},
                    {},
                    {},
                    {format, convert, detect, compare, tones, parse}};
}

} // namespace qv::cli
