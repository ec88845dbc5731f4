// The name lists: definition languages, parts of speech and categories ("name=id" lines).

#include "core/dictionary/dictionary.h"

#include <algorithm>

namespace qv {

namespace {

// IDs are kept in 1..255 when chosen automatically, so a list holds at most 255 lines.
constexpr int MaxListLines = 255;

struct TNameLine {
    QString Name;
    int ID = -1;
};

TNameLine ParseLine(const QString& Line)
{
    // The split is at the last "=", so a name may itself contain "=". Example: "English (E)=1"
    // gives name "English (E)" and ID 1. No "=" or a non-numeric tail gives ID -1, and the name is
    // not trimmed.
    const qsizetype eq = Line.lastIndexOf(u'=');
    if (eq < 0)
        return {Line, -1};
    bool ok = false;
    const int id = Line.mid(eq + 1).trimmed().toInt(&ok);
    return {Line.left(eq), ok ? id : -1};
}

// The line with the ID, else the first line.
QString LineForID(int CPID, const QStringList& CPList)
{
    for (const QString& line : CPList) {
        if (ParseLine(line).ID == CPID)
            return ParseLine(line).Name;
    }
    // When no line has the ID, the first line's name is used, so the list must not be empty; both
    // callers check this.
    return ParseLine(CPList.first()).Name;
}

// Full text: everything before the last "(" (the blank before it stays).
QString FullTextOf(const QString& Name)
{
    const qsizetype open = Name.lastIndexOf(u'(');
    return open < 0 ? Name : Name.left(open);
}

// Short text: the part between the last "(" and the ")" after it.
QString ShortTextOf(const QString& Name)
{
    const qsizetype open = Name.lastIndexOf(u'(');
    if (open < 0)
        return QString();
    // Example: "English (E)" gives "E". With no ")" after the "(", the rest of the name is taken.
    const qsizetype close = Name.indexOf(u')', open + 1);
    return Name.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

} // namespace

int LanguageLineID(const QString& Line)
{
    const qsizetype eq = Line.lastIndexOf(u'=');
    // Unlike ParseLine, a missing "=" or a non-numeric tail gives 0 here, not -1.
    return eq < 0 ? 0 : Line.sliced(eq + 1).trimmed().toInt();
}

QString LanguageLineName(const QString& Line)
{
    const qsizetype eq = Line.lastIndexOf(u'=');
    return (eq < 0 ? Line : Line.left(eq)).trimmed();
}

QString TDictionary::CPIDToFullText(int CPID, const QStringList& CPList)
{
    return CPList.isEmpty() ? QStringLiteral("-") : FullTextOf(LineForID(CPID, CPList));
}

QString TDictionary::CPIDToShortText(int CPID, const QStringList& CPList)
{
    return CPList.isEmpty() ? QStringLiteral("-") : ShortTextOf(LineForID(CPID, CPList));
}

int TDictionary::CPFullTextToID(const QString& Text, const QStringList& CPList)
{
    // Both sides are trimmed, so "English " from FullTextOf matches "English". Lines without a
    // valid ID are skipped, and no match gives 0.
    const QString wanted = Text.trimmed();
    for (const QString& line : CPList) {
        const TNameLine parsed = ParseLine(line);
        if (parsed.ID >= 0 && FullTextOf(parsed.Name).trimmed() == wanted)
            return parsed.ID;
    }
    return 0;
}

int TDictionary::CPFindShortText(const QString& Text, const QStringList& CPList)
{
    // Empty text and "-" (what CPIDToShortText shows for an empty list) map to 0. An unknown short
    // text gives -1, so the caller can tell it apart from a real match.
    if (Text.isEmpty() || Text == u"-")
        return 0;
    for (const QString& line : CPList) {
        const TNameLine parsed = ParseLine(line);
        if (parsed.ID >= 0 && ShortTextOf(parsed.Name) == Text)
            return parsed.ID;
    }
    return -1;
}

int TDictionary::CPShortTextToID(const QString& Text, QStringList& CPList, bool AddIfNotExist)
{
    const int id = CPFindShortText(Text, CPList);
    if (id >= 0)
        return id;
    if (AddIfNotExist && CPList.size() < MaxListLines)
        return std::max(CPAddRow(CPList, Text, Text), 0);
    return 0;
}

int TDictionary::CPAddRow(QStringList& CPList, const QString& FullText, const QString& ShortText, int ID)
{
    // Lines with IDs from 0 to 255 are marked used. An explicit ID that is already used is
    // refused.
    if (CPList.size() >= MaxListLines || ID > 255)
        return -1;
    bool used[256] = {};
    for (const QString& line : CPList) {
        const int id = ParseLine(line).ID;
        if (id >= 0 && id <= 255)
            used[id] = true;
    }
    if (ID >= 0 && used[ID])
        return -1;
    // Takes the lowest unused ID from 1 up; the loop condition stops the search once ID is set.
    // Example: with 1, 2 and 4 used, the new line gets 3.
    for (int candidate = 1; ID < 0 && candidate <= 255; ++candidate) {
        if (!used[candidate])
            ID = candidate;
    }
    if (ID < 0)
        return -1;
    // Example: "Noun" with "n" and ID 3 adds "Noun (n)=3" and marks the dictionary unsaved.
    CPList.append(FullText.trimmed() + u" (" + ShortText + u")=" + QString::number(ID));
    fSaved = false;
    return ID;
}

void TDictionary::GetCPDefCounts(TDictDefCounts& DictDefCounts) const
{
    // The table is laid out in 256-entry blocks per language: block lang-1 counts parts of speech,
    // block 4+lang-1 counts categories, and block 8+lang-1 uses entries 1 and 2 for the two user
    // flags. Example: language 2 with POS 7 counts at 263, and category 3 at 1283. Definitions
    // with a language outside 1..DictLanguageCount are not counted.
    DictDefCounts.fill(0);
    ScanBlock(nullptr, [&](int start) {
        const int lang = DefLangFromStartByte(start);
        if (lang < 1 || lang > DictLanguageCount)
            return;
        const int block = lang - 1;
        ++DictDefCounts[std::size_t(block * 256 + DefPOSIDFromStartByte(start))];
        ++DictDefCounts[std::size_t((4 + block) * 256 + DefCatIDFromStartByte(start))];
        const int flags = DefFlagsFromStartByte(start);
        if (flags & Def_UserFlag1)
            ++DictDefCounts[std::size_t((8 + block) * 256 + 1)];
        if (flags & Def_UserFlag2)
            ++DictDefCounts[std::size_t((8 + block) * 256 + 2)];
    });
}

TDefCorrectLang TDictionary::GetDefCorrectLang(int LanguageID) const
{
    for (const QString& line : LanguageList) {
        const TNameLine parsed = ParseLine(line);
        if (parsed.ID != LanguageID)
            continue;
        // The first line with the ID decides. Any name starting with "ENGLIS" counts as English,
        // while German needs the whole untrimmed name to be exactly "DEUTSCH" or "GERMAN", case
        // aside.
        const QString name = parsed.Name.toUpper();
        if (name.startsWith(u"ENGLIS"))
            return TDefCorrectLang::dclEnglish;
        if (name == u"DEUTSCH" || name == u"GERMAN")
            return TDefCorrectLang::dclGerman;
        return TDefCorrectLang::dclNone;
    }
    return TDefCorrectLang::dclNone;
}

} // namespace qv
