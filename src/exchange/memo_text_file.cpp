/*
 * Saves the memo pad's text as a zero-terminated file in the code page and reads such a file back.
 * Writing goes through WriteNewFile, so the open schedule is not overwritten. Reading asks for one
 * byte past the limit so that it can tell a cut file from one that fits.
 */
#include "exchange/memo_text_file.h"

#include "calendar/text_convert.h"
#include "exchange/exchange_files.h"

#include <algorithm>
#include <vector>

namespace dz {

namespace {

// One less than the byte limit, so that even single-byte text leaves room within the 4096 bytes.
constexpr std::size_t kMemoTextCharacters = kMemoTextBytes - 1;

}  // namespace

bool SaveMemoText(FileSystem& files, Ui& ui, const CodePage& codePage, const std::u16string& path,
                  std::u16string_view text, const std::u16string& keep)
{
    // The buffer holds 4096 bytes of text plus one for the terminating zero that ToMultiByte
    // writes.
    std::vector<char> bytes(kMemoTextBytes + 1);
    const int length =
        ToMultiByte(codePage, text.substr(0, kMemoTextCharacters), bytes.data(), static_cast<int>(bytes.size()));
    // The + 1 keeps the terminating zero as the file's last byte.
    return WriteNewFile(files, ui, path, std::string_view(bytes.data(), static_cast<std::size_t>(length) + 1), keep);
}

std::optional<std::u16string> ReadMemoText(FileSystem& files, Ui& ui, const CodePage& codePage,
                                           const std::u16string& path)
{
    std::optional<std::string> bytes = ReadFileStart(files, ui, path, kMemoTextBytes + 1);
    if (!bytes) return std::nullopt;
    // A 4097th byte means the file went past the limit, so the last character may have been split.
    const bool cut = bytes->size() > kMemoTextBytes;
    bytes->resize(std::min(bytes->size(), kMemoTextBytes));
    std::u16string text = ToWide(codePage, *bytes);
    // A double-byte character cut by the limit does not decode.
    if (cut && bytes->find('\0') == std::string::npos && !text.empty() && text.back() == u'\uFFFD') text.pop_back();
    return text;
}

}  // namespace dz
