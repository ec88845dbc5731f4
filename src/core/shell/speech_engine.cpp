/*
 * Drives speech through a backend by keeping a Mandarin and a Cantonese voice list fetched from
 * it, picking a voice by name within a language, and turning text into what that voice is handed.
 * SpeakText, Speak and SpeakDictWord go through SpeakUtterance, and SynthesizeText repeats its
 * steps: the voice list must be non-empty, PrepareVoice keeps the current voice or calls SetVoice,
 * then SpokenFor swaps Chinese text for dictionary readings when the current voice reads
 * romanization. The engine writes into the settings it references: SpeechVoiceSet,
 * SpeechVoiceHasPinyin, SpeechAvailable, SpeechEnabled, and the configured voice names when a list
 * is found empty. The availability test runs at most once per engine and leaves rate and volume at
 * its test values until the next PrepareVoice or SetVoice.
 */
#include "core/shell/speech_engine.h"

#include "core/services/prompt_service.h"
#include "core/shell/speech_reading_source.h"
#include "core/shell/speech_text.h"

namespace qv {

namespace {

TSpeechLanguage LanguageOf(bool mandarin)
{
    return mandarin ? TSpeechLanguage::Mandarin : TSpeechLanguage::Cantonese;
}

// Rate and volume of the silent availability test.
constexpr int kTestRate = 10;
// Volume 0 keeps the test utterance silent; rate 10 is the upper end of the settings' -10 .. 10
// range.
constexpr int kTestVolume = 0;

} // namespace

TSpeechEngine::TSpeechEngine(TSpeechBackend& backend, TSpeechSettings& settings)
    : fBackend(backend), fSettings(settings)
{
    // The lists are filled before SpeechVoiceSet is cleared, so the first Speak always runs
    // SetVoice against the fresh lists.
    RefreshVoices();
    fSettings.SpeechVoiceSet = false;
}

void TSpeechEngine::RefreshMandVoices()
{
    // FindVoice returns pointers into these lists, so such a pointer must not be kept across a
    // refresh.
    fMandVoices = fBackend.Voices(TSpeechLanguage::Mandarin);
}

void TSpeechEngine::RefreshCantVoices()
{
    fCantVoices = fBackend.Voices(TSpeechLanguage::Cantonese);
}

void TSpeechEngine::RefreshVoices()
{
    RefreshMandVoices();
    RefreshCantVoices();
}

const TSpeechVoice* TSpeechEngine::FindVoice(const QString& voiceName, bool isMandarin) const
{
    // The list is chosen by the flag alone, so a name from the other language is not found and
    // falls through to the first voice.
    const QList<TSpeechVoice>& voices = isMandarin ? fMandVoices : fCantVoices;
    if (voices.isEmpty())
        return nullptr;
    for (const TSpeechVoice& voice : voices)
        if (voice.Name.compare(voiceName, Qt::CaseInsensitive) == 0)
            return &voice;
    // An unknown or empty name gives the first voice, so nullptr only ever means the language has
    // no voice.
    return &voices.first();
}

bool TSpeechEngine::SetVoice(const QString& VoiceName, int Speed, int Volume, bool IsMandarin)
{
    bool result = false;
    if (const TSpeechVoice* voice = FindVoice(VoiceName, IsMandarin)) {
        const TSpeechVoice chosen = *voice;
        if (fBackend.SelectVoice(chosen)) {
            // fCurrentVoice and SpeechVoiceHasPinyin change only when the backend accepted the
            // voice; on failure the earlier voice stays current.
            fCurrentVoice = chosen;
            // The pronunciation test: a Mandarin voice that reads Pinyin is given readings.
            fSettings.SpeechVoiceHasPinyin = IsMandarin && chosen.ReadsRomanization;
            result = true;
        }
    }
    // Rate and volume are applied even when no voice was found or selected, so a failed call still
    // replaces the silent test's values.
    fBackend.SetRate(Speed);
    fBackend.SetVolume(Volume);
    return result;
}

bool TSpeechEngine::PrepareVoice(const QString& voiceName, int speed, int volume, bool mandarin)
{
    // The voice is kept when the name leads to it (an unknown or empty name leads to the first).
    const TSpeechVoice* wanted = FindVoice(voiceName, mandarin);
    // Voices are compared by language and Id, not by name: with current voice "A" and the request
    // "a", FindVoice finds "A" and the voice is kept without being selected again.
    const bool keep = fCurrentVoice && wanted && fCurrentVoice->Language == wanted->Language &&
                      fCurrentVoice->Id == wanted->Id;
    // Any other case goes through SetVoice, whose false result (no voice, or a load failure) stops
    // the speaking.
    if (!keep)
        return SetVoice(voiceName, speed, volume, mandarin);
    // The voice stays, but rate and volume always follow the request: the silent availability
    // test or an earlier request must not carry over.
    fBackend.SetRate(speed);
    fBackend.SetVolume(volume);
    return true;
}

QString TSpeechEngine::SpokenFor(const TUtterance& utterance) const
{
    // Plain text when no voice is set yet, the voice reads characters, or reading substitution is
    // switched off.
    if (!fCurrentVoice || !fCurrentVoice->ReadsRomanization || fSettings.SpeechDisablePreProc)
        return utterance.Text;
    const TSpeechLanguage language = fCurrentVoice->Language;
    // A stored reading wins over cutting the text; when it converts to nothing (a Cantonese
    // reading with no reading source, for example), the text is cut and looked up instead.
    if (!utterance.StoredReading.isEmpty()) {
        const QString reading = ReadingForVoice(utterance.StoredReading, language, fReadingSource);
        if (!reading.isEmpty())
            return reading;
    }
    // FullyRead is dropped: words that have no reading stay as characters inside the spoken text.
    return ComposeSpokenText(utterance.Text, language, true, fReadingSource).Text;
}

bool TSpeechEngine::SpeakUtterance(const TUtterance& utterance, const QString& voiceName, int speed,
                                   int volume, bool mandarin, bool purge)
{
    // An empty list fails at once, before PrepareVoice could reach SetVoice and change rate and
    // volume.
    if ((mandarin ? fMandVoices : fCantVoices).isEmpty())
        return false;
    if (!PrepareVoice(voiceName, speed, volume, mandarin))
        return false;
    const QString spoken = SpokenFor(utterance);
    // A refused reading is retried once as the original text; a refused original is not retried.
    // The result stays true either way, because it reports that a voice was set, not that the
    // backend accepted the text.
    if (!fBackend.SpeakAsync(spoken, purge) && spoken != utterance.Text)
        (void)fBackend.SpeakAsync(utterance.Text, purge); // the voice refused the reading: plain text
    return true;
}

bool TSpeechEngine::SpeakText(const QString& TextToSpeak, const QString& VoiceName, int Speed, int Volume,
                              bool Mandarin, bool Purge)
{
    return SpeakUtterance(TUtterance{TextToSpeak, {}}, VoiceName, Speed, Volume, Mandarin, Purge);
}

bool TSpeechEngine::Speak(const QString& TextToSpeak)
{
    // A Cantonese scheme speaks Cantonese; any other scheme speaks Mandarin.
    const bool mandarin = !fSettings.CantoneseScheme;
    // The configured voice is set again when Speak has not set one yet or the current voice is of
    // the other language, for example after SpeakDictWord spoke Cantonese while the scheme is
    // Mandarin.
    if (!fSettings.SpeechVoiceSet || !fCurrentVoice || fCurrentVoice->Language != LanguageOf(mandarin)) {
        if (!SetVoice(fSettings.SpeechVoice(), fSettings.SpeechSpeed, fSettings.SpeechVol, mandarin))
            return false;
        fSettings.SpeechVoiceSet = true;
    }
    // The current voice's name is passed on, so PrepareVoice normally keeps that voice and only
    // reapplies rate and volume.
    return SpeakUtterance(TUtterance{TextToSpeak, {}}, fCurrentVoice->Name, fSettings.SpeechSpeed,
                          fSettings.SpeechVol, mandarin, true);
}

bool TSpeechEngine::SpeechAvailable()
{
    // An unready backend answers false without touching rate or volume.
    if (!fBackend.IsReady())
        return false;
    fBackend.SetRate(kTestRate);
    fBackend.SetVolume(kTestVolume);
    // The answer is whether the backend accepted a single space with purging.
    return fBackend.SpeakAsync(QStringLiteral(" "), true);
}

bool TSpeechEngine::TestAvailabilityOnce()
{
    // The flag is set before the test runs, so later calls only read the stored answer, even after
    // a false result.
    if (!fAvailabilityTested) {
        fAvailabilityTested = true;
        // A failed test also switches speech off; a passing test does not switch it on.
        fSettings.SpeechAvailable = SpeechAvailable();
        if (!fSettings.SpeechAvailable)
            fSettings.SpeechEnabled = false;
    }
    return fSettings.SpeechAvailable;
}

TSpeechEngine::TUtterance TSpeechEngine::WordUtterance(const TSpeechWord& word) const
{
    // StoredReading stays empty unless every character of the word is Chinese, so SpokenFor then
    // cuts the text instead.
    TUtterance utterance{word.Chars, {}};
    // A word of Chinese characters only is spoken from its dictionary reading by a voice that
    // reads romanization; a word with a Latin letter or other sign keeps its characters.
    if (!fSettings.SpeechDisablePreProc && IsAllSpeechChinese(word.Chars))
        utterance.StoredReading = word.StoredReading;
    return utterance;
}

TSpeakWordResult TSpeechEngine::SpeakDictWord(const TSpeechWord& word, bool mandarin)
{
    // On first use this runs the test; on later calls it only reads SpeechAvailable.
    TestAvailabilityOnce();
    // A negative DictID marks text that is not a dictionary word.
    if (word.DictID < 0 || !fSettings.SpeechAvailable)
        return TSpeakWordResult::NotSpoken;
    // An empty list is fetched once more, the configured name is cleared and SpeechVoiceSet reset
    // so that Speak selects again; a list that is still empty makes SpeakUtterance fail, and the
    // prompt follows.
    if ((mandarin ? fMandVoices : fCantVoices).isEmpty()) {
        if (mandarin) {
            RefreshMandVoices();
            fSettings.SpeechVoiceMand.clear();
        } else {
            RefreshCantVoices();
            fSettings.SpeechVoiceCant.clear();
        }
        fSettings.SpeechVoiceSet = false;
    }
    const QString& voiceName = mandarin ? fSettings.SpeechVoiceMand : fSettings.SpeechVoiceCant;
    if (SpeakUtterance(WordUtterance(word), voiceName, fSettings.SpeechSpeed, fSettings.SpeechVol, mandarin,
                       true))
        return TSpeakWordResult::Spoken;
    // Any failure to set up a voice leads here; No and Cancel both give NotSpoken.
    const TPromptButton answer =
        AskPrompt(QStringLiteral("Speech Settings"),
                  QStringLiteral("Speech has not yet been configured. Open speech settings?"),
                  TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
    return answer == TPromptButton::Yes ? TSpeakWordResult::OpenSettings : TSpeakWordResult::NotSpoken;
}

bool TSpeechEngine::EnableSpeech(bool enabled)
{
    // Only the stored availability is checked; the test is not run.
    if (enabled && !fSettings.SpeechAvailable) {
        ShowPromptMessage(QStringLiteral("Warning"),
                          QStringLiteral("Sorry. Speech is not available on this device."),
                          TPromptIcon::Warning);
        fSettings.SpeechEnabled = false;
        return false;
    }
    fSettings.SpeechEnabled = enabled;
    return enabled;
}

bool TSpeechEngine::SynthesizeText(const QString& TextToSpeak, const QString& VoiceName, int Speed,
                                   int Volume, bool Mandarin, TSpeechAudio& audio)
{
    // The same checks and voice preparation as SpeakUtterance, with nothing purged or spoken.
    if ((Mandarin ? fMandVoices : fCantVoices).isEmpty())
        return false;
    if (!PrepareVoice(VoiceName, Speed, Volume, Mandarin))
        return false;
    const QString spoken = SpokenFor(TUtterance{TextToSpeak, {}});
    if (fBackend.Synthesize(spoken, audio))
        return true;
    // The plain text is tried only when the reading differed from it.
    return spoken != TextToSpeak && fBackend.Synthesize(TextToSpeak, audio);
}

} // namespace qv
