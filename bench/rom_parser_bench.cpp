// The romanization parser on typed text: 1,000 words of one to four syllables in Pinyin with tone
// marks (run together, as typed), in Pinyin with tone digits and in Jyutping, parsed into stored
// form over the syllable tables of the generated Data folder.
#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/syllable_inventory.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

const TdmCharData& Data()
{
    static const TdmCharData data = [] {
        TdmCharData loaded{QStringLiteral(QV_GENERATED_DATA_DIR)};
        (void)loaded.LoadMandarinData_qv2();
        (void)loaded.LoadCantoneseData_qv2();
        return loaded;
    }();
    return data;
}

// Stored words of one to four syllables drawn from an inventory (fixed seed).
QStringList StoredWords(const std::vector<QStringView>& inventory, int tones)
{
    QRandomGenerator random(20261213);
    QStringList words;
    for (int i = 0; i < 1000; ++i) {
        QStringList syllables;
        const int count = static_cast<int>(random.bounded(1, 5));
        for (int s = 0; s < count; ++s)
            syllables.append(inventory[random.bounded(static_cast<quint32>(inventory.size()))].toString() +
                             QString::number(random.bounded(1, tones + 1)));
        words.append(syllables.join(u' '));
    }
    return words;
}

void Parse(benchmark::State& state, const QStringList& typed, int scheme)
{
    if (Data().tblMandSyllables.Rows.empty()) {
        state.SkipWithError("the Data folder has no syllable tables");
        return;
    }
    int parsed = 0;
    for (auto _ : state) {
        for (const QString& word : typed) {
            QString text = word;
            parsed += ParseRomText(Data(), text, scheme, 0) ? 1 : 0;
        }
    }
    state.counters["parsed"] = parsed / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * typed.size());
}

void BM_ParsePinyinMarks(benchmark::State& state)
{
    QStringList typed;
    for (const QString& stored : StoredWords(MandarinSyllables(), 5))
        typed.append(FormatMandRom(stored, 1, false).remove(QChar(0x001F)).remove(QChar(0x2019)));
    Parse(state, typed, 1);
}
BENCHMARK(BM_ParsePinyinMarks)->Unit(benchmark::kMillisecond);

void BM_ParsePinyinDigits(benchmark::State& state)
{
    QStringList typed = StoredWords(MandarinSyllables(), 5);
    for (QString& word : typed)
        word.remove(u' ').replace(u'v', QChar(0x00FC));
    Parse(state, typed, 2);
}
BENCHMARK(BM_ParsePinyinDigits)->Unit(benchmark::kMillisecond);

void BM_ParseJyutping(benchmark::State& state)
{
    QStringList typed = StoredWords(JyutpingSyllables(), 6);
    for (QString& word : typed)
        word.remove(u' ');
    Parse(state, typed, 26);
}
BENCHMARK(BM_ParseJyutping)->Unit(benchmark::kMillisecond);

} // namespace
