// The pattern strategies of the segmentation cascade: romanization patterns (fixed readings for
// set phrases, free stretches and suffix rules) and the placing of a suffix after its stem.

#include "core/conversion/segmentation.h"
#include "core/conversion/segmenter.h"
#include "core/conversion/word_definitions.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

#include <QStringList>
#include <algorithm>

namespace qv {

namespace {

bool IsWildcard(QChar c)
{
    return c == u'#' || c == u'^';
}

// The length of the stem mask of a suffix segment ("^^们": 2), 0 when the segment is not one:
// one or more wildcards followed by one or more ordinary characters, no wildcard after them.
int StemMaskLength(QStringView segment)
{
    qsizetype mask = 0;
    while (mask < segment.size() && IsWildcard(segment[mask]))
        ++mask;
    if (mask == 0 || mask == segment.size())
        return 0;
    for (qsizetype i = mask; i < segment.size(); ++i) {
        if (IsWildcard(segment[i]))
            return 0;
    }
    return int(mask);
}

// The last `count` syllables of a stored reading (syllables separated by " ", "-" or "_").
QString LastSyllables(const QString& reading, int count)
{
    int seen = 0;
    for (qsizetype i = reading.size() - 1; i >= 0; --i) {
        const QChar c = reading[i];
        if ((c == u' ' || c == u'-' || c == u'_') && ++seen == count)
            return reading.mid(i + 1);
    }
    return reading;
}

QString FormatReading(const QString& raw, int scheme)
{
    return IsCantRomScheme(scheme) ? FormatCantRom(raw, scheme) : FormatMandRom(raw, scheme, false);
}

bool HasAnyOf(QStringView text, QStringView chars)
{
    for (const QChar c : chars) {
        if (text.contains(c))
            return true;
    }
    return false;
}

} // namespace

bool TSegmenter::SegmentByRomPatterns(const QString& PunctuationBefore, const QString& PunctuationAfter,
                                      bool AddSuffixes, qsizetype Limit)
{
    if (fCursor > 99 || fCursor >= int(fList.size()) || fLookups == nullptr)
        return false;
    QString simp, trad, mand, cant;
    const QStringView text = Limit < 0 ? Remaining() : Remaining().left(Limit);
    if (!fLookups->GetRomPatternSegments(text, PunctuationBefore, PunctuationAfter, SourceSimplified(), simp,
                                         trad, mand, cant))
        return false;
    // Views into the four outputs, which live to the end of this function.
    const QList<QStringView> simpList = QStringView(simp).split(u'/');
    const QList<QStringView> tradList = QStringView(trad).split(u'/');
    const QList<QStringView> mandList = QStringView(mand).split(u'/');
    const QList<QStringView> cantList = QStringView(cant).split(u'/');
    if (tradList.size() != simpList.size() || mandList.size() != simpList.size() ||
        cantList.size() != simpList.size())
        return false;
    const bool cantonese = IsCantRomScheme(fTarget.RomScheme);
    const QList<QStringView>& sourceList = SourceSimplified() ? simpList : tradList;
    const QList<QStringView>& otherList = SourceSimplified() ? tradList : simpList;
    const QList<QStringView>& romList = cantonese ? cantList : mandList;

    const int mask = sourceList.size() == 1 ? StemMaskLength(otherList.front()) : 0;
    if (mask > 0) {
        const int suffixLength = int(otherList.front().size()) - mask;
        const QStringView sourceSegment = sourceList.front();
        const int stemLength = int(simpList.front().size()) - suffixLength;
        if (!AddSuffixes || stemLength <= 0)
            return false;
        // A suffix row whose stem is no word gives way to the rows of shorter stems (老师们的书:
        // not 老师们 + 的, whose stem is no word, but 老师 + 们).
        if (DictWordID(Remaining().left(stemLength)) == 0)
            return sourceSegment.size() > 2 && SegmentByRomPatterns(PunctuationBefore, PunctuationAfter,
                                                                    AddSuffixes, sourceSegment.size() - 1);
        const QString suffixChars =
            (fTarget.CharSet == fSource.CharSet ? sourceSegment.mid(mask, suffixLength)
                                                : otherList.front().mid(mask))
                .toString();
        const QString suffixRom = LastSyllables(romList.front().toString(), suffixLength);
        QString suffixDef;
        int position = 0;
        if (fTarget.Def1LangID > 0 &&
            Dictionary().FindFirstChinRom(sourceSegment.right(suffixLength), suffixRom, SourceSimplified(),
                                          !cantonese, position)) {
            const int wordID = Dictionary().GetWordIDFromIndex(position, SourceIndex());
            suffixDef = FirstWordDefinition(wordID, fTarget.Def1LangID);
        }
        return SegmentBySuffixPattern(mask, suffixChars, suffixRom, suffixDef);
    }

    if (NumeralBeginsLongerWord(sourceList, otherList))
        return false;
    const qsizetype start = fPos;
    for (qsizetype i = 0; i < sourceList.size(); ++i) {
        const QStringView sourceSegment = sourceList[i];
        const QStringView otherSegment = otherList[i];
        if (sourceSegment.isEmpty() || otherSegment.isEmpty())
            continue;
        if (sourceSegment.size() > Remaining().size() || fCursor >= int(fList.size()))
            break; // a pattern longer than the text, or a full list: stop here
        if (otherSegment.contains(u'*')) {
            fCursor = SegmentChineseChars(fList, fCursor, sourceSegment.toString(), PunctuationBefore,
                                          PunctuationAfter, fSource, fTarget, true, false);
        } else {
            TWordInfo* word = Append();
            // The source item from the text; the target's from the pattern unless it holds a
            // wildcard (then the look-up fills it: 第三章 has no "#" in its traditional form).
            word->Items[SourceSimplified() ? 0 : 1].Text = sourceSegment.toString();
            const QStringView target = fTarget.CharSet == 1 ? simpList[i] : tradList[i];
            if ((fTarget.CharSet == 1 || fTarget.CharSet == 2) && !HasAnyOf(target, u"#*?^"))
                word->Items[fTarget.CharSet - 1].Text = target.toString();
            if (HasAnyOf(otherSegment, u"#*?^")) {
                LookUpPatternWord(*word);
            } else {
                const QString reading = romList[i].toString();
                word->Items[cantonese ? 3 : 2].Text = FormatReading(reading, fTarget.RomScheme);
                int position = 0;
                // The word is looked up by the characters of the text it stands for.
                if (fTarget.Def1LangID > 0 &&
                    Dictionary().FindFirstChinRom(Remaining().left(sourceSegment.size()), reading,
                                                  SourceSimplified(), !cantonese, position)) {
                    const int wordID = Dictionary().GetWordIDFromIndex(position, SourceIndex());
                    (void)FillWordInfoFromDict(*word, wordID, fSource, {}, {}, {}, 0, fTarget);
                }
            }
        }
        fPos += sourceSegment.size();
    }
    return fPos > start;
}

// A pattern that begins with a numeral segment ("#个" for 三个人) gives way where the numeral
// and what follows it form a longer dictionary word inside the pattern (一个, 两个): the word keeps
// its reading, with the tone change of 一.
bool TSegmenter::NumeralBeginsLongerWord(const QList<QStringView>& SourceList,
                                         const QList<QStringView>& OtherList) const
{
    const QStringView numeral = OtherList.front();
    if (numeral.isEmpty() || std::any_of(numeral.begin(), numeral.end(), [](QChar c) { return c != u'#'; }))
        return false;
    qsizetype covered = 0;
    for (const QStringView segment : SourceList)
        covered += segment.size();
    for (qsizetype length = std::min(covered, Remaining().size()); length > numeral.size(); --length) {
        if (DictWordID(Remaining().left(length)) > 0)
            return true;
    }
    return false;
}

bool TSegmenter::SegmentBySuffixPattern(int StemLength, const QString& SuffixChars, const QString& SuffixRom,
                                        const QString& SuffixDef)
{
    const int suffixLength = int(SuffixChars.size());
    const int total = StemLength + suffixLength;
    if (SegmentByCustomSegments(false) || SegmentByLookahead(total))
        return true;
    if (SplitAroundSuffix(total, StemLength, suffixLength))
        return true;
    const int stemID = DictWordID(Remaining().left(StemLength));
    if (stemID == 0 || Remaining().size() < total)
        return SegmentSingleChar();
    TWordInfo* word = Append();
    if (word == nullptr)
        return false;
    fPos += total;
    (void)FillWordInfoFromDict(*word, stemID, fSource, SuffixDef, SuffixRom, SuffixChars, 0, fTarget);
    return true;
}

// A first word of 1 to total - 1 characters where a second word follows that together with it
// covers at least the stem and suffix, other than the stem followed by the suffix itself. Only the
// first word is appended: the place after it goes through the whole cascade, so that a custom
// segment there (了无效: 了 / 无效) is kept.
bool TSegmenter::SplitAroundSuffix(int Total, int StemLength, int SuffixLength)
{
    const QStringView text = Remaining();
    if (text.size() < Total)
        return false;
    for (int a = 1; a < Total; ++a) {
        const int firstID = DictWordID(text.left(a));
        if (firstID == 0)
            continue;
        for (int c = int(text.size()) - a; c >= Total - a; --c) {
            if (a == StemLength && c == SuffixLength)
                continue;
            const int secondID = DictWordID(text.mid(a, c));
            if (secondID == 0)
                continue;
            return AppendDictWord(a, firstID);
        }
    }
    return false;
}

} // namespace qv
