/*
 * Gives one shared TNoProgress for callers that report progress nowhere.
 */
#include "core/services/progress.h"

namespace qv {

TQVOnProgress& NoProgress()
{
    static TNoProgress progress;
    return progress;
}

} // namespace qv
