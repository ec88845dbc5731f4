#pragma once

// The logic of the "Dictionary Settings" dialog: copies of the dictionary's languages, parts of
// speech and categories that the dialog edits, with the rules for adding, removing, moving and
// re-assigning rows. Deleting a language's definitions and re-assigning definitions act on the
// dictionary at once; the lists themselves change only when the edit is applied.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

class TDictionary;

struct TNameRow {
    int ID = 0;
    QString FullText; // a language's name
    QString ShortText;
};

// Parts of speech or categories.
enum class TNameListKind { PartsOfSpeech, Categories };

class TNameListEditor {
public:
    static constexpr int MaxLanguages = 4;
    static constexpr int MaxNameID = 255;

    // Reads the dictionary's lists and the number of languages shown.
    TNameListEditor(TDictionary& Dict, int DisplayLanguageCount);

    // Something was changed since the lists were read: the dialog's OK is enabled.
    [[nodiscard]] bool Changed() const { return fChanged; }

    // ---- Languages ----
    [[nodiscard]] const std::vector<TNameRow>& Languages() const { return fLanguages; }
    [[nodiscard]] int DisplayLanguageCount() const;
    void SetDisplayLanguageCount(int Count);
    void RenameLanguage(int Row, const QString& Name);
    [[nodiscard]] bool CanAddLanguage() const { return int(fLanguages.size()) < MaxLanguages; }
    [[nodiscard]] bool CanRemoveLanguage() const { return fLanguages.size() >= 2; }
    // A row with the lowest free ID and the name "NewLanguage", made unique.
    void AddLanguage();
    // The number of definitions a removal deletes (the dialog asks first when there are any).
    [[nodiscard]] int LanguageDefCount(int Row) const;
    // Deletes the language's definitions from the dictionary at once and removes the row.
    void RemoveLanguage(int Row);
    void MoveLanguage(int Row, int Step); // -1 up, +1 down

    // ---- Parts of speech and categories ----
    [[nodiscard]] const std::vector<TNameRow>& Names(TNameListKind Kind) const;
    void EditName(TNameListKind Kind, int Row, const QString& FullText, const QString& ShortText);
    // A row with the lowest free ID 1..255, "Part of Speech N" / "POSN" or "Category N" / "CatN";
    // false when every ID is used.
    bool AddName(TNameListKind Kind);
    // The number of definitions (of the language, 0 every language) using the row's ID.
    [[nodiscard]] int NameDefCount(TNameListKind Kind, int Row, int Language) const;
    // Removes the row; definitions using it get no part of speech (category), at once.
    void RemoveName(TNameListKind Kind, int Row);
    // Gives the definitions (of the language, 0 every language) that use the row's ID the new ID,
    // at once; a new ID without a row gets one. False (nothing done) for an ID above 255 or the
    // row's own ID.
    bool ReassignName(TNameListKind Kind, int Row, int NewID, int Language);

    // ---- User flags ----
    void ClearUserFlag(int Flag);

    // Writes the edited lists into the dictionary (which is then unsaved).
    void Apply();

private:
    std::vector<TNameRow>& NameRows(TNameListKind Kind);
    [[nodiscard]] QString UniqueLanguageName(QString Name) const;

    TDictionary& fDict;
    std::vector<TNameRow> fLanguages;
    std::vector<TNameRow> fPOS;
    std::vector<TNameRow> fCategories;
    int fDisplayLanguageCount = 1;
    bool fChanged = false;
};

} // namespace qv
