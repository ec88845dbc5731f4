/*
 * Exercises the speech engine against a fake backend that records every utterance, with a small
 * word list as reading source and scripted prompts. Each test builds the engine through Engine(),
 * which binds backend, settings and reading source and runs the availability test first. The tests
 * then speak words, phrases or synthesized audio and check the recorded text, voice, rate, volume
 * and purge flag. Other tests cover voice fallback, refused readings retried as characters, the
 * prompt shown when no voices exist, and silence when the backend is not ready.
 */
#include "core/shell/speech_engine.h"
#include "core/shell/speech_reading_source.h"
#include "fakes/fake_speech_backend.h"
#include "fakes/scripted_prompts.h"

#include <QMap>
#include <gtest/gtest.h>
#include <optional>

namespace qv {
namespace {

using test::TFakeSpeechBackend;

// A reading source over a few words: the longest known word first, unknown characters alone.
class TWordListSource final : public TSpeechReadingSource {
public:
    // Character words with Pinyin readings; CutIntoWords also treats the Cantonese map as a word
    // list.
    QMap<QString, QString> Mandarin{{QStringLiteral("银行"), QStringLiteral("yin2 hang2")},
                                    {QStringLiteral("我"), QStringLiteral("wo3")},
                                    {QStringLiteral("去"), QStringLiteral("qu4")},
                                    {QStringLiteral("卡拉"), QStringLiteral("ka3 la1")}};
    QMap<QString, QString> Cantonese{{QStringLiteral("中文"), QStringLiteral("jung1 man4")}};
    // Maps a stored Yale reading to the Jyutping text that CantoneseForVoice hands to the voice.
    QMap<QString, QString> Jyutping{{QStringLiteral("jung1 man4"), QStringLiteral("zung1 man4")}};

    QStringList CutIntoWords(QStringView chinese) const override
    {
        QStringList words;
        // Greedy longest match: from each position the candidate shrinks from the rest of the text
        // until it is a known word or one character, so 我去银行。 cuts into 我, 去, 银行 and 。.
        for (qsizetype i = 0; i < chinese.size();) {
            qsizetype length = chinese.size() - i;
            while (length > 1 && !Mandarin.contains(chinese.sliced(i, length).toString()) &&
                   !Cantonese.contains(chinese.sliced(i, length).toString()))
                --length;
            words << chinese.sliced(i, length).toString();
            i += length;
        }
        return words;
    }
    QString WordReading(QStringView word, TSpeechLanguage language) const override
    {
        // An unknown word yields an empty reading from QMap::value.
        return (language == TSpeechLanguage::Mandarin ? Mandarin : Cantonese).value(word.toString());
    }
    QString CantoneseForVoice(QStringView yale) const override { return Jyutping.value(yale.toString()); }
};

class SpeechEngine : public ::testing::Test {
protected:
    TFakeSpeechBackend fBackend = TFakeSpeechBackend::WithChineseVoices();
    TSpeechSettings fSettings;
    TWordListSource fSource;
    test::TScopedPrompts fPrompts;

    // Optional so that each call to Engine() replaces any earlier engine with a fresh one.
    std::optional<TSpeechEngine> fEngine;

    // The engine over the fixture's backend, settings and reading source, with the once-per-run
    // availability test (a silent utterance) already behind it and out of the record.
    TSpeechEngine& Engine()
    {
        fEngine.emplace(fBackend, fSettings);
        fEngine->SetReadingSource(&fSource);
        fEngine->TestAvailabilityOnce();
        // Clearing the record here means later checks see only what the test itself spoke.
        fBackend.Spoken.clear();
        return *fEngine;
    }

