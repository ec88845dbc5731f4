// Reading the file form of a document: the ini part before "[Words]" and the word lines after it.

#include "core/dictionary/dictionary.h"
#include "core/documents/doc_file_keys.h"
#include "core/documents/doc_file_reader.h"
#include "core/documents/doc_values.h"
#include "core/documents/par_style_ini.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/colors.h"
#include "core/settings/options.h"

#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The upper bound of style sections scanned, and of the ParagraphStyleCount value read.
constexpr int kMaxParStyleSections = 999;
// The number of style sections scanned when the file counts fewer styles or none.
constexpr int kDefaultStyleSections = 100;

bool IsWordsHeader(QStringView line)
{
    // Surrounding spaces and letter case are ignored, so " [words] " also starts the word lines.
    return line.trimmed().compare(kWordsHeader, Qt::CaseInsensitive) == 0;
}

} // namespace

// An empty text returns one shared static string and is never stored. Any other text is copied on
// its first use, and later calls return that same stored QString. The transparent hash and
// equality let a QStringView look up without building a QString. The returned reference stays
// valid while the pool lives, because unordered_set nodes do not move on rehash.
const QString& TStringPool::Intern(QStringView text)
{
    static const QString empty;
    if (text.isEmpty())
        return empty;
    auto found = fStrings.find(text);
    if (found == fStrings.end())
        found = fStrings.insert(text.toString()).first;
    return *found;
}

TQVDocReader::TQVDocReader(TQVDocument& Doc) : fDoc(Doc) {}

TQVDocLoadResult TQVDocReader::Load(const TDocLines& Lines, bool LoadWords)
{
    TQVDocLoadResult result;
    qsizetype wordsAt = -1;
    const qsizetype count = qsizetype(Lines.size());
    // Only the first "[Words]" line counts; any later one is read as a word line.
    for (qsizetype i = 0; i < count && wordsAt < 0; ++i) {
        if (IsWordsHeader(Lines[std::size_t(i)]))
            wordsAt = i;
    }
    // Only the text before the words is ini: a word line never makes a section.
    QString head;
    // The head is joined with "\n" into one text for the ini parser.
    for (qsizetype i = 0; i < (wordsAt < 0 ? count : wordsAt); ++i)
        head += Lines[std::size_t(i)] + u'\n';
    TQVIniFile ini;
    ini.LoadFromText(head);
    // The text is accepted if it has any known section or a words header. Otherwise Ok stays false
    // and the document is untouched.
    const bool known = ini.SectionExists(kDocPropsSection) || ini.SectionExists(kPageLayoutSection) ||
                       ini.SectionExists(ParStyleSectionName(0)) || wordsAt >= 0;
    if (!known) {
        result.Message = u"The text is not a Quorvel document."_s;
        return result;
    }
    // The selection is cleared before anything is read; the saved one is applied at the end.
    fDoc.FSelStart = 0;
    fDoc.FSelEnd = 0;
    bool mainPresent = false;
    if (ini.SectionExists(kDocPropsSection))
        mainPresent = ReadDocProperties(ini);
    // A word list without a ChineseMain key marks an older file, whose languages are guessed from
    // its words. This must run before ReadWords, which takes the field layout from those
    // languages.
    if (!mainPresent && wordsAt >= 0) {
        DetectOlderFile(Lines, wordsAt);
        result.OlderFormat = fOlder;
    }
    if (ini.SectionExists(kPageLayoutSection))
        ReadPageLayout(ini);
    // ReadStyles runs even without a properties section; fStyleCount is then 0 and the default
    // number of sections is scanned.
    ReadStyles(ini);
    if (LoadWords && wordsAt >= 0)
        ReadWords(Lines, wordsAt + 1);
    if (ini.SectionExists(kUserPropsSection)) {
        for (const QString& key : ini.ReadSection(kUserPropsSection))
            fDoc.AddUserDocProperty(key, ini.ReadString(kUserPropsSection, key, QString()));
    }
    // ApplySelection runs after the words are read, so the saved indices are checked against them.
    // When LoadWords is false, they are checked against the words the document already has.
    ApplySelection();
    fDoc.FNeedsRecalc = true;
    result.Ok = true;
    return result;
}

