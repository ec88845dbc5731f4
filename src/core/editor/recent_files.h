#pragma once

// The editor's recent files ("Quorvel_MRU.lst" in the per-user folder): the documents opened or
// saved last, newest first, each with the selection start it had, so that reopening a document
// puts the selection back where it was.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

inline constexpr int kMaxRecentFiles = 100;
inline constexpr auto kRecentFilesName = u"Quorvel_MRU.lst";

struct TRecentFile {
    QString Path;
    int SelStart = 0;
    friend bool operator==(const TRecentFile&, const TRecentFile&) = default;
};

// One line of the list file: the path, followed by "(" the selection start ")" when it is above 0.
// A path that itself ends in "(digits)" is written with "(0)" so that reading it back keeps it whole.
[[nodiscard]] QString RecentFileLine(const TRecentFile& file);
// The entry of one line; an empty path for a blank line. A number that is not a plain count (or
// is out of range) is read as part of the path.
[[nodiscard]] TRecentFile ParseRecentFileLine(QStringView line);

class TQVRecentFiles {
public:
    const std::vector<TRecentFile>& Files() const { return fFiles; }
    int Count() const { return int(fFiles.size()); }

    // Reads the list (UTF-8, one entry a line); a missing file is an empty list. Entries beyond
    // the limit, blank lines and repeats are dropped.
    void LoadFromText(const QByteArray& bytes);
    [[nodiscard]] QByteArray SaveToText() const;
    // The file itself: read (an unreadable or missing file gives an empty list) and written
    // atomically (a temporary file renamed over the old one).
    void LoadFromFile(const QString& fileName);
    [[nodiscard]] bool SaveToFile(const QString& fileName) const;

    // Puts an existing file at the top with its selection start (0 when negative). The path is
    // compared by the file it names (its canonical path, exactly: names that differ in case are
    // different files here); a file that does not exist, or a path no line can hold, is not
    // added. False when nothing was added.
    bool Add(const QString& path, int selStart);
    // The selection start remembered for the file (0 when it is not in the list).
    [[nodiscard]] int SelStartOf(const QString& path) const;
    void Clear() { fFiles.clear(); }

private:
    void Insert(TRecentFile file);
    std::vector<TRecentFile> fFiles;
};

// The canonical path of an existing file (symbolic links resolved), empty when it does not exist.
[[nodiscard]] QString CanonicalFilePath(const QString& path);

} // namespace qv
