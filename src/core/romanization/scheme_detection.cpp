/*
 * Guesses the romanization scheme of a typed text. DetectRomScheme first looks for a tone-marked
 * letter, choosing Pinyin marks if one of a listed set of letters appears and Yale marks
 * otherwise. Without any digit 1 to 6 it gives no answer, and a q, r or x then means Pinyin
 * digits. Otherwise the words are counted against four toneless inventories, built once on first
 * use, and only a strict single winner is returned. When it returns false, `scheme` is left
 * unchanged.
 */
#include "core/romanization/scheme_detection.h"

#include "core/romanization/rom_scheme.h"
#include "core/romanization/syllable_inventory.h"
#include "core/romanization/tone_marks.h"

#include <QSet>
#include <QString>
#include <array>

namespace qv {

namespace {

// The four inventories of toneless syllables that detection counts words in. The Cantonese ones
// leave out Yale "deuu", a spelling that only the syllable tables use.
struct TDetectionInventories {
    std::array<QSet<QString>, 4> Sets; // Mandarin, Yale, Lau, Jyutping
    std::array<int, 4> Schemes{RomSchemePinyinDigits, RomSchemeYaleDigits, RomSchemeLauDigits,
                               RomSchemeJyutpingDigits};

    TDetectionInventories()
    {
        for (QStringView syllable : MandarinSyllables())
            Sets[0].insert(syllable.toString());
        const auto& yale = YaleSyllables();
        const auto& lau = LauSyllables();
        const auto& jyutping = JyutpingSyllables();
        // The Yale, Lau and Jyutping lists are read at the same index, so skipping "deuu" drops
        // that position from all three sets.
        for (size_t i = 0; i < yale.size(); ++i) {
            if (yale[i] == u"deuu")
                continue;
            Sets[1].insert(yale[i].toString());
            Sets[2].insert(lau[i].toString());
            Sets[3].insert(jyutping[i].toString());
        }
    }
};

const TDetectionInventories& Inventories()
{
    // Built on the first call, thread-safely, and kept for the program's lifetime.
    static const TDetectionInventories inventories;
    return inventories;
}

bool IsAsciiLetterOrDigit(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
}

// The toneless words of a text with tone digits, in small letters.
QStringList ToneDigitWords(QStringView text)
{
    QString words = text.toString();
    // ü is folded to v before the case and digit pass.
    words.replace(QChar(0x00FC), QChar(u'v'));
    for (QChar& ch : words) {
        if (ch >= u'A' && ch <= u'Z')
            ch = ch.toLower();
        else if ((ch >= u'1' && ch <= u'6') || ch == u'-')
            ch = QChar(u' ');
    }
    // Digits and hyphens have become spaces. Double spaces and commas are then folded, and
    // SkipEmptyParts drops any empty pieces. Example: "ni3-hao3," gives "ni" and "hao".
    words.replace(QStringLiteral("  "), QStringLiteral(" "));
    words.replace(QChar(u','), QChar(u' '));
    return words.split(QChar(u' '), Qt::SkipEmptyParts);
}

// The scheme whose inventory alone holds most of the words, or 0.
int BestInventory(const QStringList& words)
{
    const TDetectionInventories& inventories = Inventories();
    std::array<int, 4> hits{};
    for (const QString& word : words)
        for (size_t i = 0; i < hits.size(); ++i)
            if (inventories.Sets[i].contains(word))
                ++hits[i];
    int best = 0;
    int scheme = 0;
    bool tie = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        // Example: hits {3, 5, 5, 0}. Yale takes the lead with 5, Lau ties it, and the result is
        // 0. A later higher count clears an earlier tie, and all zeros also give 0.
        if (hits[i] > best) {
            best = hits[i];
            scheme = inventories.Schemes[i];
            tie = false;
        } else if (hits[i] == best) {
            tie = true;
        }
    }
    return tie || best == 0 ? 0 : scheme;
}

bool ContainsAny(QStringView text, QStringView chars)
{
    for (QChar ch : text)
        if (chars.contains(ch))
            return true;
    return false;
}

} // namespace

bool HasMarkedLetters(QStringView text)
{
    for (QChar ch : text) {
        // A plain ü is a letter of Pinyin with digits too ("nü3"), not a tone mark.
        if (ch == QChar(0x00FC) || ch == QChar(0x00DC))
            continue;
        // A letter counts as marked when StripToneMark changes it. ASCII letters and digits are
        // never tested.
        if (!IsAsciiLetterOrDigit(ch) && StripToneMark(ch, false, true) != ch)
            return true;
    }
    return false;
}

bool HasToneDigits(QStringView text)
{
    for (QChar ch : text)
        if (ch >= u'1' && ch <= u'6')
            return true;
    return false;
}

bool LooksLikePinyinMarks(QStringView text)
{
    return ContainsAny(text, u"qrxz\u00FC\u011B\u0148\u01CE\u01D0\u01D2\u01D4\u01D6\u01D8\u01DA\u01DC");
}

bool DetectRomScheme(QStringView text, int& scheme)
{
    if (HasMarkedLetters(text)) {
        scheme = LooksLikePinyinMarks(text) ? RomSchemePinyinMarks : RomSchemeYaleMarks;
        return true;
    }
    if (!HasToneDigits(text))
        return false;
    // Any q, r or x (small only) decides Pinyin digits without consulting the inventories.
    if (ContainsAny(text, u"qrx")) {
        scheme = RomSchemePinyinDigits;
        return true;
    }
    // Reached only with tone digits present. A tie or no hits leaves the scheme undecided.
    const int best = BestInventory(ToneDigitWords(text));
    if (best == 0)
        return false;
    scheme = best;
    return true;
}

} // namespace qv
