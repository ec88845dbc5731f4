/*
 * Streams annotated text as RTF through a dummy target's paste buffer. Each Write adds its tokens
 * and takes the RTF body they produced; on the first call, the document head is written before
 * that body. Write may run several times before one Finish closes the document group. fBegun
 * ensures the head goes out exactly once, even when no Write ran.
 */
#include "core/targets/annotated_rtf.h"

#include "core/settings/options.h"
#include "core/targets/dummy_app.h"

namespace qv {

namespace {

class TRtfAnnotationWriter final : public TAnnotationWriter {
public:
    // Fonts and layout are read from the options once, at construction, taking the first entry of
    // each font list.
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
        // Text tokens are split at line feeds, each break becoming an RTF paragraph mark, and
        // carriage returns are dropped.
        const QStringList lines = ReplaceControlChars(token.Text).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                fApp.AddCodeToPasteBuffer("\\par\n");
            QString line = lines[i];
            // Plain text takes the Chinese font when the target's character set is above zero,
            // else the romanization font.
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
