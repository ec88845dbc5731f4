// The word lines of a document file, and the languages of older files that did not record them.

#include "core/char_lookup/char_sets.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/doc_file_keys.h"
#include "core/documents/doc_file_reader.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/scheme_detection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Only the first 500 word lines are sampled to guess an older file's languages.
constexpr int kOlderSampleLines = 500;

bool HasCapital(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isUpper(); });
}

} // namespace

void TQVDocReader::DetectOlderFile(const TDocLines& Lines, qsizetype WordsAt)
{
    // The main text (field 2) of each sampled line is counted by character set. Each non-empty
    // field 4, the first field after the punctuation, is collected as a reading.
    int chinese = 0, simpOnly = 0, tradOnly = 0, spaces = 0, other = 0;
    QStringList readings;
    const qsizetype end = std::min<qsizetype>(qsizetype(Lines.size()), WordsAt + 1 + kOlderSampleLines);
    for (qsizetype i = WordsAt + 1; i < end; ++i) {
        const QList<QStringView> fields = Lines[std::size_t(i)].split(u'\t');
        if (fields.size() > 2)
            CountCharSets(fields[2], false, false, chinese, simpOnly, tradOnly, spaces, other);
        if (fields.size() > 4 && !fields[4].trimmed().isEmpty())
            readings << fields[4].toString();
    }
    // Without Chinese characters nothing changes and fOlder stays false.
    if (chinese == 0)
        return;
    TQVDocument& d = fDoc;
    fOlder = true;
    // Traditional is chosen only when traditional-only characters outnumber simplified-only ones;
    // a tie gives simplified.
    d.FMainLanguage = tradOnly > simpOnly ? 2 : 1;
    int scheme = 0;
    // No readings give scheme 0 (no romanization). Readings whose scheme is not detected are taken
    // as Pinyin with marks.
    if (!readings.isEmpty() && !DetectRomScheme(readings.join(u' '), scheme))
        scheme = RomSchemePinyinMarks;
    d.FMainRomanization = std::uint8_t(scheme);
    d.FSubLanguage = 0;
    d.FSubRomanization = 0;
    d.FOutputLanguage = d.FMainLanguage;
    d.FOutputRomanization = d.FMainRomanization;
}

void TQVDocReader::ReadWords(const TDocLines& Lines, qsizetype First)
{
    // The settings are taken once, after any older-file detection, and decide which optional field
    // goes where.
    const TQVDocFileSettings settings = fDoc.FileSettings();
    // Room is reserved for the current words plus one per remaining line.
    fDoc.FWords.Reserve(fDoc.WordCount() + int(qsizetype(Lines.size()) - First));
    for (qsizetype i = First; i < qsizetype(Lines.size()); ++i)
        ReadWord(Lines[std::size_t(i)], settings);
}

QString TQVDocReader::OlderReading(const TQVWord& Word, const QString& Reading) const
{
    const int scheme = fDoc.FMainRomanization;
    QString raw = Reading;
    // The reading is parsed with the main scheme; if parsing fails, the text as read is used.
    if (!ParseRomText(raw, scheme, 0))
        raw = Reading;
    if (!HasCapital(raw))
        return raw;
    TDictionary* dict = fDoc.Dict();
    const bool simplified = fDoc.FMainLanguage != 2;
    const bool mandarin = IsMandRomScheme(scheme);
    int position = 0;
    // A capitalised reading is kept when the dictionary lists it for the word.
    if (dict && dict->FindFirstChinRom(Word.MainText(), raw, simplified, mandarin, position))
        return raw;
    const int count = fDoc.WordCount();
    // The word being read was already added, so the previous word is at count - 2. A reading after
    // a sentence end, or one the dictionary knows in lower case, is lowered. Any other capitalised
    // reading is kept.
    const bool afterSentence = count >= 2 && fDoc.Word(count - 2)->EndOfSentence();
    const QString lower = raw.toLower();
    if (afterSentence ||
        (dict && dict->FindFirstChinRom(Word.MainText(), lower, simplified, mandarin, position)))
        return lower;
    return raw;
}

void TQVDocReader::ReadWord(QStringView Line, const TQVDocFileSettings& Settings)
{
    TQVWord* word = fDoc.FWords.AddNew();
    qsizetype field = 0;
    QStringView tag;
    int slot = 0;
    // Fields 0 to 3 are always the tag, leading punctuation, main text and trailing punctuation;
    // the optional fields follow.
    for (QStringView text : Line.tokenize(u'\t')) {
        switch (field++) {
        case 0:
            tag = text;
            continue;
        case 1:
            word->SetLeadPunct(fPool.Intern(text));
            continue;
        case 2: {
            // The last "+" marks the suffix: "ABC+de" gives main text "ABCde" with a suffix of 2,
            // and "a+b+" gives "a+b" with a suffix of 0.
            const qsizetype plus = text.lastIndexOf(u'+');
            if (plus < 0) {
                word->SetMainText(fPool.Intern(text));
                continue;
            }
            word->SetMainText(fPool.Intern(QString(text.left(plus).toString() + text.mid(plus + 1))));
            word->SetSuffixLen(int(text.size() - plus - 1));
            continue;
        }
        case 3:
            word->SetTrailPunct(fPool.Intern(text));
            continue;
        default:
            break;
        }
        // The optional fields, in the order the settings give them.
        qsizetype optional = field - 5;
        // field was already incremented, so the first optional field gives optional 0. Each field
        // kind present in the settings uses up one position. With a sub set and a main scheme,
        // field 4 is the sub text and field 5 the reading. Later fields go to the occupied slots
        // in order, and fields beyond the last slot are ignored.
        if (Settings.SubSet != 0 && optional-- == 0) {
            word->SetSubText(fPool.Intern(text));
            continue;
        }
        if (Settings.MainScheme != 0 && optional-- == 0) {
            // Readings of an older file are corrected by OlderReading; others are interned as
            // read.
            const QString reading = fOlder ? OlderReading(*word, text.toString()) : fPool.Intern(text);
            if (IsMandRomScheme(Settings.MainScheme))
                word->SetMandarinFields(reading);
            else
                word->SetCantoneseFields(reading);
            continue;
        }
        if (Settings.SubScheme != 0 && optional-- == 0) {
            if (IsMandRomScheme(Settings.SubScheme))
                word->SetMandarinFields(fPool.Intern(text));
            else
                word->SetCantoneseFields(fPool.Intern(text));
            continue;
        }
        if (slot < int(Settings.Slots.size()))
            word->SetDefs(Settings.Slots[std::size_t(slot++)], fPool.Intern(text));
    }
    // The tag is applied after all fields are set. It is split at backslashes, with empty pieces
    // skipped.
    const int index = fDoc.WordCount() - 1;
    for (QStringView piece : tag.tokenize(u'\\', Qt::SkipEmptyParts))
        fDoc.ApplyTagToWord(index, piece);
}

} // namespace qv
