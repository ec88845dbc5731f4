#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// How an ini file is written: the settings file is plain UTF-8 with LF line ends; document files and
// the document default files carry a byte-order mark and CR LF line ends.
struct TIniWriteOptions {
    bool WithBom = false;
    bool CrLf = false;
};

// An ini file held in memory: sections of name=value lines.
//
// Sections and keys keep the order in which they were read or first written; names of sections and
// keys compare ignoring case; values are kept exactly as they stand after the first "=" (no escaping,
// no quoting). Lines that are not name=value pairs (comments, stray text) are kept in place and
// written back unchanged, so a damaged file loses nothing when the program rewrites it. Line breaks
// cannot be stored in a line-based file: writing a value, key or section name replaces CR and LF by a
// space so that nothing written can ever add lines or sections of its own.
class TQVIniFile {
public:
    // The largest file that LoadFromFile accepts; settings and documents are far smaller.
    static constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

    TQVIniFile() = default;

    void Clear();

    // Reads a file. A missing, unreadable or oversized file leaves the ini empty and returns false.
    [[nodiscard]] bool LoadFromFile(const QString& fileName);
    // Reads UTF-8 bytes (with or without a byte-order mark); invalid sequences become U+FFFD.
    void LoadFromBytes(const QByteArray& bytes);
    void LoadFromText(QStringView text);

    [[nodiscard]] QByteArray ToBytes(const TIniWriteOptions& options) const;
    QString ToText(QStringView lineEnd = u"\n") const;
    // Writes a temporary file beside the target and renames it over the old one; false on failure,
    // in which case the old file is untouched.
    [[nodiscard]] bool SaveToFile(const QString& fileName, const TIniWriteOptions& options) const;

    bool SectionExists(QStringView section) const;
    bool ValueExists(QStringView section, QStringView key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(QStringView section) const; // the keys, in order
    void EraseSection(QStringView section);
    void DeleteKey(QStringView section, QStringView key);
    // Gives a section another name in place; an existing section of the new name is erased first.
    void RenameSection(QStringView section, QStringView newName);

    QString ReadString(QStringView section, QStringView key, const QString& defaultValue) const;
    // Line breaks in the key or the value become spaces. A key that would not read back as one (empty, or
    // starting with "[" or ";", or holding "=") is refused: nothing is written.
    void WriteString(QStringView section, QStringView key, const QString& value);
    // Whether a key, trimmed and on one line, reads back as the same key.
    [[nodiscard]] static bool IsWritableKey(QStringView key);
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives the default.
    int ReadInteger(QStringView section, QStringView key, int defaultValue) const;
    void WriteInteger(QStringView section, QStringView key, int value);
    // Written as "1" or "0"; read from a number (0 is false) or "True"/"False".
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    void WriteBool(QStringView section, QStringView key, bool value);
    double ReadFloat(QStringView section, QStringView key, double defaultValue) const;
    void WriteFloat(QStringView section, QStringView key, double value);

    // The number parsers behind ReadInteger and ReadBool, for callers that read values themselves.
    static bool ParseInteger(QStringView text, int& value);
    static bool ParseBool(QStringView text, bool& value);

private:
    struct TLine {
        QString Key;   // empty for a kept raw line
        QString Value; // the value, or the whole raw line
        bool Raw = false;
    };
    struct TSection {
        QString Name;
        std::vector<TLine> Lines;
        QHash<QString, int> KeyIndex; // case-folded key -> first line with that key
        void Reindex();
    };

    static QString Fold(QStringView name) { return name.toString().toCaseFolded(); }
    const TSection* FindSection(QStringView section) const;
    TSection* FindSection(QStringView section);
    TSection& AddSection(QStringView section);
    const QString* FindValue(QStringView section, QStringView key) const;
    void ReindexSections();

    std::vector<QString> fPrologue; // lines before the first section, kept as they were
    std::vector<TSection> fSections;
    QHash<QString, int> fSectionIndex; // case-folded name -> index in fSections
};

} // namespace qv
