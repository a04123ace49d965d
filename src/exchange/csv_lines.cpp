#include "exchange/csv_lines.h"

namespace dz {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence that starts at `at`, or 0 when it is
// broken, overlong, a surrogate or past U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// A byte that begins a double-byte character of the code page.
bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// The quoting state of a row as its characters go by, the same for the
// row's bytes and for its decoded text.
class QuoteState {
public:
    bool Quoted() const { return quoted_; }
    bool Closed() const { return closed_; }

    // A quote, and whether the character after it is a quote too. True when
    // the pair stands for one quote inside quotes.
    bool Quote(bool quoteFollows)
    {
        if (quoted_) {
            if (quoteFollows) return true;
            quoted_ = false;
            closed_ = true;
        } else if (!closed_) {
            quoted_ = true;
        }
        return false;
    }

    void FieldEnds() { closed_ = false; }

private:
    bool quoted_ = false;
    bool closed_ = false;  // the field's closing quote has been passed
};

}  // namespace

CsvEncoding CsvEncodingOf(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, at);
        if (length == 0) return CsvEncoding::CodePage;
        at += length;
    }
    return CsvEncoding::Utf8;
}

std::string_view WithoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

std::vector<CsvFileLine> SplitCsvFileLines(std::string_view bytes, CsvEncoding encoding)
{
    std::vector<CsvFileLine> lines;
    QuoteState state;
    std::size_t begin = 0;
    int number = 1;
    int fileLine = 1;
    const auto next = [&](std::size_t i) { return i + 1 < bytes.size() ? bytes[i + 1] : '\0'; };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (encoding == CsvEncoding::CodePage && IsLeadByte(static_cast<unsigned char>(byte))) {
            ++i;
        } else if (byte == '\\') {
            if (!IsLineBreak(static_cast<unsigned char>(next(i)))) ++i;
        } else if (byte == '"') {
            if (state.Quote(next(i) == '"')) ++i;
        } else if (byte == ',' && !state.Quoted()) {
            state.FieldEnds();
        } else if (byte == '\r' || byte == '\n') {
            const bool pair = byte == '\r' && next(i) == '\n';
            if (!state.Quoted()) {
                lines.push_back({bytes.substr(begin, i - begin), number});
                state = QuoteState();
                begin = i + (pair ? 2 : 1);
                number = fileLine + 1;
            }
            if (pair) ++i;
            ++fileLine;
        }
    }
    if (begin < bytes.size()) lines.push_back({bytes.substr(begin), number});
    return lines;
}

std::vector<std::u16string> SplitCsvFields(std::u16string_view line)
{
    std::vector<std::u16string> fields;
    std::u16string field;
    QuoteState state;
    const auto next = [&](std::size_t i) { return i + 1 < line.size() ? line[i + 1] : u'\0'; };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'\\') {
            if (!state.Closed()) field += line.substr(i, 2);
            ++i;
        } else if (c == u'"') {
            if (state.Quote(next(i) == u'"')) {
                field += u'"';
                ++i;
            }
        } else if (state.Quoted()) {
            if (!IsLineBreak(c)) {
                field += c;
                continue;
            }
            // The item text's line break is the escaped one.
            field += u"\\n";
            if (c == u'\r' && next(i) == u'\n') ++i;
        } else if (c == u',' || c == u'\r') {
            fields.push_back(std::move(field));
            field.clear();
            state.FieldEnds();
            if (c == u'\r') return fields;
        } else if (!state.Closed()) {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

}  // namespace dz
