/*
 * Registers a global test environment that points the user, program and documents folders at one
 * temporary folder and resets the options before the first test and after the last.
 */
#include "core/settings/settings_environment.h"

#include "core/settings/options.h"

namespace qv::test {

void TSettingsEnvironment::SetUp()
{
    TQVFolders folders;
    folders.UserFolder = fDir.path();
    folders.ProgramFolder = fDir.path();
    folders.DocumentsFolder = fDir.path();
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
