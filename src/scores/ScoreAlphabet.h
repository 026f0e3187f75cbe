// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

// The two tables through which every line of the high-score file passes.
// A character is replaced by the one at the same place in the other table,
// and since SwapAlphabet only swaps neighbouring pairs of PlainAlphabet (the
// last character, the space, stands for itself), the same step both hides a
// line before it is written and restores it after it is read. Changing either
// table makes every existing file unreadable.
//
// Only characters with the same code in Latin-1 and in Windows-1252 (none
// from 128 to 159) are used, so the file holds the same bytes everywhere.
// The tab is not in the tables: it is added at the end of both when used, so
// the separator between name and score always stands for itself.
namespace ScoreAlphabet {

constexpr int kSize = 111;

inline constexpr char16_t PlainAlphabet[] = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"#$%&'()*"
                                            u"+,-./:;<=>?@[\\]^_`{|}~ÄÖÜÉßáäçèéëíñóöü ";
inline constexpr char16_t SwapAlphabet[] = u"1032547698badcfehgjilknmporqtsvuxwzyBADCFEHGJILKNMPORQTSVUXWZY\"!$#&%('*),"
                                           u"+.-:/<;>=@?\\[^]`_|{~}ÖÄÉÜáßçäéèíëóñüö ";

static_assert(sizeof(PlainAlphabet) / sizeof(char16_t) == kSize + 1, "111 characters");
static_assert(sizeof(SwapAlphabet) / sizeof(char16_t) == kSize + 1, "111 characters");

namespace detail {

constexpr int indexIn(const char16_t* table, char16_t c)
{
    for (int i = 0; i < kSize; ++i) {
        if (table[i] == c)
            return i;
    }
    return -1;
}

// Every character appears once, is a single byte the file can hold, and
// substituting twice gives it back (which also makes SwapAlphabet a
// rearrangement of PlainAlphabet).
constexpr bool tablesAreSound()
{
    for (int i = 0; i < kSize; ++i) {
        const char16_t c = PlainAlphabet[i];
        if (c < 0x20 || c > 0xFF || (c >= 0x7F && c < 0xA0) || indexIn(PlainAlphabet, c) != i)
            return false;
        const int p = indexIn(PlainAlphabet, SwapAlphabet[i]);
        if (p < 0 || SwapAlphabet[p] != c)
            return false;
    }
    return true;
}

constexpr bool holdsRange(char16_t first, char16_t last)
{
    for (char16_t c = first; c <= last; ++c) {
        if (indexIn(PlainAlphabet, c) < 0)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::tablesAreSound(), "the tables must be their own inverse over single-byte characters");
static_assert(detail::holdsRange(u' ', u' ') && detail::holdsRange(u'0', u'9') && detail::holdsRange(u'a', u'z')
                  && detail::holdsRange(u'A', u'Z'),
              "names need at least the space, the digits and the Latin letters");

} // namespace ScoreAlphabet
