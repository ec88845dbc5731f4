// The keys of the load-time clean-up that tell an entry's definitions apart.

#include "core/dictionary/def_key_set.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <random>

namespace qv {
namespace {

// What a definition is compared by: its decoded text, trimmed.
QByteArray DecodedTrimmed(QByteArrayView Text)
{
    return QString::fromUtf8(Text).trimmed().toUtf8();
}

QByteArray Key(QByteArrayView Text)
{
    QByteArray storage;
    return DefDuplicateKey(Text, storage).toByteArray();
}

// The shortcut for plain texts gives the bytes of the decoded, trimmed text for every text:
// white space of both kinds, marks of other scripts, and every kind of broken UTF-8.
TEST(DefKeySet, KeyIsTheDecodedTrimmedText)
{
    struct TCase {
        const char* Text;
        const char* What;
    };
    const TCase cases[] = {
        {"", "empty"},
        {" \t\r\n", "ASCII white space only"},
        {" good\t\r\n", "ASCII white space at both ends"},
        {"\x1Fgood\x1C", "controls that are no white space"},
        {"\xC2\xA0good\xC2\xA0", "no-break spaces"},
        {"good\xE3\x80\x80", "ideographic space"},
        {"\xC2\x85good", "next-line control"},
        {"caf\xC3\xA9", "a letter of two bytes at the end"},
        {"a \xE4\xB8\xAD z", "a character of three bytes inside"},
        {"a\xF0\x9F\x98\x80z", "four bytes"},
        {"\xEF\xBB\xBFgood", "byte order mark in front"},
        {"a\xEF\xBB\xBFz", "byte order mark inside"},
        {"a\xEF\xBF\xBEz", "a non-character"},
        {"a\xEF\xBF\xBDz", "the replacement character itself"},
        {"a\xED\xA0\x80z", "an encoded surrogate"},
        {"a\xC0\x80z", "an over-long form"},
        {"a\xF4\x90\x80\x80z", "past U+10FFFF"},
        {"a\x80z", "a lone continuation byte"},
        {"a\xFFz", "a byte that is never UTF-8"},
        {"a\xE4\xB8z", "a cut character inside"},
        {"a\xE4\xB8", "a cut character at the end"},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(Key(test.Text), DecodedTrimmed(test.Text)) << test.What;

    // Random texts over pieces of all those kinds.
    const QList<QByteArray> pieces =
        QByteArray(" |\t|\n|a|Z|\x1C|\xC2\xA0|\xE3\x80\x80|\xC2\x85|\xE4\xB8\xAD|"
                   "\xEF\xBB\xBF|\xEF\xBF\xBE|\xEF\xBF\xBD|\xED\xA0\x80|\xC0\x80|"
                   "\x80|\xFF|\xE4|\xF0\x9F\x98\x80|\xF4")
            .split('|');
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        QByteArray text;
        const int count = int(rng() % 7);
        for (int p = 0; p < count; ++p)
            text += pieces[qsizetype(rng() % std::size_t(pieces.size()))];
        ASSERT_EQ(Key(text), DecodedTrimmed(text)) << text.toHex().constData();
    }
}

// Keys are told apart by language and bytes, also past the point where an entry looks them up
// by hash, and stay valid when the bytes they were made from change.
TEST(DefKeySet, FindsRepeatsByLanguageAndText)
{
    TDefKeySet keys;
    for (int round = 0; round < 2; ++round) {
        keys.Clear();
        QByteArray text = "good";
        EXPECT_TRUE(keys.Insert(1, text));
        text[0] = 'f'; // the block changes under the key
        EXPECT_TRUE(keys.Insert(1, text));
        EXPECT_FALSE(keys.Insert(1, "good"));
        EXPECT_TRUE(keys.Insert(2, "good"));
        EXPECT_TRUE(keys.Insert(1, ""));
        EXPECT_FALSE(keys.Insert(1, ""));
        EXPECT_TRUE(keys.Insert(2, "x"));
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(keys.Insert(3, QByteArray::number(i)));
        for (int i = 0; i < 100; ++i)
            EXPECT_FALSE(keys.Insert(3, QByteArray::number(i))) << i;
        EXPECT_FALSE(keys.Insert(2, "good"));
        EXPECT_TRUE(keys.Insert(4, "good"));
    }
    keys.Clear();
    EXPECT_TRUE(keys.Insert(1, "good")); // a new entry starts empty
}

} // namespace
} // namespace qv
