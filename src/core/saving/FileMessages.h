#pragma once

#include "saving/ConfigFile.h"

#include <string>

// The words a save or a read says a problem in: each message names the file and says why in plain
// words, never in the system's text alone (plainWords, ConfigFile.h).

namespace corvid {

// `text` in double quotes, as a message names a file.
std::string quoted(const std::string& text);

// "Could not save the configuration file "PATH": REASON." as a failed save.
SaveResult saveFailure(const std::string& path, const std::string& reason);

// "Could not read the configuration file "PATH": REASON." as a failed read.
ReadResult readFailure(const std::string& path, const std::string& reason);

// A save that the user stopped while another program kept the file locked.
SaveResult cancelledWait(const std::string& path);

// A save whose change no longer applies to what the file holds: nothing was changed.
SaveResult declinedChange(const std::string& path);

} // namespace corvid
