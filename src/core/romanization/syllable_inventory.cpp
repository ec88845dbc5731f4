/*
 * Provides the toneless syllables of four romanization schemes: Mandarin, Yale, and Lau and
 * Jyutping lists derived from the Yale one. Each accessor builds its vector on the first call and
 * returns a reference to that same vector afterwards. The Lau and Jyutping lists come from passing
 * every Yale syllable through the spelling look-ups, so they follow the Yale list entry for entry.
 * All the vectors hold views into string literals, which stay valid for the whole program.
 */
#include "core/romanization/syllable_inventory.h"

#include "core/romanization/spelling_tables.h"

namespace qv {

namespace {

// Lower-case toneless Mandarin syllables, with ü written as "v" ("lv", "lve", "lvn", "nv", "nve").
// That is the same letter RomToStoredForm writes for ü after l or n in Mandarin schemes. The v
// spellings sit beside their u counterparts ("lu", "lv", "luan"), so the list is not in strict
// code-unit order and cannot be binary-searched as it stands. Syllables with no vowel, such as
// "m", "n", "ng", "hm" and "hng", are listed too.
constexpr QStringView kMandarin[] = {
    u"a",     u"ai",    u"an",     u"ang",   u"ao",    u"ba",     u"bai",   u"ban",    u"bang", u"bao",
    u"bei",   u"ben",   u"beng",   u"bi",    u"bian",  u"biao",   u"bie",   u"bin",    u"bing", u"bo",
    u"bu",    u"ca",    u"cai",    u"can",   u"cang",  u"cao",    u"ce",    u"cei",    u"cen",  u"ceng",
    u"cha",   u"chai",  u"chan",   u"chang", u"chao",  u"che",    u"chen",  u"cheng",  u"chi",  u"chong",
    u"chou",  u"chu",   u"chua",   u"chuai", u"chuan", u"chuang", u"chui",  u"chun",   u"chuo", u"ci",
    u"cong",  u"cou",   u"cu",     u"cuan",  u"cui",   u"cun",    u"cuo",   u"da",     u"dai",  u"dan",
    u"dang",  u"dao",   u"de",     u"dei",   u"den",   u"deng",   u"di",    u"dia",    u"dian", u"diang",
    u"diao",  u"die",   u"ding",   u"diu",   u"dong",  u"dou",    u"du",    u"duan",   u"dui",  u"dun",
    u"duo",   u"e",     u"ei",     u"en",    u"eng",   u"er",     u"fa",    u"fan",    u"fang", u"fei",
    u"fen",   u"feng",  u"fiao",   u"fo",    u"fou",   u"fu",     u"ga",    u"gai",    u"gan",  u"gang",
    u"gao",   u"ge",    u"gei",    u"gen",   u"geng",  u"gong",   u"gou",   u"gu",     u"gua",  u"guai",
    u"guan",  u"guang", u"gui",    u"gun",   u"guo",   u"ha",     u"hai",   u"han",    u"hang", u"hao",
    u"he",    u"hei",   u"hen",    u"heng",  u"hm",    u"hng",    u"hong",  u"hou",    u"hu",   u"hua",
    u"huai",  u"huan",  u"huang",  u"hui",   u"hun",   u"huo",    u"ji",    u"jia",    u"jian", u"jiang",
    u"jiao",  u"jie",   u"jin",    u"jing",  u"jiong", u"jiu",    u"ju",    u"juan",   u"jue",  u"jun",
    u"ka",    u"kai",   u"kan",    u"kang",  u"kao",   u"ke",     u"kei",   u"ken",    u"keng", u"kong",
    u"kou",   u"ku",    u"kua",    u"kuai",  u"kuan",  u"kuang",  u"kui",   u"kun",    u"kuo",  u"la",
    u"lai",   u"lan",   u"lang",   u"lao",   u"le",    u"lei",    u"leng",  u"li",     u"lia",  u"lian",
    u"liang", u"liao",  u"lie",    u"lin",   u"ling",  u"liu",    u"lo",    u"long",   u"lou",  u"lu",
    u"lv",    u"luan",  u"lve",    u"lun",   u"lvn",   u"luo",    u"m",     u"ma",     u"mai",  u"man",
    u"mang",  u"mao",   u"me",     u"mei",   u"men",   u"meng",   u"mi",    u"mian",   u"miao", u"mie",
    u"min",   u"ming",  u"miu",    u"mo",    u"mou",   u"mu",     u"n",     u"na",     u"nai",  u"nan",
    u"nang",  u"nao",   u"ne",     u"nei",   u"nen",   u"neng",   u"ng",    u"ni",     u"nia",  u"nian",
    u"niang", u"niao",  u"nie",    u"nin",   u"ning",  u"niu",    u"nong",  u"nou",    u"nu",   u"nv",
    u"nuan",  u"nve",   u"nun",    u"nuo",   u"o",     u"ou",     u"pa",    u"pai",    u"pan",  u"pang",
    u"pao",   u"pei",   u"pen",    u"peng",  u"pi",    u"pian",   u"piao",  u"pie",    u"pin",  u"ping",
    u"po",    u"pou",   u"pu",     u"qi",    u"qia",   u"qian",   u"qiang", u"qiao",   u"qie",  u"qin",
    u"qing",  u"qiong", u"qiu",    u"qu",    u"quan",  u"que",    u"qun",   u"ran",    u"rang", u"rao",
    u"re",    u"ren",   u"reng",   u"ri",    u"rong",  u"rou",    u"ru",    u"rua",    u"ruan", u"rui",
    u"run",   u"ruo",   u"sa",     u"sai",   u"san",   u"sang",   u"sao",   u"se",     u"sei",  u"sen",
    u"seng",  u"sha",   u"shai",   u"shan",  u"shang", u"shao",   u"she",   u"shei",   u"shen", u"sheng",
    u"shi",   u"shong", u"shou",   u"shu",   u"shua",  u"shuai",  u"shuan", u"shuang", u"shui", u"shun",
    u"shuo",  u"si",    u"song",   u"sou",   u"su",    u"suan",   u"sui",   u"sun",    u"suo",  u"ta",
    u"tai",   u"tan",   u"tang",   u"tao",   u"te",    u"tei",    u"teng",  u"ti",     u"tian", u"tiao",
    u"tie",   u"ting",  u"tong",   u"tou",   u"tu",    u"tuan",   u"tui",   u"tun",    u"tuo",  u"wa",
    u"wai",   u"wan",   u"wang",   u"wei",   u"wen",   u"weng",   u"wo",    u"wu",     u"xi",   u"xia",
    u"xian",  u"xiang", u"xiao",   u"xie",   u"xin",   u"xing",   u"xiong", u"xiu",    u"xu",   u"xuan",
    u"xue",   u"xun",   u"ya",     u"yan",   u"yang",  u"yao",    u"ye",    u"yi",     u"yin",  u"ying",
    u"yo",    u"yong",  u"you",    u"yu",    u"yuan",  u"yue",    u"yun",   u"za",     u"zai",  u"zan",
    u"zang",  u"zao",   u"ze",     u"zei",   u"zen",   u"zeng",   u"zha",   u"zhai",   u"zhan", u"zhang",
    u"zhao",  u"zhe",   u"zhei",   u"zhen",  u"zheng", u"zhi",    u"zhong", u"zhou",   u"zhu",  u"zhua",
    u"zhuai", u"zhuan", u"zhuang", u"zhui",  u"zhun",  u"zhuo",   u"zi",    u"zong",   u"zou",  u"zu",
    u"zuan",  u"zui",   u"zun",    u"zuo",
};

// Lower-case toneless Yale syllables and the only source of the Lau and Jyutping lists. An entry
// that a spelling table does not list keeps its Yale spelling there, so each syllable added here
// appears in both derived lists, converted or unchanged. "deuu" sits next to "deu": "deuu" becomes
// "deu" in both Lau and Jyutping, while "deu" becomes Lau "deuh" and Jyutping "doe". Vowel-less
// entries such as "hm", "m" and "ng" are kept as they are unless a table lists them.
constexpr QStringView kYale[] = {
    u"a",     u"aai",   u"aak",    u"aam",    u"aan",    u"aang",   u"aap",    u"aat",   u"aau",   u"ai",
    u"ak",    u"am",    u"an",     u"ang",    u"ap",     u"at",     u"au",     u"ba",    u"baai",  u"baak",
    u"baan",  u"baang", u"baat",   u"baau",   u"bai",    u"bak",    u"bam",    u"ban",   u"bang",  u"bat",
    u"bau",   u"be",    u"bei",    u"bek",    u"beng",   u"bik",    u"bin",    u"bing",  u"bit",   u"biu",
    u"bo",    u"bok",   u"bong",   u"bou",    u"bui",    u"buk",    u"bun",    u"bung",  u"but",   u"cha",
    u"chaai", u"chaak", u"chaam",  u"chaan",  u"chaang", u"chaap",  u"chaat",  u"chaau", u"chai",  u"chak",
    u"cham",  u"chan",  u"chang",  u"chap",   u"chat",   u"chau",   u"che",    u"chek",  u"cheng", u"cheui",
    u"cheuk", u"cheun", u"cheung", u"cheut",  u"chi",    u"chik",   u"chim",   u"chin",  u"ching", u"chip",
    u"chit",  u"chiu",  u"cho",    u"choi",   u"chok",   u"chong",  u"chou",   u"chuk",  u"chun",  u"chung",
    u"chyu",  u"chyun", u"chyut",  u"da",     u"daai",   u"daak",   u"daam",   u"daan",  u"daang", u"daap",
    u"daat",  u"daau",  u"dai",    u"dak",    u"dam",    u"dan",    u"dang",   u"dap",   u"dat",   u"dau",
    u"de",    u"dei",   u"dek",    u"deng",   u"deu",    u"deui",   u"deuk",   u"deun",  u"deung", u"deut",
    u"deuu",  u"di",    u"dik",    u"dim",    u"din",    u"ding",   u"dip",    u"dit",   u"diu",   u"do",
    u"doi",   u"dok",   u"dong",   u"dou",    u"duk",    u"dung",   u"dyun",   u"dyut",  u"e",     u"ei",
    u"eu",    u"eut",   u"fa",     u"faai",   u"faak",   u"faan",   u"faat",   u"faau",  u"fai",   u"fan",
    u"fang",  u"fat",   u"fau",    u"fe",     u"fei",    u"fik",    u"fing",   u"fit",   u"fiu",   u"fo",
    u"fok",   u"fong",  u"fu",     u"fui",    u"fuk",    u"fun",    u"fung",   u"fut",   u"ga",    u"gaai",
    u"gaak",  u"gaam",  u"gaan",   u"gaang",  u"gaap",   u"gaat",   u"gaau",   u"gai",   u"gak",   u"gam",
    u"gan",   u"gang",  u"gap",    u"gat",    u"gau",    u"ge",     u"gei",    u"geng",  u"gep",   u"geu",
    u"geui",  u"geuk",  u"geung",  u"gik",    u"gim",    u"gin",    u"ging",   u"gip",   u"git",   u"giu",
    u"go",    u"goi",   u"gok",    u"gon",    u"gong",   u"got",    u"gou",    u"gu",    u"gui",   u"guk",
    u"gun",   u"gung",  u"gwa",    u"gwaai",  u"gwaak",  u"gwaan",  u"gwaang", u"gwaat", u"gwai",  u"gwan",
    u"gwang", u"gwat",  u"gwe",    u"gwi",    u"gwik",   u"gwing",  u"gwit",   u"gwo",   u"gwok",  u"gwong",
    u"gyun",  u"gyut",  u"ha",     u"haai",   u"haak",   u"haam",   u"haan",   u"haang", u"haap",  u"haat",
    u"haau",  u"hai",   u"hak",    u"ham",    u"han",    u"hang",   u"hap",    u"hat",   u"hau",   u"he",
    u"hei",   u"hek",   u"heng",   u"heu",    u"heui",   u"heung",  u"hi",     u"him",   u"hin",   u"hing",
    u"hip",   u"hit",   u"hiu",    u"hm",     u"hng",    u"ho",     u"hoi",    u"hok",   u"hon",   u"hong",
    u"hot",   u"hou",   u"huk",    u"hung",   u"hyun",   u"hyut",   u"ja",     u"jaai",  u"jaak",  u"jaam",
    u"jaan",  u"jaang", u"jaap",   u"jaat",   u"jaau",   u"jai",    u"jak",    u"jam",   u"jan",   u"jang",
    u"jap",   u"jat",   u"jau",    u"je",     u"jek",    u"jeng",   u"jeu",    u"jeui",  u"jeuk",  u"jeun",
    u"jeung", u"jeut",  u"ji",     u"jik",    u"jim",    u"jin",    u"jing",   u"jip",   u"jit",   u"jiu",
    u"jo",    u"joi",   u"jok",    u"jong",   u"jou",    u"jui",    u"juk",    u"jung",  u"jyu",   u"jyun",
    u"jyut",  u"ka",    u"kaai",   u"kaak",   u"kaam",   u"kaan",   u"kaap",   u"kaat",  u"kaau",  u"kai",
    u"kak",   u"kam",   u"kan",    u"kang",   u"kap",    u"kat",    u"kau",    u"ke",    u"kei",   u"kek",
    u"kep",   u"keu",   u"keui",   u"keuk",   u"keung",  u"kik",    u"kim",    u"kin",   u"king",  u"kip",
    u"kit",   u"kiu",   u"ko",     u"koi",    u"kok",    u"kong",   u"ku",     u"kui",   u"kuk",   u"kung",
    u"kut",   u"kwa",   u"kwaai",  u"kwaak",  u"kwaan",  u"kwaang", u"kwaat",  u"kwai",  u"kwan",  u"kwik",
    u"kwok",  u"kwong", u"kwui",   u"kwun",   u"kyun",   u"kyut",   u"la",     u"laai",  u"laak",  u"laam",
    u"laan",  u"laang", u"laap",   u"laat",   u"laau",   u"lai",    u"lak",    u"lam",   u"lan",   u"lang",
    u"lap",   u"lat",   u"lau",    u"le",     u"lei",    u"lek",    u"lem",    u"leng",  u"leu",   u"leui",
    u"leuk",  u"leun",  u"leung",  u"leut",   u"li",     u"lik",    u"lim",    u"lin",   u"ling",  u"lip",
    u"lit",   u"liu",   u"lo",     u"loi",    u"lok",    u"long",   u"lou",    u"luk",   u"lung",  u"lyun",
    u"lyut",  u"m",     u"ma",     u"maai",   u"maak",   u"maan",   u"maang",  u"maat",  u"maau",  u"mai",
    u"mak",   u"mam",   u"man",    u"mang",   u"mat",    u"mau",    u"me",     u"mei",   u"meng",  u"mi",
    u"mik",   u"min",   u"ming",   u"mit",    u"miu",    u"mo",     u"moi",    u"mok",   u"mong",  u"mou",
    u"mui",   u"muk",   u"mun",    u"mung",   u"mut",    u"na",     u"naai",   u"naam",  u"naan",  u"naang",
    u"naap",  u"naat",  u"naau",   u"nai",    u"nak",    u"nam",    u"nan",    u"nang",  u"nap",   u"nat",
    u"nau",   u"ne",    u"nei",    u"neng",   u"neui",   u"neung",  u"neut",   u"ng",    u"nga",   u"ngaai",
    u"ngaak", u"ngaam", u"ngaan",  u"ngaang", u"ngaap",  u"ngaat",  u"ngaau",  u"ngai",  u"ngak",  u"ngam",
    u"ngan",  u"ngang", u"ngap",   u"ngat",   u"ngau",   u"nge",    u"ngi",    u"ngit",  u"ngo",   u"ngoi",
    u"ngok",  u"ngon",  u"ngong",  u"ngou",   u"nguk",   u"ngung",  u"ni",     u"nik",   u"nim",   u"nin",
    u"ning",  u"nip",   u"nit",    u"niu",    u"no",     u"noi",    u"nok",    u"nong",  u"nou",   u"nuk",
    u"nung",  u"nyun",  u"o",      u"oi",     u"ok",     u"on",     u"ong",    u"ou",    u"pa",    u"paai",
    u"paak",  u"paan",  u"paang",  u"paau",   u"pai",    u"pak",    u"pan",    u"pang",  u"pat",   u"pau",
    u"pe",    u"pei",   u"pek",    u"peng",   u"pik",    u"pin",    u"ping",   u"pit",   u"piu",   u"po",
    u"pok",   u"pong",  u"pou",    u"pui",    u"puk",    u"pun",    u"pung",   u"put",   u"sa",    u"saai",
    u"saak",  u"saam",  u"saan",   u"saang",  u"saap",   u"saat",   u"saau",   u"sai",   u"sak",   u"sam",
    u"san",   u"sang",  u"sap",    u"sat",    u"sau",    u"se",     u"sei",    u"sek",   u"seng",  u"seu",
    u"seui",  u"seuk",  u"seun",   u"seung",  u"seut",   u"si",     u"sik",    u"sim",   u"sin",   u"sing",
    u"sip",   u"sit",   u"siu",    u"so",     u"soi",    u"sok",    u"song",   u"sou",   u"suk",   u"sung",
    u"syu",   u"syun",  u"syut",   u"ta",     u"taai",   u"taam",   u"taan",   u"taang", u"taap",  u"taat",
    u"taau",  u"tai",   u"tam",    u"tan",    u"tang",   u"tap",    u"tat",    u"tau",   u"tek",   u"teng",
    u"teu",   u"teui",  u"teun",   u"ti",     u"tik",    u"tim",    u"tin",    u"ting",  u"tip",   u"tit",
    u"tiu",   u"to",    u"toi",    u"tok",    u"tong",   u"tou",    u"tuk",    u"tung",  u"tyun",  u"tyut",
    u"uk",    u"ung",   u"wa",     u"waai",   u"waak",   u"waan",   u"waang",  u"waat",  u"wai",   u"wak",
    u"wan",   u"wang",  u"wat",    u"wau",    u"we",     u"wik",    u"wing",   u"wo",    u"wok",   u"wong",
    u"wu",    u"wui",   u"wun",    u"wut",    u"ya",     u"yaai",   u"yaak",   u"yaang", u"yaap",  u"yaau",
    u"yai",   u"yam",   u"yan",    u"yap",    u"yat",    u"yau",    u"ye",     u"yeng",  u"yeui",  u"yeuk",
    u"yeun",  u"yeung", u"yi",     u"yik",    u"yim",    u"yin",    u"ying",   u"yip",   u"yit",   u"yiu",
    u"yo",    u"yu",    u"yuk",    u"yun",    u"yung",   u"yut",
};

// Converts every Yale syllable through a spelling table; unlisted syllables keep their spelling.
std::vector<QStringView> Derive(QStringView (*convert)(QStringView))
{
    // The result has one entry per Yale syllable in kYale order, so index i of the result is the
    // converted spelling of YaleSyllables()[i].
    std::vector<QStringView> result;
    result.reserve(std::size(kYale));
    for (QStringView yale : kYale) {
        // The look-up gives a null view for a syllable its table does not list, and only that null
        // view selects the Yale spelling. An empty but non-null answer would enter the list as an
        // empty syllable.
        const QStringView other = convert(yale);
        // With YaleToLauSpelling, "bo" becomes "boh", while "ba", absent from the Lau table, stays
        // "ba". A derived spelling can equal a Yale spelling found at another index: Lau "bo"
        // stands where Yale has "bou".
        result.push_back(other.isNull() ? yale : other);
    }
    return result;
}

} // namespace

// Copies the array into a vector once, on the first call, in kMandarin order; C++ initialises the
// local static only once, even with concurrent first callers.
const std::vector<QStringView>& MandarinSyllables()
{
    static const std::vector<QStringView> syllables(std::begin(kMandarin), std::end(kMandarin));
    return syllables;
}

// Same order as kYale, which the Lau and Jyutping lists follow index for index.
const std::vector<QStringView>& YaleSyllables()
{
    static const std::vector<QStringView> syllables(std::begin(kYale), std::end(kYale));
    return syllables;
}

const std::vector<QStringView>& LauSyllables()
{
    // Derive calls YaleToLauSpelling for every Yale syllable, which builds that function's own
    // static look-up on its first use. At the index of Yale "chun" this list holds "choon", and at
    // Yale "cheun" it holds "chun".
    static const std::vector<QStringView> syllables = Derive(&YaleToLauSpelling);
    return syllables;
}

const std::vector<QStringView>& JyutpingSyllables()
{
    // Yale "a" becomes "aa" and "yu" becomes "jyu", while "bik", absent from the Jyutping table,
    // stays "bik". Yale "yai" becomes "jai" here, and Yale "jai" becomes "zai".
    static const std::vector<QStringView> syllables = Derive(&YaleToJyutpingSpelling);
    return syllables;
}

} // namespace qv