bool TQVDocReader::ReadDocProperties(const TQVIniFile& ini)
{
    TQVDocument& d = fDoc;
    const QStringView s = kDocPropsSection;
    d.FTitle = ini.ReadString(s, u"Title", QString());
    d.FAuthor = ini.ReadString(s, u"Author", QString());
    // Presence is taken before the clamped read, because the default of 1 would hide a missing
    // key.
    const bool mainPresent = ini.ValueExists(s, u"ChineseMain");
    // Any value but 2 gives set 1, so 0, 1 and 3 all read as 1.
    d.FMainLanguage = ReadClampedInt(ini, s, u"ChineseMain", 1, 0, 3) == 2 ? 2 : 1;
    const int sub = ReadClampedInt(ini, s, u"ChineseSub", 0, 0, 3);
    // The sub set is kept only when it is the other set: with main 1 it must be 2, with main 2 it
    // must be 1; anything else gives 0.
    d.FSubLanguage = sub == 3 - d.FMainLanguage ? std::uint8_t(sub) : 0;
    const int mainScheme = ReadClampedInt(ini, s, u"Romanization1", 0, 0, 255);
    d.FMainRomanization = IsRomScheme(mainScheme) ? std::uint8_t(mainScheme) : 0;
    // A second scheme is read only when there is a main scheme. It is dropped if it is not a
    // scheme or belongs to the same language as the main scheme.
    const int subScheme = d.FMainRomanization ? ReadClampedInt(ini, s, u"Romanization2", 0, 0, 255) : 0;
    d.FSubRomanization = IsRomScheme(subScheme) && !SameRomLanguage(d.FMainRomanization, subScheme)
                             ? std::uint8_t(subScheme)
                             : 0;
    // All names are cleared and every slot is read, so a missing key leaves that slot empty. The
    // writer numbers these keys by position, so gaps between slots close on reading.
    d.fDefLanguageNames = {};
    for (int n = 1; n <= kDefSlotCount; ++n)
        d.SetDefLanguageName(n, ini.ReadString(s, QString(u"DefLanguage"_s + QString::number(n)), QString()));
    d.fYiBuAdjustments =
        std::uint8_t(ReadClampedInt(ini, s, u"YiBuAdjustments", d.Settings().YiBuTones(), 0, 255));
    d.FOutputLanguage = std::uint8_t(ReadClampedInt(ini, s, u"OutputChars", d.FMainLanguage, 0, 2));
    const int outputRom = ReadClampedInt(ini, s, u"OutputRom", d.FMainRomanization, 0, 255);
    // An output romanization that is neither 0 nor a known scheme falls back to the main scheme.
    d.FOutputRomanization =
        outputRom == 0 || IsRomScheme(outputRom) ? std::uint8_t(outputRom) : d.FMainRomanization;
    const int output = ReadClampedInt(ini, s, u"OutputDefLang", -1, -1, kDefSlotCount);
    // The output definition language is kept only when its slot holds a language; otherwise it is
    // -1.
    d.FOutputDefLangID = d.GetDefLangExists(output) ? output : -1;
    d.fOutputMonoColor = ReadColorValue(ini, s, u"OutputMonoColor", kColorNone);
    d.fOutputInvertLines = ini.ReadBool(s, u"OutputInvertLines", false);
    d.fOutputToneColorsChin = ini.ReadBool(s, u"OutputToneColorsChin", false);
    d.fOutputToneColorsRom = ini.ReadBool(s, u"OutputToneColorsRom", false);
    d.fOutputToneColorsDef = ini.ReadBool(s, u"OutputToneColorsDef", false);
    // Each tone colour table is reset to the defaults before its text is applied, so a missing key
    // leaves the defaults.
    d.ToneColorsMand = DefaultToneColors();
    TextToToneColors(ini.ReadString(s, u"ToneColorsMand", QString()), d.ToneColorsMand);
    d.ToneColorsCant = DefaultToneColors();
    TextToToneColors(ini.ReadString(s, u"ToneColorsCant", QString()), d.ToneColorsCant);
    d.fSegmentChinOnlyText = ini.ReadBool(s, u"SegmentChinOnlyText", false);
    // The selection is only stored here; ApplySelection checks it once the words exist.
    fSelFirst = ReadClampedInt(ini, s, u"SelFirstWord", -1, -1, std::numeric_limits<int>::max());
    fSelLast = ReadClampedInt(ini, s, u"SelLastWord", -1, -1, std::numeric_limits<int>::max());
    d.FPreviewZoom = ReadClampedInt(ini, s, u"PreviewZoom", 150, 10, 400);
    d.fAutoRefreshLinks = ini.ReadBool(s, u"AutoRefreshLinks", true);
    d.fExportLinks = ini.ReadBool(s, u"ExportLinks", true);
    // 1 means bold, 2 italic and 0 neither.
    const int references = ReadClampedInt(ini, s, u"ReferencesStyle", 1, 0, 2);
    d.fReferencesBold = references == 1;
    d.fReferencesItalic = references == 2;
    d.fPunctNextToMain = ini.ReadBool(s, u"PunctNextToMainText", true);
    d.FShowFullRomWithChin = ini.ReadBool(s, u"ShowFullRomWithChin", false);
    d.fDualPDFOutput = ini.ReadBool(s, u"DualPDFOutput", false);
    d.fNotesAtPageBottom = ini.ReadBool(s, u"NotesAtPageBottom", true);
    // This count decides how many style sections ReadStyles scans.
    fStyleCount = ReadClampedInt(ini, s, u"ParagraphStyleCount", 0, 0, kMaxParStyleSections);
    return mainPresent;
}

