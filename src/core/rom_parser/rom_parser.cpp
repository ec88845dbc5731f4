// Parsing typed romanization: the words of the prepared text are read syllable by syllable.
#include "core/rom_parser/rom_parser.h"

#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parse_steps.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/tone_marks.h"

#include <QList>
#include <algorithm>

namespace qv {

namespace {

constexpr int MaxSplitParts = 5;

// Reads the words of a prepared text into a syllable sequence.
class TRomTextReader {
public:
    TRomTextReader(const TdmCharData& data, int scheme, const TPreparedRomText& prepared)
        : fData(data), fScheme(scheme), fAllCapitals(prepared.AllCapitals), fSpelling(prepared.Spelling)
    {
    }

    // Reads one word; false when something is left that cannot be cut into syllables.
    bool ReadWord(QStringView rawWord)
    {
        QString word = rawWord.trimmed().toString();
        const bool spaceAfter = word.endsWith(u'_');
        if (spaceAfter)
            word.chop(1);
        const bool hyphenAfter = fScheme == RomSchemePinyinMarks && word.endsWith(u'-');
        if (hyphenAfter)
            word.chop(1);
        bool capital = !fAllCapitals && !word.isEmpty() && word[0].isUpper();
        while (TakeSyllable(word, capital)) {
        }
        if (!word.isEmpty() && !SplitRun(word.toLower(), capital))
            return false;
        if (fCount > 0 && (hyphenAfter || spaceAfter))
            fDefs[static_cast<std::size_t>(fCount - 1)].Suffix = hyphenAfter ? u'-' : u'_';
        if (hyphenAfter)
            fSpelling = !fSpelling;
        return true;
    }

    const TRomDefArray& Defs() const { return fDefs; }
    int Count() const { return fCount; }
    bool HasSyllable() const
    {
        return std::any_of(fDefs.begin(), fDefs.begin() + fCount,
                           [](const TRomDef& def) { return def.RomID != 0; });
    }

private:
    quint16 Lookup(QStringView lowerSpelling) const { return RomTextToID(fData, lowerSpelling, fScheme); }

    void Append(quint16 id, QChar fallback, bool capital)
    {
        TRomDef& def = fDefs[static_cast<std::size_t>(fCount++)];
        def.RomID = id;
        def.FallbackChar = id == 0 ? fallback.unicode() : 0;
        def.InitialCap = capital;
        def.IsPopulated = true;
    }

    // The longest prefix of the word that is a syllable, when no shorter prefix is one too (or it
    // is the whole word). Returns its length and ID, or 0.
    std::pair<int, quint16> UnambiguousPrefix(QStringView word) const
    {
        std::pair<int, quint16> taken{0, 0};
        for (auto length = std::min<qsizetype>(word.size(), LongestRomSpelling(fScheme)); length >= 1;
             --length) {
            const quint16 id = Lookup(word.first(length).toString().toLower());
            if (id == 0)
                continue;
            if (taken.first != 0)
                return {0, 0}; // a shorter prefix is a syllable too
            taken = {static_cast<int>(length), id};
            if (length == word.size())
                break;
        }
        return taken;
    }

    // Takes one syllable, or one character that is none, from the front of the word.
    bool TakeSyllable(QString& word, bool& capital)
    {
        if (fCount >= MaxWordChars || word.isEmpty())
            return false;
        const bool single = word.size() == 1;
        if (fSpelling && single && fScheme == RomSchemePinyinMarks &&
            RomToneFromMarks(QStringView(word)) != 0)
            fSpelling = false;
        int taken = 0;
        if (!(fSpelling && single)) {
            const auto [length, id] = UnambiguousPrefix(word);
            if (length > 0) {
                Append(id, {}, capital);
                fSpelling = false;
                taken = length;
            }
        }
        if (taken == 0) {
            if (!single)
                return false;
            Append(0, word[0], false);
            if (word[0] != QChar(0x00B7) && word[0] != QChar(0x2026))
                fSpelling = true;
            taken = 1;
        }
        word.remove(0, taken);
        capital = false;
        return true;
    }

    // Cuts what taking left over into 2 to 5 syllables.
    bool SplitRun(const QString& run, bool capital)
    {
        const int room = std::min(MaxSplitParts, MaxWordChars - fCount);
        const std::optional<std::vector<int>> lengths = SplitRomRun(
            run, fScheme, room, [this](QStringView spelling) { return static_cast<int>(Lookup(spelling)); });
        if (!lengths)
            return false;
        qsizetype start = 0;
        for (const int length : *lengths) {
            Append(Lookup(QStringView(run).sliced(start, length)), {}, start == 0 && capital);
            start += length;
        }
        return true;
    }

    const TdmCharData& fData;
    int fScheme;
    bool fAllCapitals;
    bool fSpelling;
    TRomDefArray fDefs{};
    int fCount = 0;
};

} // namespace

bool ParseRomText(const TdmCharData& data, QString& text, int fromScheme, int toScheme)
{
    if (fromScheme == toScheme)
        return true;
    if (text.trimmed().isEmpty() || !SameRomLanguage(fromScheme, toScheme))
        return false;
    const TPreparedRomText prepared = PrepareRomText(text, fromScheme);
    TRomTextReader reader(data, fromScheme, prepared);
    for (const QStringView word : QStringView(prepared.Text).split(u' ', Qt::SkipEmptyParts)) {
        if (!reader.ReadWord(word))
            return false;
    }
    if (!reader.HasSyllable())
        return false;
    QString parsed = toScheme == RomSchemeNone
                         ? RomDefsToStored(data, reader.Defs(), fromScheme)
                         : RomDefsToDisplay(data, reader.Defs(), toScheme, reader.Count());
    text = prepared.AllCapitals ? parsed.toUpper() : std::move(parsed);
    return true;
}

bool ParseRomText(QString& text, int fromScheme, int toScheme)
{
    // The same scheme on both sides needs no character data.
    return fromScheme == toScheme || ParseRomText(dmCharData(), text, fromScheme, toScheme);
}

} // namespace qv
