// The tidying of an import row before it is checked: the same word written in different ways by
// different sources is stored in one way.

#include "core/dictionary/import_rows.h"
#include "core/rom_parser/rom_punctuation.h"

#include <array>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

bool IsRomSeparator(QChar Ch)
{
    return Ch == u' ' || Ch == u'-' || Ch == u'_';
}

bool CarriesDivisions(const QString& Text)
{
    for (QChar ch : Text) {
        if ((ch >= u'A' && ch <= u'Z') || ch == u'-' || ch == u'_')
            return true;
    }
    return false;
}

struct TSyllables {
    QStringList Parts;
    QString Separators; // Separators[i] follows Parts[i]
};

TSyllables SplitSyllables(const QString& Text)
{
    TSyllables out;
    QString part;
    for (QChar ch : Text) {
        if (IsRomSeparator(ch)) {
            out.Parts << part;
            out.Separators += ch;
            part.clear();
        } else {
            part += ch;
        }
    }
    out.Parts << part;
    return out;
}

// The other text with the carrying text's separators and capitals, when both have as many
// syllables; else the other text unchanged.
QString WithDivisionsOf(const QString& Carrying, const QString& Other)
{
    const TSyllables from = SplitSyllables(Carrying);
    TSyllables to = SplitSyllables(Other);
    if (from.Parts.size() != to.Parts.size())
        return Other;
    QString out;
    for (qsizetype i = 0; i < to.Parts.size(); ++i) {
        QString part = to.Parts[i];
        const QString& model = from.Parts[i];
        if (!part.isEmpty() && !model.isEmpty() && model[0] >= u'A' && model[0] <= u'Z')
            part[0] = part[0].toUpper();
        out += part;
        if (i < from.Separators.size())
            out += from.Separators[i];
    }
    return out;
}

// The traditional character Trad becomes Replacement where the simplified text has Simp at the
// same place.
void ReplaceWhereSimp(QString& Trad, const QString& SimpText, QChar From, QChar Simp, QChar Replacement)
{
    for (qsizetype i = 0; i < Trad.size() && i < SimpText.size(); ++i) {
        if (Trad[i] == From && SimpText[i] == Simp)
            Trad[i] = Replacement;
    }
}

// Full-width forms to ASCII, the small forms to ASCII (U+FE51 to 、), ・ to ·.
void NarrowForms(QString& Text)
{
    static constexpr std::array<char16_t, 0x1C> SmallForms = {
        u',', u'、', u'.', 0,    u';', u':', u'?', u'!', 0,    u'(', u')',  u'{', u'}', u'[',
        u']', u'#',  u'&', u'*', u'+', u'-', u'<', u'>', u'=', 0,    u'\\', u'$', u'%', u'@',
    };
    for (QChar& ch : Text) {
        const char16_t unit = ch.unicode();
        if (unit == 0x30FB)
            ch = QChar(0x00B7);
        else if (unit >= 0xFF01 && unit <= 0xFF5E)
            ch = QChar(char16_t(unit - 0xFF01 + 0x21));
        else if (unit >= 0xFE50 && unit <= 0xFE6B && SmallForms[unit - 0xFE50] != 0)
            ch = QChar(SmallForms[unit - 0xFE50]);
    }
}

void TidyDotsAndDashes(QString& Text)
{
    static const std::array<std::pair<QString, QString>, 11> Steps = {{
        {u"..."_s, u"…"_s},
        {u".."_s, u"…"_s},
        {u"‐"_s, u"-"_s},
        {u"- "_s, u"-"_s},
        {u" -"_s, u"-"_s},
        {u"--"_s, u"-"_s},
        {u"‥"_s, u"…"_s},
        {u"…."_s, u"…"_s},
        {u"… ."_s, u"…"_s},
        {u"… …"_s, u"…"_s},
        {u"……"_s, u"…"_s},
    }};
    for (const auto& [from, to] : Steps)
        Text.replace(from, to);
}

void TidyCharacters(QString& Text)
{
    NarrowForms(Text);
    TidyDotsAndDashes(Text);
}

// 一 read yi2 or yi4 is stored with its citation tone yi1, 不 read bu2 with bu4: the changed
// tones are a view of the readings, made when they are shown.
void CitationTones(const QString& Chars, QString& Mandarin)
{
    int syllable = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= Mandarin.size() && syllable < 10; ++i) {
        if (i < Mandarin.size() && !IsRomSeparator(Mandarin[i]))
            continue;
        if (i - start == 3 && syllable < Chars.size()) {
            const QString read = Mandarin.mid(start, 3).toLower();
            if (Chars[syllable] == u'一' && (read == u"yi2" || read == u"yi4"))
                Mandarin[start + 2] = u'1';
            else if (Chars[syllable] == u'不' && read == u"bu2")
                Mandarin[start + 2] = u'4';
        }
        ++syllable;
        start = i + 1;
    }
}

void NormalizeErhua(TChinWordData& Word)
{
    const bool erhua = Word.Simplified.contains(u'儿') || Word.Traditional.contains(u'兒');
    if (erhua && (Word.Mandarin == u"er5" || Word.Mandarin.contains(u" er5"_s)))
        Word.Mandarin.replace(u" er5"_s, u" r5"_s);
}

void NormalizeTraditional(QString& Trad, const QString& Simp)
{
    ReplaceWhereSimp(Trad, Simp, u'著', u'着', u'着');
    ReplaceWhereSimp(Trad, Simp, u'綫', u'线', u'線');
    ReplaceWhereSimp(Trad, Simp, u'眾', u'众', u'衆');
    static constexpr std::pair<char16_t, char16_t> Everywhere[] = {
        {u'兇', u'凶'}, {u'爲', u'為'}, {u'挂', u'掛'}, {u'虱', u'蝨'}, {u'垜', u'垛'},
    };
    for (const auto& [from, to] : Everywhere)
        Trad.replace(QChar(from), QChar(to));
}

} // namespace

void CopyRomWordDivisions(QString& Mandarin, QString& Cantonese)
{
    if (Mandarin.isEmpty() || Cantonese.isEmpty())
        return;
    const bool mand = CarriesDivisions(Mandarin);
    const bool cant = CarriesDivisions(Cantonese);
    if (mand && !cant)
        Cantonese = WithDivisionsOf(Mandarin, Cantonese);
    else if (cant && !mand)
        Mandarin = WithDivisionsOf(Cantonese, Mandarin);
}

void NormalizeImportRow(TImportRow& Row)
{
    TChinWordData& word = Row.Word;
    for (QString* text : {&word.Simplified, &word.Traditional, &word.Mandarin, &word.Cantonese}) {
        if (text->endsWith(u'?'))
            text->clear();
    }
    NormalizeErhua(word);
    NormalizeRomPunctuation(word.Mandarin);
    NormalizeRomPunctuation(word.Cantonese);
    CopyRomWordDivisions(word.Mandarin, word.Cantonese);
    word.Simplified.replace(QChar(0x3126), u'儿');
    NormalizeTraditional(word.Traditional, word.Simplified);
    TidyCharacters(word.Simplified);
    TidyCharacters(word.Traditional);
    CitationTones(word.Simplified.isEmpty() ? word.Traditional : word.Simplified, word.Mandarin);
}

} // namespace qv
