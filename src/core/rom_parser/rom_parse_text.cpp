// Preparing typed romanization for the parser.
#include "core/rom_parser/rom_parse_steps.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

// Chinese and full-width punctuation typed with romanization (“nǐ”，) as its ASCII counterpart, so
// that it is kept as punctuation in the stored form.
QString AsciiPunctuation(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0xFF01 && c <= 0xFF5E)
            out += QChar(char16_t(c - 0xFEE0)); // full-width forms
        else if (c == 0x3000)
            out += u' ';
        else if (c == 0x3001)
            out += u',';
        else if (c == 0x3002)
            out += u'.';
        else if (c == 0x201C || c == 0x201D || (c >= 0x300C && c <= 0x300F))
            out += u'"';
        else if (c == 0x2018)
            out += u'\'';
        else if (c == 0x3008 || c == 0x300A)
            out += u'<';
        else if (c == 0x3009 || c == 0x300B)
            out += u'>';
        else if (c == 0x3010)
            out += u'[';
        else if (c == 0x3011)
            out += u']';
        else if (c == 0x2026)
            out += QStringLiteral("...");
        else
            out += ch;
    }
    return out;
}

// The stored spelling of ü after l and n (lv4, NV3) as ü: Pinyin writes ü only there.
void ReadStoredUmlaut(QString& text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1].toLower();
        if ((text[i] == u'v' || text[i] == u'V') && (before == u'l' || before == u'n'))
            text[i] = text[i] == u'v' ? QChar(0x00FC) : QChar(0x00DC);
    }
}

// A letter without its tone mark, in lower case; ü and v stay apart (ü gives u).
QChar PlainLower(QChar ch)
{
    return StripToneMark(ch, false, false).toLower();
}

bool IsAsciiCapital(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

bool IsWordDelimiter(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_' || ch == QChar(0x001F);
}

bool IsApostrophe(QChar ch)
{
    return ch == u'\'' || ch == QChar(0x2019) || ch == QChar(0x02BC) || ch == QChar(0x001F);
}

// Letters a to z, the tone digits 1 to 6 and the separators belong to syllables; anything else is
// set apart as a word of its own.
bool BelongsToSyllables(QChar ch)
{
    const QChar plain = PlainLower(ch);
    return (plain >= u'a' && plain <= u'z') || (plain >= u'1' && plain <= u'6') || plain == u' ' ||
           plain == u'-' || plain == u'_';
}

// Letters A to Z and none a to z, tone marks removed.
bool IsAllCapitals(QStringView text)
{
    bool capital = false;
    for (const QChar ch : text) {
        const QChar plain = StripToneMark(ch, false, false);
        if (plain >= u'a' && plain <= u'z')
            return false;
        capital = capital || IsAsciiCapital(plain);
    }
    return capital;
}

// Word boundaries: a space becomes "_ ", a hyphen "- " (Pinyin with tone marks) or a space; an
// apostrophe or U+001F becomes a space.
QString MarkWordBoundaries(QStringView text, int fromScheme)
{
    QString marked;
    marked.reserve(text.size() * 2);
    for (const QChar ch : text) {
        if (ch == u' ')
            marked += QStringLiteral("_ ");
        else if (ch == u'-')
            marked += fromScheme == RomSchemePinyinMarks ? QStringLiteral("- ") : QStringLiteral(" ");
        else if (IsApostrophe(ch))
            marked += u' ';
        else
            marked += ch;
    }
    return marked;
}

// A character that cannot belong to a syllable gets a space on both sides. The first character
// is set apart too, so that leading punctuation ("“nǐhǎo”") is read like trailing punctuation.
QString IsolateForeignChars(const QString& text)
{
    QString isolated;
    isolated.reserve(text.size() * 2);
    for (const QChar ch : text) {
        if (!BelongsToSyllables(ch))
            isolated += u' ' + QString(ch) + u' ';
        else
            isolated += ch;
    }
    return isolated;
}

// The characters of a word with a space between each two.
QString SpelledOut(QStringView word)
{
    QString spelled;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (i > 0)
            spelled += u' ';
        spelled += word[i];
    }
    return spelled;
}

bool CapitalsFrom(QStringView word, qsizetype from)
{
    for (qsizetype i = from; i < word.size(); ++i) {
        if (!IsAsciiCapital(word[i]))
            return false;
    }
    return true;
}

// Spells out a first word whose letters after the first are capitals, and a last word of
// capitals (DVD); returns whether the first word was spelled out.
bool SpellOutCapitalWords(QString& text)
{
    qsizetype firstEnd = 0;
    while (firstEnd < text.size() && !IsWordDelimiter(text[firstEnd]))
        ++firstEnd;
    qsizetype lastStart = text.size();
    while (lastStart > 0 && !IsWordDelimiter(text[lastStart - 1]))
        --lastStart;
    const QStringView last = QStringView(text).sliced(lastStart);
    if (lastStart > 0 && last.size() >= 2 && CapitalsFrom(last, 0)) {
        QString spelled = SpelledOut(last);
        if (text[lastStart - 1] == u'-')
            spelled.prepend(u' ');
        text.replace(lastStart, last.size(), spelled);
    }
    const QStringView first = QStringView(text).first(firstEnd);
    if (first.size() < 2 || !CapitalsFrom(first, 1))
        return false;
    text.replace(0, firstEnd, SpelledOut(first));
    return true;
}

