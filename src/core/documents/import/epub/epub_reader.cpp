// Reading a book's archive: only the entries the import needs are ever extracted (the mimetype,
// the container, the package document, the tables of contents and the content files), never more
// bytes than the limits allow, whatever sizes the archive claims.

#include "core/documents/import/epub/epub_reader.h"

#include "core/char_lookup/char_sets.h"
#include "core/chardata/char_data.h"
#include "core/documents/import/epub/book_text.h"
#include "core/documents/import/epub/epub_paths.h"
#include "core/romanization/char_classes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <zip.h>

namespace qv {

using namespace Qt::StringLiterals;

// Zip is null when opening failed, so the destructor closes nothing then; zip_discard closes
// without writing anything back.
struct TQVEpubReader::TArchive {
    QByteArray Data; // the book in memory (LoadData); libzip reads it in place
    zip_t* Zip = nullptr;
    ~TArchive()
    {
        if (Zip != nullptr)
            zip_discard(Zip);
    }
};

namespace {

const QString kMimeType = u"application/epub+zip"_s;

// Tests the raw manifest href case-sensitively and needs at least seven characters, so "ch1.htm"
// passes and "c.html" does not.
bool IsContentHref(const QString& Href)
{
    return Href.size() >= 7 &&
           (Href.endsWith(u".xhtml") || Href.endsWith(u".html") || Href.endsWith(u".htm"));
}

// Unlike IsContentHref, matches archive entry names in any case; used for the content scan in
// DecideSourceLang.
bool IsContentEntry(const QString& Name)
{
    return Name.endsWith(u".xhtml", Qt::CaseInsensitive) || Name.endsWith(u".html", Qt::CaseInsensitive) ||
           Name.endsWith(u".htm", Qt::CaseInsensitive);
}

QString TooLargeMessage(const QString& Name, qint64 Size, qint64 MaxBytes)
{
    return u"\"%1\" is too large to read (%2 bytes; at most %3 are read from one file of a book)."_s.arg(Name)
        .arg(Size)
        .arg(MaxBytes);
}

} // namespace

// Assigning a fresh object resets every field to its default.
void TQVEpubFileInfo::Clear()
{
    *this = TQVEpubFileInfo();
}

TQVEpubReader::TQVEpubReader(const TdmCharData* CharData) : fCharData(CharData) {}

TQVEpubReader::~TQVEpubReader() = default;

// Resetting UnZipper closes the archive; FDefaultSimp, fCharData and fRomanizer are kept, so a
// romanizer set once applies to every later load.
void TQVEpubReader::Clear()
{
    UnZipper.reset();
    FContentFiles.clear();
    FMimeTypeOK = false;
    FZipContentFolder.clear();
    FMetaData = {};
    FSourceLang = 0;
    fError.clear();
}

bool TQVEpubReader::LoadFile(const QString& FileName, bool DefaultSimp)
{
    Clear();
    FDefaultSimp = DefaultSimp;
    if (!QFileInfo(FileName).isFile())
        return false;
    int error = 0;
    // On failure UnZipper stays null, so EntrySize answers -1 and every later read reports the
    // file as missing.
    zip_t* zip = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &error);
    if (zip == nullptr) {
        fError = u"The file is not a ZIP archive, so it is no EPUB book."_s;
        return true;
    }
    UnZipper = std::make_unique<TArchive>();
    UnZipper->Zip = zip;
    ReadPackage();
    return true;
}

