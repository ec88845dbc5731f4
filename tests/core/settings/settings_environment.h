#pragma once

// Points the settings at a temporary folder for the whole test program, so that nothing reads or
// writes the user's own settings. A test program gets it by compiling settings_environment.cpp.

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {

class TSettingsEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    QTemporaryDir fDir;
};

} // namespace qv::test
