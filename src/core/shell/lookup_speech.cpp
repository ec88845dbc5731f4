/*
 * Carries the speech settings between the options and the speech layer, and supplies the readings
 * the speech engine speaks. FromOptions copies each speech option and derives whether the scheme
 * is Cantonese; StoreSpeechSettings writes the changed values back. TDictSpeechReadings cuts a
 * Chinese run into words with the conversion engine. It then looks each word up in the simplified
 * and then the traditional index for its stored Mandarin or Cantonese reading, and converts Yale
 * to Jyutping for the Cantonese voice.
 */
#include "core/shell/lookup_speech.h"

#include "core/char_lookup/char_sets.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/settings/options.h"

#include <memory>

namespace qv {

TSpeechSettings TSpeechSettings::FromOptions(const TQVOptions& options)
{
    TSpeechSettings speech;
    speech.SpeechEnabled = options.SpeechEnabled();
    speech.SpeechAvailable = options.SpeechAvailable();
    speech.SpeechVoiceMand = options.SpeechVoiceMand();
    speech.SpeechVoiceCant = options.SpeechVoiceCant();
    speech.SpeechSpeed = options.SpeechSpeed();
    speech.SpeechVol = options.SpeechVol();
    speech.SpeechVoiceSet = options.SpeechVoiceSet();
    speech.SpeechVoiceHasPinyin = options.SpeechVoiceHasPinyin();
    speech.SpeechDisablePreProc = options.SpeechDisablePreProc();
    // This value comes from the romanization scheme rather than from a speech option, and
    // StoreSpeechSettings never writes it back.
    speech.CantoneseScheme = IsCantRomScheme(options.RomScheme());
    return speech;
}

void StoreSpeechSettings(const TSpeechSettings& speech, TQVOptions& options)
{
    // The first six values are set only when they differ from the stored ones; the voice set and
    // the Pinyin flag below are written every time.
    if (options.SpeechAvailable() != speech.SpeechAvailable)
        options.SetSpeechAvailable(speech.SpeechAvailable);
    if (options.SpeechEnabled() != speech.SpeechEnabled)
        options.SetSpeechEnabled(speech.SpeechEnabled);
    if (options.SpeechVoiceMand() != speech.SpeechVoiceMand)
        options.SetSpeechVoiceMand(speech.SpeechVoiceMand);
    if (options.SpeechVoiceCant() != speech.SpeechVoiceCant)
        options.SetSpeechVoiceCant(speech.SpeechVoiceCant);
    if (options.SpeechSpeed() != speech.SpeechSpeed)
        options.SetSpeechSpeed(speech.SpeechSpeed);
    if (options.SpeechVol() != speech.SpeechVol)
        options.SetSpeechVol(speech.SpeechVol);
    options.SetSpeechVoiceSet(speech.SpeechVoiceSet);
    options.SetSpeechVoiceHasPinyin(speech.SpeechVoiceHasPinyin);
}

QStringList TDictSpeechReadings::CutIntoWords(QStringView chinese) const
{
    if (chinese.isEmpty())
        return {};
    // The conversion engine's cut, in the text's own character set; a cut that does not give the
    // text back (a variant corrected, a run too long for one word list) leaves it in one piece.
    const QString text = chinese.toString();
    TConvertDetails details;
    // Set 2 is used only for text that reads as traditional and not as simplified; text that is
    // both or neither is cut as set 1.
    details.CharSet = IsTraditionalText(text) && !IsSimplifiedText(text) ? 2 : 1;
    auto words = std::make_unique<TWordInfoArray>();
    const int count =
        SegmentChineseChars(*words, 0, text, QString(), QString(), details, details, false, false);
    QStringList pieces;
    for (int i = 0; i < count; ++i)
        pieces << (*words)[std::size_t(i)].Items[details.CharSet - 1u].Text;
    // If a character came back as its variant, the joined pieces no longer equal the input, and
    // the whole run is spoken as one piece.
    if (pieces.join(QString()) != text)
        return {text};
    return pieces;
}

QString TDictSpeechReadings::WordReading(QStringView word, TSpeechLanguage language) const
{
    for (const TChinSortOrders index : {cdxSimplified, cdxTraditional}) {
        int position = 0;
        // The simplified index is tried first, so a word found in both is read from its simplified
        // entry; a word found in neither gives an empty reading.
        if (fDict->FindFirstChinese(word, index, position)) {
            const int id = fDict->GetWordIDFromIndex(position, index);
            return language == TSpeechLanguage::Mandarin ? fDict->GetCWMandRaw(id) : fDict->GetCWCantRaw(id);
        }
    }
    return QString();
}

QString TDictSpeechReadings::CantoneseForVoice(QStringView yale) const
{
    QString jyutping = yale.toString();
    YaleToJyutping(jyutping, true);
    return jyutping;
}

} // namespace qv
