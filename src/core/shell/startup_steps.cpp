#include "core/shell/startup_steps.h"

#include "core/services/prompt_service.h"
#include "core/settings/options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kSettingsFileName = u"Quorvel.ini"_s;

} // namespace

bool MoveOldSettingsFile(const QString& userFolder, const QString& programFolder)
{
    if (QDir(userFolder).absolutePath() == QDir(programFolder).absolutePath())
        return false;
    const QString target = QDir(userFolder).filePath(kSettingsFileName);
    const QString source = QDir(programFolder).filePath(kSettingsFileName);
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return false;
    QFile::copy(source, target);
    if (!QFileInfo::exists(target))
        return false;
    QFile::remove(source);
    return true;
}

QString TargetQuestionText()
{
    return u"Would you like Quorvel to use Microsoft Word when converting and editing documents?\n\n"
           u"If not, then the Quorvel Document Editor will be used. This allows you to create, edit and "
           u"print 2- or 3-line documents without using Microsoft Word.\n\n"
           u"This option can easily be changed later by clicking on \"Document\" on the Quorvel main menu."_s;
}

bool AskTargetQuestion(TQVOptions& options, int availableTargetCount)
{
    if (options.TargetAppPrompted() || availableTargetCount < 2)
        return false;
    const TPromptButton answer =
        AskPrompt(u"Use Microsoft Word?"_s, TargetQuestionText(),
                  TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel, TPromptIcon::Question);
    if (answer == TPromptButton::Yes || answer == TPromptButton::No) {
        options.SetTargetAppPrompted(true);
        options.SetTargetAppID(answer == TPromptButton::Yes ? 1 : 3);
    }
    return true;
}

} // namespace qv
