#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace qv::cli {

// A wrong command line: the message goes to stderr and the program exits with 2.
class TUsageError : public std::runtime_error {
public:
    explicit TUsageError(const QString& message);
    QString Message() const;

private:
    QString fMessage;
};

// One option a command accepts: "--json" (a flag) or "--scheme N" (with a value).
struct TOptionSpec {
    QString Name;      // with the dashes: "--scheme"
    QString ValueName; // empty for a flag: "N"
    QString Help;
};

// The one-letter form of an option ("-f" for "--file"), empty when it has none. Every command
// that takes the option takes its short form too.
QString ShortOptionName(const QString& name);

// The parsed options and positional arguments of one command.
class TArgs {
public:
    bool Has(const QString& option) const;
    QString Value(const QString& option, const QString& fallback = QString()) const;
    // Every value of an option given more than once, in order.
    QStringList Values(const QString& option) const { return fAllValues.value(option); }
    // The option's value as a whole number within [min, max]; a usage error otherwise.
    int IntValue(const QString& option, int fallback, int min, int max) const;
    // The value must be one of `choices`; a usage error otherwise.
    QString Choice(const QString& option, const QStringList& choices, const QString& fallback) const;

    const QStringList& Positionals() const { return fPositionals; }
    // A usage error unless there are between min and max positional arguments.
    void RequirePositionals(int min, int max) const;
    QString Positional(int index) const;

    // Parses `args` against the `declared` options. "--" ends the options; "-" is a positional (standard
    // input).
    static TArgs Parse(const QStringList& args, const std::vector<TOptionSpec>& declared);

private:
    QMap<QString, QString> fOptions;
    QMap<QString, QStringList> fAllValues;
    QStringList fPositionals;
};

// Parses a whole number argument named `what`, within [min, max]; a usage error otherwise.
int ParseIntArg(const QString& text, const QString& what, int min, int max);

// A romanization scheme argument named `what`: a number 1-3 or 21-27, or a name ("pinyin",
// "pinyin-digits", "jyutping", ...); "none" or 0 too when `noneAllowed`. A usage error otherwise.
int SchemeArg(const QString& text, const QString& what, bool noneAllowed);
// The scheme names with their numbers, for help texts: "pinyin=1, pinyin-digits=2, ...".
QString SchemeNames(bool noneAllowed);

} // namespace qv::cli
