/*
 * Prepares clipboard text for a paste: it builds the too-long message, makes line breaks uniform
 * and cuts a long text into blocks. SplitTextAtLines takes blocks from the front, and BlockEnd
 * decides where each one ends. BlockEnd looks back from the limit for a line break, then for a
 * sentence end, and otherwise cuts at the limit.
 */
#include "core/documents/paste_text.h"

#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

bool IsLineBreak(QChar Ch)
{
    return Ch == u'\r' || Ch == u'\n' || Ch == u'\v';
}

bool IsSentenceEnd(QChar Ch)
{
    return Ch == u'。' || Ch == u'！' || Ch == u'？' || Ch == u'.' || Ch == u'!' || Ch == u'?';
}

// Where a block that starts at Start and may reach End (exclusive) ends.
qsizetype BlockEnd(const QString& Text, qsizetype Start, qsizetype End)
{
    // The scan stops before Start, so a cut always leaves at least one character in the block.
    for (qsizetype i = End - 1; i > Start; --i) {
        if (IsLineBreak(Text[i])) {
            // The rest of the run goes with this block, so that the next one starts with text.
            qsizetype cut = i + 1;
            while (cut < Text.size() && IsLineBreak(Text[cut]) && cut < End)
                ++cut;
            return cut;
        }
    }
    for (qsizetype i = End - 1; i > Start; --i) {
        if (IsSentenceEnd(Text[i]))
            return i + 1;
    }
    // Backs off one unit only when the last unit is a high surrogate, so the whole pair starts the
    // next block.
    return Text[End - 1].isHighSurrogate() && End - 1 > Start ? End - 1 : End;
}

} // namespace

QString PasteTooLongMessage(qsizetype Length)
{
    const QLocale locale;
    return u"The clipboard text is too long to paste: %1 characters, at most %2 can be pasted.\n"
           u"Save the text to a file and open the file instead."_s.arg(locale.toString(Length),
                                                                       locale.toString(kMaxPasteChars));
}

QString UnifyLineBreaks(QString Text)
{
    // Only a text with no "\r" and two or more "\n"/"\v" in all is converted: "a\nb" keeps its
    // "\n", while "a\nb\vc" becomes "a\rb\rc".
    if (!Text.contains(u'\r') && Text.count(u'\n') + Text.count(u'\v') > 1) {
        Text.replace(u'\n', u'\r');
        Text.replace(u'\v', u'\r');
    }
    // Runs in every case, so each "\r\n" pair becomes one "\r".
    Text.replace(u"\r\n"_s, u"\r"_s);
    return Text;
}

QStringList SplitTextAtLines(const QString& Text, qsizetype MaxChars)
{
    QStringList blocks;
    // At least 2, so a block backed off a high surrogate still holds one unit and start always
    // moves forward.
    MaxChars = std::max<qsizetype>(MaxChars, 2);
    qsizetype start = 0;
    while (start < Text.size()) {
        // The remainder is taken whole once it fits in MaxChars.
        const qsizetype end =
            Text.size() - start <= MaxChars ? Text.size() : BlockEnd(Text, start, start + MaxChars);
        blocks << Text.mid(start, end - start);
        start = end;
    }
    return blocks;
}

} // namespace qv
