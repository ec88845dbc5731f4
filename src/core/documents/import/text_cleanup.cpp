// What a text goes through before it is cut into words: the choice of the segmentation mode, the
// clean-up of pasted line breaks and spaces, and the replacements of look-alike characters.

#include "core/char_lookup/variant_correction.h"
#include "core/documents/analysis/seg_candidates.h"
#include "core/documents/import/import_internal.h"
#include "core/documents/import/text_import.h"
#include "core/documents/paste_text.h"
#include "core/documents/qv_document.h"
#include "core/documents/word_text.h"
#include "core/romanization/char_classes.h"
#include "core/settings/options.h"

namespace qv {

namespace {

using namespace Qt::StringLiterals;

constexpr QChar kCR = u'\r';
constexpr QChar kZeroWidthSpace = QChar(0x200B);

// Source divisions that the dictionary would otherwise join across, and the name that two of them
// break up again.
struct TFixedDivision {
    const char16_t* From;
    const char16_t* To;
};
// NormalizeImportText applies the pairs in order with plain replacements, so a later pair sees
// earlier output: "日本书纪" becomes "日本书 纪" through the "本书" pair, and the pair for "日本书 纪" then
// joins it back.
constexpr TFixedDivision kFixedDivisions[] = {
    {u"必得好处", u"必 得 好处"}, {u"必得好處", u"必 得 好處"}, {u"必得生命", u"必 得 生命"},
    {u"必得永生", u"必 得 永生"}, {u"读出来", u"读 出来"},      {u"讀出來", u"讀 出來"},
    {u"本书", u"本书 "},          {u"本書", u"本書 "},          {u"日本书 纪", u"日本书纪"},
    {u"日本書 紀", u"日本書紀"},
};

} // namespace

// Compacts in place, comparing each character with the last one written: "a\r\r\rb" becomes
// "a\rb"; empty text stays empty.
void CollapseRuns(QString& Text, QChar Ch)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == Ch && out > 0 && Text[out - 1] == Ch)
            continue;
        Text[out++] = Text[i];
    }
    Text.truncate(out);
}

QString TextTooLongMessage(qsizetype Length)
{
    return u"The text is too long to import (%1 characters; at most %2)."_s.arg(Length).arg(kMaxImportChars);
}

int ResolveSegMode(int SegMode, QStringView Text)
{
    if (SegMode != smAutomatic)
        return SegMode;
    // A single zero-width space anywhere picks smIgnoreAuto.
    return Text.contains(kZeroWidthSpace) ? smIgnoreAuto : smIgnoreStrict;
}

bool HasBlankLineParagraphs(QStringView Text)
{
    qsizetype single = 0, paired = 0, narrow = 0, wide = 0;
    // The first and last code units are skipped, so both neighbours of a carriage return exist.
    // Each return of a pair counts, so one blank line adds 2 to paired: three blank lines and no
    // lone return pass the first test, but one lone return then needs paired above 10.
    for (qsizetype i = 1; i + 1 < Text.size(); ++i) {
        if (Text[i] == kCR) {
            if (Text[i - 1] == kCR || Text[i + 1] == kCR)
                ++paired;
            else
                ++single;
        } else if (Text[i].unicode() > 256) {
            ++wide;
        } else {
            ++narrow;
        }
    }
    return single * 10 < paired && narrow < wide;
}

QString CleanUpTextLayout(QString Text)
{
    Text = UnifyLineBreaks(std::move(Text));
    // Spaces at line starts go, and a run of spaces keeps one.
    qsizetype out = 0;
    // A space at the very start of the text is kept, since nothing has been written before it.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u' ' && out > 0 && (Text[out - 1] == kCR || Text[out - 1] == u' '))
            continue;
        Text[out++] = Text[i];
    }
    Text.truncate(out);
    // Only such texts lose their blank lines; any other text keeps them.
    if (HasBlankLineParagraphs(Text))
        CollapseRuns(Text, kCR);
    if (Text.startsWith(kCR))
        Text.remove(0, 1);
    return Text;
}

void NormalizeImportText(const TQVDocument& Doc, QString& Text, int SegMode)
{
    const bool fullWidth = Doc.Settings().ConvertReplaceFullWidth();
    qsizetype out = 0;
    // Characters are written back at out, so the cases that continue before the write shorten the
    // text.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        QChar ch = Text[i];
        switch (ch.unicode()) {
        case 0x2010:
            ch = u'-';
            break;
        case 0x02BB:
            ch = QChar(0x2018);
            break;
        case 0x02BC:
            ch = QChar(0x2019);
            break;
        case 0x2060:
        case 0x200F:
            continue;
        default:
            break;
        }
        if (fullWidth)
            ch = WesternChar(ch);
        Text[out++] = ch;
    }
    Text.truncate(out);
    // Variants are corrected after the full-width replacement, by the traditional routine for main
    // language 2 and the simplified one otherwise.
    if (Doc.Settings().ConvertCorrectVariants()) {
        if (Doc.MainLanguage() == 2)
            (void)CorrectTradVariants(Text);
        else
            CorrectSimpVariants(Text);
    }
    // Every other space character becomes an ASCII space, after the variant correction.
    for (QChar& ch : Text) {
        if (ch != u' ' && IsSpaceChar(ch))
            ch = u' ';
    }
    // Modes that keep the source's divisions get no fixed divisions, which would add or remove
    // spaces.
    if (SegMode == smKeepAuto || SegMode == smKeepStrict)
        return;
    for (const TFixedDivision& division : kFixedDivisions)
        Text.replace(QString::fromUtf16(division.From), QString::fromUtf16(division.To));
}

} // namespace qv
