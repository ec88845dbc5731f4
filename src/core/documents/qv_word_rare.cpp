// What few words hold and is kept out of the others: per-word fonts, alternative readings,
// word divisions, ruby text and bookmark data.

#include "core/documents/qv_word.h"

namespace qv {

namespace {

const QString& EmptyText()
{
    // One shared empty string lets the accessors return references when a word holds no rare data.
    static const QString empty;
    return empty;
}

} // namespace

const QString& TQVWord::Mandarin2() const
{
    // Read from the alternative texts only when the word holds them; otherwise empty.
    return fData.FAltTexts.Get() ? fData.FAltTexts.Get()->FMandarin2 : EmptyText();
}

const QString& TQVWord::Cantonese2() const
{
    return fData.FAltTexts.Get() ? fData.FAltTexts.Get()->FCantonese2 : EmptyText();
}

const QString& TQVWord::WordDivs() const
{
    return fData.FAltTexts.Get() ? fData.FAltTexts.Get()->FWordDivs : EmptyText();
}

void TQVWord::SetWordDivs(const QString& Value)
{
    // An empty value is not written when the word holds no alternative texts, so clearing
    // divisions adds no rare data; once they are held, empty is written over the old value.
    if (!Value.isEmpty() || fData.FAltTexts.Get())
        fData.FAltTexts.Edit().FWordDivs = Value;
}

const QString& TQVWord::RubyText() const
{
    return FRubyText.Get() ? *FRubyText.Get() : EmptyText();
}

void TQVWord::SetRubyText(const QString& Value)
{
    // An empty ruby text drops the stored value rather than keeping an empty one.
    if (Value.isEmpty())
        FRubyText.Reset();
    else
        FRubyText.Edit() = Value;
}

const TDocRange& TQVWord::NamedRange() const
{
    static const TDocRange none;
    // Words without a named range share one default-constructed range.
    return fNamedRange.Get() ? *fNamedRange.Get() : none;
}

TDocRange& TQVWord::EditNamedRange()
{
    return fNamedRange.Edit();
}

const TQVFont* TQVWord::OverrideFont(TWordFontKind kind) const
{
    const TWordFonts* fonts = fData.FOverrideFonts.Get();
    if (!fonts)
        return nullptr;
    // The kind indexes this array, so its order (simplified, traditional, romanization,
    // definition) must match TWordFontKind; a stored font counts only while OverrideActive.
    const TQVFont* font[] = {&fonts->Simp, &fonts->Trad, &fonts->Rom, &fonts->Def};
    return font[kind]->OverrideActive ? font[kind] : nullptr;
}

void TQVWord::SetOverrideFont(TWordFontKind kind, const TQVFont& font)
{
    // Setting an inactive font on a word with no override fonts does nothing; after a change, the
    // storage is dropped once no font is active.
    if (!font.OverrideActive && !fData.FOverrideFonts.Get())
        return;
    TWordFonts& fonts = fData.FOverrideFonts.Edit();
    TQVFont* target[] = {&fonts.Simp, &fonts.Trad, &fonts.Rom, &fonts.Def};
    *target[kind] = font;
    if (!AnyFontActive())
        fData.FOverrideFonts.Reset();
    Changed();
}

void TQVWord::ClearOverrideFonts()
{
    fData.FOverrideFonts.Reset();
}

bool TQVWord::AnyFontActive() const
{
    const TWordFonts* fonts = fData.FOverrideFonts.Get();
    return fonts && (fonts->Simp.OverrideActive || fonts->Trad.OverrideActive || fonts->Rom.OverrideActive ||
                     fonts->Def.OverrideActive);
}

const TWordSizes& TQVWord::Sizes(TSizeType Type) const
{
    static const TWordSizes none;
    // Two slots: output sizes in one, every other size type in the other; an unset slot reads as
    // default sizes.
    const TWordSizes* sizes = fSizes[Type == stOutput].Get();
    return sizes ? *sizes : none;
}

TWordSizes& TQVWord::EditSizes(TSizeType Type)
{
    return fSizes[Type == stOutput].Edit();
}

} // namespace qv
