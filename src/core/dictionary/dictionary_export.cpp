// The export run: entries in rank order, each written as one row of the chosen format.

#include "core/dictionary/dictionary_export.h"

#include "core/dictionary/dictionary.h"
#include "core/dictionary/exchange_text.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/stored_form.h"
#include "core/services/cancel_flag.h"
#include "core/services/clock_service.h"
#include "core/services/progress.h"
#include "core/settings/options.h"

#include <QLocale>
#include <QSaveFile>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// The buffer is written out each time it reaches 1 MiB, 1,048,576 bytes. This bounds memory use
// for large dictionaries.
constexpr qsizetype FlushBytes = 1 << 20;

// Each line is split at its last '=', with the name before it and the numeric ID after. For
// example, "English=1" matches Language 1 and gives "English". A non-numeric ID reads as 0.
QString LanguageName(const TDictionary& Dict, int Language)
{
    for (const QString& line : Dict.LanguageList) {
        const qsizetype equals = line.lastIndexOf(u'=');
        if (equals >= 0 && line.mid(equals + 1).trimmed().toInt() == Language)
            return line.left(equals);
    }
    return QString();
}

// Column names follow the order in which OwnRow writes its fields. SegData adds two columns.
QStringList OwnHeader(const TDictionary& Dict, const TExportOptions& Options)
{
    QStringList names;
    if (Options.Has(TExportField::Traditional))
        names << u"Traditional"_s;
    if (Options.Has(TExportField::Simplified))
        names << u"Simplified"_s;
    if (Options.Has(TExportField::Mandarin))
        names << RomSchemeExportKey(Options.MandScheme, true);
    if (Options.Has(TExportField::Cantonese))
        names << RomSchemeExportKey(Options.CantScheme, false);
    if (Options.Has(TExportField::Level))
        names << u"Level"_s;
    if (Options.Has(TExportField::Rank))
        names << u"Rank"_s;
    if (Options.Has(TExportField::Frequency))
        names << u"Frequency"_s;
    if (Options.Has(TExportField::SegData))
        names << u"Seg_Frequency"_s << u"Seg_Suffix"_s;
    if (Options.Has(TExportField::DefText)) {
        const QString language = LanguageName(Dict, Options.Language);
        names << (language.isEmpty() ? u"Definitions"_s : u"Definitions (%1)"_s.arg(language));
    }
    return names;
}

QString HeaderText(const TDictionary& Dict, const TExportOptions& Options)
{
    if (Options.FileType == 1)
        return OwnHeader(Dict, Options).join(u'\t') + u"\r\n"_s;
    // The C locale keeps the month name in the creation stamp independent of the user's locale.
    // Every FileType other than 1 gets this CEDICT comment header.
    const QString created = QLocale::c().toString(Clock().Now(), u"d-MMM-yyyy hh:mm"_s);
    return u"# File created %1 using Quorvel\r\n# Format: CEDICT\r\n# Coding: UTF-8\r\n"_s.arg(created);
}

class TExportWriter {
public:
    TExportWriter(TDictionary& Dict, const TExportOptions& Options) : fDict(Dict), fOptions(Options)
    {
        // When UserEntriesOnly is set, the definition filter asks for user-amended or imported
        // definitions (1); otherwise -1 is passed.
        fFilter.UserAmendedOrImported = Options.UserEntriesOnly ? 1 : -1;
        fFilter.UserFlag = Options.UserFlag;
        fFilter.Category = Options.Category;
    }
    // The row of the entry, empty when it is not written.
    QString Row(int WordID);

private:
    QStringList Definitions(int WordID) const;
    QString Attributes(const TDefsData& Def) const;
    QString OwnRow(int WordID, const QStringList& Defs) const;
    QString CEDictRow(int WordID, const QStringList& Defs) const;

    TDictionary& fDict;
    const TExportOptions& fOptions;
    TDefFilter fFilter;
};

