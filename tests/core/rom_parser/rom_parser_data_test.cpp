// Every syllable of the generated syllable tables, written in a display scheme, parses back to its
// stored form; and so do words of several syllables written the way the formatting writes them.
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qv;

namespace {

const TdmCharData& Data()
{
    static const TdmCharData data = [] {
        TdmCharData loaded{QStringLiteral(QV_GENERATED_DATA_DIR)};
        loaded.DataModuleCreate();
        return loaded;
    }();
    return data;
}

// The display forms that do not parse back to `stored`.
QStringList Mismatches(const QStringList& stored, int scheme,
                       const std::function<QString(const QString&)>& display)
{
    QStringList wrong;
    for (const QString& word : stored) {
        QString text = display(word);
        const QString shown = text;
        if (!ParseRomText(Data(), text, scheme, 0) || text != word)
            wrong.append(QStringLiteral("%1 -> %2 -> %3").arg(word, shown, text));
    }
    return wrong;
}

QStringList AllSyllables(int count, int scheme)
{
    QStringList stored;
    for (int id = 1; id <= count; ++id)
        stored.append(RomIDToStored(Data(), static_cast<quint16>(id), scheme));
    return stored;
}

// The syllables whose display form can name them: in a tone-mark scheme a syllable without a vowel
// keeps its tone digit (hm1, ng4), which typed text cannot hold, and Yale writes some of them alike
// (hm5 and hm6 are both "hmh"). Those are left out.
QStringList Nameable(const QStringList& stored, bool toneMarks,
                     const std::function<QString(const QString&)>& display)
{
    QHash<QString, int> uses;
    for (const QString& syllable : stored)
        ++uses[display(syllable)];
    QStringList nameable;
    for (const QString& syllable : stored) {
        const QString shown = display(syllable);
        const bool digit = std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isDigit(); });
        if (uses.value(shown) == 1 && !(toneMarks && digit))
            nameable.append(syllable);
    }
    return nameable;
}

// Words of two to four syllables drawn from the table (fixed seed).
QStringList Words(const QStringList& syllables)
{
    QRandomGenerator random(1213);
    QStringList words;
    for (int i = 0; i < 2000; ++i) {
        QStringList word;
        for (quint32 n = random.bounded(2, 5); n > 0; --n)
            word.append(
                syllables[static_cast<qsizetype>(random.bounded(static_cast<quint32>(syllables.size())))]);
        words.append(word.join(u' '));
    }
    return words;
}

TEST(ParseRomTextData, MandarinSyllablesAndWordsComeBack)
{
    ASSERT_EQ(Data().tblMandSyllables.Rows.size(), 2120u);
    const QStringList all = AllSyllables(2120, RomSchemePinyinDigits);
    const auto marks = [](const QString& stored) { return FormatMandRom(stored, 1, true); };
    const auto digits = [](const QString& stored) { return FormatMandRom(stored, 2, true); };
    const QStringList syllables = Nameable(all, true, marks);
    EXPECT_EQ(all.size() - syllables.size(), 11); // hm1-4, hng1-4, m3, n1, ng1
    EXPECT_EQ(Mismatches(syllables, 1, marks).join(u'\n').toStdString(), "");
    EXPECT_EQ(Mismatches(all, 2, digits).join(u'\n').toStdString(), "");
    EXPECT_EQ(Mismatches(Words(syllables), 1, marks).join(u'\n').toStdString(), "");
    EXPECT_EQ(Mismatches(Words(all), 2, digits).join(u'\n').toStdString(), "");
}

TEST(ParseRomTextData, CantoneseSyllablesAndWordsComeBack)
{
    ASSERT_EQ(Data().tblCantSyllables.Rows.size(), 4176u);
    const QStringList all = AllSyllables(4176, RomSchemeYaleDigits);
    for (const int scheme : {21, 24, 26}) {
        SCOPED_TRACE(scheme);
        const auto display = [scheme](const QString& stored) { return FormatCantRom(stored, scheme); };
        const QStringList syllables = Nameable(all, scheme == RomSchemeYaleMarks, display);
        EXPECT_EQ(all.size() - syllables.size(), scheme == RomSchemeYaleMarks ? 14 : 0);
        EXPECT_EQ(Mismatches(syllables, scheme, display).join(u'\n').toStdString(), "");
        EXPECT_EQ(Mismatches(Words(syllables), scheme, display).join(u'\n').toStdString(), "");
    }
}

} // namespace
