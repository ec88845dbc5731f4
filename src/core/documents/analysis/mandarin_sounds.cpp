// Sound coverage over running counts: a word is added to or taken from the counts in the time of
// its syllables, so narrowing the range costs one pass over the words.

#include "core/documents/analysis/mandarin_sounds.h"

#include "core/documents/qv_document.h"

#include <QHash>
#include <array>
#include <vector>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// "n" stands twice: as initial (6) and as ending (28).
const std::array<const char16_t*, 33> kComponents = {
    u"b",  u"p",  u"m",  u"f", u"d", u"t",  u"n", u"l",  u"z",   u"c",      u"s",
    u"zh", u"ch", u"sh", u"r", u"j", u"q",  u"x", u"g",  u"k",   u"h",      u"a",
    u"o",  u"e",  u"i",  u"u", u"ü", u"er", u"n", u"ng", u"ong", u"(iü)an", u"ê"};
// Components 0..20 are the initials; the rest are the parts that finals are built from.
constexpr int kInitialCount = 21;
// ComponentIndex returns this index for "n" asked for as an ending, so "nan" counts 6 for its
// initial and 28 for its ending.
constexpr int kEndingN = 28;

// Parts are padded with null pointers up to three; "-i" has none and so adds no component.
struct TFinal {
    const char16_t* Name;
    std::array<const char16_t*, 3> Parts; // component names; "n" is the ending
};
// A final's place in this table is its number in TSyllable::Final and its row in the report's
// finals.
const std::array<TFinal, 37> kFinals = {{
    {u"a", {u"a"}},
    {u"o", {u"o"}},
    {u"e", {u"e"}},
    {u"-i", {}},
    {u"er", {u"er"}},
    {u"ai", {u"a", u"i"}},
    {u"ei", {u"ê", u"i"}},
    {u"ao", {u"a", u"o"}},
    {u"ou", {u"o", u"u"}},
    {u"an", {u"a", u"n"}},
    {u"en", {u"e", u"n"}},
    {u"ang", {u"a", u"ng"}},
    {u"eng", {u"e", u"ng"}},
    {u"ong", {u"ong"}},
    {u"i", {u"i"}},
    {u"ia", {u"i", u"a"}},
    {u"iao", {u"i", u"a", u"o"}},
    {u"ie", {u"i", u"ê"}},
    {u"iou", {u"i", u"o", u"u"}},
    {u"ian", {u"(iü)an"}},
    {u"in", {u"i", u"n"}},
    {u"iang", {u"i", u"a", u"ng"}},
    {u"ing", {u"i", u"ng"}},
    {u"iong", {u"i", u"ong"}},
    {u"u", {u"u"}},
    {u"ua", {u"u", u"a"}},
    {u"uo", {u"u", u"o"}},
    {u"uai", {u"u", u"a", u"i"}},
    {u"uei", {u"u", u"ê", u"i"}},
    {u"uan", {u"u", u"a", u"n"}},
    {u"uen", {u"u", u"e", u"n"}},
    {u"uang", {u"u", u"a", u"ng"}},
    {u"ueng", {u"u", u"e", u"ng"}},
    {u"ü", {u"ü"}},
    {u"üe", {u"ü", u"ê"}},
    {u"üan", {u"ü", u"(iü)an"}},
    {u"ün", {u"ü", u"n"}},
}};

