#include "core/char_lookup/variant_correction.h"

#include <QStringView>
#include <algorithm>

namespace qv {

namespace {

constexpr char16_t kShen = 0x4EC0;      // 什
constexpr char16_t kShenLit = 0x751A;   // 甚
constexpr char16_t kMeTrad = 0x9EBC;    // 麼
constexpr char16_t kMeVariant = 0x9EBD; // 麽
constexpr char16_t kMeSimp = 0x4E48;    // 么

// The characters after which 麼 and 麽 are the question particle 么. 甚 is among them so that
// 甚麽 and 甚麼 end as 什么 like 什麽 does.
constexpr char16_t kBeforeMe[] = u"什怎多那这要恁甚";

bool IsBeforeMe(QChar ch)
{
    return QStringView(kBeforeMe).contains(ch);
}

char16_t StandardForm(char16_t c)
{
    const std::span<const TVariantPair> pairs = VariantPairs();
    const auto it =
        std::lower_bound(pairs.begin(), pairs.end(), c,
                         [](const TVariantPair& pair, char16_t key) { return pair.Variant < key; });
    return it != pairs.end() && it->Variant == c ? it->Standard : 0;
}

} // namespace

bool CorrectTradVariants(QString& text)
{
    text.replace(QStringLiteral("什麼"), QStringLiteral("甚麼"));
    bool replaced = false;
    for (QChar& ch : text) {
        if (const char16_t standard = StandardForm(ch.unicode()); standard != 0) {
            ch = QChar(standard);
            replaced = true;
        }
    }
    return replaced;
}

void CorrectSimpVariants(QString& text)
{
    if (text.size() < 2)
        return;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c == kMeTrad || c == kMeVariant) && IsBeforeMe(text[i - 1]))
            text[i] = QChar(kMeSimp);
    }
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QChar(kShenLit) && text[i + 1] == QChar(kMeSimp))
            text[i] = QChar(kShen);
    }
}

} // namespace qv
