#include "core/conversion/annotation.h"

#include "core/conversion/conversion_scope.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <memory>
#include <utility>

namespace qv {

namespace {

int FindWordID(const QString& chars, bool simplified)
{
    return chars.isEmpty() ? 0 : TDictWordCache::For(simplified).WordID(chars);
}

// Appends the words of a run. When `continues`, the text goes on with more of the run: the piece
// that reaches the end is not segmented, and its start is returned (else the run's size).
qsizetype AppendRun(TAnnotatedText& tokens, const QString& run, const TConvertDetails& source,
                    const TConvertDetails& target, bool findWordIDs, bool continues)
{
    // One word list reused by every run: the engine clears each entry as it appends it.
    thread_local const auto list = std::make_unique<TWordInfoArray>();
    const int sourceItem = source.CharSet == 1 ? 0 : 1;
    qsizetype start = 0;
    while (start < run.size()) {
        if (continues && start + kAnnotationPiece >= run.size())
            return start;
        const QString piece = run.mid(start, kAnnotationPiece);
        int count = SegmentChineseChars(*list, 0, piece, {}, {}, source, target, true, false);
        // The end of a piece may cut a word short (学 / 生): unless the run ends there, its last
        // word is segmented again at the front of the next piece.
        if (start + piece.size() < run.size() && count > 1)
            --count;
        qsizetype used = 0;
        for (int i = 0; i < count; ++i) {
            TAnnotatedToken& token = tokens.emplace_back();
            token.IsWord = true;
            token.Word = std::move((*list)[std::size_t(i)]); // the engine clears an entry before reuse
            token.Text = token.Word.Items[std::size_t(sourceItem)].Text;
            if (findWordIDs)
                token.WordID = FindWordID(token.Text, source.CharSet == 1);
            used += token.Text.size();
        }
        start += used > 0 && used <= piece.size() ? used : piece.size();
    }
    return run.size();
}

// The words of the text; with `held`, a run at the end of the text continues after it, and its
// start from where the words are not given yet is held back.
TAnnotatedText Annotate(const QString& text, const TConvertDetails& source, const TConvertDetails& target,
                        bool findWordIDs, QString* held)
{
    const TConversionScope scope;
    TAnnotatedText tokens;
    tokens.reserve(std::min<qsizetype>(text.size() / 2 + 2, 64));
    qsizetype i = 0;
    while (i < text.size()) {
        const bool chinese = IsCJKChar(text[i]);
        qsizetype end = i;
        while (end < text.size() && IsCJKChar(text[end]) == chinese)
            ++end;
        const QString part = text.mid(i, end - i);
        if (chinese) {
            const bool continues = held != nullptr && end == text.size();
            const qsizetype done = AppendRun(tokens, part, source, target, findWordIDs, continues);
            if (continues)
                *held = part.mid(done);
        } else {
            tokens.emplace_back().Text = part;
        }
        i = end;
    }
    return tokens;
}

} // namespace

TAnnotatedText AnnotateText(const QString& Text, const TConvertDetails& SourceInfo,
                            const TConvertDetails& TargetInfo, bool FindWordIDs)
{
    return Annotate(Text, SourceInfo, TargetInfo, FindWordIDs, nullptr);
}

TAnnotatedText TAnnotationStream::Add(const QString& Paragraph)
{
    const QString text = fHeld + Paragraph;
    fHeld.clear();
    return Annotate(text, fSource, fTarget, fFindWordIDs, &fHeld);
}

TAnnotatedText TAnnotationStream::Finish()
{
    const QString text = std::exchange(fHeld, QString());
    return Annotate(text, fSource, fTarget, fFindWordIDs, nullptr);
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
