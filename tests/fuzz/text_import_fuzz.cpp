// libFuzzer target: the plain-text loader. The first byte chooses the segmentation mode (0-4) and
// whether the layout is kept; the rest, as UTF-8, is loaded into a document after a few words
// that are there already, over a small dictionary. The loader must keep every Chinese character
// and leave the words that were there alone. The same text is cut into the blocks a long paste is
// read in (at most 2 to 65 characters from the first byte): they must give the text back, keep
// within their size and never split a surrogate pair.

#include "core/documents/import/text_import.h"
#include "core/documents/paste_text.h"
#include "core/romanization/char_classes.h"
#include "fuzz_documents.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

qsizetype ChineseCount(const qv::TQVDocument& Doc, int From)
{
    qsizetype count = 0;
    for (int i = From; i < Doc.WordCount(); ++i) {
        const qv::TQVWord& word = *Doc.Word(i);
        for (const QString& text : {word.LeadPunct(), word.MainText(), word.TrailPunct()})
            count += std::count_if(text.begin(), text.end(), qv::IsCJKChar);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    qv::TQVWordAnalysis& analysis = qv::fuzz::FuzzAnalysis();
    const std::unique_ptr<qv::TQVDocument> document = qv::fuzz::FuzzDocument();
    qv::TQVDocument& doc = *document;
    for (const char16_t* text : {u"《王》", u"姓", u"一"}) {
        qv::TQVWord* word = doc.Words().AddNew();
        word->SetMainText(QString::fromUtf16(text));
        word->SetMainDictID(1);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (text.size() > qv::kMaxImportChars)
        return 0;
    const int mode = data[0] % 5;
    const bool preserveLayout = (data[0] & 0x80) != 0;
    if (!qv::LoadPlainString(doc, analysis, text, mode, preserveLayout).Ok)
        std::abort();
    // The characters of the text may be rewritten (variants, fixed divisions) but never lost.
    if (ChineseCount(doc, 3) != std::count_if(text.begin(), text.end(), qv::IsCJKChar))
        std::abort();
    if (doc.Word(0)->MainDictID() != 1 || doc.Word(1)->MainDictID() != 1)
        std::abort();
    const qsizetype blockChars = 2 + (data[0] & 0x3F);
    const QString unified = qv::UnifyLineBreaks(text);
    const QStringList blocks = qv::SplitTextAtLines(unified, blockChars);
    for (const QString& block : blocks) {
        if (block.isEmpty() || block.size() > blockChars ||
            (block.back().isHighSurrogate() && block != blocks.back()))
            std::abort();
    }
    if (blocks.join(QString()) != unified)
        std::abort();
    return 0;
}