void TQVEpubReader::LoadData(const QByteArray& Data, bool DefaultSimp)
{
    Clear();
    FDefaultSimp = DefaultSimp;
    UnZipper = std::make_unique<TArchive>();
    // The buffer source reads these bytes in place (freep 0), so they are kept in the same object
    // as Zip and live exactly as long.
    UnZipper->Data = Data;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(UnZipper->Data.constData(), zip_uint64_t(UnZipper->Data.size()), 0, &error);
    if (source != nullptr) {
        UnZipper->Zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        // zip_open_from_source takes over the source only on success; on failure it is still the
        // caller's and is freed here.
        if (UnZipper->Zip == nullptr)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    if (UnZipper->Zip == nullptr) {
        UnZipper.reset();
        fError = u"The file is not a ZIP archive, so it is no EPUB book."_s;
        return;
    }
    ReadPackage();
}

const TQVEpubFileInfo* TQVEpubReader::GetContentFileInfo(int ID) const
{
    // FContentFiles changes only on Clear and loads, so a returned pointer stays valid until the
    // next one.
    return ID >= 0 && ID < ContentFileCount() ? &FContentFiles[std::size_t(ID)] : nullptr;
}

qint64 TQVEpubReader::EntrySize(const QString& Name) const
{
    if (!UnZipper || Name.isEmpty())
        return -1;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(UnZipper->Zip, Name.toUtf8().constData(), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0)
        return -1;
    // A size beyond INT64_MAX is clamped, so it still exceeds any MaxBytes and is refused rather
    // than wrapping negative and reading as missing.
    return stat.size > zip_uint64_t(INT64_MAX) ? INT64_MAX : qint64(stat.size);
}

bool TQVEpubReader::ReadEntry(const QString& Name, qint64 MaxBytes, QByteArray& Data, QString& Problem)
{
    Data.clear();
    const qint64 size = EntrySize(Name);
    if (size < 0) {
        Problem = u"The book has no file \"%1\"."_s.arg(Name);
        return false;
    }
    if (size > MaxBytes) {
        Problem = TooLargeMessage(Name, size, MaxBytes);
        return false;
    }
    zip_file_t* file = zip_fopen(UnZipper->Zip, Name.toUtf8().constData(), 0);
    if (file == nullptr) {
        Problem =
            u"\"%1\" cannot be read from the book (damaged, encrypted or packed in an unknown way)."_s.arg(
                Name);
        return false;
    }
    // The header's size is only a claim: never read more than the limit and one byte beyond it.
    Data.resize(qsizetype(size) + 1);
    qsizetype filled = 0;
    bool ok = true;
    while (filled < Data.size()) {
        const zip_int64_t read = zip_fread(file, Data.data() + filled, zip_uint64_t(Data.size() - filled));
        if (read < 0) {
            ok = false;
            break;
        }
        // zip_fread returns 0 at the end of the data, so a shorter entry leaves filled below size
        // and is refused.
        if (read == 0)
            break;
        filled += qsizetype(read);
    }
    zip_fclose(file);
    if (!ok || filled != size) {
        Data.clear();
        Problem =
            u"\"%1\" cannot be read from the book (damaged, encrypted or packed in an unknown way)."_s.arg(
                Name);
        return false;
    }
    Data.truncate(filled);
    return true;
}

TQVEpubText TQVEpubReader::ReadEntryText(const QString& Name)
{
    TQVEpubText result;
    QByteArray data;
    if (!ReadEntry(Name, kMaxEpubEntryBytes, data, result.Problem))
        return result;
    // A replacement note from decoding still leaves Ok true, with the entry name put before the
    // Problem.
    TQVDecodedText decoded = DecodeImportBytes(data, false);
    result.Ok = true;
    result.Text = std::move(decoded.Text);
    if (!decoded.Problem.isEmpty())
        result.Problem = u"%1: %2"_s.arg(Name, decoded.Problem);
    return result;
}

TQVEpubText TQVEpubReader::ReadFileText(const QString& FileName)
{
    // Hrefs resolve against the package document's folder: "OEBPS/" with "../Text/c1.xhtml" gives
    // "Text/c1.xhtml".
    const QString entry = ResolveArchiveHref(FZipContentFolder, FileName);
    if (entry.isEmpty())
        return {false, {}, u"\"%1\" names no file of the book."_s.arg(FileName)};
    return ReadEntryText(entry);
}

QString TQVEpubReader::GetFileText(const QString& FileName)
{
    return ReadFileText(FileName).Text;
}

TQVEpubText TQVEpubReader::ReadContentText(int ID)
{
    const TQVEpubFileInfo* info = GetContentFileInfo(ID);
    // An out-of-range ID gives a default result: Ok false with an empty Problem.
    if (info == nullptr)
        return {};
    if (!info->Found())
        return {false, {}, u"The book has no file \"%1\"."_s.arg(info->FileName)};
    return ReadEntryText(info->EntryName);
}

bool TQVEpubReader::ReadContainer(QString& PackagePath)
{
    QByteArray data;
    QString problem;
    if (zip_get_num_entries(UnZipper->Zip, 0) <= 0) {
        fError = u"The archive is empty."_s;
        return false;
    }
    // mimetype must be at most 256 bytes and equal the media type exactly, with no trailing
    // newline or padding.
    FMimeTypeOK = ReadEntry(u"mimetype"_s, 256, data, problem) && data == kMimeType.toLatin1();
    if (!FMimeTypeOK) {
        fError = u"The archive is no EPUB book: it has no \"mimetype\" file holding \"%1\"."_s.arg(kMimeType);
        return false;
    }
    const TQVEpubText container = ReadEntryText(u"META-INF/container.xml"_s);
    PackagePath = container.Ok ? ParseEpubContainer(container.Text) : QString();
    // The path is a URL relative to the archive's root.
    PackagePath = ResolveArchiveHref(QString(), PackagePath);
    if (PackagePath.isEmpty()) {
        fError = u"The book's container (META-INF/container.xml) names no package document."_s;
        return false;
    }
    return true;
}

void TQVEpubReader::ReadPackage()
{
    QString packagePath;
    if (!ReadContainer(packagePath))
        return;
    // Every href of the package resolves against this folder, so it must be set before AttachFiles
    // and AttachTocTitles run.
    FZipContentFolder = ArchiveFolderOf(packagePath);
    const TQVEpubText opf = ReadEntryText(packagePath);
    const TQVEpubPackage package = opf.Ok ? ParseEpubPackage(opf.Text) : TQVEpubPackage();
    if (!package.Parsed) {
        fError = u"The book's package document \"%1\" cannot be read."_s.arg(packagePath);
        return;
    }
    AttachFiles(package);
    // A book that stops here keeps empty metadata and FSourceLang 0.
    if (FContentFiles.empty()) {
        fError = u"No file of the book's reading order is an HTML or XHTML file."_s;
        return;
    }
    FMetaData = package.MetaData;
    const QString language = FMetaData.Language.trimmed();
    // Only zh-Hans and zh-Hant decide, in any case; anything else, "zh-CN" or an empty language
    // included, gives 255, undecided, and characters are counted instead.
    FSourceLang = language.compare(u"zh-hans", Qt::CaseInsensitive) == 0   ? 1
                  : language.compare(u"zh-hant", Qt::CaseInsensitive) == 0 ? 2
                                                                           : 255;
    AttachTocTitles(package);
    for (TQVEpubFileInfo& info : FContentFiles)
        info.FileSize = info.Found() ? std::max<qint64>(EntrySize(info.EntryName), 0) : 0;
    if (FSourceLang == 255)
        DecideSourceLang();
    // Romanizing comes last because the romanizer is given FSourceLang, which is 1 or 2 by now.
    RomanizeTitles();
}

void TQVEpubReader::AttachFiles(const TQVEpubPackage& Package)
{
    for (const TQVEpubSpineItem& item : Package.Spine) {
        // At most kMaxEpubSpineItems entries are kept; later spine items are ignored.
        if (int(FContentFiles.size()) >= kMaxEpubSpineItems)
            break;
        TQVEpubFileInfo info;
        info.SpineID = item.IdRef;
        info.Linear = item.Linear;
        FContentFiles.push_back(std::move(info));
    }
    for (const TQVEpubManifestItem& item : Package.Manifest) {
        if (!IsContentHref(HrefWithoutFragment(item.Href).toString()))
            continue;
        for (TQVEpubFileInfo& info : FContentFiles) {
            // A manifest item fills only the first spine entry with its id that has no file yet; a
            // second spine entry with the same idref gets a file only from a second manifest item
            // with that id.
            if (info.SpineID == item.Id && info.FileName.isEmpty()) {
                info.FileName = item.Href;
                const QString entry = ResolveArchiveHref(FZipContentFolder, item.Href);
                // A file the archive lacks stays in the list, but cannot be chosen.
                info.EntryName = EntrySize(entry) >= 0 ? entry : QString();
                break;
            }
        }
    }
    // Spine entries without an (X)HTML file are no content files.
    std::erase_if(FContentFiles, [](const TQVEpubFileInfo& info) { return info.FileName.isEmpty(); });
}

bool TQVEpubReader::AttachTitles(const std::vector<TQVEpubTocEntry>& Entries, const QString& TocFolder)
{
    bool attached = false;
    for (const TQVEpubTocEntry& entry : Entries) {
        if (entry.Title.isEmpty())
            continue;
        // By the file the entry points to, else by a navPoint id that equals a spine idref.
        const QString target = ResolveArchiveHref(TocFolder, entry.Href);
        TQVEpubFileInfo* match = nullptr;
        for (TQVEpubFileInfo& info : FContentFiles) {
            // Matching compares with EntryName, so files missing from the archive never match this
            // way; the fragment is cut, so "c1.xhtml#sec2" matches "c1.xhtml".
            if (!target.isEmpty() && info.EntryName == target) {
                match = &info;
                break;
            }
        }
        // The id fallback runs only when no file matched.
        for (std::size_t i = 0; match == nullptr && i < FContentFiles.size(); ++i) {
            if (!entry.Id.isEmpty() && FContentFiles[i].SpineID == entry.Id)
                match = &FContentFiles[i];
        }
        // Several entries may point into one file: the first names it.
        if (match != nullptr && match->TocTitle.isEmpty()) {
            match->TocTitle = entry.Title;
            attached = true;
        }
    }
    // True when at least one title was set, which keeps AttachTocTitles from falling back to the
    // navigation document.
    return attached;
}

void TQVEpubReader::AttachTocTitles(const TQVEpubPackage& Package)
{
    // The NCX: the manifest item the spine names, else "toc.ncx", else any item of its type.
    QString ncx;
    QString nav;
    for (const TQVEpubManifestItem& item : Package.Manifest) {
        // A later item with the toc id overwrites ncx; nav keeps the first item whose properties
        // include "nav".
        if (!Package.TocId.isEmpty() && item.Id == Package.TocId)
            ncx = ResolveArchiveHref(FZipContentFolder, item.Href);
        if (nav.isEmpty() && item.Properties.split(u' ').contains(u"nav"))
            nav = ResolveArchiveHref(FZipContentFolder, item.Href);
    }
    // EntrySize answers -1 for an empty name, so a missing or unresolvable toc item falls through
    // to the fallbacks.
    if (EntrySize(ncx) < 0)
        ncx = FZipContentFolder + u"toc.ncx"_s;
    // The search stops at the first NCX-typed item whose resolved entry exists in the archive.
    for (std::size_t i = 0; EntrySize(ncx) < 0 && i < Package.Manifest.size(); ++i) {
        if (Package.Manifest[i].MediaType == u"application/x-dtbncx+xml")
            ncx = ResolveArchiveHref(FZipContentFolder, Package.Manifest[i].Href);
    }
    bool attached = false;
    if (EntrySize(ncx) >= 0) {
        const TQVEpubText text = ReadEntryText(ncx);
        // The NCX counts only if it attaches a title; one that parses but matches nothing still
        // lets the navigation document be tried.
        attached = text.Ok && AttachTitles(ParseEpubNcx(text.Text), ArchiveFolderOf(ncx));
    }
    // A book without a usable NCX: the navigation document.
    if (!attached && EntrySize(nav) >= 0) {
        const TQVEpubText text = ReadEntryText(nav);
        if (text.Ok)
            AttachTitles(ParseEpubNav(text.Text), ArchiveFolderOf(nav));
    }
}

void TQVEpubReader::DecideSourceLang()
{
    const TdmCharData& data = fCharData != nullptr ? *fCharData : dmCharData();
    int chinese = 0, simpOnly = 0, tradOnly = 0, spaces = 0, other = 0;
    // The counters accumulate across calls, so the book title and all table-of-contents titles are
    // counted together.
    CountCharSets(data, FMetaData.Title, false, true, chinese, simpOnly, tradOnly, spaces, other);
    for (const TQVEpubFileInfo& info : FContentFiles)
        CountCharSets(data, info.TocTitle, false, false, chinese, simpOnly, tradOnly, spaces, other);
    // The titles decide when one set outweighs the other, or when a tie comes with at least 100
    // Chinese characters; otherwise content files are scanned.
    if (simpOnly == tradOnly && chinese < 100) {
        // The titles do not decide: the content files, in archive order, until they do.
        qint64 budget = kMaxEpubCountBytes;
        const zip_int64_t count = zip_get_num_entries(UnZipper->Zip, 0);
        // The scan runs while the counts stay tied, no more than 1000 Chinese characters are seen
        // and budget remains; with 10 MB left an entry may be at most 10 MB, and a larger one is
        // skipped, not cut.
        for (zip_int64_t i = 0; i < count && simpOnly == tradOnly && chinese <= 1000 && budget > 0; ++i) {
            const QString name = QString::fromUtf8(zip_get_name(UnZipper->Zip, zip_uint64_t(i), 0));
            QByteArray bytes;
            QString problem;
            if (!IsContentEntry(name) ||
                !ReadEntry(name, std::min(budget, kMaxEpubEntryBytes), bytes, problem))
                continue;
            // Only bytes actually read are charged; refused entries cost nothing.
            budget -= bytes.size();
            CountCharSets(data, DecodeImportBytes(bytes, false).Text, false, false, chinese, simpOnly,
                          tradOnly, spaces, other);
        }
    }
    // A tie falls back to FDefaultSimp: 1 for simplified, 2 for traditional.
    FSourceLang = tradOnly > simpOnly ? 2 : simpOnly > tradOnly ? 1 : FDefaultSimp ? 1 : 2;
}

void TQVEpubReader::RomanizeTitles()
{
    // Without a romanizer the Rom fields stay empty, as Clear and the fresh file infos left them.
    if (!fRomanizer)
        return;
    const auto romanize = [this](const QString& Text) {
        QString rom = fRomanizer(Text, FSourceLang);
        if (!rom.isEmpty())
            rom[0] = rom[0].toUpper();
        return rom;
    };
    // Titles without CJK characters get no romanization.
    if (HasCJKChars(FMetaData.Title))
        FMetaData.TitleRom = romanize(FMetaData.Title);
    for (TQVEpubFileInfo& info : FContentFiles) {
        if (HasCJKChars(info.TocTitle))
            info.TocTitleRom = romanize(info.TocTitle);
    }
}

} // namespace qv
