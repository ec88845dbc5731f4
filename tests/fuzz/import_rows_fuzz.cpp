// libFuzzer target: the readers of dictionary import files. The input is split into rows as a
// file would be; its first row is read as the own format's header, and every row is read both as
// an own-format row and as a CEDICT line, then tidied and checked as an import run does.

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary_import.h"
#include "core/dictionary/import_rows.h"

#include <QByteArrayView>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

const qv::TdmCharData& CharData()
{
    // The generated Data folder when QUORVEL_DATA_DIR names it, else empty tables.
    static const qv::TdmCharData data = [] {
        qv::TdmCharData loaded{qEnvironmentVariable("QUORVEL_DATA_DIR")};
        if (!loaded.Folder().isEmpty())
            loaded.DataModuleCreate();
        return loaded;
    }();
    return data;
}

void Tidy(qv::TImportRow& Row)
{
    qv::NormalizeImportRow(Row);
    qv::CleanImportDefs(Row.Defs, true);
    qv::CutImportDefTexts(Row.Defs);
    (void)qv::CheckImportWord(CharData(), Row.Word);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const qv::TImportFile file =
        qv::SplitImportText(QByteArrayView(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    if (file.Rows.isEmpty())
        return 0;
    const qv::TImportHeader header = qv::ParseImportHeader(file.Rows.first());
    static QStringList pos = {QStringLiteral("- (-)=0"), QStringLiteral("verb (v)=1")};
    const qv::TImportDefContext context{1, &pos, &pos};
    for (const QString& line : file.Rows) {
        qv::TImportRow row;
        if (qv::ParseTabRow(CharData(), line, header, context, row))
            Tidy(row);
        if (qv::ParseCEDictRow(line, 1, row))
            Tidy(row);
    }
    return 0;
}
