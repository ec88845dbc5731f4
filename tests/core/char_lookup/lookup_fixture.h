#pragma once

// A few characters of each table, made in code, for the look-up tests. The syllable tables are
// whole (every syllable of the inventories with every tone), the character tables hold:
//   行 xing2 hang2 heng2 (Cantonese hang4 with xing2, hong4 with hang2)
//   了 le5 liao3, 瞭 as the traditional form of 了 liao3
//   发 fa1 (發) fa4 (髮); 干 gan1 (乾, then 干) gan4 (幹); 乾 qian2
//   儿/兒 er2; 们/們 men5; 吓/嚇 xia4 he4; 长/長 chang2 zhang3 (Cantonese only for 長)
//   好 hao3 hao4 (Cantonese hou2 with hao3, hou3 with hao4); 这/這 zhe4; 个/個 ge4
//   一 with 24 readings (to fill a candidate list)
// and tblCharInfo gives each its character sets.

#include "core/chardata/char_data.h"

#include <QString>
#include <gtest/gtest.h>

namespace qv::test {

// The ID of a stored syllable ("lv4") from its place in the inventory, independent of the look-ups.
quint16 MandID(QStringView stored);
quint16 CantID(QStringView storedYale);

// The fixture tables with their indexes.
void FillLookupFixture(TdmCharData& data);

// A test suite over the fixture tables, made once for the suite.
class TLookupFixtureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fData = new TdmCharData(QString());
        FillLookupFixture(*fData);
    }
    static void TearDownTestSuite()
    {
        delete fData;
        fData = nullptr;
    }
    static const TdmCharData& Data() { return *fData; }

private:
    static inline TdmCharData* fData = nullptr;
};

} // namespace qv::test
