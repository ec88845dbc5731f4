#pragma once

#include <QString>

namespace qv {

// The folder of the program's read-only data files (character tables, the shipped dictionary,
// segmentation and romanization patterns), always ending in "/". It is the folder "Data" beside
// the executable, unless the environment variable QUORVEL_DATA_DIR names another folder.
QString DataFolder();

// The folder of the running executable (the program folder), without a trailing "/".
QString ExecutableFolder();

} // namespace qv
