#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class CodePage;
class FileSystem;
class Ui;

// The memo pad's text files: the text in the code page with CR LF line
// breaks and no byte-order mark, ended by one zero byte.
inline constexpr std::size_t kMemoTextBytes = 4096;

// Saves at most 4095 characters of the pad's text, converted into at most
// 4096 bytes (never half a double-byte character), and the zero byte, as a
// new file; never over `keep`, the open schedule. False, after telling the
// user, when it could not be written.
bool SaveMemoText(FileSystem& files, Ui& ui, const CodePage& codePage, const std::u16string& path,
                  std::u16string_view text, const std::u16string& keep);

// The text of the file's first 4096 bytes, up to a zero byte; a double-byte
// character cut at the end is left out. Nothing, after telling the user,
// when the file cannot be read.
std::optional<std::u16string> ReadMemoText(FileSystem& files, Ui& ui, const CodePage& codePage,
                                           const std::u16string& path);

}  // namespace dz
