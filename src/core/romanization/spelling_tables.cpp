/*
 * Holds two Yale-keyed spelling tables and answers single-syllable look-ups in either direction.
 * On its first call, each look-up function builds a sorted copy of one table keyed by the spelling
 * it is given, then answers with a binary search; later calls reuse that copy. The span accessors
 * expose the tables in source order instead. The sorted copies hold views into string literals
 * that live for the whole program, so every returned view stays valid.
 */
#include "core/romanization/spelling_tables.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

// Yale spelling first, Lau second. A spelling can appear in both columns for different syllables:
// Yale "bo" is Lau "boh", while Lau "bo" is Yale "bou". The two look-up directions are therefore
// kept apart, and YaleToLauSpelling("bo") and LauToYaleSpelling("bo") give different answers.
// Likewise Yale "chun" is Lau "choon", but Lau "chun" is Yale "cheun".
constexpr TSpellingPair kYaleLau[] = {
    {u"bo", u"boh"},     {u"bou", u"bo"},     {u"bui", u"booi"},    {u"bun", u"boon"},    {u"but", u"boot"},
    {u"cheui", u"chui"}, {u"cheun", u"chun"}, {u"cheut", u"chut"},  {u"cho", u"choh"},    {u"chou", u"cho"},
    {u"chun", u"choon"}, {u"chyu", u"chue"},  {u"chyun", u"chuen"}, {u"chyut", u"chuet"}, {u"deu", u"deuh"},
    {u"deui", u"dui"},   {u"deun", u"dun"},   {u"deut", u"dut"},    {u"deuu", u"deu"},    {u"do", u"doh"},
    {u"dou", u"do"},     {u"dyun", u"duen"},  {u"dyut", u"duet"},   {u"eu", u"euh"},      {u"eut", u"ut"},
    {u"fo", u"foh"},     {u"fu", u"foo"},     {u"fui", u"fooi"},    {u"fun", u"foon"},    {u"fut", u"foot"},
    {u"geu", u"geuh"},   {u"geui", u"gui"},   {u"go", u"goh"},      {u"gou", u"go"},      {u"gu", u"goo"},
    {u"gui", u"gooi"},   {u"gun", u"goon"},   {u"gwo", u"gwoh"},    {u"gyun", u"guen"},   {u"gyut", u"guet"},
    {u"heu", u"heuh"},   {u"heui", u"hui"},   {u"ho", u"hoh"},      {u"hou", u"ho"},      {u"hyun", u"huen"},
    {u"hyut", u"huet"},  {u"jeu", u"jeuh"},   {u"jeui", u"jui"},    {u"jeun", u"jun"},    {u"jeut", u"jut"},
    {u"jo", u"joh"},     {u"jou", u"jo"},     {u"jui", u"jooi"},    {u"jyu", u"jue"},     {u"jyun", u"juen"},
    {u"jyut", u"juet"},  {u"keu", u"keuh"},   {u"keui", u"kui"},    {u"ko", u"koh"},      {u"ku", u"koo"},
    {u"kui", u"kooi"},   {u"kut", u"koot"},   {u"kwui", u"kwooi"},  {u"kwun", u"kwoon"},  {u"kyun", u"kuen"},
    {u"kyut", u"kuet"},  {u"leu", u"leuh"},   {u"leui", u"lui"},    {u"leun", u"lun"},    {u"leut", u"lut"},
    {u"lo", u"loh"},     {u"lou", u"lo"},     {u"lyun", u"luen"},   {u"lyut", u"luet"},   {u"mo", u"moh"},
    {u"mou", u"mo"},     {u"mui", u"mooi"},   {u"mun", u"moon"},    {u"mut", u"moot"},    {u"neui", u"nui"},
    {u"neut", u"nut"},   {u"ngo", u"ngoh"},   {u"ngou", u"ngo"},    {u"no", u"noh"},      {u"nou", u"no"},
    {u"nyun", u"nuen"},  {u"o", u"oh"},       {u"ou", u"o"},        {u"po", u"poh"},      {u"pou", u"po"},
    {u"pui", u"pooi"},   {u"pun", u"poon"},   {u"put", u"poot"},    {u"seu", u"seuh"},    {u"seui", u"sui"},
    {u"seun", u"sun"},   {u"seut", u"sut"},   {u"so", u"soh"},      {u"sou", u"so"},      {u"syu", u"sue"},
    {u"syun", u"suen"},  {u"syut", u"suet"},  {u"teu", u"teuh"},    {u"teui", u"tui"},    {u"teun", u"tun"},
    {u"to", u"toh"},     {u"tou", u"to"},     {u"tyun", u"tuen"},   {u"tyut", u"tuet"},   {u"wo", u"woh"},
    {u"wu", u"woo"},     {u"wui", u"wooi"},   {u"wun", u"woon"},    {u"wut", u"woot"},    {u"yeui", u"yui"},
    {u"yeun", u"yun"},   {u"yo", u"yoh"},     {u"yu", u"yue"},      {u"yun", u"yuen"},    {u"yut", u"yuet"},
};

