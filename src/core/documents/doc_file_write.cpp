// Writing a document in its file form: ini sections for the properties, the page layout and the
// paragraph styles, then "[Words]" with one tab-separated line per word.

#include "core/documents/doc_file_keys.h"
#include "core/documents/doc_values.h"
#include "core/documents/par_style_ini.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString Bit(bool value)
{
    // Booleans are written as "1" or "0".
    return value ? u"1"_s : u"0"_s;
}

void WriteFontKeys(TQVIniFile& ini, const QString& prefix, const std::array<TQVFont, kPageTypeCount>& fonts)
{
    // Keys are the prefix plus the page type name, e.g. "HeaderFontOdd".
    for (int type = 0; type < kPageTypeCount; ++type)
        ini.WriteString(kPageLayoutSection, QString(prefix + kPageTypeNames[type]),
                        FontToText(fonts[std::size_t(type)], true));
}

void WriteTextKeys(TQVIniFile& ini, const QString& prefix, const std::array<QString, kPageTypeCount>& texts)
{
    for (int type = 0; type < kPageTypeCount; ++type)
        ini.WriteString(kPageLayoutSection, QString(prefix + kPageTypeNames[type]), texts[std::size_t(type)]);
}

void WritePageLayout(TQVIniFile& ini, const TQVPageLayout& layout)
{
    const QStringView s = kPageLayoutSection;
    ini.WriteString(s, u"PaperSize", PaperSizeName(layout.PaperSize));
    // Paper width and height are always written, though the reader uses them only for a custom
    // size.
    ini.WriteString(s, u"PaperWidth", FloatText(layout.PageWidth()));
    ini.WriteString(s, u"PaperHeight", FloatText(layout.PageHeight()));
    ini.WriteString(s, u"Portrait", Bit(layout.Portrait));
    WriteDocFloat(ini, s, u"MarginTop", layout.MarginTop);
    WriteDocFloat(ini, s, u"MarginBottom", layout.MarginBottom);
    WriteDocFloat(ini, s, u"MarginLeft", layout.MarginLeft);
    WriteDocFloat(ini, s, u"MarginRight", layout.MarginRight);
    ini.WriteString(s, u"MirrorMargins", Bit(layout.MirrorMargins));
    ini.WriteString(s, u"HeadFootDiffFirst", Bit(layout.HeadFootDiffFirst));
    ini.WriteString(s, u"HeadFootDiffSecond", Bit(layout.HeadFootDiffSecond));
    ini.WriteString(s, u"HeadFootDiffOddEven", Bit(layout.HeadFootDiffOddEven));
    WriteDocFloat(ini, s, u"HeaderFromEdge", layout.HeaderFromEdge);
    WriteTextKeys(ini, u"HeaderText"_s, layout.HeaderText);
    WriteFontKeys(ini, u"HeaderFont"_s, layout.HeaderFont);
    WriteDocFloat(ini, s, u"FooterFromEdge", layout.FooterFromEdge);
    WriteTextKeys(ini, u"FooterText"_s, layout.FooterText);
    WriteFontKeys(ini, u"FooterFont"_s, layout.FooterFont);
    ini.WriteString(s, u"ShowLineNumbers", Bit(layout.ShowLineNumbers));
    ini.WriteString(s, u"ShowWordNumbers", Bit(layout.ShowWordNumbers));
    ini.WriteString(s, u"ShowCharNumbers", Bit(layout.ShowCharNumbers));
}

// A user property name that reads back as a key: no leading "[" or ";".
QString SafeKey(QString name)
{
    // For example, "[note" becomes "(note" and ";x" becomes ":x", so the name is not read as a
    // section or a comment.
    if (name.startsWith(u'['))
        name[0] = u'(';
    if (name.startsWith(u';'))
        name[0] = u':';
    return name;
}

} // namespace

