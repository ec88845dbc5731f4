/*
 * Reads the texts of results rows from the dictionary and keeps the results grid's list of row
 * IDs. Each row's texts are cached until it is refreshed, remapped or its definition mask changes.
 * SetWordIDs filters, caps and rank-sorts a search's IDs, while AppendRow adds rows in text order
 * and marks the list unsorted. TResultTextSettings::FromOptions gathers what LoadResultRow needs
 * from the settings.
 */
#include "core/shell/result_rows.h"

#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/word_text.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"
#include "core/shell/definition_text.h"
#include "core/shell/display_commands.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

QString TruncatedResultsText(int shown, int found)
{
    // For example, 1000 shown of 2500 found gives "the first 1000 of 2500 words are shown".
    return u"Search results have been truncated: the first %1 of %2 words are shown."_s.arg(shown).arg(found);
}

bool IsCharacterRowID(int id)
{
    // The range covers characters U+0021 to U+FFFF. Zero and -1 to -32, which would be space and
    // control codes, are excluded.
    return id >= -65535 && id <= -33;
}

bool IsResultRowID(int id, int wordCount)
{
    return (id >= 1 && id <= wordCount) || IsCharacterRowID(id);
}

namespace {

// A character that the dictionary lacks: its usual reading from the character tables.
void LoadCharacterRow(TResultRowData& row, char16_t code, const TResultTextSettings& settings)
{
    row.Chars = QString(QChar(code));
    row.Trad = SimpToTrad(row.Chars);
    TCandList readings;
    if (IsCantRomScheme(settings.RomScheme)) {
        GetCantRomCandidates(code, readings);
        // Takes the first candidate reading in the table.
        row.Romanization = CantRomIDToText(readings.First(), settings.RomScheme);
    } else {
        GetMandRomCandidates(code, settings.CharSet == 2, true, readings);
        row.Romanization = MandRomIDToText(readings.First(), settings.RomScheme);
    }
    row.Texts.Chars = row.Chars;
    row.Texts.Romanization = row.Romanization;
    // Marks the row as not found, so the row shows the grey not-found marker.
    row.Texts.NotFound = true;
}

// One tone digit per character of a word's reading as shown; empty when they do not line up.
QString ReadingTones(TDictionary& dict, int id, const QString& shown, int scheme)
{
    const bool mandarin = IsMandRomScheme(scheme);
    const QString tones =
        ToneDigitsParallel(mandarin ? dict.GetCWMandRaw(id) : dict.GetCWCantRaw(id), scheme, true);
    // Returns an empty string when the raw reading's digits do not match the shown reading in
    // length, which turns tone colouring off for that reading.
    return tones.size() == shown.size() ? tones : QString();
}

} // namespace

TResultRowData LoadResultRow(TDictionary& dict, int id, const TResultTextSettings& settings,
                             const QString& defMask)
{
    TResultRowData row;
    if (IsCharacterRowID(id)) {
        // Negating the ID recovers the character code: ID -20013 gives U+4E2D.
        LoadCharacterRow(row, char16_t(-id), settings);
        return row;
    }
    // Character set 2 means traditional. Every other value shows simplified.
    const bool simplified = settings.CharSet != 2;
    row.Chars = dict.GetCWChinese(id, simplified);
    row.Trad = dict.GetCWTrad(id);
    // The tone override replaces a single character, so the tone digits computed below still line
    // up with the reading.
    row.Romanization = ApplyFinalToneOverride(dict.GetChinWord_Romanization(id, settings.RomScheme),
                                              row.Chars, settings.RomScheme, settings.OverrideFinalTone);
    row.Defs = dict.GetCWDefsText(id, settings.MainLanguage);

    TResultRowTexts& texts = row.Texts;
    texts.Chars = row.Chars;
    if (settings.SimpAndTrad) {
        const QString other = dict.GetCWChinese(id, !simplified);
        // The other form is shown only when it differs from the characters shown.
        if (other != row.Chars)
            texts.OtherChars = other;
    }
    texts.Romanization = row.Romanization;
    texts.RomanizationIsCantonese = IsCantRomScheme(settings.RomScheme);
    texts.RomanizationTones = ReadingTones(dict, id, row.Romanization, settings.RomScheme);
    // A scheme of 0 means only one reading is shown.
    if (settings.OtherRomScheme > 0) {
        texts.OtherRomanization = dict.GetChinWord_Romanization(id, settings.OtherRomScheme);
        texts.OtherRomanizationTones =
            ReadingTones(dict, id, texts.OtherRomanization, settings.OtherRomScheme);
    }
    if (settings.SelectableDefs) {
        // The mask goes only into the HTML text. The flag keeps that text from being escaped
        // again.
        texts.MainDefs = dict.GetChinWordDefsHTMLText(id, settings.MainLanguage, defMask);
        texts.MainDefsAreHtml = true;
    } else {
        texts.MainDefs =
            DisplayDefinitions(dict, id, settings.MainLanguage, settings.CharSet, settings.RomScheme);
    }
    // The name and the sub-language definitions are set together, because ResultRowHtml shows the
    // second language only when the name is non-empty.
    if (settings.SubLanguage > 0) {
        texts.SubLanguageName = settings.SubLanguageName;
        texts.SubDefs = dict.GetCWDefsText(id, settings.SubLanguage);
    }
    return row;
}

