// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds the program's texts that would reach it as UTF-8 instead of
// Windows-1252: an ordinary string literal (or a run of adjacent ones) that
// holds a character beyond ASCII, written as it is or as a \u escape, without
// the suffix _win1252 that converts it while compiling. Also an ordinary
// character literal with such a character. Literals that are Unicode by type
// (u"", u8"", U"", L"", and the argument of QStringLiteral) and comments are
// fine. Built and run by scripts/test-literals.sh:
//   check_literals FILE...   prints each finding, exit status 1 if any.
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSuffix = "_win1252";

struct Literal {
  std::size_t line = 0;
  bool prefixed = false;  // an encoding prefix: Unicode by type
  bool beyond_ascii = false;
  std::string suffix;
};

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

class Scanner {
 public:
  Scanner(std::string_view path, std::string text) : path_(path), text_(std::move(text)) {}

  // Reports every finding; returns how many there were.
  int Run() {
    while (at_ < text_.size()) Step();
    FinishRun();
    return findings_;
  }

 private:
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }
  void Advance(std::size_t count = 1) {
    for (std::size_t i = 0; i < count && at_ < text_.size(); ++i) {
      if (text_[at_] == '\n') ++line_;
      ++at_;
    }
  }

  void Step() {
    const char c = Peek();
    if (c == '/' && Peek(1) == '/') {
      // A backslash at the end of the line carries the comment on.
      while (at_ < text_.size() && !(Peek() == '\n' && text_[at_ - 1] != '\\')) Advance();
      return;
    }
    if (c == '/' && Peek(1) == '*') {
      const std::size_t end = text_.find("*/", at_ + 2);
      Advance((end == std::string::npos ? text_.size() : end + 2) - at_);
      return;
    }
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      Advance();
      return;
    }
    if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
      SkipNumber();
      return;
    }
    if (IsIdentifierChar(c)) {
      std::size_t end = at_;
      while (end < text_.size() && IsIdentifierChar(text_[end])) ++end;
      const std::string_view word(text_.data() + at_, end - at_);
      const char next = end < text_.size() ? text_[end] : '\0';
      const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
      const bool raw_prefix =
          word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
      if ((prefix && (next == '"' || next == '\'')) || (raw_prefix && next == '"')) {
        const bool raw = word.back() == 'R';
        const bool encoded = word != "R";
        Advance(word.size());
        if (Peek() == '\'') {
          SkipCharacter(encoded);
        } else {
          ReadString(encoded, raw);
        }
        return;
      }
      FinishRun();
      last_word_ = std::string(word);
      Advance(word.size());
      return;
    }
    if (c == '"') {
      ReadString(false, false);
      return;
    }
    if (c == '\'') {
      SkipCharacter(false);
      return;
    }
    FinishRun();
    // Keep the name before "(" for QStringLiteral("...").
    if (c != '(') last_word_.clear();
    Advance();
  }

  // A preprocessing number, with digit separators and signed exponents.
  void SkipNumber() {
    FinishRun();
    Advance();
    while (at_ < text_.size()) {
      const char c = Peek();
      if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (Peek(1) == '+' || Peek(1) == '-')) {
        Advance(2);
      } else if (IsIdentifierChar(c) || c == '.') {
        Advance();
      } else if (c == '\'' && IsIdentifierChar(Peek(1))) {
        Advance(2);
      } else {
        break;
      }
    }
    last_word_.clear();
  }

  void SkipCharacter(bool encoded) {
    FinishRun();
    const std::size_t line = line_;
    Advance();  // the quote
    bool beyond_ascii = false;
    while (at_ < text_.size() && Peek() != '\'' && Peek() != '\n') {
      if (Peek() == '\\') {
        beyond_ascii = beyond_ascii || Peek(1) == 'u' || Peek(1) == 'U';
        Advance();
      } else {
        beyond_ascii = beyond_ascii || IsHigh(Peek());
      }
      Advance();
    }
    Advance();  // the closing quote
    if (beyond_ascii && !encoded) {
      Report(line, "a character literal beyond ASCII (write the byte as an escape)");
    }
    last_word_.clear();
  }

  void ReadString(bool encoded, bool raw) {
    Literal literal;
    literal.line = line_;
    literal.prefixed = encoded;
    Advance();  // the opening quote
    if (raw) {
      const std::size_t paren = text_.find('(', at_);
      if (paren == std::string::npos) {
        Advance(text_.size() - at_);
        return;
      }
      const std::string close = ")" + text_.substr(at_, paren - at_) + "\"";
      const std::size_t end = text_.find(close, paren);
      const std::size_t stop = end == std::string::npos ? text_.size() : end + close.size();
      for (std::size_t i = at_; i < stop; ++i) literal.beyond_ascii |= IsHigh(text_[i]);
      Advance(stop - at_);
    } else {
      while (at_ < text_.size() && Peek() != '"' && Peek() != '\n') {
        if (Peek() == '\\') {
          literal.beyond_ascii |= Peek(1) == 'u' || Peek(1) == 'U';
          Advance();
        } else {
          literal.beyond_ascii |= IsHigh(Peek());
        }
        Advance();
      }
      Advance();  // the closing quote
    }
    while (at_ < text_.size() && IsIdentifierChar(Peek())) {
      literal.suffix += Peek();
      Advance();
    }
    if (run_.empty()) run_in_qstringliteral_ = last_word_ == "QStringLiteral";
    run_.push_back(literal);
  }

  // Judges a run of adjacent literals, which the compiler joins into one.
  void FinishRun() {
    if (run_.empty()) return;
    bool prefixed = run_in_qstringliteral_;
    bool converted = false;
    const Literal* first_beyond = nullptr;
    for (const Literal& literal : run_) {
      prefixed = prefixed || literal.prefixed;
      converted = converted || literal.suffix == kSuffix;
      if (literal.beyond_ascii && first_beyond == nullptr) first_beyond = &literal;
    }
    if (first_beyond != nullptr && !prefixed && !converted) {
      Report(first_beyond->line, "a text beyond ASCII without _win1252");
    }
    run_.clear();
    last_word_.clear();
  }

  void Report(std::size_t line, std::string_view what) {
    std::cout << path_ << ':' << line << ": " << what << '\n';
    ++findings_;
  }

  std::string path_;
  std::string text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::vector<Literal> run_;
  bool run_in_qstringliteral_ = false;
  std::string last_word_;
  int findings_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int findings = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    findings += Scanner(argv[i], text.str()).Run();
  }
  return findings == 0 ? 0 : 1;
}
