/*
 * Tests the eSpeak-based speech backend with its audio output replaced by a recorder. Synthesis
 * runs for real, while playback only records how many samples each utterance had. The fixture
 * keeps the recorder's shared record and reads it under its mutex while the backend's own thread
 * writes to it. Tests select a voice and set rate or volume. They then either synthesise to memory
 * or queue speech with SpeakAsync, waiting for the backend to go idle before inspecting the
 * record.
 */
#include "platform/espeak_backend.h"
#include "platform/test_application.h"

#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace qv {
namespace {

// An audio output that records what it is given instead of playing it.
class TRecordingOutput final : public TAudioOutput {
public:
    // State shared between the test thread and the backend's playback thread; the recorder touches
    // these fields only while Mutex is held.
    struct TShared {
        std::mutex Mutex;
        std::vector<std::size_t> Played; // sample counts, in order
        bool Fail = false;
        int HoldMs = 0;  // pretend each play takes this long (or until cancelled)
        int Started = 0; // plays begun
    };
    explicit TRecordingOutput(std::shared_ptr<TShared> shared) : fShared(std::move(shared)) {}

    bool Play(const qint16*, std::size_t count, int, const TCancelled& cancelled, QString& error) override
    {
        // HoldMs is copied under the lock and the wait runs without it, so while a play is held
        // the test can take the lock to read Started or change HoldMs.
        int hold = 0;
        {
            std::lock_guard lock(fShared->Mutex);
            ++fShared->Started;
            hold = fShared->HoldMs;
        }
        // Sleeping in 5 ms steps lets a cancel end the hold within about 5 ms; a hold of 5000 is
        // up to 1000 such steps.
        for (int waited = 0; waited < hold && !cancelled(); waited += 5)
            QThread::msleep(5);
        std::lock_guard lock(fShared->Mutex);
        if (fShared->Fail) {
            error = QStringLiteral("no audio output: test");
            return false;
        }
        // A cancelled play still returns true but is not recorded, so Played lists only utterances
        // that ran to their end.
        if (!cancelled())
            fShared->Played.push_back(count);
        return true;
    }

private:
    std::shared_ptr<TShared> fShared;
};

class EspeakBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::TestApplication();
        fShared = std::make_shared<TRecordingOutput::TShared>();
        fBackend = std::make_unique<TEspeakBackend>(std::make_unique<TRecordingOutput>(fShared));
        ASSERT_TRUE(fBackend->IsReady());
    }

    TSpeechVoice VoiceThatReads(TSpeechLanguage language, bool romanization)
    {
        // Returns the first voice for the language whose ReadsRomanization matches. When none
        // does, the test is marked failed and an empty voice is returned so the caller can go on.
        for (const TSpeechVoice& voice : fBackend->Voices(language))
            if (voice.ReadsRomanization == romanization)
                return voice;
        ADD_FAILURE() << "no such voice installed";
        return {};
    }

    double Seconds(const TSpeechVoice& voice, const QString& text, int rate = 0)
    {
        // Returns the length in seconds of the synthesised text at the given rate, 0 unless a test
        // asks for another.
        EXPECT_TRUE(fBackend->SelectVoice(voice));
        fBackend->SetRate(rate);
        TSpeechAudio audio;
        EXPECT_TRUE(fBackend->Synthesize(text, audio));
        return audio.Seconds();
    }

    std::shared_ptr<TRecordingOutput::TShared> fShared;
    std::unique_ptr<TEspeakBackend> fBackend;
};

TEST_F(EspeakBackend, ListsMandarinAndCantoneseVoicesMostUsefulFirst)
{
    const QList<TSpeechVoice> mandarin = fBackend->Voices(TSpeechLanguage::Mandarin);
    const QList<TSpeechVoice> cantonese = fBackend->Voices(TSpeechLanguage::Cantonese);
    ASSERT_EQ(mandarin.size(), 2);
    ASSERT_EQ(cantonese.size(), 2);
    EXPECT_TRUE(mandarin[0].ReadsRomanization); // the Pinyin voice
    EXPECT_FALSE(mandarin[1].ReadsRomanization);
    EXPECT_FALSE(cantonese[0].ReadsRomanization); // the character voice
    EXPECT_TRUE(cantonese[1].ReadsRomanization);
    for (const TSpeechVoice& voice : mandarin + cantonese) {
        // Voice names carry no underscore.
        EXPECT_FALSE(voice.Name.contains(QLatin1Char('_'))) << voice.Name.toStdString();
        EXPECT_TRUE(fBackend->SelectVoice(voice)) << voice.Name.toStdString();
    }
}