unsigned TResultList::OrderOf(const TRow& row, TDictionary& dict)
{
    // A definitions row is ordered by its definition's rank, and a word row by the word's rank.
    // Character rows get the largest unsigned value, so they sort last.
    if (row.DefID > 0)
        return unsigned(dict.GetDefRank(row.DefID));
    return row.ID > 0 ? unsigned(dict.GetCWRank(row.ID)) : ~0u;
}

int TResultList::SetWordIDs(const std::vector<int>& ids, TDictionary& dict, const std::vector<int>& defIDs)
{
    fRows.clear();
    // A fresh search list counts as rank-sorted.
    fRankSorted = true;
    const int wordCount = dict.GetChinWordCount();
    int found = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        if (!IsResultRowID(id, wordCount))
            continue;
        // Every valid ID is counted, even past the cap: 2500 valid IDs fill 1000 rows and return
        // 2500.
        ++found;
        if (int(fRows.size()) < kMaxResultRows) {
            // Definition IDs pair with IDs by position in `ids`, not by row, so skipped IDs keep
            // later pairs aligned. A missing entry gives 0.
            TRow row{id, 0, std::nullopt, i < defIDs.size() ? defIDs[i] : 0, {}};
            row.Order = OrderOf(row, dict);
            fRows.push_back(std::move(row));
        }
    }
    // The grid is ordered on its hidden rank column; character rows come last.
    SortByRank(dict);
    return found;
}

void TResultList::SortByRank(TDictionary& dict)
{
    for (TRow& row : fRows)
        row.Order = OrderOf(row, dict);
    // A stable sort keeps the given order among equal ranks, for example among all character rows.
    std::stable_sort(fRows.begin(), fRows.end(),
                     [](const TRow& a, const TRow& b) { return a.Order < b.Order; });
}

bool TResultList::AppendRow(int id, TDictionary& dict)
{
    // The row is refused when the grid already holds kMaxResultRows rows.
    if (!IsResultRowID(id, dict.GetChinWordCount()) || int(fRows.size()) >= kMaxResultRows)
        return false;
    TRow row{id, 0, std::nullopt, 0, {}};
    row.Order = OrderOf(row, dict);
    fRows.push_back(std::move(row));
    fRankSorted = false;
    return true;
}

void TResultList::RemapIDs(const std::function<int(int id)>& newID)
{
    std::vector<TRow> kept;
    // Every row's cached texts are dropped, since the same ID may now mean another word. Rows keep
    // their order, and Order is not recomputed.
    for (TRow& row : fRows) {
        row.ID = newID(row.ID);
        row.Data.reset();
        if (row.ID != 0)
            kept.push_back(std::move(row));
    }
    fRows = std::move(kept);
}

void TResultList::Clear()
{
    fRows.clear();
    fRankSorted = true;
}

void TResultList::RefreshAll()
{
    for (TRow& row : fRows)
        row.Data.reset();
}

void TResultList::RefreshRow(int row)
{
    // An out-of-range row is ignored here, whereas Row expects a valid index.
    if (row >= 0 && row < RowCount())
        fRows[std::size_t(row)].Data.reset();
}

const TResultRowData& TResultList::Row(int row, TDictionary& dict, const TResultTextSettings& settings)
{
    TRow& entry = fRows[std::size_t(row)];
    // The settings of the first read are cached. Later calls with other settings get the same
    // texts until the row is refreshed.
    if (!entry.Data)
        entry.Data = LoadResultRow(dict, entry.ID, settings, entry.DefMask);
    return *entry.Data;
}

int TResultList::RowOfID(int id) const
{
    // Searches linearly and answers the first match.
    for (int row = 0; row < RowCount(); ++row)
        if (fRows[std::size_t(row)].ID == id)
            return row;
    return -1;
}

TResultTextSettings TResultTextSettings::FromOptions(const TQVOptions& Options,
                                                     const QStringList& LanguageList, bool OwnEditorTarget,
                                                     int OverrideFinalTone)
{
    TResultTextSettings settings;
    settings.CharSet = Options.CharacterSet();
    settings.RomScheme = Options.RomScheme();
    settings.SimpAndTrad = Options.DisplaySimpAndTrad();
    if (Options.ShowBothReadings())
        settings.OtherRomScheme =
            IsCantRomScheme(settings.RomScheme) ? Options.LastMandRomScheme() : Options.LastCantRomScheme();
    settings.MainLanguage = Options.DefsMainLanguage();
    // A second language is used only when more than one language is displayed and it is set and
    // differs from the main one.
    if (Options.DisplayLanguageCount() > 1 && Options.DefsSubLanguage() > 0 &&
        Options.DefsSubLanguage() != Options.DefsMainLanguage()) {
        settings.SubLanguage = Options.DefsSubLanguage();
        settings.SubLanguageName = LanguageName(LanguageList, settings.SubLanguage);
    }
    // Definitions are selectable when they are inserted or when the target is the own editor,
    // regardless of the other setting.
    settings.SelectableDefs = Options.InsertDef1() || OwnEditorTarget;
    settings.OverrideFinalTone = OverrideFinalTone;
    return settings;
}

} // namespace qv