// The characters before which a scheme's syllables may start (their capitals too).
QStringView PreSplitChars(int scheme)
{
    switch (scheme) {
    case RomSchemePinyinMarks:
        return u"bpfdtlzcsjqxkyw0678912345";
    case RomSchemePinyinDigits:
        return u"bpfdtlzcsjqxkyw06789";
    case RomSchemeYaleMarks:
        return u"bcdflsj0123456789";
    case RomSchemeYaleDigits:
        return u"bcdflsj0789";
    case RomSchemeLauDigits:
        return u"bcdfylsj0789";
    case RomSchemeJyutpingDigits:
        return u"bcdfhjlsz0789";
    default:
        return {};
    }
}

QString SplitBeforeChars(const QString& text, QStringView chars)
{
    QString split;
    split.reserve(text.size() * 2);
    for (const QChar ch : text) {
        if (chars.contains(ch.toLower()))
            split += u' ';
        split += ch;
    }
    return split;
}

// Pinyin: a space before g (not after n), h (not after c, s, z), m (not after h), n (not after a
// vowel or h) and r (not after e), from the second character on.
QString SplitBeforeInitials(const QString& text)
{
    QString split;
    split.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0) {
            const QChar ch = PlainLower(text[i]);
            const QChar prev = PlainLower(text[i - 1]);
            if ((ch == u'g' && prev != u'n') || (ch == u'h' && !QStringView(u"csz").contains(prev)) ||
                (ch == u'm' && prev != u'h') || (ch == u'n' && !QStringView(u"aehiou").contains(prev)) ||
                (ch == u'r' && prev != u'e'))
                split += u' ';
        }
        split += text[i];
    }
    return split;
}

bool IsAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

QString SplitDigitPairs(const QString& text)
{
    QString split;
    split.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && IsAsciiDigit(text[i]) && IsAsciiDigit(text[i - 1]))
            split += u' ';
        split += text[i];
    }
    return split;
}

// Pinyin with tone digits: an erhua written as a syllable of its own with the tone after the r
// ("hua-r1") gives its tone to the syllable before it ("hua1 r5"). Only a syllable that ends in a
// letter takes the tone; one that already has its digit keeps it.
QString MoveErhuaDigits(QString text)
{
    if (!text.contains(u'r'))
        return text;
    for (qsizetype i = 1; i + 3 <= text.size(); ++i) {
        if (text[i] != u' ' || text[i + 1] != u'r')
            continue;
        const QChar digit = text[i + 2];
        const QChar before = PlainLower(text[i - 1]);
        if (digit < u'1' || digit > u'5' || before < u'a' || before > u'z')
            continue;
        text.replace(i, 3, QString(digit) + QStringLiteral(" r5"));
        i += 3;
    }
    return text;
}

QString CollapseSpaces(QString text)
{
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed();
}

QString PreSplit(const QString& text, int scheme)
{
    QString split = SplitBeforeChars(text, PreSplitChars(scheme));
    if (scheme == RomSchemePinyinMarks)
        split = SplitBeforeInitials(split);
    else if (IsToneDigitScheme(scheme))
        split = SplitDigitPairs(split);
    if (scheme == RomSchemePinyinDigits)
        split = MoveErhuaDigits(std::move(split));
    return CollapseSpaces(std::move(split));
}

// Pinyin with tone marks: single letters between spaces or hyphens are spelled ("a-b", "x y z").
bool LooksSpelled(QStringView text)
{
    if (text.size() >= 2 && text[1] == u'-')
        return true;
    const auto isBreak = [](QChar ch) { return ch == u' ' || ch == u'-'; };
    return text.size() >= 4 && isBreak(text[1]) && isBreak(text[3]) && RomToneFromMarks(text.first(1)) == 0 &&
           RomToneFromMarks(text.sliced(2, 1)) == 0;
}

} // namespace

int LongestRomSpelling(int scheme)
{
    switch (scheme) {
    case RomSchemePinyinMarks:
        return 6;
    case RomSchemePinyinDigits:
    case RomSchemeYaleMarks:
    case RomSchemeYaleDigits:
    case RomSchemeLauDigits:
    case RomSchemeJyutpingDigits:
        return 7;
    default:
        return 0;
    }
}

TPreparedRomText PrepareRomText(QStringView text, int fromScheme)
{
    TPreparedRomText prepared;
    QString normalized = ComposeUmlautTones(NormalizeToneMarks(AsciiPunctuation(text.trimmed())));
    if (fromScheme == RomSchemePinyinMarks || fromScheme == RomSchemePinyinDigits)
        ReadStoredUmlaut(normalized);
    prepared.AllCapitals = IsAllCapitals(normalized);
    QString work = IsolateForeignChars(MarkWordBoundaries(normalized, fromScheme)).trimmed();
    if (!prepared.AllCapitals)
        prepared.Spelling = SpellOutCapitalWords(work);
    work = PreSplit(work, fromScheme);
    if (fromScheme == RomSchemePinyinMarks && !prepared.Spelling)
        prepared.Spelling = LooksSpelled(work);
    prepared.Text = std::move(work);
    return prepared;
}

} // namespace qv
