// The code-page bytes of a character do not depend on the characters looked up before it.
// A program of its own: the encoder keeps a table for the life of the process.

#include "results/Cp936Encoder.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

TEST(Cp936Fallback, CharactersAfterOneOutsideTheCodePageKeepTheirBytes) {
    EXPECT_EQ(Cp936Bytes(u'한'), QByteArray()); // Hangul: not in code page 936
    EXPECT_EQ(Cp936Bytes(u'鹅'), QByteArray("\xB6\xEC"));
    EXPECT_EQ(Cp936Bytes(u'갑'), QByteArray());
    EXPECT_EQ(Cp936Bytes(u'骆'), QByteArray("\xC2\xE6"));
    EXPECT_EQ(Cp936Bytes(u'€'), QByteArray("\x80"));
}

} // namespace
} // namespace velomat
