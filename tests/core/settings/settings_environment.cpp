#include "core/settings/settings_environment.h"

#include "core/settings/options.h"

namespace qv::test {

void TSettingsEnvironment::SetUp()
{
    TQVFolders folders;
    folders.fUserFolder = fDir.path();
    folders.fProgramFolder = fDir.path();
    folders.fDocumentsFolder = fDir.path();
    SetOptionsFolders(folders);
    ResetOptions();
}

void TSettingsEnvironment::TearDown()
{
    ResetOptions();
}

namespace {

[[maybe_unused]] const auto* const SettingsEnvironment =
    ::testing::AddGlobalTestEnvironment(new TSettingsEnvironment);

} // namespace

} // namespace qv::test
