// The conversion styles: "Current Style" and the saved styles "Style 001" to "Style 099".

#include "core/settings/options.h"
#include "core/settings/options_keys.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qv {

using namespace keys;

namespace {

// Pads the number to three digits, e.g. 7 gives "Style 007" and 42 gives "Style 042".
QString StyleSection(int StyleID)
{
    return u"Style %1"_s.arg(StyleID, 3, 10, QLatin1Char('0'));
}

// Entry i of a font array is stored under key i of the matching array; the three arrays differ
// only in their prefix.
constexpr QStringView kChinFontKeys[] = {u"ChineseFontNormal", u"ChineseFontBold", u"ChineseFontItalic"};
constexpr QStringView kRomFontKeys[] = {u"RomFontNormal", u"RomFontBold", u"RomFontItalic"};
constexpr QStringView kDef1FontKeys[] = {u"Def1FontNormal", u"Def1FontBold", u"Def1FontItalic"};

// Stops at the first font whose text TextToFont rejects and returns false; fonts before it have
// already been overwritten, which ApplyStyle covers by resetting all fonts on failure.
bool ReadFonts(const TQVIniFile& ini, const QString& section, const QStringView (&keyNames)[3],
               TQVFontArray& fonts)
{
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!TextToFont(ini.ReadString(section, keyNames[i], QString()), fonts[i], false, false)) {
            return false;
        }
    }
    return true;
}

void WriteFonts(TQVIniFile& ini, const QString& section, const QStringView (&keyNames)[3],
                const TQVFontArray& fonts, bool full)
{
    for (size_t i = 0; i < fonts.size(); ++i) {
        ini.WriteString(section, keyNames[i], FontToText(fonts[i], full));
    }
}

} // namespace

// Counts sections among ids 1..kMaxStyles; once TidyStyles has closed the gaps, count + 1 is the
// first free id, which WriteStyle relies on.
int TQVOptions::GetStylesCount() const
{
    int count = 0;
    for (int id = 1; id <= kMaxStyles; ++id) {
        if (fIni.SectionExists(StyleSection(id))) {
            ++count;
        }
    }
    return count;
}

QString TQVOptions::GetStyleName(int StyleID) const
{
    return fIni.ReadString(StyleSection(StyleID), kStyleName, QString());
}

// Case-insensitive; the lowest matching id wins, and -1 means no numbered style has that name.
int TQVOptions::GetStyleID(const QString& StyleName) const
{
    for (int id = 1; id <= kMaxStyles; ++id) {
        const QString section = StyleSection(id);
        if (fIni.SectionExists(section) &&
            fIni.ReadString(section, kStyleName, QString()).compare(StyleName, Qt::CaseInsensitive) == 0) {
            return id;
        }
    }
    return -1;
}

QString TQVOptions::FindStyleSection(const QString& StyleName) const
{
    // An exact, case-sensitive match, unlike GetStyleID; an empty result means no section, which
    // ApplyStyle treats as failure.
    if (StyleName == kCurrentStyle) {
        return kCurrentStyle.toString();
    }
    const int id = GetStyleID(StyleName);
    return id < 0 ? QString() : StyleSection(id);
}

bool TQVOptions::ApplyStyle(const QString& StyleName, int& CharacterSet, TQVFontArray& Def1Fonts,
                            TQVFontArray& RomFonts, TQVFontArray& ChinFonts, int& RomScheme) const
{
    // Outputs start at 1 so a failing call still leaves defined values; a valid character set read
    // before a later check fails stays in CharacterSet.
    CharacterSet = 1;
    RomScheme = 1;
    const QString section = FindStyleSection(StyleName);
    bool ok = !section.isEmpty();
    if (ok) {
        const int charSet = fIni.ReadInteger(section, kCharacterSet, 0);
        // Only 1 or 2 pass; an absent key reads as 0 and fails.
        ok = charSet == 1 || charSet == 2;
        if (ok) {
            CharacterSet = charSet;
        }
    }
    if (ok) {
        const int scheme = fIni.ReadInteger(section, kRomanizationScheme, 0);
        ok = IsMandRomScheme(scheme) || IsCantRomScheme(scheme);
        if (ok) {
            RomScheme = scheme;
        }
    }
    // Fonts are read only after both numbers pass; any failure replaces all three font arrays with
    // the simplified defaults.
    ok = ok && ReadFonts(fIni, section, kChinFontKeys, ChinFonts) &&
         ReadFonts(fIni, section, kRomFontKeys, RomFonts) &&
         ReadFonts(fIni, section, kDef1FontKeys, Def1Fonts);
    if (!ok) {
        ApplyDefaultFonts(true, ChinFonts, Def1Fonts, RomFonts);
    }
    return ok;
}

void TQVOptions::ApplyDefaultFonts(bool simplified, TQVFontArray& ChinFonts, TQVFontArray& Def1Fonts,
                                   TQVFontArray& RomFonts) const
{
    const TDefaultFonts& fonts = DefaultFonts(simplified);
    ChinFonts = fonts.ChinFonts;
    Def1Fonts = fonts.Def1Fonts;
    RomFonts = fonts.RomFonts;
}

void TQVOptions::WriteStyleSection(const QString& section, int CharacterSet, const TQVFontArray& Def1Fonts,
                                   const TQVFontArray& RomFonts, const TQVFontArray& ChinFonts, int RomScheme)
{
    fIni.WriteInteger(section, kCharacterSet, CharacterSet);
    fIni.WriteInteger(section, kRomanizationScheme, RomScheme);
    // Only the romanization fonts are written with the full flag.
    WriteFonts(fIni, section, kChinFontKeys, ChinFonts, false);
    WriteFonts(fIni, section, kRomFontKeys, RomFonts, true);
    WriteFonts(fIni, section, kDef1FontKeys, Def1Fonts, false);
}