// The languages are normalised so that the writer and the reader agree on the fields. Main is 2 or
// else 1. Sub is kept only when it is the other set. The second scheme needs a main scheme and a
// different language. Occupied slots are listed in ascending order.
TQVDocFileSettings TQVDocument::FileSettings() const
{
    TQVDocFileSettings settings;
    settings.MainSet = FMainLanguage == 2 ? 2 : 1;
    settings.SubSet = FSubLanguage != settings.MainSet && FSubLanguage <= 2 ? FSubLanguage : 0;
    settings.MainScheme = IsRomScheme(FMainRomanization) ? FMainRomanization : 0;
    settings.SubScheme = settings.MainScheme != 0 && IsRomScheme(FSubRomanization) &&
                                 !SameRomLanguage(settings.MainScheme, FSubRomanization)
                             ? FSubRomanization
                             : 0;
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (GetDefLangExists(slot))
            settings.Slots.push_back(slot);
    }
    return settings;
}

void TQVDocument::WriteDocProperties(TQVIniFile& ini, const TQVDocFileSettings& settings,
                                     bool SavingDefaults) const
{
    const QStringView s = kDocPropsSection;
    ini.WriteString(s, u"Title", FTitle);
    ini.WriteString(s, u"Author", FAuthor);
    ini.WriteInteger(s, u"ChineseMain", settings.MainSet);
    ini.WriteInteger(s, u"ChineseSub", settings.SubSet);
    ini.WriteInteger(s, u"Romanization1", settings.MainScheme);
    ini.WriteInteger(s, u"Romanization2", settings.SubScheme);
    // Definition language keys are numbered by position among the occupied slots, not by slot. For
    // example, slots 2 and 5 give DefLanguage1 and DefLanguage2. The output language is written as
    // its position, or -1 when its slot is not occupied.
    int outputPosition = -1;
    for (std::size_t i = 0; i < settings.Slots.size(); ++i) {
        ini.WriteString(s, QString(u"DefLanguage"_s + QString::number(i + 1)),
                        GetDefLanguageName(settings.Slots[i]));
        if (settings.Slots[i] == FOutputDefLangID)
            outputPosition = int(i) + 1;
    }
    ini.WriteInteger(s, u"YiBuAdjustments", fYiBuAdjustments);
    ini.WriteInteger(s, u"OutputChars", FOutputLanguage);
    ini.WriteInteger(s, u"OutputRom", FOutputRomanization);
    ini.WriteInteger(s, u"OutputDefLang", outputPosition);
    ini.WriteString(s, u"OutputMonoColor", QString::number(fOutputMonoColor));
    ini.WriteString(s, u"OutputInvertLines", Bit(fOutputInvertLines));
    ini.WriteString(s, u"OutputToneColorsChin", Bit(fOutputToneColorsChin));
    ini.WriteString(s, u"OutputToneColorsRom", Bit(fOutputToneColorsRom));
    // This key and DualPDFOutput are written only when true; the reader takes false when they are
    // missing.
    if (fOutputToneColorsDef)
        ini.WriteString(s, u"OutputToneColorsDef", Bit(true));
    ini.WriteString(s, u"ToneColorsMand", ToneColorsToText(ToneColorsMand, true));
    ini.WriteString(s, u"ToneColorsCant", ToneColorsToText(ToneColorsCant, false));
    ini.WriteString(s, u"SegmentChinOnlyText", Bit(fSegmentChinOnlyText));
    // An invalid selection is written as -1, which the reader treats as no selection.
    ini.WriteInteger(s, u"SelFirstWord", SelIsValid() ? FSelStart : -1);
    ini.WriteInteger(s, u"SelLastWord", SelIsValid() ? GetSelEnd() : -1);
    ini.WriteInteger(s, u"PreviewZoom", FPreviewZoom);
    ini.WriteString(s, u"AutoRefreshLinks", Bit(fAutoRefreshLinks));
    ini.WriteString(s, u"ExportLinks", Bit(fExportLinks));
    ini.WriteInteger(s, u"ReferencesStyle", fReferencesBold ? 1 : (fReferencesItalic ? 2 : 0));
    ini.WriteString(s, u"PunctNextToMainText", Bit(fPunctNextToMain));
    ini.WriteString(s, u"ShowFullRomWithChin", Bit(FShowFullRomWithChin));
    if (fDualPDFOutput)
        ini.WriteString(s, u"DualPDFOutput", Bit(true));
    ini.WriteString(s, u"NotesAtPageBottom", Bit(fNotesAtPageBottom));
    ini.WriteInteger(s, u"ParagraphStyleCount", ParagraphStyleCount());
    // Default files hold no words, so they carry no WordCount.
    if (!SavingDefaults)
        ini.WriteInteger(s, u"WordCount", WordCount());
}