QString TExportWriter::Attributes(const TDefsData& Def) const
{
    QStringList items;
    if (fOptions.Has(TExportField::DefPOS) && Def.POSID != 0)
        items << u"P="_s + TDictionary::CPIDToShortText(Def.POSID, fDict.POSList);
    if (fOptions.Has(TExportField::DefCategory) && Def.CatID != 0)
        items << u"C="_s + TDictionary::CPIDToShortText(Def.CatID, fDict.CategoryList);
    if (fOptions.Has(TExportField::DefLevel) && Def.Level != 0)
        items << u"L="_s + QString::number(Def.Level);
    if (fOptions.Has(TExportField::DefFrequency) && Def.Frequency > 0)
        items << u"Q="_s + QString::number(Def.Frequency);
    if (fOptions.Has(TExportField::DefRank))
        items << u"R="_s + QString::number(Def.Rank);
    if (fOptions.Has(TExportField::DefFlags))
        items << u"X="_s + TDictionary::DefFlagsText(Def.Flags, true);
    // POS, category and level are omitted when 0, and frequency unless it is positive. Rank and
    // flags are always written when chosen. For example, with POS and Rank chosen, POSID 0 and
    // Rank 3, the result is "< R=3 >".
    return items.isEmpty() ? QString() : u"< "_s + items.join(u' ') + u" >"_s;
}

// A CEDICT line cannot hold a "/" or a line break inside a definition, and a final "{...}" would
// read back as notes: those characters are replaced.
QString CEDictText(const QString& Text)
{
    QString out = Text;
    // '/' becomes U+2215, so a definition's slash does not split the CEDICT field.
    out.replace(u'/', QChar(0x2215)).replace(u'{', u'(').replace(u'}', u')');
    for (QChar& ch : out) {
        if (ch == u'\t' || ch == u'\r' || ch == u'\n')
            ch = u' ';
    }
    return out;
}

QStringList TExportWriter::Definitions(int WordID) const
{
    QStringList out;
    if (!fOptions.Has(TExportField::DefText))
        return out;
    TDefsDataArray defs;
    fDict.GetWordDefsDataArray(defs, WordID, fOptions.Language, false);
    // Each definition must pass the filter on its flags and category. CEDICT takes the cleaned
    // text alone. The own format escapes the text, adds the attributes, and adds the notes in
    // braces when they are chosen and not blank.
    for (const TDefsData& def : defs) {
        if (!fFilter.Matches(def.Flags, def.CatID))
            continue;
        if (fOptions.FileType != 1) {
            out << CEDictText(def.DefText);
            continue;
        }
        QString text = EscapeExchangeText(def.DefText) + Attributes(def);
        const QString notes = def.Notes.trimmed();
        if (fOptions.Has(TExportField::DefNotes) && !notes.isEmpty())
            text += u'{' + EscapeExchangeText(notes) + u'}';
        out << text;
    }
    return out;
}

QString TExportWriter::OwnRow(int WordID, const QStringList& Defs) const
{
    TDictionary& d = fDict;
    // An empty value is an empty field: the mark of a needed check goes only after a value.
    const auto checked = [](const QString& value, bool needsCheck) {
        return needsCheck && !value.isEmpty() ? value + u'?' : value;
    };
    QStringList fields;
    if (fOptions.Has(TExportField::Traditional))
        fields << checked(d.GetCWTrad(WordID), d.GetChinWord_TradNeedsCheck(WordID));
    if (fOptions.Has(TExportField::Simplified))
        fields << checked(d.GetCWSimp(WordID), d.GetChinWord_SimpNeedsCheck(WordID));
    if (fOptions.Has(TExportField::Mandarin)) {
        // Scheme 0 writes the stored form unchanged; any other scheme converts it.
        const QString mand = fOptions.MandScheme == 0 ? d.GetCWMandRaw(WordID)
                                                      : d.GetChinWord_Mandarin(WordID, fOptions.MandScheme);
        fields << checked(mand, d.GetChinWord_MandNeedsCheck(WordID));
    }
    if (fOptions.Has(TExportField::Cantonese)) {
        const QString cant = fOptions.CantScheme == 0 ? d.GetCWCantRaw(WordID)
                                                      : d.GetChinWord_Cantonese(WordID, fOptions.CantScheme);
        fields << checked(cant, d.GetChinWord_CantNeedsCheck(WordID));
    }
    if (fOptions.Has(TExportField::Level))
        fields << QString::number(d.GetCWLevel(WordID));
    if (fOptions.Has(TExportField::Rank))
        fields << QString::number(d.GetCWRank(WordID));
    if (fOptions.Has(TExportField::Frequency))
        fields << QString::number(d.GetCWFreq(WordID));
    // The suffix column is "1" only when SegSpec equals SegSpecSuffix.
    if (fOptions.Has(TExportField::SegData))
        fields << QString::number(d.GetChinWordExportSegFreq(WordID))
               << (d.GetCWSegSpec(WordID) == SegSpecSuffix ? u"1"_s : u"0"_s);
    if (fOptions.Has(TExportField::DefText))
        fields << Defs.join(u'/');
    return fields.join(u'\t');
}

