#include "core/targets/target_factory.h"

#include "core/targets/dummy_app.h"

namespace qv {

std::unique_ptr<TTargetApp> CreateTargetApp(int /*appID*/)
{
    return std::make_unique<TDummyApp>();
}

int ChoosableTargetCount()
{
    return 1;
}

} // namespace qv
