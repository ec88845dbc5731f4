#include "core/conversion/annotation.h"

#include "core/conversion/conversion_scope.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <memory>

namespace qv {

namespace {

int FindWordID(const QString& chars, bool simplified)
{
    return chars.isEmpty() ? 0 : TDictWordCache::For(simplified).WordID(chars);
}

void AppendRun(TAnnotatedText& tokens, const QString& run, const TConvertDetails& source,
               const TConvertDetails& target, bool findWordIDs)
{
    // One word list reused by every run: the engine clears each entry as it appends it.
    thread_local const auto list = std::make_unique<TWordInfoArray>();
    const int sourceItem = source.CharSet == 1 ? 0 : 1;
    for (qsizetype start = 0; start < run.size(); start += kAnnotationPiece) {
        const QString piece = run.mid(start, kAnnotationPiece);
        const int count = SegmentChineseChars(*list, 0, piece, {}, {}, source, target, true, false);
        for (int i = 0; i < count; ++i) {
            TAnnotatedToken& token = tokens.emplace_back();
            token.IsWord = true;
            token.Word = std::move((*list)[std::size_t(i)]); // the engine clears an entry before reuse
            token.Text = token.Word.Items[std::size_t(sourceItem)].Text;
            if (findWordIDs)
                token.WordID = FindWordID(token.Text, source.CharSet == 1);
        }
    }
}

} // namespace

TAnnotatedText AnnotateText(const QString& Text, const TConvertDetails& SourceInfo,
                            const TConvertDetails& TargetInfo, bool FindWordIDs)
{
    const TConversionScope scope;
    TAnnotatedText tokens;
    tokens.reserve(std::min<qsizetype>(Text.size() / 2 + 2, 64));
    qsizetype i = 0;
    while (i < Text.size()) {
        const bool chinese = IsCJKChar(Text[i]);
        qsizetype end = i;
        while (end < Text.size() && IsCJKChar(Text[end]) == chinese)
            ++end;
        const QString part = Text.mid(i, end - i);
        if (chinese) {
            AppendRun(tokens, part, SourceInfo, TargetInfo, FindWordIDs);
        } else {
            tokens.emplace_back().Text = part;
        }
        i = end;
    }
    return tokens;
}

QString TokenReading(const TAnnotatedToken& Token, const TConvertDetails& TargetInfo)
{
    if (!Token.IsWord)
        return {};
    if (IsMandRomScheme(TargetInfo.RomScheme))
        return Token.Word.Items[2].Text;
    if (IsCantRomScheme(TargetInfo.RomScheme))
        return Token.Word.Items[3].Text;
    return {};
}

QString TokenChars(const TAnnotatedToken& Token, const TConvertDetails& TargetInfo)
{
    if (Token.IsWord && (TargetInfo.CharSet == 1 || TargetInfo.CharSet == 2)) {
        const QString& chars = Token.Word.Items[TargetInfo.CharSet - 1].Text;
        if (!chars.isEmpty())
            return chars;
    }
    return Token.Text;
}

} // namespace qv