QString TExportWriter::CEDictRow(int WordID, const QStringList& Defs) const
{
    // The line takes the form "trad simp [reading] /def1/def2/". An empty character form is
    // skipped, and '?' follows a form that needs checking.
    QString row;
    const QString trad = fDict.GetCWTrad(WordID);
    const QString simp = fDict.GetCWSimp(WordID);
    if (!trad.isEmpty())
        row += trad + (fDict.GetChinWord_TradNeedsCheck(WordID) ? u"? "_s : u" "_s);
    if (!simp.isEmpty())
        row += simp + (fDict.GetChinWord_SimpNeedsCheck(WordID) ? u"? "_s : u" "_s);
    // The stored "|" of a name's divider is written as the "·" that CEDICT files use (and that the
    // import turns back into "|").
    row += u'[' + VToUColon(fDict.GetCWMandRaw(WordID)).replace(u'|', u'\u00B7') + u']';
    if (!Defs.isEmpty())
        row += u" /"_s + Defs.join(u'/') + u'/';
    return row;
}

QString TExportWriter::Row(int WordID)
{
    // Rows are skipped for invalid IDs and, when the user-only filter is set, for entries neither
    // amended nor imported. They are also skipped when no definition passes, unless
    // WordsWithoutDefs is set.
    if (WordID < 1 || !fDict.GetChinWordIsValid(WordID))
        return QString();
    if (fOptions.UserEntriesOnly && !fDict.GetChinWord_UserAmended(WordID) &&
        !fDict.GetChinWord_Imported(WordID))
        return QString();
    const QStringList defs = Definitions(WordID);
    if (defs.isEmpty() && !fOptions.WordsWithoutDefs)
        return QString();
    return fOptions.FileType == 1 ? OwnRow(WordID, defs) : CEDictRow(WordID, defs);
}

// The ranks are corrected in the constructor and again in the destructor, and the saved flag is
// restored. Because the object is built after TYiBuOff, it is destroyed before it.
class TExportRanks {
public:
    explicit TExportRanks(TDictionary& Dict) : fDict(Dict), fSaved(Dict.Saved())
    {
        fDict.CorrectChinWordRanks(2);
        fDict.CorrectDefRanks(2);
    }
    ~TExportRanks()
    {
        fDict.CorrectChinWordRanks(0);
        fDict.CorrectDefRanks(0);
        fDict.SetSaved(fSaved);
    }
    TExportRanks(const TExportRanks&) = delete;
    TExportRanks& operator=(const TExportRanks&) = delete;

private:
    TDictionary& fDict;
    bool fSaved;
};

// The yi/bu tone option is set to 0 for the object's lifetime and its previous value is restored
// on destruction.
class TYiBuOff {
public:
    TYiBuOff() : fSaved(Options().YiBuTones()) { Options().SetYiBuTones(0); }
    ~TYiBuOff() { Options().SetYiBuTones(fSaved); }
    TYiBuOff(const TYiBuOff&) = delete;
    TYiBuOff& operator=(const TYiBuOff&) = delete;

private:
    int fSaved;
};

} // namespace

