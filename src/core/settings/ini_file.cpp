/*
 * Keeps an INI file in memory so that writing it back keeps its comments, unknown lines and order.
 * It holds a prologue of lines found before the first section, then the sections in order, each
 * with its lines in file order. Sections are found without regard to case through fSectionIndex,
 * which maps each case-folded name to its position. Keys are found through each section's
 * KeyIndex, which maps the Fold form of a key to its line. Every change that moves sections or
 * lines rebuilds the index it affects. Values are read through FindValue and the typed parsers,
 * and written through WriteString, which forces keys and values onto one line.
 */
#include "core/settings/ini_file.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <limits>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Line breaks would split one entry into several lines of the file.
QString OneLine(QStringView text)
{
    QString result = text.toString();
    result.replace(u'\r', u' ');
    result.replace(u'\n', u' ');
    return result;
}

// Sections are written one-line and found without regard to case; a name read with a line break
// in it must find the section that the same name made before, or a rewrite would merge them.
QString SectionKey(QStringView name)
{
    return OneLine(name).toCaseFolded();
}

} // namespace

bool TQVIniFile::IsWritableKey(QStringView key)
{
    // Reading splits at the first '=', so a key "a=b" with value "c" would read back as key "a"
    // with value "b=c". Keys starting with '[' or ';' would read back as a section header or a
    // comment.
    return !key.isEmpty() && !key.startsWith(u'[') && !key.startsWith(u';') && !key.contains(u'=');
}

void TQVIniFile::TSection::Reindex()
{
    KeyIndex.clear();
    // The first of duplicate keys is the one that reads: walk backwards so it wins.
    for (int i = static_cast<int>(Lines.size()) - 1; i >= 0; --i) {
        if (!Lines[i].Raw) {
            KeyIndex.insert(Fold(Lines[i].Key), i);
        }
    }
}

void TQVIniFile::Clear()
{
    fPrologue.clear();
    fSections.clear();
    fSectionIndex.clear();
}

bool TQVIniFile::LoadFromFile(const QString& fileName)
{
    Clear();
    QFile file(fileName);
    // Clear has already run, so a file that cannot be opened or read leaves the object empty.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (file.size() > kMaxFileSize) {
        return false;
    }
    // The size is checked above; a read of the largest allowed size would reserve that much memory.
    const QByteArray bytes = file.readAll();
    // The file may have grown between the size check and the read, so the length is checked again.
    if (bytes.size() > kMaxFileSize || file.error() != QFileDevice::NoError) {
        return false;
    }
    LoadFromBytes(bytes);
    return true;
}

void TQVIniFile::LoadFromBytes(const QByteArray& bytes)
{
    // A leading UTF-8 byte order mark becomes U+FEFF, which LoadFromText strips.
    LoadFromText(QString::fromUtf8(bytes));
}

void TQVIniFile::LoadFromText(QStringView text)
{
    Clear();
    TSection* current = nullptr;
    // Splitting only on LF, and dropping CRs below, reads both CRLF and LF files.
    for (QStringView line : text.tokenize(u'\n')) {
        // Every trailing CR: the writer never ends a value with one, so what is read is rewritten as it was.
        while (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // Byte order marks at the start of a line go, not only at the file's start: a file saved
        // with one too many, or two files joined, still read their sections, and a rewrite that
        // puts such a line first reads back the same.
        while (line.startsWith(QChar::ByteOrderMark)) {
            line = line.sliced(1);
        }
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue; // blank lines are layout; the writer puts its own between sections
        }
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // "[ Main ]" names "Main". A header repeated later reopens the first section with that
            // name, and its lines are added there.
            const QStringView name = trimmed.sliced(1, trimmed.size() - 2).trimmed();
            current = FindSection(name);
            if (current == nullptr) {
                current = &AddSection(name);
            }
            continue;
        }
        // Lines before any header are kept as they are, including their spacing.
        if (current == nullptr) {
            fPrologue.push_back(line.toString());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        TLine entry;
        // Lines with no '=', a leading '=', a ';' comment or a blank key become raw lines and are
        // written back unchanged.
        if (equals <= 0 || trimmed.startsWith(u';') || line.first(equals).trimmed().isEmpty()) {
            entry.Raw = true;
            entry.Value = line.toString();
        } else {
            entry.Key = line.first(equals).trimmed().toString();
            // The key is trimmed but the value keeps its spaces, so "a = b" has the value " b".
            entry.Value = line.sliced(equals + 1).toString();
            const QString folded = Fold(entry.Key);
            // As in Reindex, the first of duplicate keys is the one that reads.
            if (!current->KeyIndex.contains(folded)) {
                current->KeyIndex.insert(folded, static_cast<int>(current->Lines.size()));
            }
        }
        current->Lines.push_back(std::move(entry));
    }
}

