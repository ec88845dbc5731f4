/*
 * Stands in for the speech engine so tests can check what would be spoken and how. While Ready is
 * false, voice selection, speaking and synthesis all fail without changing any state. Each
 * successful speak or synthesis call adds an entry to Spoken, recording the voice name most
 * recently selected and the current rate and volume. The counters record how many times voices
 * were listed, selected and purged.
 */
#pragma once

// A speech backend for tests: a fixed list of voices and a record of what it was asked to say.

#include "core/services/speech_backend.h"

#include <QSet>
#include <vector>

namespace qv::test {

class TFakeSpeechBackend final : public TSpeechBackend {
public:
    // A snapshot taken at the moment of the call, so later SetRate or SelectVoice calls do not
    // change earlier entries.
    struct TSpoken {
        QString Text;
        QString Voice;
        int Rate = 0;
        int Volume = 0;
        bool Purge = false;
    };

    // Two Mandarin and two Cantonese voices, each language with a character voice and a
    // romanization-reading voice, the Mandarin reading voice first.
    static TFakeSpeechBackend WithChineseVoices()
    {
        TFakeSpeechBackend backend;
        backend.MandarinVoices = {Voice("Mandarin Pinyin", TSpeechLanguage::Mandarin, true),
                                  Voice("Mandarin Characters", TSpeechLanguage::Mandarin, false)};
        backend.CantoneseVoices = {Voice("Cantonese Characters", TSpeechLanguage::Cantonese, false),
                                   Voice("Cantonese Jyutping", TSpeechLanguage::Cantonese, true)};
        return backend;
    }

    static TSpeechVoice Voice(const char* name, TSpeechLanguage language, bool readsRomanization)
    {
        // The second field is the display name in lower case, e.g. "mandarin pinyin".
        return TSpeechVoice{QString::fromUtf8(name), QString::fromUtf8(name).toLower(), language,
                            readsRomanization};
    }

    bool IsReady() const override { return Ready; }
    QList<TSpeechVoice> Voices(TSpeechLanguage language) override
    {
        ++VoiceListings;
        // Any language other than Mandarin gets the Cantonese list.
        return language == TSpeechLanguage::Mandarin ? MandarinVoices : CantoneseVoices;
    }
    bool SelectVoice(const TSpeechVoice& voice) override
    {
        if (!Ready)
            return false;
        SelectedVoice = voice.Name;
        ++Selections;
        return true;
    }
    void SetRate(int rate) override { Rate = rate; }
    void SetVolume(int volume) override { Volume = volume; }
    bool SpeakAsync(const QString& text, bool purge) override
    {
        // Refused texts fail before anything is recorded, so Spoken lists only successful calls.
        if (!Ready || RefusedTexts.contains(text))
            return false;
        Spoken.push_back(TSpoken{text, SelectedVoice, Rate, Volume, purge});
        return true;
    }
    // Only counts the purge; entries already in Spoken stay.
    void Purge() override { ++Purges; }
    bool Synthesize(const QString& text, TSpeechAudio& audio) override
    {
        if (!Ready || RefusedTexts.contains(text))
            return false;
        // Synthesized texts are recorded alongside spoken ones, with Purge false.
        Spoken.push_back(TSpoken{text, SelectedVoice, Rate, Volume, false});
        audio.SampleRate = 1000;
        // 100 samples per UTF-16 unit at 1000 Hz, so "银行" gives 200 samples, or 0.2 seconds of
        // audio.
        audio.Samples.assign(std::size_t(text.size()) * 100, qint16(1));
        return true;
    }
    bool WaitUntilIdle(int) override { return true; }
    QString TakeLastError() override { return {}; }
    void SetErrorHandler(TErrorHandler) override {}

    // The texts spoken, in order.
    QStringList SpokenTexts() const
    {
        QStringList texts;
        for (const TSpoken& spoken : Spoken)
            texts << spoken.Text;
        return texts;
    }

    QList<TSpeechVoice> MandarinVoices;
    QList<TSpeechVoice> CantoneseVoices;
    bool Ready = true;
    QSet<QString> RefusedTexts; // texts whose speaking fails
    std::vector<TSpoken> Spoken;
    QString SelectedVoice;
    int Rate = 0;
    int Volume = 100;
    int Selections = 0;
    int Purges = 0;
    int VoiceListings = 0;
};

} // namespace qv::test
