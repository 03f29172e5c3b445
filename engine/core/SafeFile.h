// Files that other users or a crash must not be able to damage: whole-file replacement through a
// private temporary file, appends that refuse a planted link, and a private fallback data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zn {

// Replaces `path` with `data` atomically: a new temporary file beside it (exclusive create, so a
// planted file or link is never followed), written, flushed to disk, renamed over `path`, and the
// rename made durable. On failure nothing is left behind and `why` says what failed. In the browser
// the page journals the new content before this returns and copies it to IndexedDB right after.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& why);

// Appends to `path` (never through a symbolic link). When the file has reached `rotateAtBytes`, it is
// first renamed to `path` + ".1" (replacing an older one), so the log stays bounded.
bool AppendToFile(const std::string& path, std::string_view data, std::string& why,
                  uint64_t rotateAtBytes = UINT64_MAX);

// Creates `dir` and its parents as needed, new folders private to this user (mode 0700).
bool CreatePrivateDirectories(const std::string& dir, std::string& why);

// A folder private to this user under the system's temporary folder, made with mode 0700, for when no
// home folder is known. Empty (with `why`) when it exists but is not a folder of ours that only we can
// enter: another user may have planted it.
std::string PrivateTempFolder(const std::string& name, std::string& why);

}  // namespace zn
