#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// One row of a CSV file: its bytes without the line break that ends it,
// and the number of the file line it starts on, counting from 1.
struct CsvFileLine {
    std::string_view bytes;
    int number = 0;
};

// How the bytes of a CSV file are written.
enum class CsvEncoding { CodePage, Utf8 };

// UTF-8 when the bytes are whole UTF-8 sequences throughout (a byte-order
// mark or not); the device code page otherwise. Japanese text in the code
// page is practically never valid UTF-8, so the bytes themselves tell.
CsvEncoding CsvEncodingOf(std::string_view bytes);

// The bytes less a UTF-8 byte-order mark at their start.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// The rows of a CSV file's bytes. CR LF, CR or LF alone ends a row, except
// inside double quotes, where line breaks belong to the field; a row is
// read whole, however long. A last row without a line break still counts,
// and empty rows come out empty, so that callers see where they stood.
// Quotes and backslashes are followed as SplitCsvFields follows them; in
// the code page a backslash that is the second byte of a double-byte
// character escapes nothing.
std::vector<CsvFileLine> SplitCsvFileLines(std::string_view bytes, CsvEncoding encoding);

// The fields of one row. Quotes switch quoting on and off and are not part
// of a field; two quotes inside quotes stand for one; after a closing quote
// the rest up to the next comma is passed over. A comma outside quotes, or
// a CR, ends a field. A line break inside quotes becomes the item text's
// escaped line break. A backslash keeps the character after it from ending
// or quoting anything, and both stay in the field, to be unescaped with the
// item text.
std::vector<std::u16string> SplitCsvFields(std::u16string_view line);

}  // namespace dz