bool TQVOptions::WriteStyle(const QString& StyleName, int CharacterSet, const TQVFontArray& Def1Fonts,
                            const TQVFontArray& RomFonts, const TQVFontArray& ChinFonts, int RomScheme)
{
    // No StyleName key is written for "Current Style" here; the name in force is kept under it by
    // SetCurrentStyleName.
    if (StyleName.isEmpty() || StyleName == kCurrentStyle) {
        WriteStyleSection(kCurrentStyle.toString(), CharacterSet, Def1Fonts, RomFonts, ChinFonts, RomScheme);
    } else {
        // Tidying first makes GetStylesCount() + 1 the first free section; an existing name, in
        // any case, reuses its section and takes the new spelling.
        TidyStyles();
        int id = GetStyleID(StyleName);
        if (id < 0) {
            id = GetStylesCount() + 1;
            if (id > kMaxStyles) {
                return false; // a 100th style would lie outside the numbered sections and be lost
            }
        }
        const QString section = StyleSection(id);
        fIni.WriteString(section, kStyleName, StyleName);
        WriteStyleSection(section, CharacterSet, Def1Fonts, RomFonts, ChinFonts, RomScheme);
    }
    TidyStyles();
    return SaveToFile();
}

// Saves the fields of the style in force to "Current Style" and to the file, ignoring whether the
// save worked.
void TQVOptions::WriteCurrentStyle()
{
    (void)WriteStyle(kCurrentStyle.toString(), fCharacterSet, fDef1Fonts, fRomFonts, fChinFonts, fRomScheme);
}

bool TQVOptions::SetCurrentStyle(const QString& StyleName)
{
    int charSet = 1;
    int scheme = 1;
    TQVFontArray def1;
    TQVFontArray rom;
    TQVFontArray chin;
    // Applied into locals so that a failed lookup leaves the fields untouched, since ApplyStyle
    // writes defaults into its outputs on failure.
    if (!ApplyStyle(StyleName, charSet, def1, rom, chin, scheme)) {
        return false;
    }
    fDef1Fonts = def1;
    fRomFonts = rom;
    fChinFonts = chin;
    SetCharacterSet(charSet);
    SetRomScheme(scheme);
    // Set after the fields; the name is cleared if no numbered style carries it, e.g. for "Current
    // Style" itself.
    SetCurrentStyleName(StyleName);
    WriteCurrentStyle();
    return true;
}

void TQVOptions::SetCurrentStyleName(const QString& Value)
{
    fCurrentStyleName = GetStyleID(Value) >= 0 ? Value : QString();
    fIni.WriteString(kCurrentStyle, kStyleName, fCurrentStyleName);
}

bool TQVOptions::RenameStyle(const QString& StyleName, const QString& NewStyleName)
{
    const int id = GetStyleID(StyleName);
    // Fails for an unknown style, an unchanged name (exact comparison) or an empty new name.
    if (id < 0 || StyleName == NewStyleName || NewStyleName.isEmpty()) {
        return false;
    }
    // A different style that already has the new name gives way; a change of case only renames.
    const int existing = GetStyleID(NewStyleName);
    if (existing >= 0 && existing != id) {
        // The erased section leaves a gap that TidyStyles closes below.
        fIni.EraseSection(StyleSection(existing));
    }
    fIni.WriteString(StyleSection(id), kStyleName, NewStyleName);
    if (fCurrentStyleName.compare(StyleName, Qt::CaseInsensitive) == 0) {
        fCurrentStyleName = NewStyleName;
        fIni.WriteString(kCurrentStyle, kStyleName, fCurrentStyleName);
    }
    TidyStyles();
    return SaveToFile();
}

bool TQVOptions::DeleteStyle(int StyleID)
{
    if (StyleID < 1 || StyleID > kMaxStyles || !fIni.SectionExists(StyleSection(StyleID))) {
        return false;
    }
    fIni.EraseSection(StyleSection(StyleID));
    // Shifts each later style down one id, so ids held by callers no longer name the same style.
    TidyStyles();
    return SaveToFile();
}

void TQVOptions::DeleteQVDocDefaults()
{
    // The QVDocDefault getters then fall back to their computed defaults; the file is not saved
    // here.
    fIni.EraseSection(kDocEditorDefaults);
}

// Moves the next existing section down into every gap and every duplicate name.
void TQVOptions::TidyStyles()
{
    QSet<QString> names; // case-folded names of the styles kept so far
    for (int n = 1; n <= kMaxStyles; ++n) {
        const QString section = StyleSection(n);
        // Example: sections 1 and 3 exist and 3 repeats the name of 1; at n = 2 the gap pulls 3
        // down to 2, the loop then sees a duplicate, finds nothing above, erases section 2 and
        // returns.
        while (true) {
            const bool exists = fIni.SectionExists(section);
            const QString folded = fIni.ReadString(section, kStyleName, QString()).toCaseFolded();
            if (exists && !names.contains(folded)) {
                names.insert(folded);
                break;
            }
            int next = n + 1;
            while (next <= kMaxStyles && !fIni.SectionExists(StyleSection(next))) {
                ++next;
            }
            if (next > kMaxStyles) {
                fIni.EraseSection(section); // a duplicate left at the end
                return;
            }
            fIni.RenameSection(StyleSection(next), section);
        }
    }
}

} // namespace qv
