#pragma once

// c with an ASCII capital made small; any other character as it is. Qt's case folding does the same
// to ASCII, so code that meets mostly ASCII names can skip it there.
constexpr char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
