/*
 * Parses a command's words against its declared options into a TArgs, and turns option values into
 * checked whole numbers, choices and romanization schemes. Parse walks the words once. A word that
 * neither starts with "--" nor is a declared short form is a positional. "--" makes every later
 * word positional. A declared option takes its value after "=" or from the next word. The last
 * value of each option goes into fOptions and every value, in order, into fAllValues, which the
 * accessors read afterwards. Each malformed input raises TUsageError, which the caller reports
 * with exit code 2.
 */
#include "app/cli/cli_args.h"

#include "core/romanization/rom_scheme.h"

namespace qv::cli {

// The QString is kept beside the UTF-8 std::string the base class holds, so Message returns the
// text without converting it back.
TUsageError::TUsageError(const QString& message)
    : std::runtime_error(message.toStdString()), fMessage(message)
{
}

QString TUsageError::Message() const
{
    return fMessage;
}

bool TArgs::Has(const QString& option) const
{
    // Keys are the long names Parse stores, so a command that took "-f" still asks for "--file". A
    // flag counts as present even though its stored value is empty.
    return fOptions.contains(option);
}

QString TArgs::Value(const QString& option, const QString& fallback) const
{
    // When an option was given more than once, this is its last value, because Parse's insert
    // replaces the earlier one. A flag yields an empty string.
    return fOptions.value(option, fallback);
}

int TArgs::IntValue(const QString& option, int fallback, int min, int max) const
{
    // An absent option returns the fallback unchecked; only a given value is tested against [min,
    // max].
    if (!Has(option))
        return fallback;
    // The option name becomes the subject of the message, e.g. "--lang must be a whole number from
    // 1 to 4, not "x"".
    return ParseIntArg(Value(option), option, min, max);
}

QString TArgs::Choice(const QString& option, const QStringList& choices, const QString& fallback) const
{
    if (!Has(option))
        return fallback;
    const QString value = Value(option);
    // The match is exact and case-sensitive, so "--format AUTO" is rejected where "auto" is
    // listed.
    if (!choices.contains(value))
        throw TUsageError(
            QStringLiteral("%1 must be one of: %2").arg(option, choices.join(QStringLiteral(", "))));
    return value;
}

void TArgs::RequirePositionals(int min, int max) const
{
    const auto count = fPositionals.size();
    // Too few is tested first. With min = max = 1 and positionals "a b", the message is "too many
    // arguments: b", since mid(max) lists the words from index max on.
    if (count < min)
        throw TUsageError(QStringLiteral("missing argument"));
    if (count > max)
        throw TUsageError(
            QStringLiteral("too many arguments: %1").arg(fPositionals.mid(max).join(QLatin1Char(' '))));
}

QString TArgs::Positional(int index) const
{
    // An index past the end yields an empty string rather than an error.
    return fPositionals.value(index);
}

TArgs TArgs::Parse(const QStringList& args, const std::vector<TOptionSpec>& declared)
{
    // Matches a declared long name exactly, or a two-character word against an option's short
    // form. The pointer refers into `declared` and is used only inside this call.
    auto findOption = [&declared](const QString& name) -> const TOptionSpec* {
        for (const auto& option : declared)
            if (option.Name == name || (name.size() == 2 && ShortOptionName(option.Name) == name))
                return &option;
        return nullptr;
    };

    TArgs result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A short option ("-o", "-f") is one only where a command declares it.
        if (optionsEnded || (!arg.startsWith(QLatin1String("--")) && !findOption(arg))) {
            result.fPositionals << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = arg;
        QString value;
        bool hasInlineValue = false;
        // Only the first "=" splits the word, so "--header=a=b" gives the value "a=b".
        if (const auto eq = arg.indexOf(QLatin1Char('=')); eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasInlineValue = true;
        }
        const TOptionSpec* option = findOption(name);
        if (!option)
            throw TUsageError(QStringLiteral("unknown option %1").arg(name));
        // A flag rejects "--json=1". A valued option without "=" takes the next word verbatim,
        // even one starting with "--": "--header --cedict" sets the header to "--cedict".
        if (option->ValueName.isEmpty()) {
            if (hasInlineValue)
                throw TUsageError(QStringLiteral("%1 takes no value").arg(name));
        } else if (!hasInlineValue) {
            if (i + 1 >= args.size())
                throw TUsageError(QStringLiteral("%1 needs a value (%2)").arg(name, option->ValueName));
            value = args[++i];
        }
        // Storing under option->Name makes "-f x" and "--file x" the same entry. insert keeps only
        // the last value, while fAllValues appends each one.
        result.fOptions.insert(option->Name, value);
        result.fAllValues[option->Name] << value;
    }
    return result;
}

QString ShortOptionName(const QString& name)
{
    // Only "--file" has a short form. The empty string for every other name never equals a
    // two-character word in findOption and makes OptionHead print the long name alone.
    return name == u"--file" ? QStringLiteral("-f") : QString();
}

int ParseIntArg(const QString& text, const QString& what, int min, int max)
{
    bool ok = false;
    // toInt fails on empty text, non-digits and values outside int, and each of these leads to the
    // usage error.
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        throw TUsageError(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                              .arg(what)
                              .arg(min)
                              .arg(max)
                              .arg(text));
    return value;
}

namespace {

// Pairs a lowercase argument name with its scheme constant.
struct TSchemeName {
    const char16_t* Name;
    int Scheme;
};

// The names a scheme argument takes besides its number.
constexpr TSchemeName kSchemeNames[] = {
    {u"none", RomSchemeNone},
    {u"pinyin", RomSchemePinyinMarks},
    {u"pinyin-digits", RomSchemePinyinDigits},
    {u"pinyin-plain", RomSchemePinyinPlain},
    {u"yale", RomSchemeYaleMarks},
    {u"yale-digits", RomSchemeYaleDigits},
    {u"yale-plain", RomSchemeYalePlain},
    {u"lau", RomSchemeLauDigits},
    {u"lau-plain", RomSchemeLauPlain},
    {u"jyutping", RomSchemeJyutpingDigits},
    {u"jyutping-plain", RomSchemeJyutpingPlain},
};

} // namespace

int SchemeArg(const QString& text, const QString& what, bool noneAllowed)
{
    int scheme = -1;
    // The comparison ignores case, so "Pinyin" and "YALE-digits" are accepted. The table's names
    // are distinct, so at most one entry matches.
    for (const TSchemeName& name : kSchemeNames) {
        if (text.compare(QStringView(name.Name), Qt::CaseInsensitive) == 0)
            scheme = name.Scheme;
    }
    bool isNumber = false;
    // A number is used only when no name matched. isNumber matters because toInt yields 0 on
    // failure, and without it "abc" would become scheme 0.
    if (const int number = text.toInt(&isNumber); scheme < 0 && isNumber)
        scheme = number;
    // A named scheme and a number pass the same test. "none" or "0" get through only when
    // noneAllowed is set and the value equals RomSchemeNone.
    if (IsRomScheme(scheme) || (noneAllowed && scheme == RomSchemeNone))
        return scheme;
    // The list in the message uses the same noneAllowed, so it names only what this call would
    // have accepted.
    throw TUsageError(QStringLiteral("%1 must be a scheme name or number (%2), not \"%3\"")
                          .arg(what, SchemeNames(noneAllowed), text));
}

QString SchemeNames(bool noneAllowed)
{
    QStringList names;
    for (const TSchemeName& name : kSchemeNames) {
        // Entries follow the table's order as "name=number". "none" is left out unless it is
        // allowed.
        if (noneAllowed || name.Scheme != RomSchemeNone)
            names << QString::fromUtf16(name.Name) + u'=' + QString::number(name.Scheme);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace qv::cli