// The spellings are separated by single spaces, with "v" written for ü; their order gives the
// syllable numbers and the order of the syllable rows.
const char16_t* const kSyllables =
    u"ba bo bai bei bao ban ben bang beng bi biao bie bian bin bing bu pa po pai pei pao pou pan pen "
    u"pang peng pi piao pie pian pin ping pu ma mo me mai mei mao mou man men mang meng mi miao mie "
    u"miu mian min ming mu fa fo fei fou fan fen fang feng fu da de dai dei dao dou dan dang deng dong "
    u"di diao die diu dian ding du duo dui duan dun ta te tai tao tou tan tang teng tong ti tiao tie "
    u"tian ting tu tuo tui tuan tun na ne nai nei nao nou nan nen nang neng nong ni niao nie niu nian "
    u"nin niang ning nu nuo nuan nv nve la le lai lei lao lou lan lang leng long li lia liao lie liu "
    u"lian lin liang ling lu luo luan lun lv lve za ze zi zai zei zao zou zan zen zang zeng zong zu zuo "
    u"zui zuan zun ca ce ci cai cao cou can cen cang ceng cong cu cuo cui cuan cun sa se si sai sao sou "
    u"san sen sang seng song su suo sui suan sun zha zhe zhi zhai zhei zhao zhou zhan zhen zhang zheng "
    u"zhong zhu zhua zhuo zhuai zhui zhuan zhun zhuang cha che chi chai chao chou chan chen chang cheng "
    u"chong chu chua chuo chuai chui chuan chun chuang sha she shi shai shei shao shou shan shen shang "
    u"sheng shu shua shuo shuai shui shuan shun shuang re ri rao rou ran ren rang reng rong ru rua ruo "
    u"rui ruan run ji jia jiao jie jiu jian jin jiang jing jiong ju jue juan jun qi qia qiao qie qiu qian "
    u"qin qiang qing qiong qu que quan qun xi xia xiao xie xiu xian xin xiang xing xiong xu xue xuan xun "
    u"ga ge gai gei gao gou gan gen gang geng gong gu gua guo guai gui guan gun guang ka ke kai kei kao "
    u"kou kan ken kang keng kong ku kua kuo kuai kui kuan kun kuang ha he hai hei hao hou han hen hang "
    u"heng hong hu hua huo huai hui huan hun huang a o e er ai ei ao ou an en ang eng yi ya yao ye you "
    u"yan yin yang ying yong wu wa wo wai wei wan wen wang weng yu yue yuan yun";

// The final of a syllable by the usual analysis of its spelling, after its initial.
QString FinalOf(const QString& Initial, QString Rest)
{
    // y and w are not among the initials, so syllables spelled with them reach here with an empty
    // initial: "yuan" gives "üan", "you" gives "iou", "yan" gives "ian" and "ying" stays "ing".
    if (Initial.isEmpty() && Rest.startsWith(u'y')) {
        Rest = Rest.mid(1);
        if (Rest.startsWith(u'u'))
            return u"ü"_s + Rest.mid(1);
        if (Rest == u"ou")
            return u"iou"_s;
        return Rest.startsWith(u'i') ? Rest : u'i' + Rest;
    }
    // "wei" gives "uei", "wa" gives "ua" and "wu" stays "u".
    if (Initial.isEmpty() && Rest.startsWith(u'w')) {
        Rest = Rest.mid(1);
        if (Rest == u"ei" || Rest == u"en" || Rest == u"eng")
            return u'u' + Rest;
        return Rest.startsWith(u'u') ? Rest : u'u' + Rest;
    }
    // After z, c, s, zh, ch, sh and r a bare "i" is the final "-i", so "shi" counts no vowel
    // component.
    if (Rest == u"i" &&
        QStringList{u"z"_s, u"c"_s, u"s"_s, u"zh"_s, u"ch"_s, u"sh"_s, u"r"_s}.contains(Initial))
        return u"-i"_s;
    // After j, q and x a written u is ü, so "xuan" gives "üan".
    if ((Initial == u"j" || Initial == u"q" || Initial == u"x") && Rest.startsWith(u'u'))
        Rest = u"ü"_s + Rest.mid(1);
    // "lve" reaches here as "ve" and gives "üe".
    Rest.replace(u'v', u"ü"_s);
    // Contracted spellings are expanded: "diu" gives "iou", "dui" gives "uei" and "dun" gives
    // "uen".
    if (Rest == u"iu")
        return u"iou"_s;
    if (Rest == u"ui")
        return u"uei"_s;
    if (Rest == u"un")
        return u"uen"_s;
    return Rest;
}

// Each syllable's initial, final and the components both count towards.
struct TSyllable {
    QString Name;
    int Initial = -1;
    int Final = -1;
    std::vector<int> Components;
};

struct TTables {
    std::vector<TSyllable> Syllables;
    QHash<QString, int> ByName;
};

int ComponentIndex(const QString& Name, bool AsEnding)
{
    if (AsEnding && Name == u"n")
        return kEndingN;
    for (int c = 0; c < int(kComponents.size()); ++c) {
        if (Name == QStringView(kComponents[std::size_t(c)]))
            return c;
    }
    return -1;
}