QString TQVIniFile::ToText(QStringView lineEnd) const
{
    QString text;
    for (const QString& line : fPrologue) {
        text += line + lineEnd;
    }
    for (const TSection& section : fSections) {
        // A blank line follows each section; blank lines are skipped on reading, so a load and
        // save round trip stays stable.
        text += u'[' + section.Name + u']' + lineEnd;
        for (const TLine& line : section.Lines) {
            if (line.Raw) {
                text += line.Value + lineEnd;
            } else {
                text += line.Key + u'=' + line.Value + lineEnd;
            }
        }
        text += lineEnd;
    }
    return text;
}

QByteArray TQVIniFile::ToBytes(const TIniWriteOptions& options) const
{
    QByteArray bytes;
    if (options.WithBom) {
        // These are the UTF-8 byte order mark bytes.
        bytes = "\xEF\xBB\xBF";
    }
    bytes += ToText(options.CrLf ? u"\r\n" : u"\n").toUtf8();
    return bytes;
}

bool TQVIniFile::SaveToFile(const QString& fileName, const TIniWriteOptions& options) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // cancelled write leaves the old file in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = ToBytes(options);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

const TQVIniFile::TSection* TQVIniFile::FindSection(QStringView section) const
{
    const auto it = fSectionIndex.constFind(SectionKey(section));
    // The stored position is only right while fSectionIndex matches fSections; every change to the
    // section list rebuilds it.
    return it == fSectionIndex.constEnd() ? nullptr : &fSections[static_cast<size_t>(*it)];
}

TQVIniFile::TSection* TQVIniFile::FindSection(QStringView section)
{
    const auto it = fSectionIndex.constFind(SectionKey(section));
    return it == fSectionIndex.constEnd() ? nullptr : &fSections[static_cast<size_t>(*it)];
}

TQVIniFile::TSection& TQVIniFile::AddSection(QStringView section)
{
    TSection added;
    added.Name = OneLine(section);
    // Before push_back, size() is the position the new section will take.
    fSectionIndex.insert(SectionKey(added.Name), static_cast<int>(fSections.size()));
    fSections.push_back(std::move(added));
    return fSections.back();
}

void TQVIniFile::ReindexSections()
{
    fSectionIndex.clear();
    for (int i = 0; i < static_cast<int>(fSections.size()); ++i) {
        fSectionIndex.insert(SectionKey(fSections[static_cast<size_t>(i)].Name), i);
    }
}

const QString* TQVIniFile::FindValue(QStringView section, QStringView key) const
{
    const TSection* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const auto it = found->KeyIndex.constFind(Fold(key));
    return it == found->KeyIndex.constEnd() ? nullptr : &found->Lines[static_cast<size_t>(*it)].Value;
}

bool TQVIniFile::SectionExists(QStringView section) const
{
    return FindSection(section) != nullptr;
}

bool TQVIniFile::ValueExists(QStringView section, QStringView key) const
{
    return FindValue(section, key) != nullptr;
}

QStringList TQVIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection& section : fSections) {
        names << section.Name;
    }
    return names;
}

QStringList TQVIniFile::ReadSection(QStringView section) const
{
    QStringList keys;
    if (const TSection* found = FindSection(section)) {
        for (const TLine& line : found->Lines) {
            if (!line.Raw) {
                keys << line.Key;
            }
        }
    }
    return keys;
}

void TQVIniFile::EraseSection(QStringView section)
{
    const auto it = fSectionIndex.constFind(SectionKey(section));
    if (it == fSectionIndex.constEnd()) {
        return;
    }
    // Erasing shifts every later section down, so all positions are rebuilt.
    fSections.erase(fSections.begin() + *it);
    ReindexSections();
}

void TQVIniFile::DeleteKey(QStringView section, QStringView key)
{
    TSection* found = FindSection(section);
    if (found == nullptr) {
        return;
    }
    const QString folded = Fold(key);
    // Every line with the key goes, not only the one that reads, and the line positions are then
    // rebuilt.
    std::erase_if(found->Lines, [&](const TLine& line) { return !line.Raw && Fold(line.Key) == folded; });
    found->Reindex();
}

