// Ruby readings against the dictionary: an imported reading picks the entry whose reading agrees
// with it, so that a word read as a name in the source is linked to the name's entry.

#include "core/documents/import/html_readings.h"

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_import.h"
#include "core/documents/qv_document.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

QString WithoutControls(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    for (QChar ch : Text) {
        if (ch.category() != QChar::Other_Control)
            out += ch;
    }
    return out;
}

QString MatchForm(QStringView Text)
{
    QString form = WithoutControls(Text).toLower();
    form.removeIf([](QChar ch) { return ch == u' ' || ch == u'_' || ch == u'-'; });
    if (form.endsWith(u'r'))
        form.chop(1);
    return form;
}

// The entry of the word's characters, preferring one with a capital reading when asked; the word
// loses its sub text and definitions for it.
int LookUpEntry(TQVDocument& Doc, TQVWord& Word, bool PreferInitCaps)
{
    const int id = DictOf(Doc).FindDictID(Word.MainText(), {}, {}, Doc.MainLanguage() != 2,
                                          IsMandRomScheme(Doc.MainRomanization()), {}, PreferInitCaps);
    Word.SetSubText({});
    Word.ClearAllDefs();
    return id;
}

void TakeEntry(TQVDocument& Doc, TQVWord& Word, int ID, int Scheme)
{
    TDictionary& dict = DictOf(Doc);
    if (IsCantRomScheme(Scheme))
        Word.SetCantonese(dict.GetCWCantRaw(ID));
    else
        Word.SetMandarin(dict.GetCWMandRaw(ID));
    Word.SetMainDictID(ID);
}

void CompleteAll(TQVDocument& Doc, TQVWordAnalysis& Analysis)
{
    Analysis.CompleteDocData(Doc);
    CalcInitialCapitals(Doc);
}

} // namespace

bool ReadingsMatch(QStringView A, QStringView B)
{
    const QString a = MatchForm(A);
    const QString b = MatchForm(B);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && a[i] != StripToneMark(b[i], false, true) &&
            StripToneMark(a[i], false, true) != b[i])
            return false;
    }
    return true;
}

void TakeCapitalRubyEntries(TQVDocument& Doc, TQVWordAnalysis& Analysis, int First, int Scheme)
{
    CompleteAll(Doc, Analysis);
    TDictionary& dict = DictOf(Doc);
    for (int i = std::max(First, 0); i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        const QString& lead = word.LeadPunct();
        const bool quoted = lead.contains(u'<') || lead.contains(u'《') || lead.contains(u'「') ||
                            lead.contains(u'〔') || lead.contains(u'«') || lead.contains(u'〈');
        if (!word.RubyTextInitCap() || (word.MainDictID() > 0 && !quoted))
            continue;
        const int id = LookUpEntry(Doc, word, true);
        if (id > 0 && WithoutControls(dict.GetChinWord_Romanization(id, Scheme)) == word.RubyText()) {
            TakeEntry(Doc, word, id, Scheme);
            continue;
        }
        QString reading = word.RubyText();
        if (!ParseRomText(reading, Scheme, 0))
            reading = word.RubyText();
        word.SetMainRomRawText(reading);
    }
}

void TakeMatchingRubyEntries(TQVDocument& Doc, TQVWordAnalysis& Analysis, int First, int Scheme)
{
    CompleteAll(Doc, Analysis);
    TDictionary& dict = DictOf(Doc);
    for (int i = std::max(First, 0); i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        // Without a reading of its own a word has nothing to match an entry with.
        if (word.MainDictID() > 0 || word.RubyText().isEmpty())
            continue;
        const int id = LookUpEntry(Doc, word, word.RubyTextInitCap());
        if (id > 0 && ReadingsMatch(dict.GetChinWord_Romanization(id, Scheme), word.RubyText()))
            TakeEntry(Doc, word, id, Scheme);
    }
}

} // namespace qv