    // The id defaults to 7; the test of a word outside the dictionary passes −2 with no reading.
    TSpeechWord Word(const char* chars, const char* reading, int id = 7)
    {
        return TSpeechWord{id, QString::fromUtf8(chars), QString::fromUtf8(reading)};
    }
};

TEST_F(SpeechEngine, UnknownConfiguredVoiceFallsBackToTheFirstOfTheLanguage)
{
    TSpeechEngine& engine = Engine();
    // The name is not installed, so the first Cantonese voice of the fake is selected and the call
    // still succeeds.
    ASSERT_TRUE(engine.SetVoice(QStringLiteral("A voice uninstalled since"), -4, 100, false));
    EXPECT_EQ(fBackend.SelectedVoice, QStringLiteral("Cantonese Characters"));
    ASSERT_TRUE(engine.SetVoice(QStringLiteral("cantonese JYUTPING"), -4, 100, false)); // names ignore case
    EXPECT_EQ(fBackend.SelectedVoice, QStringLiteral("Cantonese Jyutping"));

    // With an unknown Mandarin voice configured, a Mandarin word falls back to the Pinyin voice,
    // and the settings record that a Pinyin voice exists.
    fSettings.SpeechVoiceMand = QStringLiteral("Gone");
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::Spoken);
    EXPECT_EQ(fBackend.Spoken.back().Voice, QStringLiteral("Mandarin Pinyin"));
    EXPECT_TRUE(fSettings.SpeechVoiceHasPinyin);
}

TEST_F(SpeechEngine, WordsAreSpokenFromTheirReadingByReadingVoicesAndAsCharactersOtherwise)
{
    TSpeechEngine& engine = Engine();
    struct TCase {
        const char* Voice;
        bool Mandarin;
        const char* Chars;
        const char* Reading;
        const char* Spoken;
    };
    const TCase cases[] = {
        // 行 is read hang2 here, as the dictionary says, not the voice's own guess.
        {"Mandarin Pinyin", true, "银行", "Yin2-hang2", "yin2 hang2"},
        {"Mandarin Characters", true, "银行", "yin2 hang2", "银行"},
        // A Latin letter: the characters are spoken, never the stored reading.
        {"Mandarin Characters", true, "卡拉OK", "ka3 la1 O K", "卡拉OK"},
        {"Mandarin Pinyin", true, "卡拉OK", "ka3 la1 O K", "ka3 la1 OK"},
        // Cantonese readings are stored as Yale; the reading voice gets Jyutping.
        {"Cantonese Jyutping", false, "中文", "jung1 man4", "zung1 man4"},
        {"Cantonese Characters", false, "中文", "jung1 man4", "中文"},
    };
    for (const TCase& c : cases) {
        (c.Mandarin ? fSettings.SpeechVoiceMand : fSettings.SpeechVoiceCant) = QString::fromUtf8(c.Voice);
        EXPECT_EQ(engine.SpeakDictWord(Word(c.Chars, c.Reading), c.Mandarin), TSpeakWordResult::Spoken);
        EXPECT_EQ(fBackend.SpokenTexts().back(), QString::fromUtf8(c.Spoken)) << c.Voice << ' ' << c.Chars;
        EXPECT_EQ(fBackend.Spoken.back().Voice, QString::fromUtf8(c.Voice));
        // Each dictionary word here is spoken with purge set.
        EXPECT_TRUE(fBackend.Spoken.back().Purge);
    }
}

TEST_F(SpeechEngine, PreProcessingOffSpeaksCharacters)
{
    fSettings.SpeechDisablePreProc = true;
    TSpeechEngine& engine = Engine();
    // With pre-processing disabled, even the Pinyin voice gets the characters rather than the
    // stored reading.
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::Spoken);
    EXPECT_EQ(fBackend.SpokenTexts(), QStringList{QStringLiteral("银行")});
}

TEST_F(SpeechEngine, TheSameWordTwiceIsSpokenTwice)
{
    TSpeechEngine& engine = Engine();
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::Spoken);
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::Spoken);
    EXPECT_EQ(fBackend.SpokenTexts(),
              (QStringList{QStringLiteral("yin2 hang2"), QStringLiteral("yin2 hang2")}));
    // The second word reuses the voice chosen for the first, so the backend sees one selection.
    EXPECT_EQ(fBackend.Selections, 1); // the voice is kept
}

TEST_F(SpeechEngine, PhrasesAreReadWordByWord)
{
    TSpeechEngine& engine = Engine();
    ASSERT_TRUE(engine.SpeakText(QStringLiteral("我去银行。"), QString(), 0, 100, true, true));
    // Each word of the greedy cut is replaced by its reading; the full stop has no reading and is
    // kept as it is.
    EXPECT_EQ(fBackend.SpokenTexts().back(), QStringLiteral("wo3 qu4 yin2 hang2 。"));
}

TEST_F(SpeechEngine, RefusedReadingIsRetriedAsCharacters)
{
    // The fake refuses this exact text, so only the character retry reaches the record.
    fBackend.RefusedTexts << QStringLiteral("yin2 hang2");
    TSpeechEngine& engine = Engine();
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::Spoken);
    EXPECT_EQ(fBackend.SpokenTexts(), QStringList{QStringLiteral("银行")});
}

TEST_F(SpeechEngine, RateAndVolumeFollowEveryRequestEvenWhenTheVoiceIsKept)
{
    TSpeechEngine& engine = Engine();
    ASSERT_TRUE(
        engine.SpeakText(QStringLiteral("ni3"), QStringLiteral("Mandarin Pinyin"), -4, 80, true, true));
    // SpeechAvailable leaves a silent utterance as the last record, so the next request must set
    // rate and volume again even though the voice is unchanged.
    ASSERT_TRUE(engine.SpeechAvailable()); // the silent test: rate 10, volume 0
    EXPECT_EQ(fBackend.Spoken.back().Volume, 0);
    ASSERT_TRUE(
        engine.SpeakText(QStringLiteral("hao3"), QStringLiteral("Mandarin Pinyin"), -4, 80, true, false));
    EXPECT_EQ(fBackend.Spoken.back().Rate, -4);
    EXPECT_EQ(fBackend.Spoken.back().Volume, 80);
    // The last argument false asks for no purge.
    EXPECT_FALSE(fBackend.Spoken.back().Purge);
}