// Yale spelling first, Jyutping second. Besides initial changes such as Yale "ch", "j" and "y" to
// "c", "z" and "j", the pairs turn Yale "eu" into "oe" or "eo" depending on what follows: "cheuk"
// gives "coek" and "cheun" gives "ceon". Yale "jai" is Jyutping "zai", yet Jyutping "jai" is Yale
// "yai".
constexpr TSpellingPair kYaleJyutping[] = {
    {u"a", u"aa"},        {u"ba", u"baa"},       {u"cha", u"caa"},     {u"chaai", u"caai"},
    {u"chaak", u"caak"},  {u"chaam", u"caam"},   {u"chaan", u"caan"},  {u"chaang", u"caang"},
    {u"chaap", u"caap"},  {u"chaat", u"caat"},   {u"chaau", u"caau"},  {u"chai", u"cai"},
    {u"chak", u"cak"},    {u"cham", u"cam"},     {u"chan", u"can"},    {u"chang", u"cang"},
    {u"chap", u"cap"},    {u"chat", u"cat"},     {u"chau", u"cau"},    {u"che", u"ce"},
    {u"chek", u"cek"},    {u"cheng", u"ceng"},   {u"cheui", u"ceoi"},  {u"cheuk", u"coek"},
    {u"cheun", u"ceon"},  {u"cheung", u"coeng"}, {u"cheut", u"ceot"},  {u"chi", u"ci"},
    {u"chik", u"cik"},    {u"chim", u"cim"},     {u"chin", u"cin"},    {u"ching", u"cing"},
    {u"chip", u"cip"},    {u"chit", u"cit"},     {u"chiu", u"ciu"},    {u"cho", u"co"},
    {u"choi", u"coi"},    {u"chok", u"cok"},     {u"chong", u"cong"},  {u"chou", u"cou"},
    {u"chuk", u"cuk"},    {u"chun", u"cun"},     {u"chung", u"cung"},  {u"chyu", u"cyu"},
    {u"chyun", u"cyun"},  {u"chyut", u"cyut"},   {u"da", u"daa"},      {u"deu", u"doe"},
    {u"deui", u"deoi"},   {u"deuk", u"doek"},    {u"deun", u"deon"},   {u"deung", u"doeng"},
    {u"deut", u"deot"},   {u"deuu", u"deu"},     {u"eu", u"oe"},       {u"eut", u"eot"},
    {u"fa", u"faa"},      {u"ga", u"gaa"},       {u"geu", u"goe"},     {u"geui", u"geoi"},
    {u"geuk", u"goek"},   {u"geung", u"goeng"},  {u"gwa", u"gwaa"},    {u"ha", u"haa"},
    {u"heu", u"hoe"},     {u"heui", u"heoi"},    {u"heung", u"hoeng"}, {u"ja", u"zaa"},
    {u"jaai", u"zaai"},   {u"jaak", u"zaak"},    {u"jaam", u"zaam"},   {u"jaan", u"zaan"},
    {u"jaang", u"zaang"}, {u"jaap", u"zaap"},    {u"jaat", u"zaat"},   {u"jaau", u"zaau"},
    {u"jai", u"zai"},     {u"jak", u"zak"},      {u"jam", u"zam"},     {u"jan", u"zan"},
    {u"jang", u"zang"},   {u"jap", u"zap"},      {u"jat", u"zat"},     {u"jau", u"zau"},
    {u"je", u"ze"},       {u"jek", u"zek"},      {u"jeng", u"zeng"},   {u"jeu", u"zoe"},
    {u"jeui", u"zeoi"},   {u"jeuk", u"zoek"},    {u"jeun", u"zeon"},   {u"jeung", u"zoeng"},
    {u"jeut", u"zeot"},   {u"ji", u"zi"},        {u"jik", u"zik"},     {u"jim", u"zim"},
    {u"jin", u"zin"},     {u"jing", u"zing"},    {u"jip", u"zip"},     {u"jit", u"zit"},
    {u"jiu", u"ziu"},     {u"jo", u"zo"},        {u"joi", u"zoi"},     {u"jok", u"zok"},
    {u"jong", u"zong"},   {u"jou", u"zou"},      {u"jui", u"zui"},     {u"juk", u"zuk"},
    {u"jung", u"zung"},   {u"jyu", u"zyu"},      {u"jyun", u"zyun"},   {u"jyut", u"zyut"},
    {u"ka", u"kaa"},      {u"keu", u"koe"},      {u"keui", u"keoi"},   {u"keuk", u"koek"},
    {u"keung", u"koeng"}, {u"kwa", u"kwaa"},     {u"la", u"laa"},      {u"leu", u"loe"},
    {u"leui", u"leoi"},   {u"leuk", u"loek"},    {u"leun", u"leon"},   {u"leung", u"loeng"},
    {u"leut", u"leot"},   {u"ma", u"maa"},       {u"na", u"naa"},      {u"neui", u"neoi"},
    {u"neung", u"noeng"}, {u"neut", u"neot"},    {u"nga", u"ngaa"},    {u"pa", u"paa"},
    {u"sa", u"saa"},      {u"seu", u"soe"},      {u"seui", u"seoi"},   {u"seuk", u"soek"},
    {u"seun", u"seon"},   {u"seung", u"soeng"},  {u"seut", u"seot"},   {u"ta", u"taa"},
    {u"teu", u"toe"},     {u"teui", u"teoi"},    {u"teun", u"teon"},   {u"wa", u"waa"},
    {u"ya", u"jaa"},      {u"yaai", u"jaai"},    {u"yaak", u"jaak"},   {u"yaang", u"jaang"},
    {u"yaap", u"jaap"},   {u"yaau", u"jaau"},    {u"yai", u"jai"},     {u"yam", u"jam"},
    {u"yan", u"jan"},     {u"yap", u"jap"},      {u"yat", u"jat"},     {u"yau", u"jau"},
    {u"ye", u"je"},       {u"yeng", u"jeng"},    {u"yeui", u"jeoi"},   {u"yeuk", u"joek"},
    {u"yeun", u"jeon"},   {u"yeung", u"joeng"},  {u"yi", u"ji"},       {u"yik", u"jik"},
    {u"yim", u"jim"},     {u"yin", u"jin"},      {u"ying", u"jing"},   {u"yip", u"jip"},
    {u"yit", u"jit"},     {u"yiu", u"jiu"},      {u"yo", u"jo"},       {u"yu", u"jyu"},
    {u"yuk", u"juk"},     {u"yun", u"jyun"},     {u"yung", u"jung"},   {u"yut", u"jyut"},
};

