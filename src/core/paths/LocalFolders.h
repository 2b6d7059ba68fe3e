#pragma once

#include "paths/FolderPath.h"

namespace corvid {

// The folders of this computer's own file system.
FolderFileSystem& localFolders();

// The form of absolute paths on this platform.
PathForm nativePathForm();

} // namespace corvid
