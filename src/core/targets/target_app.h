#pragma once

// The conversion target: the object every conversion writes through (the word processor, the
// program's own editor, or nowhere), with its RTF paste buffer.

#include "core/annotation/annotated_word.h"
#include "core/settings/qv_font.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// The RTF being built for one delivery to the target: font and colour tables in order of first
// use, the RTF body and the same content as plain text.
struct TPasteBuffer {
    std::vector<QString> FontNames;
    std::vector<TColor> FontColours;
    QByteArray RTFText;
    QString PlainText;
};

// Font and colour tables hold at most this many entries; later ones fall back to number 0.
inline constexpr int kPasteBufferTableLimit = 256;

// The lines of one annotated-word field and how they are drawn.
struct TFieldContent {
    bool ShowChin = false;
    bool ShowRom = false;
    bool ShowDef = false;
    QString ChinText;
    QString RomText;
    QString DefText;
    TQVFont ChinFont;
    TQVFont RomFont;
    TQVFont DefFont;
    int Layout = 0; // 1 ruby, 3 definition below the baseline, else stacked
    bool TruncateDef = true;
    bool Inverted = false;
    QString ChinToneColors; // one tone digit per code unit, for targets that colour by tone
    QString RomToneColors;
    QString DefToneColors;
};

// The target kinds that ApplicationID reports.
enum : int { kAppDummy = 0, kAppWordProcessor = 1, kAppQVDoc = 3 };

class TTargetApp {
public:
    TTargetApp() = default;
    virtual ~TTargetApp();
    TTargetApp(const TTargetApp&) = delete;
    TTargetApp& operator=(const TTargetApp&) = delete;

    TPasteBuffer PasteBuffer;

    // ---- Operations a target overrides (the base behaviour is that of a target with no document).
    virtual bool NeedsSpaceBefore(QChar Ch);
    virtual bool GetScreenRefreshing() const { return false; }
    virtual void SetScreenRefreshing(bool /*Value*/) {}
    // Selects the next run of Chinese text and returns its length (0: none left).
    virtual int SelectNextRun(QString& /*RunText*/, bool /*SourceSegmented*/) { return 0; }
    // Reads the non-Chinese text at the selection; returns its length.
    virtual int ReadPunctuation(QString& /*Punctuation*/, bool& /*ParagraphEnd*/) { return 0; }
    virtual void WriteWordList(const TWordInfoArray& /*Words*/, int /*Count*/, bool /*KeepFormat*/,
                               bool /*SpaceBefore*/, bool /*SpaceAfter*/,
                               const TConvertDetails& /*TargetInfo*/)
    {
    }
    virtual void WritePlainRun(const QString& /*Text*/, const TQVFont& /*Font*/) {}
    // Delivers the paste buffer to the target; the base only empties it.
    virtual int FlushPasteBuffer();
    virtual QByteArray TextToRTF(const QString& ws, const TQVFont& Font, const QString& ToneColors,
                                 bool ConvertHFCodes);
    virtual int FontIndex(const QString& Name);
    virtual int ColorIndex(TColor Color);
    virtual QByteArray ToneNumbersToRTF(const QByteArray& t, TColor Color, bool Superscript);
    virtual void ReplaceFullWidthChars() {}
    virtual void WesternizePunctuation() {}
    virtual int ParseFieldCode(const QString& /*Field*/, TWordInfo& /*WordInfo*/, int /*ChinItem*/,
                               int /*RomItem*/, int /*DefItem*/, bool /*ReadFonts*/)
    {
        return -1;
    }
    virtual int GetApplicationID() const { return kAppDummy; }
    int ApplicationID() const { return GetApplicationID(); }
    virtual QByteArray EscapeRTF(const QString& Text, bool EscapeAll, const QString& ToneColors);
    [[nodiscard]] virtual bool Connect(bool /*PromptToOpenApp*/) { return false; }
    virtual int PopulateDocList(QStringList& /*Items*/) { return -1; }
    virtual void InsertChinOnly(const QString& ws, const TQVFont& QVFont, const TQVToneProfile& ToneProfile);
    virtual void SetAppWindowPos(int /*AppLeft*/, int /*AppTop*/, int /*AppWidth*/, int /*AppHeight*/,
                                 bool /*Activate*/)
    {
    }
    [[nodiscard]] virtual bool PutRTFInClipboard(const QByteArray& RTFString, const QString& PlainText);
    virtual bool AutoDetectSource(TConvertDetails& /*SourceInfo*/, const QString& /*DocName*/,
                                  bool /*WholeDoc*/)
    {
        return false;
    }
    virtual int QuickCheckChineseChars(int CharSet) { return CharSet; }
    virtual void ApplyChineseDocSettings() {}
    // Mode: 0 convert, 1 refresh blank definitions, 2 refresh all definitions.
    virtual int ConvertDocument(const TConvertDetails& /*SourceInfo*/, const TConvertDetails& /*TargetInfo*/,
                                const QString& /*DocName*/, bool /*WholeDoc*/, bool /*KeepDocFormat*/,
                                int /*Mode*/, bool /*ShowPrompts*/)
    {
        return 0;
    }
    virtual int ConvertRomOnlySelection() { return 0; }
    virtual bool ExtendUserSelection() { return false; }
    virtual void DeleteSelection() {}
    virtual void MergeFields(bool /*AsSuffix*/) {}
    virtual void SplitFields() {}
    virtual void MergeSuffix() {}
    virtual void InsertParagraph() {}
    virtual void MoveDocNext() {}
    virtual void MoveDocPrevious() {}
    virtual bool GetFieldContents(TWordInfo& /*WordInfo*/) { return false; }
    virtual bool GetFieldFonts(TQVFont& /*ChinFont*/, TQVFont& /*RomFont*/, TQVFont& /*DefFont*/)
    {
        return false;
    }
    virtual void CollapseSelection(bool /*ToEnd*/) {}
    virtual void ConvertTextDoc() {}

