/*
 * Turns UTF-8 into code points and back, one character at a time; `Next` needs `byte` to be inside
 * the text.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace {

constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = 0x3F;
constexpr unsigned TAIL_MARK = 0x80;

int LeadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& byte)
{
    const char lead = text[byte++];
    const int length = LeadingOnes(lead);
    if (length == 0)
        return lead;
    // A lone tail byte has one leading one, and no character is longer than four bytes.
    if (length == 1 || length > 4)
        return INVALID;

    // Drops the length marks: for 0xE2 the length is 3, the mask 0x0F, and 2 is left.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call starts on it.
        if (byte == text.size() || LeadingOnes(text[byte]) != 1)
            return INVALID;
        code = code << TAIL_BITS | (text[byte++] & TAIL_MASK);
    }
    return code;
}

std::string Utf8::Encode(char32_t code)
{
    if (code < 0x80)
        return {static_cast<char>(code)};

    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, code >>= TAIL_BITS)
        bytes[i] = static_cast<char>(TAIL_MARK | (code & TAIL_MASK));
    // For length 2 the shift gives 0x3FC0, and the cast keeps 0xC0.
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}
