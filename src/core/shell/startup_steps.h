#pragma once

#include <QString>

// Steps of the program's start-up that need no window.
namespace qv {

class TQVOptions;

// Moves a settings file left in the program folder into the per-user folder: when the folders
// differ, the per-user folder has no "Quorvel.ini" and the program folder has one, it is copied
// and, once the copy exists, the old one is deleted. True when the file was moved.
bool MoveOldSettingsFile(const QString& userFolder, const QString& programFolder);

// The one-time question which conversion target to use. It is asked only while it was never
// answered and there are two targets to choose from: Yes chooses the word processor (1), No the
// own document editor (3), and either records the answer; Cancel stores nothing, so the question
// comes again at the next start. True when the question was asked.
bool AskTargetQuestion(TQVOptions& options, int availableTargetCount);
// The question's text.
QString TargetQuestionText();

} // namespace qv