void TQVDocReader::ReadPageLayout(const TQVIniFile& ini)
{
    TQVPageLayout& layout = fDoc.FPageLayout;
    const QStringView s = kPageLayoutSection;
    auto length = [&](const char16_t* key, float current) {
        return ReadClampedFloat(ini, s, key, current, 0, kMaxDocLength);
    };
    layout.PaperSize = PaperSizeFromName(ini.ReadString(s, u"PaperSize", u"A4"_s));
    layout.Portrait = ini.ReadBool(s, u"Portrait", true);
    // The named size's dimensions are filled in first, so CustomWidth and CustomHeight are set for
    // every paper size.
    PaperSizeDimensions(layout.PaperSize, layout.CustomWidth, layout.CustomHeight);
    if (layout.PaperSize == pgsCustom) {
        // Width and height are swapped for a landscape page before use. Either one under 1 falls
        // back to A4; otherwise MatchPaperSize may still turn the size into a named one.
        float width = length(u"PaperWidth", 0);
        float height = length(u"PaperHeight", 0);
        if (!layout.Portrait)
            std::swap(width, height);
        if (width < 1 || height < 1) {
            layout.PaperSize = pgsA4;
        } else {
            layout.PaperSize = MatchPaperSize(width, height);
            layout.CustomWidth = width;
            layout.CustomHeight = height;
        }
    }
    layout.MarginTop = length(u"MarginTop", 72);
    layout.MarginBottom = length(u"MarginBottom", 72);
    layout.MarginLeft = length(u"MarginLeft", 72);
    layout.MarginRight = length(u"MarginRight", 72);
    layout.MirrorMargins = ini.ReadBool(s, u"MirrorMargins", false);
    layout.HeadFootDiffFirst = ini.ReadBool(s, u"HeadFootDiffFirst", false);
    layout.HeadFootDiffSecond = ini.ReadBool(s, u"HeadFootDiffSecond", false);
    layout.HeadFootDiffOddEven = ini.ReadBool(s, u"HeadFootDiffOddEven", false);
    layout.HeaderFromEdge = length(u"HeaderFromEdge", 36);
    layout.FooterFromEdge = length(u"FooterFromEdge", 36);
    for (int type = 0; type < kPageTypeCount; ++type) {
        const QString name = QString::fromUtf16(kPageTypeNames[type]);
        layout.HeaderText[std::size_t(type)] = ini.ReadString(s, QString(u"HeaderText"_s + name), QString());
        layout.FooterText[std::size_t(type)] = ini.ReadString(s, QString(u"FooterText"_s + name), QString());
        for (auto [key, font] : {std::pair{u"HeaderFont"_s, &layout.HeaderFont[std::size_t(type)]},
                                 std::pair{u"FooterFont"_s, &layout.FooterFont[std::size_t(type)]}}) {
            // Each font is cleared before parsing, so a missing key leaves an empty font.
            font->Clear();
            (void)TextToFont(ini.ReadString(s, QString(key + name), QString()), *font, false, false);
        }
    }
    layout.ShowLineNumbers = ini.ReadBool(s, u"ShowLineNumbers", false);
    layout.ShowWordNumbers = ini.ReadBool(s, u"ShowWordNumbers", false);
    layout.ShowCharNumbers = ini.ReadBool(s, u"ShowCharNumbers", false);
}