QString TQVDocument::WordLine(const TQVWord& word, const TQVDocFileSettings& settings) const
{
    QString main = WordLineField(word.MainText());
    const int suffix = word.SuffixLen();
    // The reader takes the last "+" as the suffix marker, so a text with a "+" of its own always
    // carries the marker (with a suffix of 0 when there is none).
    if ((suffix > 0 && suffix < main.size()) || main.contains(u'+'))
        main.insert(main.size() - (suffix < main.size() ? suffix : 0), u'+');
    QString line;
    line.reserve(64);
    line += WordLineField(word.GetTagString()) + u'\t' + WordLineField(word.LeadPunct()) + u'\t' + main +
            u'\t' + WordLineField(word.TrailPunct());
    // The optional fields follow the order ReadWord expects: sub text (simplified for set 1,
    // traditional for set 2), main reading, sub reading, then one definition per occupied slot.
    if (settings.SubSet != 0)
        line += u'\t' + WordLineField(settings.SubSet == 1 ? word.SimpChinese() : word.TradChinese());
    if (settings.MainScheme != 0)
        line += u'\t' + WordLineField(IsMandRomScheme(settings.MainScheme) ? word.MandarinFields()
                                                                           : word.CantoneseFields());
    if (settings.SubScheme != 0)
        line += u'\t' + WordLineField(IsMandRomScheme(settings.SubScheme) ? word.MandarinFields()
                                                                          : word.CantoneseFields());
    for (int slot : settings.Slots)
        line += u'\t' + WordLineField(word.Defs(slot));
    return line;
}

QStringList TQVDocument::SaveToStrings(bool SaveDocProps, bool SavePageLayout, bool SaveParStyles,
                                       bool SavingDefaults) const
{
    const TQVDocFileSettings settings = FileSettings();
    TQVIniFile ini;
    if (SaveDocProps)
        WriteDocProperties(ini, settings, SavingDefaults);
    // SaveDocProps also decides the user properties. Each is "name=value" split at the first "=";
    // with no "=" the value is empty, and empty names are skipped.
    if (SaveDocProps) {
        for (const QString& property : fUserDocProperties) {
            const qsizetype eq = property.indexOf(u'=');
            const QString name = SafeKey(eq < 0 ? property : property.left(eq)).trimmed();
            if (!name.isEmpty())
                ini.WriteString(kUserPropsSection, name, eq < 0 ? QString() : property.mid(eq + 1));
        }
    }
    if (SavePageLayout)
        WritePageLayout(ini, FPageLayout);
    if (SaveParStyles) {
        for (int i = 0; i < ParagraphStyleCount(); ++i)
            WriteParStyle(ini, ParStyleSectionName(i), FParStyles[std::size_t(i)]);
    }
    // The ini text ends with a line end, so splitting leaves an empty last element.
    QStringList lines = ini.ToText(u"\n").split(u'\n');
    lines.removeLast(); // the text ends with a line end
    // Word lines are written only for a real document, never for default files.
    if (!SavingDefaults) {
        lines.reserve(lines.size() + WordCount() + 1);
        lines << u"[Words]"_s;
        for (int i = 0; i < WordCount(); ++i)
            lines << WordLine(*Word(i), settings);
    }
    return lines;
}

bool WriteDocLines(const QString& FileName, const QStringList& Lines)
{
    // QSaveFile writes to a temporary file, and commit puts it in place of the target.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte-order mark comes first, and every line, the last included, ends with CR LF.
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& line : Lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // After a short write, cancelWriting discards the temporary file, so the old file stays
    // untouched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TQVDocument::SaveToFile(const QString& FileName, bool UpdateFilePath, bool SaveDocProps,
                             bool SavePageLayout, bool SaveParStyles, bool SavingDefaults)
{
    if (!WriteDocLines(FileName, SaveToStrings(SaveDocProps, SavePageLayout, SaveParStyles, SavingDefaults)))
        return false;
    // The file path changes only on request. The saved state changes only for a real document,
    // never for default files.
    if (UpdateFilePath)
        FFilePath = FileName;
    if (!SavingDefaults) {
        FSaved = true;
        FPromptSaveReplace = false;
    }
    return true;
}

} // namespace qv
