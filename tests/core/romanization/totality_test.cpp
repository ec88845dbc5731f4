/*
 * Feeds 3000 random texts of up to 12 characters, drawn from the characters the romanization rules
 * react to, through the text operations for each listed scheme number, including 99, which is not
 * a scheme. Most results are thrown away. The only results compared are the syllable count against
 * the array size and against empty text, and the HTML entity round trip.
 */
#include "core/romanization/romanization.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>
#include <random>

using namespace qv;

// Every text operation takes any input: random texts over the characters the rules look at
// (letters, tone digits, separators, marks, dots, ellipses) must neither crash nor trip a check.
TEST(RomanizationTotality, RandomTextsAreTakenWithoutFault)
{
    const QString alphabet = QStringLiteral("aeiouvnmghrsxzAENVüǖǘǚǜāáǎàńňǹ012345679 -_/|~·…’,"
                                            "\u001F\u02C7\u02C9\u0300\u0301\u0308`\u00B4&;<中文一");
    // A fixed seed makes every run draw the same texts, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    const int schemes[] = {0, 1, 2, 3, 21, 22, 23, 24, 25, 26, 27, 99};
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        // ConvertCantRom pairs each source scheme with schemes[round % 12] as the target, so
        // across twelve rounds every source meets every target.
        for (int scheme : schemes) {
            (void)FormatMandRom(text, scheme, round % 2 == 0);
            (void)FormatCantRom(text, scheme);
            (void)ConvertCantRom(text, scheme, schemes[round % 12]);
            (void)RomToStoredForm(text, scheme);
            (void)PrepareRomDisplay(text, scheme);
        }
        for (auto* operation : {&YaleDigitsToMarks, &YaleMarksToDigits, &StripRomToneDigits}) {
            // Each in-place operation gets a fresh copy, so each one sees the original random
            // text.
            QString copy = text;
            operation(copy);
        }
        for (bool tones : {false, true}) {
            for (auto* operation : {&YaleToLau, &LauToYale, &YaleToJyutping, &JyutpingToYale}) {
                QString copy = text;
                operation(copy, tones);
            }
        }
        TSyllableDataArray syllables;
        const qsizetype count = SplitRomSyllables(text, syllables);
        EXPECT_EQ(count, qsizetype(syllables.size()));
        EXPECT_EQ(count == 0, text.isEmpty());
        // Stripping with RomToneFromMarks changes its argument, so it works on a copy.
        QString stripped = text;
        (void)RomToneFromMarks(stripped, true, true);
        (void)RomToneDigits(text, round % 2 == 0);
        (void)JoinRomSyllables(text);
        (void)StripRomToneMarks(text, true, true, true);
        (void)NormalizeToneMarks(text);
        (void)ComposeUmlautTones(text);
        (void)CompareRomText(text.toUtf8(), text.toLatin1());
        (void)IsRomSearchKey(text);
        (void)RomSearchKeyFromMarks(text);
        (void)RomSearchKeyFromDigits(SplitRomDigitRuns(text));
        (void)UColonToV(text);
        (void)VToUColon(text);
        int scheme = 0;
        (void)DetectRomScheme(text, scheme);
        // Encoding and then decoding must give back the input, including the &, ; and < and the
        // CJK characters in the alphabet.
        EXPECT_EQ(DecodeHTMLEntities(EncodeHTMLEntities(text)), text);
        (void)TrimToCJK(text);
        (void)KeepCJKChars(text);
    }
}
