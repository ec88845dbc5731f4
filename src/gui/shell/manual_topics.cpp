/*
 * Opens the manual only when its file exists in the data folder, then hands the topic's URL to the
 * desktop.
 */
#include "gui/shell/manual_topics.h"

#include "core/chardata/data_folder.h"
#include "core/shell/window_texts.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace qv {

bool OpenManualTopic(const QString& topic)
{
    const QString folder = DataFolder();
    return QFileInfo::exists(ManualFile(folder)) && QDesktopServices::openUrl(ManualTopicUrl(folder, topic));
}

} // namespace qv