// The number of sections scanned is fStyleCount held between 100 and 999: a count of 0 or 5 scans
// 100 and a count of 250 scans 250. Each existing section n replaces style n. The list grows with
// initialised styles up to n, and the style takes its section's name. Styles already present
// beyond the file's sections are kept.
void TQVDocReader::ReadStyles(const TQVIniFile& ini)
{
    // Every style the document counts is read, not only the first hundred.
    const int sections = std::min(std::max(fStyleCount, kDefaultStyleSections), kMaxParStyleSections);
    std::vector<TQVParStyle>& styles = fDoc.FParStyles;
    for (int n = 0; n < sections; ++n) {
        const QString section = ParStyleSectionName(n);
        if (!ini.SectionExists(section))
            continue;
        while (int(styles.size()) <= n) {
            styles.emplace_back();
            styles.back().Initialize();
        }
        TQVParStyle& style = styles[std::size_t(n)];
        style.Initialize();
        style.StyleName = section;
        ReadParStyle(ini, section, style);
    }
    // A file that counts its styles and holds all of them has exactly those.
    if (fStyleCount > 0 && fStyleCount < int(styles.size())) {
        // Trimming happens only when sections 0 to count-1 all exist. For example, a document
        // holding 8 styles from the defaults that loads a file counting 3, with sections 0–2
        // present, ends with 3 styles. If a section is missing, nothing is trimmed.
        bool complete = true;
        for (int n = 0; n < fStyleCount && complete; ++n)
            complete = ini.SectionExists(ParStyleSectionName(n));
        if (complete)
            styles.resize(std::size_t(fStyleCount));
    }
    // A document always keeps at least one style, named "Normal".
    if (styles.empty()) {
        styles.emplace_back();
        styles.back().Initialize();
        styles.back().StyleName = u"Normal"_s;
    }
}

void TQVDocReader::ApplySelection()
{
    // The saved selection applies to the words just read.
    if (fSelFirst < 0 || !fDoc.FWords.IsValidIndex(fSelFirst)) {
        // An unset or out-of-range first word gives the selection 0 to 0.
        fDoc.FSelStart = fDoc.FSelEnd = 0;
        return;
    }
    fDoc.FSelStart = fSelFirst;
    // A last word that is invalid or before the first gives a selection of the first word alone.
    fDoc.FSelEnd = fDoc.FWords.IsValidIndex(fSelLast) && fSelLast >= fSelFirst ? fSelLast : fSelFirst;
}

TQVDocLoadResult TQVDocument::LoadFromStrings(const QStringList& Lines, bool LoadWords)
{
    // The views point into the strings of Lines, which outlive the load.
    return TQVDocReader(*this).Load(TDocLines(Lines.begin(), Lines.end()), LoadWords);
}

QString DocText(const QByteArray& Bytes)
{
    QString text = QString::fromUtf8(Bytes);
    // A leading byte-order mark is dropped, so the first line compares as a plain key or header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

TDocLines SplitDocLines(QStringView Text)
{
    TDocLines lines;
    lines.reserve(std::size_t(Text.count(u'\n') + 1));
    // Empty lines in the middle are kept and a trailing CR is cut from each line. A single empty
    // last line is dropped, so "a\r\nb\r\n" gives "a" and "b".
    for (QStringView line : Text.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.push_back(line);
    }
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

TQVDocLoadResult TQVDocument::LoadFromFile(const QString& FileName, bool LoadWords)
{
    TQVDocLoadResult result;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Message = u"The file \"%1\" could not be opened."_s.arg(FileName);
        return result;
    }
    if (file.size() > kMaxDocFileSize) {
        result.Message = u"The file \"%1\" is too large for a document."_s.arg(FileName);
        return result;
    }
    // The size is checked above; a read of the largest allowed size would reserve that much memory.
    const QString text = DocText(file.readAll());
    // Reading into a fresh document with restore points off leaves this document unchanged when
    // the load fails. Its content is taken only on success.
    TQVDocument fresh(fName, fEnv);
    fresh.FRestorePoints.SetEnabled(false);
    result = TQVDocReader(fresh).Load(SplitDocLines(text), LoadWords);
    if (!result.Ok) {
        // The file name is put in front of the reader's message.
        result.Message = u"\"%1\": %2"_s.arg(FileName, result.Message);
        return result;
    }
    TakeContentFrom(fresh);
    FFilePath = FileName;
    FSaved = true;
    FNeedsRecalc = true;
    FPromptSaveReplace = false;
    // After loading, a restore point is saved with the loaded content.
    FRestorePoints.SetEnabled(true);
    SaveRestorePoint();
    return result;
}

} // namespace qv
