#pragma once

// The small types of document words: text types, bookmark and link data, the linguistic function,
// and the compact holders that keep rarely used word data out of every word.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

enum TTextType : std::uint8_t {
    ttyAuto,
    ttySimpChinese,
    ttyTradChinese,
    ttySimpChinSeg,
    ttyTradChinSeg,
    ttyMandarin,
    ttyCantonese
};
enum TDocRangeRefresh : std::uint8_t { drrAutomatic, drrManual };
enum TDocRangeUnit : std::uint8_t { druNone, druWord, druLine, druParagraph };
enum TLingFunction : std::uint8_t { lfNone, lfNounPronoun, lfVerb, lfMeasureWord };

// The number of definition-language slots of a document (slots are numbered 1 to 10).
inline constexpr int kDefSlotCount = 10;
// The most tab stops a word may carry before it.
inline constexpr int kMaxWordTabs = 100;

// The word's bookmark and link data.
struct TDocRange {
    TDocRangeRefresh Refresh = drrAutomatic;
    QString Name; // bookmark name
    TDocRangeUnit StartBack = druNone;
    TDocRangeUnit EndForward = druNone;
    bool GlobalScope = false;
    bool ShowInPDFOutline = false;
    std::int32_t PDFOutlineLevel = 0;
    QString Destination; // the bookmark this word links to
    // Filled by link resolution.
    std::int32_t _ParentWordID = -1;
    std::int32_t _LinkWordID = -1;
    std::int32_t _PDFOutlineID = -1;
    bool _ReceivesLink = false;
    std::int32_t _ArticleID = -1;
    std::int32_t _ArticleNameSerial = -1;
    std::int32_t _ArticleDestSerial = -1;

    void Clear() { *this = TDocRange{}; }
    bool HasValidName() const { return !Name.isEmpty() && Name != u"-"; }
    bool IsClear() const;
};

struct TLingInfo {
    TLingFunction LingFunction = lfNone;
    bool Locked = false;
    void Clear() { *this = TLingInfo{}; }
};

// Holds a value that most words do not have: empty costs one pointer, copying copies the value.
template <class T> class TCopyBox {
public:
    TCopyBox() = default;
    TCopyBox(const TCopyBox& other) : fValue(other.fValue ? std::make_unique<T>(*other.fValue) : nullptr) {}
    TCopyBox(TCopyBox&&) noexcept = default;
    TCopyBox& operator=(const TCopyBox& other)
    {
        if (this != &other)
            fValue = other.fValue ? std::make_unique<T>(*other.fValue) : nullptr;
        return *this;
    }
    TCopyBox& operator=(TCopyBox&&) noexcept = default;
    ~TCopyBox() = default;

    const T* Get() const { return fValue.get(); }
    // The value, created with its defaults when there is none.
    T& Edit()
    {
        if (!fValue)
            fValue = std::make_unique<T>();
        return *fValue;
    }
    void Reset() { fValue.reset(); }

private:
    std::unique_ptr<T> fValue;
};

// One definition per definition-language slot 1..10, stored only up to the highest filled slot.
class TWordDefArray {
public:
    QString Get(int slot) const;
    void Set(int slot, const QString& text); // slots outside 1..10 are ignored
    void Clear() { fDefs.clear(); }
    bool IsEmpty() const { return fDefs.empty(); }

private:
    std::vector<QString> fDefs; // index 0 is slot 1
};

} // namespace qv
