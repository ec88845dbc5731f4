#pragma once

// The shipped dictionary of the generated Data folder, loaded read-only once for a test suite,
// with settings in a scratch folder. Test programs that use it define QV_GENERATED_DATA_DIR.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {

class TShippedDictionaryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QUORVEL_DATA_DIR", QByteArray(QV_GENERATED_DATA_DIR));
        fUser = new QTemporaryDir;
        TQVFolders folders;
        folders.UserFolder = folders.ProgramFolder = folders.DocumentsFolder = fUser->path();
        SetOptionsFolders(folders);
        ResetOptions();
        fDict = new TDictionary;
        fLoaded = fDict->Load(false);
    }
    static void TearDownTestSuite()
    {
        delete fDict;
        fDict = nullptr;
        ResetOptions();
        delete fUser;
        fUser = nullptr;
    }
    static inline QTemporaryDir* fUser = nullptr;
    static inline TDictionary* fDict = nullptr;
    static inline bool fLoaded = false;
};

} // namespace qv::test