using TLookup = std::vector<std::pair<QStringView, QStringView>>;

// A table read in one direction, sorted by the spelling looked up.
TLookup MakeLookup(std::span<const TSpellingPair> pairs, bool fromYale)
{
    // Each pair is turned so that the spelling to be looked up comes first. The order of the
    // source table does not matter, because the copy is sorted afterwards.
    TLookup lookup;
    lookup.reserve(pairs.size());
    for (const auto& pair : pairs)
        lookup.emplace_back(fromYale ? pair.Yale : pair.Other, fromYale ? pair.Other : pair.Yale);
    // The sort uses QStringView::compare with its default case-sensitive order, the same
    // comparison Find uses, and lower_bound needs the two to agree. std::sort is not stable, so if
    // two pairs shared a key, which partner Find returns would be unspecified.
    std::sort(lookup.begin(), lookup.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    return lookup;
}

QStringView Find(const TLookup& lookup, QStringView syllable)
{
    // The lower bound is the first entry whose key is not less than the syllable. Only an exact,
    // case-sensitive match returns its partner, so "Bo" or "bo1" finds nothing.
    const auto it =
        std::lower_bound(lookup.begin(), lookup.end(), syllable,
                         [](const auto& entry, QStringView key) { return entry.first.compare(key) < 0; });
    if (it != lookup.end() && it->first == syllable)
        return it->second;
    // A miss gives a default view, which is null; callers such as Derive test isNull. Empty input
    // also misses, because no key is empty.
    return {};
}

} // namespace

// The table in source order, not the sorted look-up order.
std::span<const TSpellingPair> YaleLauPairs()
{
    return kYaleLau;
}

std::span<const TSpellingPair> YaleJyutpingPairs()
{
    return kYaleJyutping;
}

QStringView YaleToLauSpelling(QStringView yale)
{
    // Built once, on the first call; C++ initialises a function-local static only once, even with
    // concurrent first callers. Keyed by the Yale spelling.
    static const TLookup lookup = MakeLookup(kYaleLau, true);
    return Find(lookup, yale);
}

QStringView LauToYaleSpelling(QStringView lau)
{
    // Same table with the columns swapped, keyed by the Lau spelling, so "bo" here finds "bou".
    static const TLookup lookup = MakeLookup(kYaleLau, false);
    return Find(lookup, lau);
}

QStringView YaleToJyutpingSpelling(QStringView yale)
{
    // Keyed by the Yale spelling: "yu" finds "jyu".
    static const TLookup lookup = MakeLookup(kYaleJyutping, true);
    return Find(lookup, yale);
}

QStringView JyutpingToYaleSpelling(QStringView jyutping)
{
    // Keyed by the Jyutping spelling: "jyu" finds "yu", and "zyu" finds "jyu".
    static const TLookup lookup = MakeLookup(kYaleJyutping, false);
    return Find(lookup, jyutping);
}

} // namespace qv
