#include "core/targets/target_factory.h"

#include "core/targets/dummy_app.h"
#include "core/targets/qv_doc_app.h"

namespace qv {

std::unique_ptr<TTargetApp> CreateTargetApp(int appID)
{
    if (appID == kAppQVDoc)
        return std::make_unique<TQVDocApp>();
    return std::make_unique<TDummyApp>();
}

int ChoosableTargetCount()
{
    // The own editor is the only target so far: there is nothing to choose between.
    return 1;
}

} // namespace qv