TSyllable Analyse(const QString& Name)
{
    TSyllable syllable{Name, -1, -1, {}};
    QString initial;
    // The longest initial wins, and it must leave at least one letter for the final.
    for (int c = kInitialCount - 1; c >= 0; --c) { // zh, ch, sh before z, c, s
        const QString candidate = QString::fromUtf16(kComponents[std::size_t(c)]);
        if (Name.startsWith(candidate) && candidate.size() > initial.size() && Name.size() > candidate.size())
            initial = candidate;
    }
    if (!initial.isEmpty()) {
        syllable.Initial = ComponentIndex(initial, false);
        syllable.Components.push_back(syllable.Initial);
    }
    // For example, "zhuang" has initial zh, final "uang" and components zh, u, a, ng. A final
    // found in no entry leaves Final at -1 and adds no final components.
    const QString final = FinalOf(initial, Name.mid(initial.size()));
    for (int f = 0; f < int(kFinals.size()); ++f) {
        if (final != QStringView(kFinals[std::size_t(f)].Name))
            continue;
        syllable.Final = f;
        for (const char16_t* part : kFinals[std::size_t(f)].Parts) {
            if (part)
                syllable.Components.push_back(ComponentIndex(QString::fromUtf16(part), true));
        }
    }
    return syllable;
}

const TTables& Tables()
{
    // The tables are built once, on the first call, and shared by every later call; ByName maps
    // each spelling to its syllable number.
    static const TTables tables = [] {
        TTables t;
        for (const QString& name : QString::fromUtf16(kSyllables).split(u' ')) {
            t.ByName.insert(name, int(t.Syllables.size()));
            t.Syllables.push_back(Analyse(name));
        }
        return t;
    }();
    return tables;
}

// The syllable numbers of a word's reading.
std::vector<int> SyllablesOf(const TQVWord& Word)
{
    // Underscores and hyphens separate syllables as spaces do, so "Zhong1_guo2" gives "zhong" and
    // "guo".
    QString raw = Word.Mandarin().toLower();
    raw.replace(u'_', u' ').replace(u'-', u' ');
    std::vector<int> found;
    for (QString s : raw.split(u' ', Qt::SkipEmptyParts)) {
        // A trailing tone digit 1-5 is dropped, and spellings not in the table are skipped without
        // a trace.
        if (s.back() >= u'1' && s.back() <= u'5')
            s.chop(1);
        const auto at = Tables().ByName.constFind(s);
        if (at != Tables().ByName.constEnd())
            found.push_back(*at);
    }
    return found;
}

// Running counts over a range of words.
class TSoundCounts {
public:
    // There is one counter per component and per syllable, all starting at zero.
    TSoundCounts() : fComponents(kComponents.size()), fSyllables(Tables().Syllables.size()) {}

    void Add(const std::vector<int>& Syllables, int Delta)
    {
        // A syllable counts each time it occurs, and all its components move with it.
        for (int s : Syllables) {
            fSyllables[std::size_t(s)] += Delta;
            for (int c : Tables().Syllables[std::size_t(s)].Components) {
                const int before = fComponents[std::size_t(c)];
                fComponents[std::size_t(c)] += Delta;
                // Coverage is the number of components with a nonzero count. It rises when a count
                // goes from 0 to positive and falls when a removal brings one back to 0; only
                // deltas of +1 and -1 are used here.
                fCoverage += (before == 0 && Delta > 0) ? 1 : (before + Delta == 0 && Delta < 0) ? -1 : 0;
            }
        }
    }
    int Coverage() const { return fCoverage; }
    // The count tables into the report.
    void FillTables(TMandarinSoundReport& Report) const;

private:
    std::vector<int> fComponents;
    std::vector<int> fSyllables;
    int fCoverage = 0;
};

void TSoundCounts::FillTables(TMandarinSoundReport& Report) const
{
    // Initial and final totals are summed from the syllable counts; for example, two "zhuang" add
    // 2 to initial zh and 2 to final uang.
    std::vector<int> initials(kInitialCount);
    std::vector<int> finals(kFinals.size());
    for (std::size_t s = 0; s < fSyllables.size(); ++s) {
        const TSyllable& syllable = Tables().Syllables[s];
        // The report tables are appended to, not replaced.
        Report.Syllables.emplace_back(syllable.Name, fSyllables[s]);
        if (syllable.Initial >= 0)
            initials[std::size_t(syllable.Initial)] += fSyllables[s];
        if (syllable.Final >= 0)
            finals[std::size_t(syllable.Final)] += fSyllables[s];
    }
    for (std::size_t c = 0; c < kComponents.size(); ++c)
        Report.Components.emplace_back(QString::fromUtf16(kComponents[c]), fComponents[c]);
    for (int i = 0; i < kInitialCount; ++i)
        Report.Initials.emplace_back(QString::fromUtf16(kComponents[std::size_t(i)]),
                                     initials[std::size_t(i)]);
    for (std::size_t f = 0; f < kFinals.size(); ++f)
        Report.Finals.emplace_back(QString::fromUtf16(kFinals[f].Name), finals[f]);
}

