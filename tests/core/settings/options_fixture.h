/*
 * A shared fixture for the settings tests. SetUp makes user, program and documents folders under a
 * temporary directory and installs a fixed font catalogue, and TearDown clears the catalogue. The
 * helpers write and read raw files and build a loaded TQVOptions. Load reads fFolders on each
 * call, so a test that changes fFolders first gets options over the changed paths.
 */
#pragma once

#include "core/services/font_catalogue.h"
#include "core/settings/options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A settings object over temporary per-user, program and documents folders, with a fixed set of
// installed fonts.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        fFolders.UserFolder = fDir.filePath(QStringLiteral("user"));
        fFolders.ProgramFolder = fDir.filePath(QStringLiteral("program"));
        fFolders.DocumentsFolder = fDir.filePath(QStringLiteral("documents"));
        for (const QString& folder :
             {fFolders.UserFolder, fFolders.ProgramFolder, fFolders.DocumentsFolder}) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        // The catalogue is installed through a free function, so TearDown sets it back to null and
        // the next test starts without it.
        qv::SetFontCatalogue(std::make_shared<qv::TFixedFontCatalogue>(
            QStringList{QStringLiteral("Arial"), QStringLiteral("Times New Roman")},
            QStringList{QStringLiteral("SimSun"), QStringLiteral("SimHei")},
            QStringList{QStringLiteral("MingLiu")}));
    }
    void TearDown() override { qv::SetFontCatalogue(nullptr); }

    // The tests expect the settings file here; SettingsFileName is compared with this path.
    QString IniPath() const { return fFolders.UserFolder + QStringLiteral("/Quorvel.ini"); }

    void WriteFile(const QString& fileName, const QByteArray& bytes) const
    {
        QFile file(fileName);
        // An ASSERT in a void helper ends only the helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString& fileName) const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<qv::TQVOptions> Load() const
    {
        auto options = std::make_unique<qv::TQVOptions>(fFolders);
        // The options are built over the fixture's folders and then read from the settings file,
        // if one exists.
        options->LoadValues();
        return options;
    }

    QTemporaryDir fDir;
    qv::TQVFolders fFolders;
};
