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

namespace {

class TRtfAnnotationWriter final : public TAnnotationWriter {
public:
    TRtfAnnotationWriter(const TConvertDetails& TargetInfo, QTextStream& Out)
        : fTarget(TargetInfo), fOut(Out), fChinFont(Options().ChinFonts()[0]),
          fRomFont(Options().RomFonts()[0]), fDefFont(Options().Def1Fonts()[0]),
          fLayout(Options().InsertFieldType())
    {
    }
    void Write(const TAnnotatedText& Tokens) override
    {
        for (const TAnnotatedToken& token : Tokens)
            AddToken(token);
        const QByteArray body = fApp.TakeRTFBody();
        if (!fBegun) {
            // The tables are written before the body: a word with every line in place adds the
            // fonts and colours that the first paragraph did not use.
            TWordInfo sample;
            for (TWordInfRec& item : sample.Items)
                item.Text = QStringLiteral("x");
            fApp.AddToPasteBuffer(sample, fTarget, fChinFont, fRomFont, fDefFont, fLayout);
            (void)fApp.TakeRTFBody();
            fOut << QString::fromLatin1(fApp.RTFPasteHead());
            fBegun = true;
        }
        fOut << QString::fromLatin1(body);
    }
    void Finish() override
    {
        if (!fBegun)
            fOut << QString::fromLatin1(fApp.RTFPasteHead());
        fBegun = true;
        fOut << "}\n";
    }

private:
    void AddToken(const TAnnotatedToken& token)
    {
        if (token.IsWord) {
            fApp.AddToPasteBuffer(token.Word, fTarget, fChinFont, fRomFont, fDefFont, fLayout);
            return;
        }
        const QStringList lines = ReplaceControlChars(token.Text).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                fApp.AddCodeToPasteBuffer("\\par\n");
            QString line = lines[i];
            fApp.AddToPasteBuffer(line.remove(u'\r'), fTarget.CharSet > 0 ? fChinFont : fRomFont, false, {});
        }
    }

    const TConvertDetails fTarget;
    QTextStream& fOut;
    const TQVFont fChinFont;
    const TQVFont fRomFont;
    const TQVFont fDefFont;
    const int fLayout;
    TDummyApp fApp;
    bool fBegun = false;
};

} // namespace

std::unique_ptr<TAnnotationWriter> MakeRtfAnnotationWriter(const TConvertDetails& TargetInfo,
                                                           QTextStream& Out)
{
    return std::make_unique<TRtfAnnotationWriter>(TargetInfo, Out);
}

} // namespace qv
