#include "core/rom_parser/rom_punctuation.h"

#include "core/romanization/syllables.h"

#include <initializer_list>

namespace qv {

namespace {

// Whether the token that ends just before `position` (since the previous break) is one character.
bool SingleBefore(const QString& text, qsizetype position)
{
    return position >= 1 && !IsSyllableSeparator(text[position - 1]) &&
           (position < 2 || IsSyllableSeparator(text[position - 2]));
}

// Whether the token that starts just after `position` is one character.
bool SingleAfter(const QString& text, qsizetype position)
{
    return position == text.size() - 2 ||
           (position + 2 < text.size() && IsSyllableSeparator(text[position + 2]));
}

void ReplaceAll(QString& text, std::initializer_list<const char16_t*> from, QStringView to)
{
    for (const char16_t* pattern : from)
        text.replace(QString::fromUtf16(pattern), to.toString());
}

} // namespace

void NormalizeRomPunctuation(QString& text)
{
    if (text.size() < 2)
        return;
    ReplaceAll(text, {u"- -", u"--", u" -", u"- "}, u"-");
    ReplaceAll(text, {u". .", u"....", u"...", u"..", u"~ .", u"~.", u".~", u"~ ~", u"~~"}, u"~");
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u' ' && SingleBefore(text, i) != SingleAfter(text, i))
            text[i] = u'-';
    }
    if (text.contains(u'~')) {
        ReplaceAll(text, {u"-~", u" ~"}, u"_~");
        ReplaceAll(text, {u"~-", u"~ "}, u"~_");
    }
    if (text.contains(u'|')) {
        ReplaceAll(text, {u"-|", u" |"}, u"_|");
        ReplaceAll(text, {u"|-", u"| "}, u"|_");
    }
}

} // namespace qv
