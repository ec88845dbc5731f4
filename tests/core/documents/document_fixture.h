/*
 * Runs each document test against a fresh temporary folder. SetUp points every option folder at
 * it, resets the options, installs a fixed font catalogue and builds a clipboard document.
 * TearDown undoes the same steps, so no global state carries over from one test to the next.
 * Documents from NewDoc share that folder and the clipboard through Environment. Static helpers
 * add words and read or write raw file bytes in the folder.
 */
#pragma once

// Documents over settings in a temporary per-user folder, with a fixed set of installed fonts and a
// clipboard document of their own.

#include "core/documents/qv_document.h"
#include "core/qstring_printer.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace qv::test {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so nothing runs against a missing
        // folder.
        ASSERT_TRUE(fDir.isValid());
        TQVFolders folders;
        folders.UserFolder = fDir.path();
        folders.ProgramFolder = fDir.path();
        folders.DocumentsFolder = fDir.path();
        SetOptionsFolders(folders);
        ResetOptions();
        SetFontCatalogue(std::make_shared<TFixedFontCatalogue>(
            QStringList{QStringLiteral("Arial"), QStringLiteral("Times New Roman")},
            QStringList{QStringLiteral("SimSun"), QStringLiteral("SimHei")},
            QStringList{QStringLiteral("MingLiu")}));
        // The clipboard is given a null clipboard of its own. It must exist before NewDoc, which
        // passes its pointer to every document.
        fClipboard = std::make_unique<TQVClipboard>(QStringLiteral("Clipboard"), Environment(nullptr));
    }
    void TearDown() override
    {
        // The clipboard is freed first, while the options and font catalogue it was built against
        // are still installed.
        fClipboard.reset();
        ResetOptions();
        SetFontCatalogue(nullptr);
    }

    TQVDocEnvironment Environment(TQVDocument* clipboard) const
    {
        TQVDocEnvironment environment;
        environment.UserFolder = fDir.path();
        environment.Clipboard = clipboard;
        return environment;
    }

    std::unique_ptr<TQVDocument> NewDoc() const
    {
        return std::make_unique<TQVDocument>(QStringLiteral("Document1"), Environment(fClipboard.get()));
    }

    // Appends a word with its main text, and with the given readings and first definition.
    static TQVWord* AddWord(TQVDocument& doc, const QString& main, const QString& lead = {},
                            const QString& trail = {})
    {
        // Only the main text and the lead and trail punctuation are set; readings and definitions
        // keep whatever AddNew gives them.
        TQVWord* word = doc.Words().AddNew();
        word->SetMainText(main);
        word->SetLeadPunct(lead);
        word->SetTrailPunct(trail);
        return word;
    }

    QString FilePath(const QString& name) const { return fDir.filePath(name); }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // An ASSERT in a void helper returns only from the helper, so the calling test keeps
        // running after a failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A document file from lines joined by CR LF, with a byte-order mark.
    static QByteArray DocBytes(const QStringList& lines)
    {
        // A UTF-8 byte-order mark comes first, and every line, the last one included, ends in CR
        // LF. For example, {"a"} gives the mark followed by "a\r\n".
        QByteArray bytes = "\xEF\xBB\xBF";
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        return bytes;
    }

    QTemporaryDir fDir;
    std::unique_ptr<TQVClipboard> fClipboard;
};

} // namespace qv::test
