/*
 * Resets an annotated word record so a conversion can reuse it for another word.
 */
#include "core/annotation/annotated_word.h"

namespace qv {

void TWordInfo::Clear()
{
    for (TWordInfRec& item : Items) {
        item.Text.clear();
        item.PosUpValue = 0;
        item.QVFont.Clear();
    }
    InitialCapital = false;
}

} // namespace qv
