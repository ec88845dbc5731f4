// Word-class questions about a Chinese text or a word, and the surname and title lists.

#include "core/dictionary/dictionary.h"

#include <array>

namespace qv {

namespace {

// Characters that may be a surname in both character sets.
constexpr QStringView SurnamesBoth =
    u"王姜乜京佀佘佟佫佴倪傅冉冮冼唐啜妘姞孟宋嵇庾廖彭撖敫於晁杭桓氾沈洗洛滕潘李炅炔燕狄祁禤禹秦竺糜繁翟肖臺"
    u"英范荀葛蔡藥袁解逄"
    u"瓮遆邢邰邳邵郄郇郗郝酆阮隋魏和都家全祝白元教夏查高戴常花毛支南秋水羊角刀米江山向左班成段雪封朝章修方平"
    u"金雷美古清直印木包"
    u"保土力官松曾港井立皮管火田富滑乘仰孔薄渠遇露付越盛池丁季易苗安游仇墨甘束耍弓福伏居法文景商何世史施梁尚"
    u"莫席麻穗刑卜翼兆熊"
    u"沙伍刁丘亓亢仉仲仵伊侯俞凌匡卓卞危司吉后吾喻嘉夔奚姒姚姬嬴宓宗宛宜宣宦宿尉尤尹屈展屠岑岳崇崔巢巫巴幸康"
    u"廉延彤徐德惠戈戎戚"
    u"戢房扈承拓敖昌明昝暴曹朱杜杞林柏柯柳柴栗桂梅楚樊檀武殳毋汪汲泠洪浦渫湛焦爨牟璩甄疏益眭睢石祖祭秉秘程稽"
    u"穆童符笪策籍粟索羲"
    u"翁翟翦耿胥臧舒艾芮苑苟茅茹莘董蒲薛蘧虞虢裘裴褚襄覃覃訾詹赫蹇辜逯邱邴邸邾郅郎郜郤郭鄂鄢里陶隆隗隰雍霍靖"
    u"靳鞠黎于丑余卬台周"
    u"咸朴胡郁牛任四是要那大少到回年次冷通信香提零完春黑正念新千布行接老唱真改先酒留晚位海才冬所求生名同神塔"
    u"院光望紫集如合首由"
    u"母代相相及降折防度步且端牙初占治定青厚撒逢腰冒梨扶圈呼寸粘聊朵堵蒙坑招漆乙子服琴公容甲底揭仇押召召主星"
    u"善拜玉原品思源良志"
    u"增亦恩格言掌丹穴泉操敬植柒旋勾勾勤鹿枚乍乞亨仁介仝伉俎俱俸兒充典冀冠冶勇卿吝哈啖固垣壬奇奉奎奕奭孝宇宏"
    u"寇岐巨帖幽庚府庹弋"
    u"弘弟弭彪彰律忻息慈慎慕憨扆揣政敏旭昶普智暨曲杲析果柔桑棠椿槐毓汝沃沐泮泰淦湧溥濮瀛瑞甫皎皦睦瞻砦祈祥禚"
    u"竹笮筦箕綦罕肇舄舍"
    u"艮芳莆莽菅菊萃葆蒯虎衡衣衷裔裕谷豆豹辛迮迺郇郈郪雒霸革麒默干种敦殷皇瞿羿茆隗";

// Surname characters of simplified writing only.
constexpr QStringView SurnamesSimplified =
    u"冯刘卢厍吴员妫尧晋欧纪缑萨蒋谭贾赵轷邓邹郐郑镡阎陕韩顼馀龚从钱张蓝谈国汤关马别云离还万黄双阴车东宽区盖"
    u"齐项许闻顾题党随强"
    u"费环龙单经连铁闪怀达广计温严乐乐宫饶迟时观兴陆庄赖丰乌乔习储兰农凤凯励华华卫厉叶吕启奥孙寿庞恒恽杨栾毕"
    u"滦矫祢窦纳维缪罗聂"
    u"苌苍苏荣萧蔺诸陈谌谢谯贝贡贲贺轩邝邬邺郦钦钭钮铫镡闳闵阙阚隽韦颉颜驺骆鲁鲍麦幺钟闫见种过问桥脱顿满树红"
    u"贵边鱼风圆节楼买刚"
    u"开远将盖运户胜静顺盘银应软练壶伞鲜闭涂洒滚临缐归载剧锡须论税镇寻扬专丛权终续营师库阳战赏帅腾业义仓仪伦"
    u"侬况务劳历坚宁宾巩"
    u"庆庐弥悦执旷检浑渊琼畅监禄简绪绳羡腊芦荆蕲蚁袭贯资赓郏郓郧铙诎呙芈潜韵钩麹娄";

// Surname characters of traditional writing only.
constexpr QStringView SurnamesTraditional =
    u"馮劉盧厙吳員媯堯晉歐紀緱薩蔣譚賈趙軤鄧鄒鄶鄭鐔閻陝韓頊餘龔從錢張藍談國湯關馬別雲離還萬黃雙陰車東寬區蓋"
    u"齊項許聞顧題黨隨強"
    u"費環龍單經連鐵閃懷達廣計溫嚴樂樂宮饒遲時觀興陸莊賴豐烏喬習儲蘭農鳳凱勵華華衛厲葉呂啟奧孫壽龐恆惲楊欒畢"
    u"灤矯禰竇納維繆羅聶"
    u"萇蒼蘇榮蕭藺諸陳諶謝譙貝貢賁賀軒鄺鄔鄴酈欽鈄鈕銚鐔閎閔闕闞雋韋頡顏騶駱魯鮑麥么鍾閆見種過問橋脫頓滿樹紅"
    u"貴邊魚風圓節樓買剛"
    u"開遠將蓋運戶勝靜順盤銀應軟練壺傘鮮閉塗灑滾臨線歸載劇錫須論稅鎮尋揚專叢權終續營師庫陽戰賞帥騰業義倉儀倫"
    u"儂況務勞歷堅寧賓鞏"
    u"慶廬彌悅執曠檢渾淵瓊暢監祿簡緒繩羨臘蘆荊蘄蟻襲貫資賡郟鄆鄖鐃詘咼羋潛韻鉤麴婁";

// These are two-character titles common to both character sets. getChinWordCanBeTitle checks this
// list for any CharSet, the simplified list unless CharSet is 2, and the traditional list unless
// CharSet is 1.
constexpr std::array<QStringView, 12> TitlesBoth = {u"主席", u"书记", u"先生", u"博士", u"同志", u"大夫",
                                                    u"太太", u"夫人", u"女士", u"委员", u"小姐", u"教授"};
constexpr std::array<QStringView, 8> TitlesSimplified = {u"医师", u"医生", u"宗师", u"师公",
                                                         u"师母", u"师父", u"校长", u"老师"};
constexpr std::array<QStringView, 8> TitlesTraditional = {u"醫師", u"醫生", u"宗師", u"師公",
                                                          u"師母", u"師父", u"校長", u"老師"};

// Linear scan with exact whole-text equality that returns on the first equal item. No item is
// empty, so an empty Text never matches.
template <std::size_t N> bool OneOf(QStringView Text, const std::array<QStringView, N>& List)
{
    for (QStringView item : List) {
        if (item == Text)
            return true;
    }
    return false;
}

// Only 2 selects the traditional sort index. Every other value, including 0 and 1, looks words up
// by their simplified characters.
TChinSortOrders IndexForCharSet(int CharSet)
{
    return CharSet == 2 ? cdxTraditional : cdxSimplified;
}

} // namespace

// Only a one-character text can qualify. CharSet 1 checks the shared and simplified lists, 2 the
// shared and traditional lists, and any other value all three. For example, CharSet 0 with a
// traditional-only surname still returns true.
bool TDictionary::GetChinWordCanBeSurname(QStringView Text, int CharSet)
{
    if (Text.size() != 1)
        return false;
    const QChar ch = Text[0];
    if (SurnamesBoth.contains(ch))
        return true;
    if (CharSet != 2 && SurnamesSimplified.contains(ch))
        return true;
    return CharSet != 1 && SurnamesTraditional.contains(ch);
}

// Same CharSet rule as the surname test, but the text must be exactly two characters and is
// matched whole against the title lists.
bool TDictionary::getChinWordCanBeTitle(QStringView Text, int CharSet)
{
    if (Text.size() != 2)
        return false;
    if (OneOf(Text, TitlesBoth))
        return true;
    if (CharSet != 2 && OneOf(Text, TitlesSimplified))
        return true;
    return CharSet != 1 && OneOf(Text, TitlesTraditional);
}

// The best-ranked entry with these characters, 0 when there is none.
int TDictionary::FirstWordWithChinese(QStringView Text, int CharSet)
{
    // The empty check returns 0 before any search. FindFirstChinese leaves position at the lowest
    // sort position holding these characters, and GetWordIDFromIndex turns that position into a
    // WordID.
    const TChinSortOrders index = IndexForCharSet(CharSet);
    int position = 0;
    if (Text.isEmpty() || !FindFirstChinese(Text, index, position))
        return 0;
    return GetWordIDFromIndex(position, index);
}

// Only the first entry found is examined. An unknown text gives WordID 0, which
// GetChinWordIDIsNoun rejects because its raw Mandarin view is empty.
bool TDictionary::GetChinWordIsNoun(QStringView Text, int CharSet)
{
    return GetChinWordIDIsNoun(FirstWordWithChinese(Text, CharSet));
}

// A noun here is a word whose raw Mandarin reading starts with an ASCII capital A–Z. An invalid or
// deleted WordID yields an empty view and so false.
bool TDictionary::GetChinWordIDIsNoun(int WordID) const
{
    const QByteArrayView mand = MandRawBytes(WordID);
    return !mand.isEmpty() && mand[0] >= 'A' && mand[0] <= 'Z';
}

bool TDictionary::GetChinWordIsVerb(QStringView Text, int CharSet)
{
    // True when the first entry carries the suffix mark 192 in its SegSpec bits, or when any of
    // its definitions has the part of speech v. The wordID > 0 test keeps an unknown text away
    // from the definition scan.
    const int wordID = FirstWordWithChinese(Text, CharSet);
    return wordID > 0 &&
           (GetCWSegSpec(wordID) == SegSpecSuffix || GetChinWordHasPosAbb(wordID, QStringLiteral("v")));
}

bool TDictionary::GetChinWordIsAdverb(QStringView Text, int CharSet)
{
    // Either an adverb or an adjective part of speech counts. Because of the short-circuit, the
    // adj scan runs only when no adv definition was found.
    const int wordID = FirstWordWithChinese(Text, CharSet);
    return wordID > 0 && (GetChinWordHasPosAbb(wordID, QStringLiteral("adv")) ||
                          GetChinWordHasPosAbb(wordID, QStringLiteral("adj")));
}

bool TDictionary::GetChinWordCanVerbSuffix(QStringView Text, int CharSet)
{
    // Looks only at the segmentation suffix mark of the first entry, not at its definitions.
    const int wordID = FirstWordWithChinese(Text, CharSet);
    return wordID > 0 && GetCWSegSpec(wordID) == SegSpecSuffix;
}

bool TDictionary::GetChinWordHasPosAbb(int WordID, const QString& POSAbb) const
{
    // The abbreviation is resolved through POSList once; a result of 0 or below is unknown and
    // gives false without scanning. Each definition of the word is then visited, and once one
    // matches, the short-circuit skips the remaining comparisons.
    const int posID = CPFindShortText(POSAbb, POSList);
    if (posID <= 0)
        return false;
    bool found = false;
    ForEachWordDef(WordID, [&](int start) { found = found || DefPOSIDFromStartByte(start) == posID; });
    return found;
}

int TDictionary::GetChinWordCanSuffixCount() const
{
    int count = 0;
    // Walks every WordID from 1 to RecordCount and skips deleted entries, so the cost grows with
    // the whole index, not with the matches.
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        if (GetChinWordIsValid(id) && GetCWSegSpec(id) == SegSpecSuffix)
            ++count;
    }
    return count;
}

// Words with at least one definition (of the language, unless it is 0).
int TDictionary::GetChinWordHasDefCount(int LanguageID) const
{
    int count = 0;
    // counted starts true, so definitions met before the first call of the first callback are not
    // counted. That callback resets it to false; the first qualifying definition after it adds one
    // and sets it again. A word with three matching definitions therefore counts once.
    bool counted = true;
    ScanBlock([&](int) { counted = false; },
              [&](int start) {
                  if (!counted && (LanguageID == 0 || DefLangFromStartByte(start) == LanguageID)) {
                      ++count;
                      counted = true;
                  }
              });
    return count;
}

} // namespace qv
