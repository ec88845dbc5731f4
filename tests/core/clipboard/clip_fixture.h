/*
 * Builds a six-word dictionary and a clipboard monitor wired to a recording host, a fake
 * clipboard, a fake clock, the options and a clipboard document. TRecordingHost stores each call's
 * arguments or counts and returns answers the test sets. SetUp points the options at a temporary
 * folder, loads the words, indexes them and creates the monitor last. Watching and CopyLater move
 * the clock so that each change counts as new.
 */
#pragma once

// A small dictionary, a fake clipboard and clock, and a window that records what the monitor
// asks of it.

#include "core/clipboard/clip_monitor.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/settings/options.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace qv::test {

class TRecordingHost final : public TClipMonitorHost {
public:
    bool WindowSeen() const override { return Seen; }
    bool CompactView() const override { return Mini; }
    void ClearLookupForClipboard() override { ++Clears; }
    void AutoPasteIntoDocument(int Mode) override { AutoPastes.push_back(Mode); }
    void ShowClipRows(const std::vector<int>& WordIDs) override { Rows = WordIDs; }
    // Returning CanNotify lets a test act as a desktop without notifications.
    bool ShowNotification(const QString& Title, const QString& Text) override
    {
        NotificationTitle = Title;
        NotificationText = Text;
        ++Notifications;
        return CanNotify;
    }
    void HideNotification() override { ++Hides; }
    void SetStatusText(const QString& Text, int /*Milliseconds*/) override { Status = Text; }
    // Only the latest requested delay is kept.
    void LookAgainAfter(int Milliseconds) override { RetryMs = Milliseconds; }
    QString MonitorLimitation() const override { return Limitation; }

    // With Seen true by default, look-ups are allowed unless a test clears it.
    bool Seen = true;
    bool Mini = false;
    bool CanNotify = true;
    QString Limitation;
    int Clears = 0;
    int Hides = 0;
    int Notifications = 0;
    int RetryMs = 0;
    std::vector<int> AutoPastes;
    std::vector<int> Rows;
    QString NotificationTitle;
    QString NotificationText;
    QString Status;
};

struct TClipWord {
    QString Simp, Trad, Mand, Cant;
    int Rank;
    QString Def;
};

class ClipFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        // All three folders are the temporary one, so the options never touch the user's own
        // files.
        SetOptionsFolders({fDir.path(), fDir.path(), fDir.path()});
        ResetOptions();
        using namespace Qt::StringLiterals;
        // 行 has two entries with different readings, so a look-up shows both; 银行 alone differs in
        // its traditional form.
        const TClipWord words[] = {
            {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 3, u"bank"_s},
            {u"我"_s, u"我"_s, u"wo3"_s, u"ngo5"_s, 1, u"I"_s},
            {u"在"_s, u"在"_s, u"zai4"_s, u"joi6"_s, 2, u"at"_s},
            {u"工作"_s, u"工作"_s, u"gong1 zuo4"_s, u"gung1 zok3"_s, 4, u"to work"_s},
            {u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s, 5, u"to walk"_s},
            {u"行"_s, u"行"_s, u"hang2"_s, u"hong4"_s, 6, u"row"_s},
        };
        for (const TClipWord& word : words) {
            TChinWordData data;
            data.Simplified = word.Simp;
            data.Traditional = word.Trad;
            data.Mandarin = word.Mand;
            data.Cantonese = word.Cant;
            data.Rank = word.Rank;
            // A word and its definition are appended in pairs, so each word gets one definition;
            // language 1 matches the "English=1" entry.
            fDict.AppendWordRecord(data);
            TDefsData def;
            def.Language = 1;
            def.DefText = word.Def;
            fDict.AppendDefRecord(def);
        }
        fDict.LanguageList = {u"English=1"_s};
        // Indexes are built only after every record is in.
        fDict.CreateMainIndexes();
        Options().SetWatchClipboard(true);
        fMonitor = std::make_unique<TClipboardMonitor>(fHost, fClipboard, fClock, fDict, Options(), fClipDoc);
    }
    // The monitor switched on, as at start-up, and the gap after it passed.
    TClipboardMonitor& Watching()
    {
        fMonitor->StartWatching();
        // The flag is cleared explicitly so the monitor reacts to the copies that follow.
        fMonitor->IgnoreClipboard = false;
        fClock.Advance(2000);
        return *fMonitor;
    }
    // Another program copies the text a while after the last change.
    void CopyLater(const QString& text, quint64 owner = 1)
    {
        // Moving two seconds first keeps each copy out of the one-second window after the previous
        // change.
        fClock.Advance(2000);
        fClipboard.Copy(text, owner);
    }
    void TearDown() override { ResetOptions(); }

    // Ids run from 1 to the word count; the first match is returned, and 0 when none matches.
    int IdOf(const QString& simp, const QString& mand)
    {
        for (int id = 1; id <= fDict.GetChinWordCount(); ++id)
            if (fDict.GetCWSimp(id) == simp && fDict.GetCWMandRaw(id) == mand)
                return id;
        return 0;
    }

    QTemporaryDir fDir;
    TDictionary fDict;
    // Declared after fDict, so it is built from a dictionary that already exists.
    TScopedDictionary fScope{fDict};
    TQVDocEnvironment ClipEnvironment()
    {
        TQVDocEnvironment environment;
        environment.Dictionary = &fDict;
        environment.Analysis = &WordAnalysis();
        return environment;
    }
    // Built after fDict, whose address ClipEnvironment stores.
    TQVClipboard fClipDoc{QStringLiteral("Clipboard"), ClipEnvironment()};
    TFakeClipboard fClipboard;
    TFakeClock fClock;
    TRecordingHost fHost;
    std::unique_ptr<TClipboardMonitor> fMonitor;
};

} // namespace qv::test
