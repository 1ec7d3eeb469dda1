// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Saving a data file the way careful editors do: never a half-written file,
// and the file stays the same file (its links, mode, owner and group).
#pragma once

#include <string>

namespace korvel {

// Writes content to path and returns true, or returns false with the cause
// in *why (when given) and the file as it was.
//
// - A symbolic link is followed to the file it names; the link stays.
// - A file that may not be written is refused. Its mode bits decide, for
//   root as well: a file without any write bit is read-only for everyone.
// - A new file, or a file with one name in a folder that may be written,
//   is replaced by a temporary file in the same folder (every write
//   checked, synced, then renamed over it), with the old file's mode,
//   owner and group.
// - Where a rename would change the file's identity (hard links, a folder
//   that may not be written, an owner or group that cannot be given to a
//   new file), the file itself is rewritten in place. The old contents are
//   protected as far as the file system lets: the space for the new text
//   is reserved before the first byte changes (so a full disk or a size
//   limit refuses the save untouched), every write is checked, and if one
//   fails part way the old contents, kept in memory, are written back.
// - A file size limit gives a failed save, not a killed process, and no
//   temporary file stays behind.
bool SafeSave(const std::string& path, const std::string& content, std::string* why = nullptr);

}  // namespace korvel