TEST_F(EspeakBackend, SynthesisesReadingsAndCharactersToMemory)
{
    const double pinyin =
        Seconds(VoiceThatReads(TSpeechLanguage::Mandarin, true), QStringLiteral("ni3 hao3"));
    // Two Pinyin syllables must last between 0.3 and 3 seconds, which rules out both empty and
    // runaway audio.
    EXPECT_GT(pinyin, 0.3);
    EXPECT_LT(pinyin, 3.0);
    const double cantonese =
        Seconds(VoiceThatReads(TSpeechLanguage::Cantonese, false), QStringLiteral("你好"));
    EXPECT_GT(cantonese, 0.3);
    EXPECT_LT(cantonese, 3.0);
    // The rate reaches the synthesiser: the fastest speech is much shorter than the slowest.
    const TSpeechVoice voice = VoiceThatReads(TSpeechLanguage::Mandarin, true);
    // At rate 10 the same text must last less than half as long as at rate -10.
    EXPECT_LT(Seconds(voice, QStringLiteral("yin2 hang2 ni3 hao3"), 10) * 2,
              Seconds(voice, QStringLiteral("yin2 hang2 ni3 hao3"), -10));
}

TEST_F(EspeakBackend, SpeaksInOrderOnItsOwnThreadAndPurgeDropsWhatIsQueued)
{
    ASSERT_TRUE(fBackend->SelectVoice(VoiceThatReads(TSpeechLanguage::Mandarin, true)));
    // Two utterances of different lengths are queued without interrupting; the longer sample count
    // coming second shows they played in queue order.
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("ni3"), false));
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("ni3 hao3 ma5"), false));
    ASSERT_TRUE(fBackend->WaitUntilIdle(10000));
    {
        std::lock_guard lock(fShared->Mutex);
        ASSERT_EQ(fShared->Played.size(), 2u);
        EXPECT_LT(fShared->Played[0], fShared->Played[1]);
        fShared->Played.clear();
        // From here each play is held for up to 5000 ms, so a later play can be caught while it is
        // in progress.
        fShared->HoldMs = 5000;
    }
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("yi1"), false));
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("er4"), false));
    // Started already counts the two earlier plays, so 3 means "yi1" has begun and is being held.
    ASSERT_TRUE(test::SpinUntil([&] {
        std::lock_guard lock(fShared->Mutex);
        return fShared->Started == 3; // "yi1" is playing
    }));
    {
        std::lock_guard lock(fShared->Mutex);
        // The hold is dropped again so "san1" plays through at once.
        fShared->HoldMs = 0;
    }
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("san1"), true)); // interrupts "yi1", drops "er4"
    ASSERT_TRUE(fBackend->WaitUntilIdle(4000));                      // long before "yi1" would end
    std::lock_guard lock(fShared->Mutex);
    EXPECT_EQ(fShared->Played.size(), 1u); // "san1" only
    // Four plays began: the first two, then "yi1" and "san1". "er4" was dropped before it started,
    // and the interrupted "yi1" was not recorded.
    EXPECT_EQ(fShared->Started, 4);
}

TEST_F(EspeakBackend, SilenceNeedsNoAudioAndPlaybackFailuresAreReported)
{
    fShared->Fail = true;
    QStringList reported;
    fBackend->SetErrorHandler([&](const QString& message) { reported << message; });
    // With volume 0 and a blank text no error is left, even though the output fails every play.
    fBackend->SetVolume(0);
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral(" "), true));
    ASSERT_TRUE(fBackend->WaitUntilIdle(5000));
    EXPECT_TRUE(fBackend->TakeLastError().isEmpty());

    fBackend->SetVolume(100);
    ASSERT_TRUE(fBackend->SpeakAsync(QStringLiteral("ni3 hao3"), true));
    ASSERT_TRUE(fBackend->WaitUntilIdle(5000));
    EXPECT_EQ(fBackend->TakeLastError(), QStringLiteral("no audio output: test"));
    // The handler's report may arrive after WaitUntilIdle returns, so the test spins until the
    // list is filled.
    EXPECT_TRUE(test::SpinUntil([&] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported.value(0), QStringLiteral("no audio output: test"));
}

TEST_F(EspeakBackend, BackendsShareTheLibraryEachWithItsOwnVoice)
{
    const TSpeechVoice pinyin = VoiceThatReads(TSpeechLanguage::Mandarin, true);
    TSpeechAudio alone;
    ASSERT_TRUE(fBackend->SelectVoice(pinyin));
    ASSERT_TRUE(fBackend->Synthesize(QStringLiteral("ni3 hao3"), alone));

    // A second backend, built without an output argument, selects the Cantonese character voice
    // and rate 10.
    TEspeakBackend second;
    ASSERT_TRUE(second.IsReady());
    ASSERT_TRUE(second.SelectVoice(VoiceThatReads(TSpeechLanguage::Cantonese, false)));
    second.SetRate(10);
    TSpeechAudio cantonese;
    ASSERT_TRUE(second.Synthesize(QStringLiteral("你好"), cantonese));

    // The first backend's voice and rate are unchanged by the second's (the synthesiser varies
    // its voicing a little from one run to the next, so lengths are compared, not samples).
    TSpeechAudio again;
    ASSERT_TRUE(fBackend->Synthesize(QStringLiteral("ni3 hao3"), again));
    EXPECT_NEAR(again.Seconds(), alone.Seconds(), alone.Seconds() * 0.05);
}

} // namespace
} // namespace qv