void TQVIniFile::RenameSection(QStringView section, QStringView newName)
{
    if (FindSection(section) == nullptr) {
        return;
    }
    const QString target = OneLine(newName);
    // Renaming onto a different existing section first removes that section, so names stay unique.
    // A case-only rename such as "main" to "Main" skips this, or it would erase itself.
    if (SectionKey(section) != SectionKey(target)) {
        EraseSection(target);
    }
    // FindSection runs again because EraseSection may have shifted this section's position.
    FindSection(section)->Name = target;
    ReindexSections();
}

QString TQVIniFile::ReadString(QStringView section, QStringView key, const QString& defaultValue) const
{
    const QString* value = FindValue(section, key);
    return value == nullptr ? defaultValue : *value;
}

void TQVIniFile::WriteString(QStringView section, QStringView key, const QString& value)
{
    TSection* found = FindSection(section);
    if (found == nullptr) {
        found = &AddSection(section);
    }
    // Keys are trimmed because the reader trims them. Line breaks become spaces in both key and
    // value, since a break would split the entry.
    const QString cleanKey = OneLine(key).trimmed();
    if (!IsWritableKey(cleanKey)) {
        return;
    }
    const QString folded = Fold(cleanKey);
    const auto it = found->KeyIndex.constFind(folded);
    if (it != found->KeyIndex.constEnd()) {
        // An existing key keeps its line and position; only the value of the line that reads
        // changes.
        found->Lines[static_cast<size_t>(*it)].Value = OneLine(value);
        return;
    }
    found->KeyIndex.insert(folded, static_cast<int>(found->Lines.size()));
    found->Lines.push_back(TLine{cleanKey, OneLine(value), false});
}

bool TQVIniFile::ParseInteger(QStringView text, int& value)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    qlonglong number = 0;
    // "$" and "0x" (in either case) mean hexadecimal, and anything else is decimal.
    if (trimmed.startsWith(u'$')) {
        number = trimmed.sliced(1).toLongLong(&ok, 16);
    } else if (trimmed.startsWith(u"0x", Qt::CaseInsensitive)) {
        number = trimmed.sliced(2).toLongLong(&ok, 16);
    } else {
        number = trimmed.toLongLong(&ok, 10);
    }
    if (!ok || number < std::numeric_limits<int>::min() || number > 0xFFFFFFFFLL) {
        return false;
    }
    // Eight hexadecimal digits may fill all 32 bits (colours such as $FF000000).
    if (number > std::numeric_limits<int>::max()) {
        if (trimmed.startsWith(u'$') || trimmed.startsWith(u"0x", Qt::CaseInsensitive)) {
            // "$FF000000" is 4278190080, and subtracting 2^32 gives -16777216, which has the same
            // 32 bits. The decimal "4278190080" is refused instead.
            number -= 0x100000000LL;
        } else {
            return false;
        }
    }
    value = static_cast<int>(number);
    return true;
}

bool TQVIniFile::ParseBool(QStringView text, bool& value)
{
    const QStringView trimmed = text.trimmed();
    int number = 0;
    // Numbers are tried first, so "2" reads as true and "0x0" as false; after that, "true" and
    // "false" are accepted in any case.
    if (ParseInteger(trimmed, number)) {
        value = number != 0;
        return true;
    }
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    return false;
}

int TQVIniFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const
{
    const QString* text = FindValue(section, key);
    int value = defaultValue;
    if (text == nullptr || !ParseInteger(*text, value)) {
        return defaultValue;
    }
    return value;
}

void TQVIniFile::WriteInteger(QStringView section, QStringView key, int value)
{
    // A colour stored as an int, such as -16777216 for 0xFF000000, is written in decimal, and
    // ParseInteger reads that back unchanged.
    WriteString(section, key, QString::number(value));
}

bool TQVIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const
{
    const QString* text = FindValue(section, key);
    bool value = defaultValue;
    if (text == nullptr || !ParseBool(*text, value)) {
        return defaultValue;
    }
    return value;
}

void TQVIniFile::WriteBool(QStringView section, QStringView key, bool value)
{
    WriteString(section, key, value ? u"1"_s : u"0"_s);
}

double TQVIniFile::ReadFloat(QStringView section, QStringView key, double defaultValue) const
{
    const QString* text = FindValue(section, key);
    if (text == nullptr) {
        return defaultValue;
    }
    bool ok = false;
    // Text-to-double conversion uses the C locale, so "1.5" reads and "1,5" gives the default.
    const double value = QStringView(*text).trimmed().toDouble(&ok);
    return ok ? value : defaultValue;
}

void TQVIniFile::WriteFloat(QStringView section, QStringView key, double value)
{
    // The shortest form that reads back to the same double is written, so 0.1 is written as "0.1".
    WriteString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

} // namespace qv
