// The tones of 一 and 不 across word boundaries: the in-word rule of the dictionary first, then, when
// the document shows the changed tones, the next word's first tone decides the tone of a word's last
// 一 or 不.

#include "core/dictionary/yi_bu_tones.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"

namespace qv {

namespace {

// The first tone digit of a reading, 0 when there is none.
int FirstToneDigit(const QString& Reading)
{
    for (QChar ch : Reading) {
        if (ch >= u'0' && ch <= u'9')
            return ch.digitValue();
    }
    return 0;
}

QString LastSyllable(const QString& Reading)
{
    qsizetype start = Reading.size();
    while (start > 0 && Reading[start - 1] != u' ' && Reading[start - 1] != u'-' &&
           Reading[start - 1] != u'_')
        --start;
    return Reading.mid(start).toLower();
}

// The tone of a word that is only 一, from its neighbours.
QChar YiTone(const TQVWord* Previous, const TQVWord& Next)
{
    static const QString kCounting = QStringLiteral("一二三四五六七八九十百千万萬亿億第之");
    const QString prev = Previous ? Previous->MainText() : QString();
    if (!prev.isEmpty() && kCounting.contains(prev.back()))
        return u'1';
    const QString next = Next.MainText();
    const int tone = FirstToneDigit(Next.Mandarin());
    if (tone == 0)
        return u'1';
    if (next.startsWith(u'个') || next.startsWith(u'個') || tone == 4)
        return u'2';
    return tone >= 1 && tone <= 3 ? u'4' : u'1';
}

// The new last tone of a word ending in 一 or 不 before `Next`; a null character when it stays.
QChar CrossWordTone(const TQVDocument& Doc, int Index, const TQVWord& Word, const TQVWord& Next)
{
    const QString main = Word.MainText();
    const QString last = LastSyllable(Word.Mandarin());
    if (main.endsWith(u'一')) {
        if (last != u"yi1" && last != u"yi2" && last != u"yi4")
            return {};
        return main == u"一" ? YiTone(Doc.Word(Index - 1), Next) : u'1';
    }
    if (main.endsWith(u'不')) {
        if (last != u"bu4" && last != u"bu2")
            return {};
        return FirstToneDigit(Next.Mandarin()) == 4 ? u'2' : u'4';
    }
    return {};
}

} // namespace

void TQVWordAnalysis::AdjustYiBuTones(TQVDocument& Doc, int FirstID, int LastID, bool ForceCheck)
{
    const int mode = Doc.fYiBuAdjustments;
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    for (int i = std::max(FirstID, 0); i <= last; ++i) {
        TQVWord& word = *Doc.Word(i);
        if (!(ForceCheck || word.ReqCheckYiBuTones()) || word.Mandarin().isEmpty() ||
            word.MainText().isEmpty())
            continue;
        const bool chinese = HasCJKChars(word.MainText());
        if (mode > 0 && chinese)
            word.SetMandarin(ApplyYiBuToneRule(word.SimpChinese(), word.Mandarin(), mode));
        const TQVWord* next = i < last ? Doc.Word(i + 1) : nullptr;
        if (mode == 1 && next && HasCJKChars(next->MainText()) && !word.HasTrailingPunct() &&
            !next->HasLeadingPunct()) {
            const QChar tone = CrossWordTone(Doc, i, word, *next);
            QString reading = word.Mandarin();
            if (!tone.isNull() && reading.back() != tone) {
                reading.back() = tone;
                word.SetMandarin(reading);
            }
        }
        word.SetReqCheckYiBuTones(false);
    }
}

} // namespace qv
