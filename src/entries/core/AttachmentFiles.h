// Files of the entry editor's attachment page on disk: names from the
// database reduced to one safe file name, the private folder that decrypted
// attachments are opened from, and writes that never follow a link or
// replace a file behind the user's back.
#pragma once

#include <string>
#include <string_view>

namespace nv {

// The last path component of a stored name, with control characters
// removed and "." or ".." refused: never a path, never empty.
std::string SafeAttachmentName(std::string_view storedName);

// The private folder of opened attachments: "attachments" in the program's
// temporary folder, created with mode 0700 and refused when it is a link,
// belongs to another user or is open to others. Raises Exception.
std::string AttachmentTempFolder();

// Writes bytes as a new file of that name in the folder (O_EXCL, mode
// 0600, no link followed); when the name is taken "name (2).ext" and on.
// Returns the path. Raises Exception.
std::string WriteNewPrivateFile(const std::string& folder, std::string_view name, std::string_view bytes);

// Writes bytes over the target by a temporary file beside it (mode 0600,
// flushed, renamed). Raises Exception.
void WriteFileReplacing(const std::string& target, std::string_view bytes);

// Wipes and removes every file of the private folder; the program runs it
// when an editor closes and at start, for what a crash left behind.
void WipeAttachmentTempFolder();

}  // namespace nv
