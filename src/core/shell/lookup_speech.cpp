#include "core/shell/lookup_speech.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/settings/options.h"

namespace qv {

TSpeechSettings SpeechSettingsFromOptions(const TQVOptions& options)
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
    speech.CantoneseScheme = IsCantRomSchemeNumber(options.RomScheme());
    return speech;
}

void StoreSpeechSettings(const TSpeechSettings& speech, TQVOptions& options)
{
    if (options.SpeechAvailable() != speech.SpeechAvailable)
        options.SetSpeechAvailable(speech.SpeechAvailable);
    if (options.SpeechEnabled() != speech.SpeechEnabled)
        options.SetSpeechEnabled(speech.SpeechEnabled);
    if (options.SpeechVoiceMand() != speech.SpeechVoiceMand)
        options.SetSpeechVoiceMand(speech.SpeechVoiceMand);
    if (options.SpeechVoiceCant() != speech.SpeechVoiceCant)
        options.SetSpeechVoiceCant(speech.SpeechVoiceCant);
    options.SetSpeechVoiceSet(speech.SpeechVoiceSet);
    options.SetSpeechVoiceHasPinyin(speech.SpeechVoiceHasPinyin);
}

QStringList TDictSpeechReadings::CutIntoWords(QStringView chinese) const
{
    return chinese.isEmpty() ? QStringList() : QStringList{chinese.toString()};
}

QString TDictSpeechReadings::WordReading(QStringView word, TSpeechLanguage language) const
{
    for (const TChinSortOrders index : {cdxSimplified, cdxTraditional}) {
        int position = 0;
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
