/*
 * Edits definition-choice masks, strings in which position N holds '1' when definition N is chosen
 * and a space otherwise, with trailing spaces trimmed. The select functions move or extend the run
 * of chosen definitions, while the click and set functions toggle a single one. The file also
 * pulls link texts out of a word's definition HTML and holds two small tone helpers.
 */
#include "core/shell/definition_choice.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/html_entities.h"

#include <QRegularExpression>
#include <algorithm>

namespace qv {

namespace {

QString Trimmed(QString mask)
{
    while (mask.endsWith(u' '))
        mask.chop(1);
    return mask;
}

// The mask padded with spaces to `Length` positions.
QString Padded(const QString& mask, qsizetype length)
{
    return mask.size() >= length ? mask : mask.leftJustified(length, u' ');
}

} // namespace

QStringList DefinitionLinkTexts(const TDictionary& Dict, int WordID, int LanguageID)
{
    // The lazy group captures each anchor's text separately, even when several anchors share one
    // line.
    static const QRegularExpression link(QStringLiteral("<a href=\"\\d+\">(.*?)</a>"));
    QStringList texts;
    const QString html = Dict.GetChinWordDefsHTMLText(WordID, LanguageID, QString());
    for (const QRegularExpressionMatch& match : link.globalMatch(html))
        texts << DecodeHTMLEntities(match.capturedView(1)).trimmed();
    return texts;
}

bool IsDefChosen(const QString& Mask, int N)
{
    return N >= 1 && N <= Mask.size() && Mask[N - 1] == u'1';
}

QString SelectNextDef(const QString& Mask, int DefCount, bool Extend)
{
    if (DefCount <= 0)
        return {};
    const qsizetype first = Mask.indexOf(u'1');
    if (first < 0)
        return QStringLiteral("1");
    qsizetype last = first; // the last position of the first run, from 0
    while (last + 1 < Mask.size() && Mask[last + 1] == u'1')
        ++last;
    // When the run already reaches the last definition, empty is returned; otherwise "11" with
    // four definitions gives "111" when extending, or "  1" when not.
    if (last + 1 >= DefCount)
        return {};
    QString result = Padded(Mask, last + 2).left(last + 2);
    result[last + 1] = u'1';
    if (!Extend)
        std::fill(result.begin(), result.begin() + last + 1, u' ');
    return Trimmed(result);
}

QString SelectPrevDef(const QString& Mask, int DefCount, bool Extend)
{
    if (DefCount <= 0)
        return {};
    qsizetype first = Mask.lastIndexOf(u'1'); // the first position of the last run, from 0
    if (first < 0)
        return QString(DefCount - 1, u' ') + u'1';
    while (first > 0 && Mask[first - 1] == u'1')
        --first;
    if (first == 0)
        return {};
    QString result = Mask;
    result[first - 1] = u'1';
    std::fill(result.begin(), result.begin() + first - 1, u' ');
    // "  11" gives " 111" when extending, or " 1" when not; a run that starts at the first
    // definition returns empty.
    if (!Extend)
        result.truncate(first);
    return Trimmed(result);
}

QString ClickDefLink(const QString& Mask, int N, bool Ctrl)
{
    if (N < 1)
        return Mask;
    const bool chosen = IsDefChosen(Mask, N);
    // A Ctrl click toggles N within the current mask; a plain click chooses only N, or clears
    // everything when N was already chosen.
    QString result = Ctrl ? Padded(Mask, N) : QString(N, u' ');
    result[N - 1] = chosen ? u' ' : u'1';
    return Trimmed(result);
}

QString SetDefChosen(const QString& Mask, int N, bool Chosen)
{
    if (N < 1)
        return Mask;
    QString result = Padded(Mask, N);
    result[N - 1] = Chosen ? u'1' : u' ';
    return Trimmed(result);
}

int ToggledFinalToneOverride(int Current, int Tone, bool MandarinScheme)
{
    // Gives Tone only under the Mandarin scheme when it differs from Current, so repeating the
    // same tone gives 255.
    return MandarinScheme && Current != Tone ? Tone : 255;
}

bool EndsInYiOrBu(const QString& Chars)
{
    return Chars.endsWith(u'一') || Chars.endsWith(u'不');
}

} // namespace qv
