#include "core/shell/speech_reading_source.h"
#include "core/shell/speech_text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SpeechText, StoredMandarinReadingsInTheFormTheVoiceReads)
{
    const std::pair<const char*, const char*> cases[] = {
        {"yin2 hang2", "yin2 hang2"},      {"Bei3-jing1", "bei3 jing1"},
        {"lv4  nü3", "lv4 nv3"},           {"nu:3", "nv3"},
        {"yi1_ge4|ren2~", "yi1 ge4 ren2"}, {"  ", ""},
    };
    for (const auto& [stored, voice] : cases)
        EXPECT_EQ(ReadingForVoice(QString::fromUtf8(stored), TSpeechLanguage::Mandarin, nullptr),
                  QString::fromUtf8(voice))
            << stored;
    // Cantonese needs the conversion to Jyutping, which only a reading source has.
    EXPECT_EQ(ReadingForVoice(u"jung1 man4", TSpeechLanguage::Cantonese, nullptr), QString());
}

// A source whose cutting loses a character, as a faulty segmentation might.
class TLossySource final : public TSpeechReadingSource {
public:
    QStringList CutIntoWords(QStringView chinese) const override { return {chinese.first(1).toString()}; }
    QString WordReading(QStringView word, TSpeechLanguage) const override
    {
        return word == u"银行" ? QStringLiteral("yin2 hang2") : QString();
    }
    QString CantoneseForVoice(QStringView) const override { return {}; }
};

TEST(SpeechText, ComposedTextNeverLosesCharacters)
{
    const TLossySource source;
    // The faulty cut is ignored and the run read whole.
    const TSpokenText spoken = ComposeSpokenText(u"去银行", TSpeechLanguage::Mandarin, true, &source);
    EXPECT_EQ(spoken.Text, QStringLiteral("去银行"));
    EXPECT_FALSE(spoken.FullyRead);

    const TSpokenText whole = ComposeSpokenText(u"在银行ATM", TSpeechLanguage::Mandarin, true, nullptr);
    EXPECT_EQ(whole.Text, QStringLiteral("在银行 ATM"));
    EXPECT_FALSE(whole.FullyRead);

    // Romanized text and character voices pass through untouched.
    EXPECT_EQ(ComposeSpokenText(u"ni3 hao3", TSpeechLanguage::Mandarin, true, nullptr).Text,
              QStringLiteral("ni3 hao3"));
    EXPECT_TRUE(ComposeSpokenText(u"你好", TSpeechLanguage::Cantonese, false, nullptr).FullyRead);
}

} // namespace
} // namespace qv