TEST_F(SpeechEngine, SpeakUsesTheSchemesLanguageAndSetsTheVoiceOnce)
{
    fSettings.CantoneseScheme = true;
    fSettings.SpeechVoiceCant = QStringLiteral("Cantonese Jyutping");
    fSettings.SpeechSpeed = 3;
    TSpeechEngine& engine = Engine();
    ASSERT_TRUE(engine.Speak(QStringLiteral("nei5 hou2")));
    ASSERT_TRUE(engine.Speak(QStringLiteral("nei5 hou2")));
    EXPECT_TRUE(fSettings.SpeechVoiceSet);
    EXPECT_FALSE(fSettings.SpeechVoiceHasPinyin); // only a Mandarin voice sets it
    // Two Speak calls under the same scheme select the voice once, and SpeechVoiceSet records that
    // it was chosen.
    EXPECT_EQ(fBackend.Selections, 1);
    ASSERT_EQ(fBackend.Spoken.size(), 2u);
    EXPECT_EQ(fBackend.Spoken[1].Voice, QStringLiteral("Cantonese Jyutping"));
    EXPECT_EQ(fBackend.Spoken[1].Rate, 3);

    fSettings.CantoneseScheme = false; // a scheme change clears SpeechVoiceSet
    // Clearing SpeechVoiceSet by hand stands for the scheme change, so the next Speak selects a
    // Mandarin voice.
    fSettings.SpeechVoiceSet = false;
    ASSERT_TRUE(engine.Speak(QStringLiteral("ni3 hao3")));
    EXPECT_EQ(fBackend.Spoken.back().Voice, QStringLiteral("Mandarin Pinyin"));
}

TEST_F(SpeechEngine, WithoutVoicesSpeakingAWordAsksToOpenTheSpeechSettings)
{
    fBackend.MandarinVoices.clear();
    TSpeechEngine& engine = Engine();
    fSettings.SpeechVoiceMand = QStringLiteral("Old voice");
    fSettings.SpeechVoiceSet = true;
    // Taken after Engine() so the check below counts only listings made while speaking.
    const int listings = fBackend.VoiceListings;

    fPrompts.Prompts.Expect(TPromptButton::Yes);
    // Yes in the prompt makes the call return OpenSettings instead of speaking.
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::OpenSettings);
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, QStringLiteral("Speech Settings"));
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Text,
              QStringLiteral("Speech has not yet been configured. Open speech settings?"));
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Buttons,
              TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
    EXPECT_GT(fBackend.VoiceListings, listings); // the empty list was rebuilt
    // The stale voice name and the set flag are cleared once no voice of the language is found.
    EXPECT_TRUE(fSettings.SpeechVoiceMand.isEmpty());
    EXPECT_FALSE(fSettings.SpeechVoiceSet);

    fPrompts.Prompts.Expect(TPromptButton::Cancel);
    // Cancel gives NotSpoken, and in neither case does anything reach the backend.
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::NotSpoken);
    EXPECT_TRUE(fBackend.Spoken.empty());
}

TEST_F(SpeechEngine, NothingIsSpokenForAWordOutsideTheDictionary)
{
    TSpeechEngine& engine = Engine();
    EXPECT_EQ(engine.SpeakDictWord(Word("银", "", -2), true), TSpeakWordResult::NotSpoken);
    EXPECT_TRUE(fBackend.Spoken.empty());
}

TEST_F(SpeechEngine, UnavailableSpeechStaysInertAndCannotBeSwitchedOn)
{
    // Set before Engine() so the availability test run there fails.
    fBackend.Ready = false;
    TSpeechEngine& engine = Engine();
    EXPECT_FALSE(engine.TestAvailabilityOnce());
    EXPECT_FALSE(fSettings.SpeechAvailable);
    EXPECT_FALSE(fSettings.SpeechEnabled);
    EXPECT_EQ(engine.SpeakDictWord(Word("银行", "yin2 hang2"), true), TSpeakWordResult::NotSpoken);

    fPrompts.Prompts.Expect(TPromptButton::OK);
    // Switching speech on is refused with a warning while the backend is not ready, and the
    // setting stays off.
    EXPECT_FALSE(engine.EnableSpeech(true));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, QStringLiteral("Warning"));
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Text,
              QStringLiteral("Sorry. Speech is not available on this device."));
    EXPECT_FALSE(fSettings.SpeechEnabled);
}

TEST_F(SpeechEngine, SynthesisGoesThroughTheSameVoiceAndReadings)
{
    TSpeechEngine& engine = Engine();
    TSpeechAudio audio;
    ASSERT_TRUE(engine.SynthesizeText(QStringLiteral("银行"), QString(), 0, 100, true, audio));
    EXPECT_EQ(fBackend.SpokenTexts(), QStringList{QStringLiteral("yin2 hang2")});
    // The fake returns audio of non-zero length for the reading it was given.
    EXPECT_GT(audio.Seconds(), 0.0);
    fBackend.MandarinVoices.clear();
    // The voice list is rebuilt from the now empty fake, so synthesis finds no Mandarin voice and
    // fails.
    engine.RefreshMandVoices();
    EXPECT_FALSE(engine.SynthesizeText(QStringLiteral("银行"), QString(), 0, 100, true, audio));
}

} // namespace
} // namespace qv
