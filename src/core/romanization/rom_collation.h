#pragma once

#include <QByteArrayView>

// The order of stored romanizations: the order in which words sort by reading, and the test for
// equal readings.
namespace qv {

// Compares two stored romanizations (8-bit text), read in place. Returns -1, 0 or 1.
// Levels, the first that differs decides: the letters and digits without tone digits (case and
// u/v ignored; a text without any comes last); u before v; fewer bytes first; the tone digits;
// small letters before capitals. So "ma1" < "ma3", "lu4" < "lv4", "ma1 ma1" < "mao", "li3" < "Li3".
[[nodiscard]] int CompareRomText(QByteArrayView a, QByteArrayView b);

} // namespace qv
