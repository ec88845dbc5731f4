#include "core/targets/annotated_rtf.h"

#include "core/settings/options.h"
#include "core/targets/dummy_app.h"

namespace qv {

QByteArray FormatAnnotatedRtf(const TAnnotatedText& Tokens, const TConvertDetails& TargetInfo)
{
    TDummyApp app;
    const TQVOptions& options = Options();
    const TQVFont& chinFont = options.ChinFonts()[0];
    const TQVFont& romFont = options.RomFonts()[0];
    const TQVFont& defFont = options.Def1Fonts()[0];
    const int layout = options.InsertFieldType();
    for (const TAnnotatedToken& token : Tokens) {
        if (!token.IsWord) {
            QStringList lines = token.Text.split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    app.AddCodeToPasteBuffer("\\par\n");
                app.AddToPasteBuffer(lines[i].remove(u'\r'), TargetInfo.CharSet > 0 ? chinFont : romFont,
                                     false, {});
            }
            continue;
        }
        app.AddToPasteBuffer(token.Word, TargetInfo, chinFont, romFont, defFont, layout);
    }
    return app.RTFPasteString();
}

} // namespace qv
