// The ini class serves the settings and the document files; documents hold one line per word.

#include "core/settings/ini_file.h"
#include "core/settings/qv_font.h"

#include <benchmark/benchmark.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Builds a document-shaped ini image: a UTF-8 byte order mark, a [Document] section with a title,
// then a [Words] section with keys W0 to W(lines-1). Each key holds one pipe-separated word row,
// and every line ends in CRLF.
QByteArray DocumentLikeFile(int lines)
{
    QByteArray bytes = "\xEF\xBB\xBF[Document]\r\nTitle=Bench\r\n[Words]\r\n";
    for (int i = 0; i < lines; ++i) {
        bytes +=
            "W" + QByteArray::number(i) + "=\xE4\xB8\xAD\xE6\x96\x87|zhong1 wen2|Chinese language|0|1\r\n";
    }
    return bytes;
}

void BM_IniLoad(benchmark::State& state)
{
    const QByteArray bytes = DocumentLikeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh object on each pass, so every load starts from empty.
        TQVIniFile ini;
        ini.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(ini);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_IniLoad)->Arg(20000);

void BM_IniWrite(benchmark::State& state)
{
    TQVIniFile ini;
    // Loaded once outside the loop, so only serialization is timed.
    ini.LoadFromBytes(DocumentLikeFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ini.ToBytes({true, true}));
    }
}
BENCHMARK(BM_IniWrite)->Arg(20000);

void BM_IniReadKeys(benchmark::State& state)
{
    TQVIniFile ini;
    ini.LoadFromBytes(DocumentLikeFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            // Every key from W0 upward is read once per pass, and building each key string is part
            // of the timed work.
            benchmark::DoNotOptimize(
                ini.ReadString(u"words", QString(u"W"_s + QString::number(i)), QString()));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IniReadKeys)->Arg(20000);

void BM_FontTextRoundTrip(benchmark::State& state)
{
    TQVFont font;
    font.Name = u"Noto Serif CJK SC"_s;
    font.Size = 14;
    font.ForeColor = 0xFF;
    font.ToneNumberColor = 0xFF000000;
    for (auto _ : state) {
        TQVFont read;
        // Serializes the font to text and parses it back into a fresh object, timing both
        // directions together.
        benchmark::DoNotOptimize(TextToFont(FontToText(font, true), read, false, false));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FontTextRoundTrip);

} // namespace
