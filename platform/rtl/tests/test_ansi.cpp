// The ANSI code page conversion (CP936 in this build).
#include <gtest/gtest.h>

#include "AnsiCodePage.h"

TEST(AnsiCodePage, RoundTripsTheProgramsTexts) {
  struct Case {
    std::string text;
    std::string ansi;
  };
  // Each pair is checked in both directions, so both spellings must be exact inverses. The euro
  // sign covers a single byte above ASCII, beside the two-byte Chinese characters.
  const Case cases[] = {
      {"", ""},
      {"plain ASCII\r\n", "plain ASCII\r\n"},
      {"百会", "\xB0\xD9\xBB\xE1"},
      {"组成：人参 10g", "\xD7\xE9\xB3\xC9\xA3\xBA\xC8\xCB\xB2\xCE 10g"},
      {"€", "\x80"},
  };
  // The expected bytes hold for this code page only, so another build setting stops the test here.
  ASSERT_STREQ(AnsiCodePageName(), "CP936");
  for (const Case& c : cases) {
    EXPECT_EQ(StringToAnsi(c.text), c.ansi) << c.text;
    EXPECT_EQ(AnsiToString(c.ansi), c.text) << c.text;
  }
}

TEST(AnsiCodePage, WhatCannotBeHeldBecomesAQuestionMark) {
  struct Case {
    const char* what;
    std::string from;
    std::string to;
    bool toAnsi;
  };
  const Case cases[] = {
      {"character outside the code page", "a😀b", "a?b", true},
      {"two in a row", "ก😀", "??", true},
      {"invalid UTF-8 byte",
       "a\xFF"
       "b",
       "a?b", true},
      {"cut-short UTF-8 at the end", "\xE7\x99", "?", true},
      {"lead byte without trail at the end", "ab\x81", "ab?", false},
      {"byte that is no character",
       "a\xFF"
       "b",
       "a?b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.toAnsi ? StringToAnsi(c.from) : AnsiToString(c.from), c.to) << c.what;
}
