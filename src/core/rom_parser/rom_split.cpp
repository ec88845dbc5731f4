// Cutting a run of letters that no syllable takes whole into syllables.
#include "core/rom_parser/rom_parse_steps.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/tone_marks.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int MaxSplitParts = 5;

class TRunSplitter {
public:
    TRunSplitter(QStringView run, int scheme, const TRomSpellingLookup& lookup)
        : fRun(run), fScheme(scheme), fLongest(LongestRomSpelling(scheme)), fLookup(lookup),
          fKnown(static_cast<std::size_t>(run.size()) * static_cast<std::size_t>(fLongest + 1), -1)
    {
    }

    // Tries k parts; true when a cut without fault was found (it is then in Result()).
    bool TryParts(int parts)
    {
        fParts = parts;
        fLengths.clear();
        return Search(0);
    }

    const std::optional<std::vector<int>>& LastWithFault() const { return fLastWithFault; }
    const std::vector<int>& Result() const { return fResult; }

private:
    // Every spelling is looked up once per run.
    bool IsSyllable(qsizetype start, int length)
    {
        signed char& known = fKnown[static_cast<std::size_t>(start) * static_cast<std::size_t>(fLongest + 1) +
                                    static_cast<std::size_t>(length)];
        if (known < 0)
            known = fLookup(fRun.sliced(start, length)) != 0 ? 1 : 0;
        return known == 1;
    }

    // Pinyin with tone marks: a later part that starts with a, e or o would need an apostrophe.
    bool NeedsApostrophe() const
    {
        if (fScheme != RomSchemePinyinMarks)
            return false;
        qsizetype start = 0;
        for (std::size_t i = 0; i < fLengths.size(); ++i) {
            const QChar first = StripToneMark(fRun[start], false, false).toLower();
            if (i > 0 && (first == u'a' || first == u'e' || first == u'o'))
                return true;
            start += fLengths[i];
        }
        return false;
    }

    bool Search(qsizetype position)
    {
        const auto part = static_cast<int>(fLengths.size());
        if (part == fParts) {
            if (position != fRun.size())
                return false;
            if (!NeedsApostrophe()) {
                fResult = fLengths;
                return true;
            }
            fLastWithFault = fLengths;
            return false;
        }
        const qsizetype left = fRun.size() - position - (fParts - part - 1);
        // The last part must end the run; earlier ones leave a character for each part after them.
        const int shortest = part == fParts - 1 ? static_cast<int>(left) : 1;
        for (int length = static_cast<int>(std::min<qsizetype>(fLongest, left)); length >= shortest;
             --length) {
            if (!IsSyllable(position, length))
                continue;
            fLengths.push_back(length);
            if (Search(position + length))
                return true;
            fLengths.pop_back();
        }
        return false;
    }

    QStringView fRun;
    int fScheme;
    int fLongest;
    const TRomSpellingLookup& fLookup;
    std::vector<signed char> fKnown;
    int fParts = 0;
    std::vector<int> fLengths;
    std::vector<int> fResult;
    std::optional<std::vector<int>> fLastWithFault;
};

} // namespace

std::optional<std::vector<int>> SplitRomRun(QStringView run, int scheme, int maxParts,
                                            const TRomSpellingLookup& lookup)
{
    if (run.isEmpty() || run.size() > MaxRomRunLength || LongestRomSpelling(scheme) == 0)
        return std::nullopt;
    TRunSplitter splitter(run, scheme, lookup);
    const int mostParts = std::min({maxParts, MaxSplitParts, static_cast<int>(run.size())});
    for (int parts = 2; parts <= mostParts; ++parts) {
        if (splitter.TryParts(parts))
            return splitter.Result();
    }
    return splitter.LastWithFault();
}

} // namespace qv