    // ---- The paste buffer (not virtual).
    void ResetPasteBuffer();
    // Appends raw RTF code; only the program's own markup goes through here.
    void AddCodeToPasteBuffer(const QByteArray& s);
    // A run of text in a font.
    void AddToPasteBuffer(const QString& ws, const TQVFont& aFont, bool ConvertHFCodes,
                          const QString& ToneColors);
    // One annotated word as the target details ask (characters, reading, definition).
    void AddToPasteBuffer(const TWordInfo& WordInfo, const TConvertDetails& TargetInfo,
                          const TQVFont& ChinFont, const TQVFont& RomFont, const TQVFont& DefFont,
                          int Layout);
    // One annotated-word field.
    void AddToPasteBuffer(TFieldContent Field);
    // The whole RTF document of the buffer.
    [[nodiscard]] QByteArray RTFPasteString();
    // The head of that document: the font and colour tables (or the tone styles) so far.
    [[nodiscard]] QByteArray RTFPasteHead() const;
    // The body built so far, taken out of the buffer with its plain text; the tables stay.
    [[nodiscard]] QByteArray TakeRTFBody();

    void InsertRomOnly(const QString& ws, const TQVFont& QVFont, const TQVToneProfile& ToneProfile,
                       bool AutoSpace);
    void InsertField(bool ShowChin, bool ShowRom, bool ShowDef, const QString& ChinText,
                     const QString& RomText, const QString& DefText, const TQVFont& ChinFont,
                     const TQVFont& RomFont, const TQVFont& DefFont, int Layout,
                     const TQVToneProfile& ToneProfile, bool TruncateDef);

protected:
    // A run whose text is already RTF (escaped, or made by the tone-style wrappers).
    QByteArray FormatRtfRun(QByteArray t, const TQVFont& Font, bool ConvertHFCodes);
    void AddFieldRtf(TFieldContent& Field, const QByteArray* ChinRtf, const QByteArray* RomRtf);

private:
    QByteArray RunRtf(const QString& Text, const QByteArray* Preformatted, const TQVFont& Font,
                      const QString& ToneColors);
    void AddRubyField(const TFieldContent& Field, const QByteArray& RomRtf, const QByteArray& ChinRtf);
    QByteArray StackedField(TFieldContent& Field, const QByteArray* ChinRtf, const QByteArray* RomRtf);
};

} // namespace qv