// "n/total what missing: " and the names of the items the range does not use.
QString Line(const char* What, const TSoundTable& Table)
{
    QStringList missing;
    // Only items with a zero count are listed.
    for (const auto& [name, count] : Table) {
        if (count == 0)
            missing << name;
    }
    // The first number is how many items are missing, as in "3/33 components missing: " followed
    // by their names. Because "n" stands twice among the components, it can be listed twice.
    return u"%1/%2 %3 missing: "_s.arg(missing.size()).arg(Table.size()).arg(QString::fromLatin1(What)) +
           missing.join(u"; "_s);
}

// The count tables and the four lines of a range's counts.
void Finish(const TSoundCounts& Counts, TMandarinSoundReport& Report)
{
    // The tables must be filled before the lines, because the lines are read from them.
    Counts.FillTables(Report);
    Report.Lines = QStringList{Line("components", Report.Components), Line("initials", Report.Initials),
                               Line("finals", Report.Finals), Line("syllables", Report.Syllables)};
}

} // namespace

QString MandarinSoundReportText(const TMandarinSoundReport& Report)
{
    // The text gives the lines, then a blank line and a tab-separated name and count table under
    // each heading.
    QString text = Report.Lines.join(u'\n') + u'\n';
    const std::pair<const char16_t*, const TSoundTable*> tables[] = {{u"Components", &Report.Components},
                                                                     {u"Initials", &Report.Initials},
                                                                     {u"Finals", &Report.Finals},
                                                                     {u"Syllables", &Report.Syllables}};
    for (const auto& [heading, table] : tables) {
        text += u'\n' + QString::fromUtf16(heading) + u"\tCount\n"_s;
        for (const auto& [name, count] : *table)
            text += name + u'\t' + QString::number(count) + u'\n';
    }
    return text;
}

TMandarinSoundReport AnalyseMandarinSounds(const TQVDocument& Doc)
{
    TMandarinSoundReport report;
    const int count = Doc.WordCount();
    // Each word's syllables are kept so that taking the word out of the counts subtracts exactly
    // what adding it put in.
    std::vector<std::vector<int>> words(static_cast<std::size_t>(count));
    TSoundCounts counts;
    for (int i = 0; i < count; ++i) {
        words[std::size_t(i)] = SyllablesOf(*Doc.Word(i));
        counts.Add(words[std::size_t(i)], 1);
    }
    // The whole document's coverage is the figure the trimmed range must keep.
    report.Coverage = counts.Coverage();
    if (count == 0) {
        Finish(counts, report);
        return report;
    }
    // Words are dropped from the end while coverage holds; the first word whose removal loses a
    // component is put back and ends the trim. Words without recognised syllables always fall
    // away.
    int last = count - 1;
    // last never goes below 0, so the range keeps at least one word.
    while (last > 0) {
        counts.Add(words[std::size_t(last)], -1);
        if (counts.Coverage() != report.Coverage) {
            counts.Add(words[std::size_t(last)], 1);
            break;
        }
        --last;
    }
    // The front is trimmed the same way against the shortened range. For example, with words "ba",
    // "ba", "po", the end keeps "po" because only it has p and o. The front then drops the first
    // "ba", whose b and a the second still counts, and the range is 1..2.
    int first = 0;
    while (first < last) {
        counts.Add(words[std::size_t(first)], -1);
        if (counts.Coverage() != report.Coverage) {
            counts.Add(words[std::size_t(first)], 1);
            break;
        }
        ++first;
    }
    // The tables and lines describe only the counts of the words first..last.
    report.FirstWord = first;
    report.LastWord = last;
    Finish(counts, report);
    return report;
}

} // namespace qv
