#pragma once

// An EPUB book read from its ZIP archive: the container names the package document, whose spine
// gives the content files in reading order, whose manifest gives their files and whose metadata
// the title; the NCX (or the navigation document) gives the titles of the chapters. The archive
// stays open so that the content files can be read while the user chooses among them.

#include "core/documents/import/epub/epub_package.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class TdmCharData;

// The most bytes read from one entry of a book (a content file or a package document); a larger
// entry is refused, whatever its header claims.
inline constexpr qint64 kMaxEpubEntryBytes = 32 * 1024 * 1024;
// The most bytes read in all while the book's character set is worked out.
inline constexpr qint64 kMaxEpubCountBytes = 64 * 1024 * 1024;
// The most spine entries a book may list.
inline constexpr int kMaxEpubSpineItems = 20000;

// One content file of the book, in spine order.
class TQVEpubFileInfo {
public:
    void Clear();

    QString SpineID;     // the spine item's idref
    bool Linear = true;  // false for linear="no"
    QString TocTitle;    // the title from the table of contents
    QString TocTitleRom; // its romanization, computed
    QString FileName;    // the manifest href, relative to the package document
    qint64 FileSize = 0; // the file's uncompressed size in the archive
    QString EntryName;   // the archive entry the href resolves to; empty when there is none
    bool Found() const { return !EntryName.isEmpty(); }
};

// Text read from the book, or why it could not be.
struct TQVEpubText {
    bool Ok = false;
    QString Text;
    QString Problem; // why it was not read, or what was replaced in it
};

class TQVEpubReader {
public:
    // Over the given character data (null: the program's), used to tell the character set.
    explicit TQVEpubReader(const TdmCharData* CharData = nullptr);
    ~TQVEpubReader();
    TQVEpubReader(const TQVEpubReader&) = delete;
    TQVEpubReader& operator=(const TQVEpubReader&) = delete;

    // Clears, then reads the book when the file exists; true whenever it exists, even when it is
    // no valid book (ContentFileCount is then 0 and ErrorMessage says why).
    bool LoadFile(const QString& FileName, bool DefaultSimp);
    // The same over a book held in memory.
    void LoadData(const QByteArray& Data, bool DefaultSimp);
    // Closes the archive and empties everything.
    void Clear();

    bool MimeTypeOK() const { return FMimeTypeOK; }
    const QString& ZipContentFolder() const { return FZipContentFolder; }
    const TQVEpubMetaData& MetaData() const { return FMetaData; }
    int ContentFileCount() const { return int(FContentFiles.size()); }
    // The ID-th content file (from 0); null when out of range.
    const TQVEpubFileInfo* GetContentFileInfo(int ID) const;
    // 1 simplified, 2 traditional.
    int SourceLang() const { return FSourceLang; }
    // Why the book could not be read; empty when it could.
    const QString& ErrorMessage() const { return fError; }

    // The content file `FileName` (an href relative to the package document) as text; empty when
    // the archive has no such entry or it cannot be read.
    QString GetFileText(const QString& FileName);
    // The same with the reason of a failure or a replacement.
    TQVEpubText ReadFileText(const QString& FileName);
    // The text of the ID-th content file.
    TQVEpubText ReadContentText(int ID);

    // How titles are romanized (text, character set 1 or 2); without one no romanization is made.
    void SetRomanizer(std::function<QString(const QString&, int)> Romanizer)
    {
        fRomanizer = std::move(Romanizer);
    }

private:
    struct TArchive;
    void ReadPackage();
    bool ReadContainer(QString& PackagePath);
    void AttachFiles(const TQVEpubPackage& Package);
    void AttachTocTitles(const TQVEpubPackage& Package);
    bool AttachTitles(const std::vector<TQVEpubTocEntry>& Entries, const QString& TocFolder);
    void DecideSourceLang();
    void RomanizeTitles();
    // The bytes of an archive entry (at most MaxBytes); false with the reason in `Problem`.
    bool ReadEntry(const QString& Name, qint64 MaxBytes, QByteArray& Data, QString& Problem);
    TQVEpubText ReadEntryText(const QString& Name);
    qint64 EntrySize(const QString& Name) const;

    std::unique_ptr<TArchive> UnZipper;
    std::vector<TQVEpubFileInfo> FContentFiles;
    bool FMimeTypeOK = false;
    QString FZipContentFolder;
    TQVEpubMetaData FMetaData;
    bool FDefaultSimp = true;
    int FSourceLang = 0;
    QString fError;
    const TdmCharData* fCharData;
    std::function<QString(const QString&, int)> fRomanizer;
};

} // namespace qv
