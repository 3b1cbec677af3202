// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's view of a memo's text, without a widget: the splice of a
// change, whether a write changes anything, and the user's edit read back
// only when the text is next asked for.
#include "platform/text/memo_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

constexpr std::size_t kRest = TextChange::kRest;

// Stands in for the widget: the text the user left there, and how often the
// program read it back.
struct FakeWidget {
  std::string text;
  int reads = 0;
};

MemoText TextOver(FakeWidget& widget) {
  return MemoText([&widget] {
    ++widget.reads;
    return widget.text;
  });
}

TEST(MemoTextTest, ChangeGivesTheCallersTextAndSaysWhetherItChanged) {
  const struct {
    const char* name;
    std::string before;
    std::string after;
    TextChange change;
    bool changed;
  } kCases[] = {
      {"replace one by two", "GRÖßE"_win1252, "GROEßE"_win1252, {2, 1, 2}, true},
      {"insert at the start", "abc", ">abc", {0, 0, 1}, true},
      {"remove at the end", "abc!", "abc", {3, 1, 0}, true},
      {"everything removed", "abc", "", {0, 3, 0}, true},
      {"the same characters again", "abc", "abc", {1, 1, 1}, false},
      {"the rest gives way to what is appended", "xyz typed", "00000 ", {0, kRest, 6}, true},
      {"the rest from the middle", "001 typed", "001 0010 ", {4, kRest, 5}, true},
      {"an empty rest: a plain append", "001 ", "001 0010 ", {4, kRest, 5}, true},
      {"the rest of an empty text", "", "001 ", {0, kRest, 4}, true},
      {"the rest removed, nothing appended", "typed", "", {0, kRest, 0}, true},
      {"the rest equals what is appended", "001 0010 ", "001 0010 ", {4, kRest, 5}, false},
      {"an empty rest, nothing appended", "001 ", "001 ", {4, kRest, 0}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeWidget widget;
    MemoText text = TextOver(widget);
    text.Set(c.before);
    EXPECT_EQ(text.Apply(c.after, c.change), c.changed);
    EXPECT_EQ(text.Text(), c.after);
  }
}

// Changes in a command's order (forwards, then a new pass from the start,
// then appending), and out of it, each checked against a plain splice: the
// text read back in between and at the end is the caller's text.
TEST(MemoTextTest, RunOfChangesGivesTheSameTextAsSplicingEachOne) {
  const struct {
    std::size_t offset;
    std::size_t removed;
    const char* inserted;
    bool read_after;
  } kChanges[] = {
      {0, 1, "AE", false},     {3, 0, "", false},   {5, 2, "SZ", false}, {9, 1, "", false},
      {9, 0, "xyz", true},     {0, 1, "", false},   {4, 3, "SS", false}, {12, 0, "!", false},
      {6, 1, "", false},       {2, 0, "-", false},  {20, 0, "", false},  {8, kRest, "001 ", false},
      {12, kRest, "0", false}, {13, 0, "1 ", true},
  };
  FakeWidget widget;
  MemoText text = TextOver(widget);
  std::string expected = "abcdefg hij klmnop qrstuvw";
  text.Set(expected);
  for (const auto& c : kChanges) {
    SCOPED_TRACE(testing::Message() << "at " << c.offset << " remove " << c.removed);
    const std::size_t removed = c.removed == kRest ? expected.size() - c.offset : c.removed;
    expected.replace(c.offset, removed, c.inserted);
    text.Apply(expected, {c.offset, c.removed, std::string_view(c.inserted).size()});
    EXPECT_EQ(text.Length(), expected.size());
    if (c.read_after) {
      EXPECT_EQ(text.Text(), expected);
    }
  }
  EXPECT_EQ(text.Text(), expected);
  EXPECT_FALSE(text.Set(expected));
  EXPECT_EQ(widget.reads, 0);
}

TEST(MemoTextTest, WriteOfTheSameTextNeedsNoUpdate) {
  FakeWidget widget;
  MemoText text = TextOver(widget);
  EXPECT_FALSE(text.Set(""));  // starts empty
  EXPECT_TRUE(text.Set("a\r\nb"));
  EXPECT_FALSE(text.Set("a\r\nb"));
  EXPECT_TRUE(text.Set("a\r\n"));
  EXPECT_EQ(widget.reads, 0);
}

TEST(MemoTextTest, UsersEditIsReadBackOnceWhenTheTextIsNextAskedFor) {
  FakeWidget widget;
  MemoText text = TextOver(widget);
  text.Set("program");
  EXPECT_EQ(text.Text(), "program");

  widget.text = "program, edited";
  text.UserEdited();
  text.UserEdited();
  EXPECT_EQ(widget.reads, 0);  // typing costs nothing here
  EXPECT_EQ(text.Text(), "program, edited");
  EXPECT_EQ(text.Text(), "program, edited");
  EXPECT_EQ(widget.reads, 1);
}

// A write after the user's edit compares with and applies to what the user
// left, not to what the program wrote last.
TEST(MemoTextTest, WriteAfterAUsersEditStartsFromTheUsersText) {
  const struct {
    const char* name;
    std::function<bool(MemoText&)> write;
    bool changed;
    std::string after;
  } kCases[] = {
      {"the user's text again", [](MemoText& t) { return t.Set("typed"); }, false, "typed"},
      {"the program's text again", [](MemoText& t) { return t.Set("program"); }, true, "program"},
      {"a change splices into the user's text",
       [](MemoText& t) {
         return t.Apply("typed!", {5, 0, 1});
       },
       true, "typed!"},
      {"the rest gives way, however long the user's text",
       [](MemoText& t) {
         return t.Apply("001 ", {0, kRest, 4});
       },
       true, "001 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeWidget widget;
    MemoText text = TextOver(widget);
    text.Set("program");
    widget.text = "typed";
    text.UserEdited();
    EXPECT_EQ(c.write(text), c.changed);
    EXPECT_EQ(text.Text(), c.after);
    EXPECT_EQ(widget.reads, 1);
  }
}

}  // namespace
}  // namespace platform
