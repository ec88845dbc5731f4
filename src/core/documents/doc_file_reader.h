#pragma once

// The reader of document files, in steps; TQVDocument::LoadFromStrings runs it.

#include "core/documents/qv_document.h"
#include "core/settings/ini_file.h"

#include <QString>
#include <QStringList>
#include <unordered_set>
#include <vector>

namespace qv {

// The largest document file that is read.
inline constexpr qint64 kMaxDocFileSize = 512LL * 1024 * 1024;

// The lines of a text, as views into it.
using TDocLines = std::vector<QStringView>;

// Shares one copy of each distinct text among the words of a load: readings, definitions and
// frequent words repeat all through a document.
class TStringPool {
public:
    const QString& Intern(QStringView text);

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const { return qHash(text); }
        std::size_t operator()(const QString& text) const { return qHash(QStringView(text)); }
    };
    struct TEqual {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_set<QString, THash, TEqual> fStrings;
};

class TQVDocReader {
public:
    explicit TQVDocReader(TQVDocument& Doc);
    TQVDocLoadResult Load(const TDocLines& Lines, bool LoadWords);

private:
    bool ReadDocProperties(const TQVIniFile& ini); // true when ChineseMain was present
    void DetectOlderFile(const TDocLines& Lines, qsizetype WordsAt);
    void ReadPageLayout(const TQVIniFile& ini);
    void ReadStyles(const TQVIniFile& ini);
    void ReadWords(const TDocLines& Lines, qsizetype First);
    void ReadWord(QStringView Line, const TQVDocFileSettings& Settings);
    QString OlderReading(const TQVWord& Word, const QString& Reading) const;
    void ApplySelection();

    TQVDocument& fDoc;
    TStringPool fPool;
    bool fOlder = false;
    int fStyleCount = 0;
    int fSelFirst = -1;
    int fSelLast = -1;
};

// The text of a file's bytes (UTF-8 with or without a byte-order mark), and its lines (LF or CR LF
// line ends) as views into that text.
QString DocText(const QByteArray& Bytes);
TDocLines SplitDocLines(QStringView Text);

} // namespace qv
