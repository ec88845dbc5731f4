#include "core/shell/speech_text.h"

#include "core/shell/speech_reading_source.h"

#include <QStringList>

namespace qv {

namespace {

// Appends a reading (or a word left as characters) with a space on each side, so that it
// neither runs into the text before it nor into the next syllable.
void AppendPiece(QString& out, QStringView piece)
{
    if (!out.isEmpty() && !out.back().isSpace())
        out += QLatin1Char(' ');
    out += piece;
    out += QLatin1Char(' ');
}

// Appends the words of one run of Chinese characters; false when a word had no reading.
bool AppendChineseRun(QString& out, QStringView run, TSpeechLanguage language,
                      const TSpeechReadingSource* source)
{
    if (!source) {
        AppendPiece(out, run);
        return false;
    }
    QStringList words = source->CutIntoWords(run);
    // A cut that does not give the run back would drop or invent text: read the run whole.
    if (words.join(QString()) != run)
        words = QStringList{run.toString()};
    bool fullyRead = true;
    for (const QString& word : words) {
        const QString reading = ReadingForVoice(source->WordReading(word, language), language, source);
        if (reading.isEmpty()) {
            fullyRead = false;
            AppendPiece(out, word);
        } else {
            AppendPiece(out, reading);
        }
    }
    return fullyRead;
}

QString MandarinForVoice(QStringView stored)
{
    QString reading;
    reading.reserve(stored.size());
    for (QChar c : stored) {
        if (c == u'-' || c == u'_' || c == u'|' || c == u'~' || c == QChar(0x1F))
            reading += QLatin1Char(' ');
        else if (c == QChar(0xFC) || c == QChar(0xDC))
            reading += QLatin1Char('v');
        else
            reading += c.toLower();
    }
    reading.replace(QLatin1String("u:"), QLatin1String("v"));
    return reading.simplified();
}

} // namespace

bool IsSpeechChineseChar(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FBB;
}

bool HasSpeechChineseChar(QStringView text)
{
    for (QChar c : text)
        if (IsSpeechChineseChar(c))
            return true;
    return false;
}

bool IsAllSpeechChinese(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!IsSpeechChineseChar(c))
            return false;
    return true;
}

QString ReadingForVoice(QStringView stored, TSpeechLanguage language, const TSpeechReadingSource* source)
{
    if (stored.trimmed().isEmpty())
        return {};
    if (language == TSpeechLanguage::Mandarin)
        return MandarinForVoice(stored);
    if (!source)
        return {};
    return source->CantoneseForVoice(stored).toLower().simplified();
}

TSpokenText ComposeSpokenText(QStringView text, TSpeechLanguage language, bool voiceReadsRomanization,
                              const TSpeechReadingSource* source)
{
    if (!voiceReadsRomanization || !HasSpeechChineseChar(text))
        return {text.toString(), true};
    TSpokenText spoken;
    qsizetype start = 0;
    while (start < text.size()) {
        const bool chinese = IsSpeechChineseChar(text[start]);
        qsizetype end = start;
        while (end < text.size() && IsSpeechChineseChar(text[end]) == chinese)
            ++end;
        const QStringView run = text.sliced(start, end - start);
        if (!chinese)
            spoken.Text += run;
        else if (!AppendChineseRun(spoken.Text, run, language, source))
            spoken.FullyRead = false;
        start = end;
    }
    spoken.Text = spoken.Text.simplified();
    return spoken;
}

} // namespace qv
