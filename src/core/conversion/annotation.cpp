#include "core/conversion/annotation.h"

#include "core/conversion/conversion_scope.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

QString HtmlEscape(const QString& text)
{
    return text.toHtmlEscaped();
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

QString FormatSegmented(const TAnnotatedText& Tokens)
{
    QStringList parts;
    for (const TAnnotatedToken& token : Tokens) {
        const QString text = token.IsWord ? token.Text : token.Text.trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

QString FormatAnnotatedText(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo)
{
    QString out;
    for (const TAnnotatedToken& token : Tokens) {
        out += TokenChars(token, TargetInfo);
        const QString reading = TokenReading(token, TargetInfo);
        if (!reading.isEmpty())
            out += u'[' + reading + u']';
    }
    return out;
}

QString FormatAnnotatedTsv(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo)
{
    QString out;
    const auto clean = [](QString text) {
        return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    };
    for (const TAnnotatedToken& token : Tokens) {
        if (!token.IsWord)
            continue;
        out += clean(TokenChars(token, TargetInfo)) + u'\t' + clean(TokenReading(token, TargetInfo)) + u'\t' +
               clean(token.Word.Items[4].Text) + u'\n';
    }
    return out;
}

QByteArray FormatAnnotatedJson(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo)
{
    QJsonArray words;
    TDictionary& dict = Dictionary();
    for (const TAnnotatedToken& token : Tokens) {
        if (!token.IsWord)
            continue;
        const bool found = token.WordID > 0;
        QJsonObject word;
        word.insert(u"text"_qs, token.Text);
        word.insert(u"simplified"_qs, found ? dict.GetCWSimp(token.WordID) : token.Word.Items[0].Text);
        word.insert(u"traditional"_qs, found ? dict.GetCWTrad(token.WordID) : token.Word.Items[1].Text);
        word.insert(u"mandarin"_qs, found ? dict.GetCWMandRaw(token.WordID) : QString());
        word.insert(u"cantonese"_qs, found ? dict.GetCWCantRaw(token.WordID) : QString());
        word.insert(u"reading"_qs, TokenReading(token, TargetInfo));
        word.insert(u"definition"_qs, token.Word.Items[4].Text);
        word.insert(u"found"_qs, found);
        words.append(word);
    }
    return QJsonDocument(words).toJson(QJsonDocument::Indented);
}

QByteArray FormatAnnotatedHtml(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo)
{
    QString body;
    for (const TAnnotatedToken& token : Tokens) {
        const QString chars = HtmlEscape(TokenChars(token, TargetInfo));
        if (!token.IsWord) {
            body += chars;
            continue;
        }
        const QString definition = token.Word.Items[4].Text;
        body += definition.isEmpty() ? QStringLiteral("<ruby>")
                                     : u"<ruby title=\""_qs + HtmlEscape(definition) + u"\">"_qs;
        body += u"<rb>"_qs + chars + u"</rb><rp>(</rp><rt>"_qs + HtmlEscape(TokenReading(token, TargetInfo)) +
                u"</rt><rp>)</rp></ruby>"_qs;
    }
    body.replace(u'\n', QLatin1String("<br>\n"));
    const QString lang = TargetInfo.CharSet == 2 ? u"zh-Hant"_qs : u"zh-Hans"_qs;
    const QString page =
        u"<!DOCTYPE html>\n<html lang=\""_qs + lang +
        u"\">\n<head>\n<meta charset=\"utf-8\">\n<title>Quorvel</title>\n</head>\n<body>\n<p>"_qs + body +
        u"</p>\n</body>\n</html>\n"_qs;
    return page.toUtf8();
}

} // namespace qv