std::array<bool, ExportFieldCount> TExportOptions::Filled(bool Value)
{
    std::array<bool, ExportFieldCount> fields{};
    fields.fill(Value);
    return fields;
}

// Unchecking DefText clears every field after it. Checking any such part turns DefText back on;
// for example, Set(DefNotes, true) checks DefText. Unchecking one character form checks the other.
void TExportOptions::Set(TExportField Field, bool Value)
{
    fFields[std::size_t(Field)] = Value;
    if (Field == TExportField::DefText && !Value) {
        for (int part = int(TExportField::DefPOS); part < ExportFieldCount; ++part)
            fFields[std::size_t(part)] = false;
    } else if (int(Field) > int(TExportField::DefText) && Value) {
        fFields[std::size_t(TExportField::DefText)] = true;
    } else if (Field == TExportField::Traditional && !Value) {
        fFields[std::size_t(TExportField::Simplified)] = true;
    } else if (Field == TExportField::Simplified && !Value) {
        fFields[std::size_t(TExportField::Traditional)] = true;
    }
}

void TExportOptions::SetFileType(int Type)
{
    // Any type other than 2 is taken as 1.
    FileType = Type == 2 ? 2 : 1;
    MandScheme = 0;
    CantScheme = 0;
    fFields = Filled(FileType == 1);
    if (FileType == 2) {
        for (TExportField field : {TExportField::Traditional, TExportField::Simplified,
                                   TExportField::Mandarin, TExportField::DefText})
            fFields[std::size_t(field)] = true;
    }
}

TExportResult WriteExport(TDictionary& Dict, QIODevice& Out, const TExportOptions& Options,
                          TQVOnProgress& Progress)
{
    TExportResult result;
    // The cancel flag is reset, so a cancel left over from an earlier run does not stop this one.
    SetUserCancel(false);
    const TYiBuOff yiBu;
    Progress.SetProgress(0, true, u"Exporting..."_s);
    // The buffer starts with the UTF-8 byte-order mark and the header. If the rank index is empty,
    // only these are written.
    QByteArray buffer = "\xEF\xBB\xBF" + HeaderText(Dict, Options).toUtf8();
    const TExportRanks ranks(Dict);
    TExportWriter writer(Dict, Options);
    const int count = Dict.SortIndexCount(cdxRank);
    for (int position = 1; position <= count && !result.FileError; ++position) {
        if (UserCancel()) {
            result.Cancelled = true;
            break;
        }
        // Words are visited in rank order by index position, 1 to count.
        const QString row = writer.Row(Dict.GetWordIDFromIndex(position, cdxRank));
        if (!row.isEmpty()) {
            buffer += row.toUtf8() + "\r\n";
            ++result.RowsExported;
        }
        if (buffer.size() >= FlushBytes) {
            result.FileError = Out.write(buffer) != buffer.size();
            buffer.clear();
        }
        // Progress is reported every 256 positions. The percentage is computed in 64 bits; for
        // example, position 512 of 1000 gives 51.
        if ((position & 255) == 0)
            Progress.SetProgress(int(qint64(position) * 100 / count), true, QString());
    }
    // This final write flushes what is left. For output under 1 MiB it is the only write.
    if (!result.FileError && Out.write(buffer) != buffer.size())
        result.FileError = true;
    return result;
}

TExportResult ExportToFile(TDictionary& Dict, const QString& FileName, const TExportOptions& Options,
                           TQVOnProgress& Progress)
{
    // QSaveFile writes to a temporary file. commit puts it in place, and cancelWriting discards
    // it. If the file cannot be opened, the result is FileError with zero rows.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        TExportResult failed;
        failed.FileError = true;
        return failed;
    }
    TExportResult result = WriteExport(Dict, file, Options, Progress);
    if (result.FileError || result.Cancelled)
        file.cancelWriting();
    else if (!file.commit())
        result.FileError = true;
    return result;
}

} // namespace qv
