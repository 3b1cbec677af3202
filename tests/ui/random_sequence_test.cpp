// Random sequences of user actions through the real window: texts typed with
// the keyboard or pasted into both memos, buttons clicked with the mouse, and
// keys (Tab, Shift+Tab, Enter, Escape, Space, letters, Alt with a letter)
// pressed wherever the previous action left the focus; the focus is never
// set by hand. After every action the whole visible state, the keyboard
// focus and the coding state are compared with the workflow model, so that
// any order of commands and keys the user can produce is checked against the
// rules, not only the paths that other tests walk on purpose. A key or click
// that closes the window ends it; the sequence goes on in a new one.
//
// TAVIK_RANDOM_SEED sets the first sequence's seed (sequence i uses seed + i)
// and TAVIK_RANDOM_SEQUENCES the number of sequences. A divergence prints
// the settings that replay it and every action since its window opened.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/win1252.h"
#include "tests/reference/cleaning.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/memo_text_model.h"
#include "tests/ui/workflow_model.h"

namespace ui::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20260622;
constexpr std::uint64_t kDefaultSequences = 2000;
// A new window costs more than a sequence's actions, so a window serves ten
// sequences in a row; each goes on from the state the one before it left.
constexpr std::uint64_t kSequencesPerWindow = 10;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::strtoull(value, nullptr, 0);
}

// splitmix64: the same numbers from a seed with every compiler and library,
// which the standard distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  // An index into `weights`, each chosen in proportion to its weight.
  std::size_t Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int pick = static_cast<int>(Below(static_cast<std::size_t>(total)));
    std::size_t index = 0;
    for (int w : weights) {
      if (pick < w) return index;
      pick -= w;
      ++index;
    }
    return 0;
  }

 private:
  std::uint64_t state_;
};

// The characters a random text is drawn from, with their weights. Line
// breaks and tabs only ever reach a memo by pasting: the Enter key types a
// line break of its own and Tab moves the focus.
struct Piece {
  std::u16string text;
  int weight;
  bool typeable;  // a key press can produce it
};

const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces = [] {
    std::vector<Piece> list;
    for (char16_t c = u'a'; c <= u'z'; ++c) list.push_back({std::u16string(1, c), 6, true});
    for (char16_t c = u'A'; c <= u'Z'; ++c) list.push_back({std::u16string(1, c), 2, true});
    for (char16_t c = u'0'; c <= u'9'; ++c) list.push_back({std::u16string(1, c), 3, true});
    for (const char16_t* s :
         {u"\u00E4", u"\u00F6", u"\u00FC", u"\u00C4", u"\u00D6", u"\u00DC", u"\u00DF"}) {
      list.push_back({s, 4, true});
    }
    for (const char16_t* s : {u".", u",", u":", u"-", u"#", u"!", u"?", u"(", u")"})
      list.push_back({s, 3, true});
    list.push_back({u" ", 30, true});
    // Outside Windows-1252: Chinese, emoji (one with a skin tone), combining
    // accents after a letter (composed into é, ä) and after a digit (no
    // composed form). Each mark stays with its base in one piece, so text
    // around a piece never composes with it.
    for (const char16_t* s : {u"\u4E2D", u"\u6587", u"\U0001F600", u"\U0001F44D\U0001F3FD",
                              u"e\u0301", u"a\u0308", u"7\u0308"}) {
      list.push_back({s, 2, true});
    }
    // In Windows-1252 but not admitted: é, €, „, the no-break space, ÿ.
    for (const char16_t* s : {u"\u00E9", u"\u20AC", u"\u201E", u"\u00A0", u"\u00FF"})
      list.push_back({s, 2, true});
    // Only by pasting: line breaks of every kind, tabs, NUL, the five unused
    // bytes of the code page and another control character.
    for (const char16_t* s : {u"\r\n", u"\r", u"\n", u"\u2028", u"\u2029"})
      list.push_back({s, 4, false});
    list.push_back({u"\t", 3, false});
    list.push_back({std::u16string(1, u'\0'), 1, false});
    for (char16_t c : {u'\x81', u'\x8D', u'\x8F', u'\x90', u'\x9D', u'\x1B'}) {
      list.push_back({std::u16string(1, c), 1, false});
    }
    return list;
  }();
  return pieces;
}

// Line breaks typed with the Enter key are kept as U+2029 in a typed text.
constexpr char16_t kTypedBreak = 0x2029;

const Piece& RandomPiece(Random& random) {
  static const int total = [] {
    int sum = 0;
    for (const Piece& piece : Pieces()) sum += piece.weight;
    return sum;
  }();
  int pick = static_cast<int>(random.Below(static_cast<std::size_t>(total)));
  for (const Piece& piece : Pieces()) {
    if (pick < piece.weight) return piece;
    pick -= piece.weight;
  }
  return Pieces().front();
}

std::u16string RandomText(Random& random, bool typed) {
  const std::size_t length = random.OneIn(20) ? 40 + random.Below(360) : random.Below(41);
  std::u16string text;
  for (std::size_t i = 0; i < length; ++i) {
    if (typed && random.OneIn(15)) {
      text += kTypedBreak;
      continue;
    }
    const Piece& piece = RandomPiece(random);
    if (!typed || piece.typeable) text += piece.text;
  }
  return text;
}

// The longest text the cleaning holds: the text itself or a working text.
std::uint64_t LongestWhileCleaning(std::string_view text) {
  return std::max<std::uint64_t>(text.size(), reference::LargestWorkingLength(text));
}

// A text at the length limit, just below or just above it, after cleaning
// or already as it stands. Mostly above: a text within the limit takes a
// second or two to clean and encode in a debug build.
std::u16string LongText(Random& random) {
  const std::size_t target = random.OneIn(4) ? 65533 + random.Below(2) : 65535 + random.Below(2);
  switch (random.Below(4)) {
    case 0: return std::u16string(target, u'x');
    case 1: {
      const std::size_t sevens = 1 + random.Below(target / 6);
      return std::u16string(sevens, u'7') + std::u16string(target - 6 * sevens, u'a');
    }
    case 2: {
      const std::u16string six_bit = u"MOBWFKZPVJYX.,Q:-#";
      std::u16string text;
      while (text.size() < target) text += six_bit[text.size() % six_bit.size()];
      return text;
    }
    default: {
      // Random pieces (digits, umlauts, removed marks, line breaks, '?')
      // up to near the target, then letters, each of which lengthens the
      // input and every working text by one. The working text's peak over
      // the input's length is tracked chunk by chunk: a chunk's own peak
      // counts from the growth of the text before it.
      std::u16string text;
      std::uint64_t length = 0;
      std::int64_t growth = 0;
      std::int64_t peak = 0;
      while (length + static_cast<std::uint64_t>(peak) + 1000 < target) {
        std::u16string chunk;
        for (int i = 0; i < 100; ++i) chunk += RandomPiece(random).text;
        const std::string read = MemoTextOf(chunk);
        peak = std::max(
            peak, growth + static_cast<std::int64_t>(LongestWhileCleaning(read) - read.size()));
        growth += static_cast<std::int64_t>(reference::Clean(read).size()) -
                  static_cast<std::int64_t>(read.size());
        length += read.size();
        text += chunk;
      }
      // A CR ending one chunk and an LF starting the next read as one line
      // break, so the whole text is measured once more.
      const std::uint64_t largest = LongestWhileCleaning(MemoTextOf(text));
      return text + std::u16string(target - std::min<std::uint64_t>(largest, target), u'a');
    }
  }
}

// `text` escaped; in a typed text U+2029 stands for the Enter key.
std::string Show(std::u16string_view text, bool typed) {
  std::ostringstream out;
  out << '"';
  std::size_t shown = 0;
  for (char16_t c : text) {
    if (++shown > 60) {
      out << "...\" (" << text.size() << " UTF-16 units)";
      return out.str();
    }
    if (typed && c == kTypedBreak) {
      out << "<Enter>";
    } else if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      out << static_cast<char>(c);
    } else {
      char buffer[12];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out << buffer;
    }
  }
  out << '"';
  return out.str();
}

// Up to 100 characters of `win1252` from `from` on, escaped.
std::string Show(std::string_view win1252, std::size_t from = 0) {
  std::ostringstream out;
  if (from > 0) out << "..." << from << " characters...";
  out << '"';
  for (std::size_t i = from; i < win1252.size(); ++i) {
    if (i == from + 100) {
      out << "...\" (" << win1252.size() << " characters)";
      return out.str();
    }
    const auto c = static_cast<unsigned char>(win1252[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out << static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out << buffer;
    }
  }
  out << '"';
  return out.str();
}

// Both texts from a little before their first difference.
std::string ShowDifference(std::string_view expected, std::string_view seen) {
  std::size_t first = 0;
  while (first < expected.size() && first < seen.size() && expected[first] == seen[first]) ++first;
  const std::size_t from = first > 20 ? first - 20 : 0;
  return "expected " + Show(expected, from) + ", seen " + Show(seen, from);
}

// How a text reaches a memo.
enum class Entry {
  kTypeAtEnd,       // Ctrl+End, then the keys
  kTypeAtStart,     // Ctrl+Home, then the keys
  kTypeOverAll,     // Ctrl+A, then the keys (Delete when there are none)
  kPasteAtEnd,      // Ctrl+End, Ctrl+V
  kPasteOverAll,    // Ctrl+A, Ctrl+V
  kSetPlainText,    // the Qt widget's text replaced, as a drop or paste would
  kInsertAtEnd,     // QPlainTextEdit::insertPlainText at the end
  kProgramSetText,  // TMemo::SetText, as the other tests set the input
};

bool IsTyped(Entry entry) {
  return entry == Entry::kTypeAtEnd || entry == Entry::kTypeAtStart || entry == Entry::kTypeOverAll;
}

const char* NameOf(Entry entry) {
  switch (entry) {
    case Entry::kTypeAtEnd: return "type at the end";
    case Entry::kTypeAtStart: return "type at the start";
    case Entry::kTypeOverAll: return "select all and type";
    case Entry::kPasteAtEnd: return "Ctrl+V at the end";
    case Entry::kPasteOverAll: return "select all, Ctrl+V";
    case Entry::kSetPlainText: return "setPlainText";
    case Entry::kInsertAtEnd: return "insertPlainText at the end";
    case Entry::kProgramSetText: return "TMemo::SetText";
  }
  return "?";
}

// How a button is pressed with the mouse.
enum class PressBy { kMouse, kDoubleClick };

const char* NameOf(PressBy press) {
  return press == PressBy::kMouse ? "mouse click" : "mouse double click";
}

const char* NameOf(ModelKey key) {
  switch (key) {
    case ModelKey::kTab: return "Tab";
    case ModelKey::kBacktab: return "Shift+Tab";
    case ModelKey::kEnter: return "Enter";
    case ModelKey::kEscape: return "Escape";
    case ModelKey::kSpace: return "Space";
    case ModelKey::kW: return "W";
    case ModelKey::kC: return "C";
    case ModelKey::kX: return "X";
    case ModelKey::kAltW: return "Alt+W";
    case ModelKey::kAltC: return "Alt+C";
  }
  return "?";
}

const char* NameOf(ModelFocus focus) {
  switch (focus) {
    case ModelFocus::kMemo1: return "Memo1";
    case ModelFocus::kMemo2: return "Memo2";
    case ModelFocus::kBitBtn1: return "BitBtn1";
    case ModelFocus::kBitBtn2: return "BitBtn2";
    case ModelFocus::kBitBtn3: return "BitBtn3";
    case ModelFocus::kBitBtn4: return "BitBtn4";
    case ModelFocus::kBitBtn5: return "BitBtn5";
    case ModelFocus::kBitBtn6: return "BitBtn6";
    case ModelFocus::kStringGrid1: return "StringGrid1";
    case ModelFocus::kForm: return "the form";
  }
  return "?";
}

// The button of the workflow at `focus`, one of BitBtn2 to BitBtn6.
ModelButton ButtonAt(ModelFocus focus) {
  switch (focus) {
    case ModelFocus::kBitBtn3: return ModelButton::kBitBtn3;
    case ModelFocus::kBitBtn4: return ModelButton::kBitBtn4;
    case ModelFocus::kBitBtn5: return ModelButton::kBitBtn5;
    case ModelFocus::kBitBtn6: return ModelButton::kBitBtn6;
    default: return ModelButton::kBitBtn2;
  }
}

bool IsMemo(ModelFocus focus) { return focus == ModelFocus::kMemo1 || focus == ModelFocus::kMemo2; }

// Keys that type a character when a memo has the focus.
bool Types(ModelKey key) {
  return key == ModelKey::kEnter || key == ModelKey::kSpace || key == ModelKey::kW ||
         key == ModelKey::kC || key == ModelKey::kX;
}

enum class ActionKind {
  kEditInput,
  kEditOutput,
  kLongInput,
  kPress,      // a mouse click on a button
  kKey,        // a key wherever the focus is
  kClickInto,  // a mouse click into a memo or the grid
  kIdle
};

struct Action {
  ActionKind kind = ActionKind::kIdle;
  Entry entry = Entry::kTypeAtEnd;
  std::u16string text;
  ModelFocus button = ModelFocus::kBitBtn2;  // for kPress
  PressBy press = PressBy::kMouse;
  ModelKey key = ModelKey::kTab;
  ModelFocus into = ModelFocus::kMemo1;  // for kClickInto
};

std::string Describe(const Action& a) {
  std::ostringstream out;
  switch (a.kind) {
    case ActionKind::kEditInput:
    case ActionKind::kEditOutput:
    case ActionKind::kLongInput:
      out << (a.kind == ActionKind::kEditOutput ? "Memo2: " : "Memo1: ") << NameOf(a.entry) << ' '
          << Show(a.text, IsTyped(a.entry));
      break;
    case ActionKind::kPress: out << NameOf(a.button) << ": " << NameOf(a.press); break;
    case ActionKind::kKey: out << "key " << NameOf(a.key); break;
    case ActionKind::kClickInto: out << "mouse click into " << NameOf(a.into); break;
    case ActionKind::kIdle: out << "event loop runs"; break;
  }
  return out.str();
}

// Answers every message box that opens while it lives with its first button
// and records what the box said.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->buttons().isEmpty()) return;
      texts_.push_back(platform::ToWin1252(box->windowTitle()) + ": " +
                       platform::ToWin1252(box->text()));
      box->buttons().front()->click();
    });
    timer_.start();
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

VisibleState Expected(const ModelWindow& w) {
  VisibleState state;
  state.Memo1 = w.memo1;
  state.Memo2 = w.memo2;
  state.Edit1 = w.edit1;
  state.Edit2 = w.edit2;
  state.Panel1 = w.panel1;
  state.Panel3 = w.panel3;
  std::copy(w.counts.begin(), w.counts.end(), state.Counts.begin());
  state.Enabled = w.enabled;
  state.LayoutCaption = w.layout_caption;
  return state;
}

// A memo's text as its Qt widget holds it, in the program's encoding.
std::string WidgetText(const QPlainTextEdit& memo) {
  const QString raw = memo.document()->toRawText();
  std::string text;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= raw.size(); ++i) {
    if (i < raw.size() && raw[i] != QChar(0x2028) && raw[i] != QChar(0x2029)) continue;
    text += platform::ToWin1252(QStringView(raw).sliced(start, i - start));
    if (i < raw.size()) text += "\r\n";
    start = i + 1;
  }
  return text;
}

class RandomSequenceTest : public FormTest {
 protected:
  void NewWindow() {
    form_.reset();
    state_ = CodingState{};
    form_ = std::make_unique<TForm1>(state_);
    form_->FormCreate();
    // As Application::Run opens the window: the focus in the first control.
    form_->FocusFirstControl();
    form_->show();
    Activate();
    clean_next_ = false;
  }

  QPlainTextEdit* MemoOf(const Action& a) {
    return a.kind == ActionKind::kEditOutput ? static_cast<QPlainTextEdit*>(form_->Memo2)
                                             : static_cast<QPlainTextEdit*>(form_->Memo1);
  }
  QWidget* WidgetOf(ModelFocus focus) {
    switch (focus) {
      case ModelFocus::kMemo1: return form_->Memo1;
      case ModelFocus::kMemo2: return form_->Memo2;
      case ModelFocus::kBitBtn1: return form_->BitBtn1;
      case ModelFocus::kBitBtn2: return form_->BitBtn2;
      case ModelFocus::kBitBtn3: return form_->BitBtn3;
      case ModelFocus::kBitBtn4: return form_->BitBtn4;
      case ModelFocus::kBitBtn5: return form_->BitBtn5;
      case ModelFocus::kBitBtn6: return form_->BitBtn6;
      case ModelFocus::kStringGrid1: return form_->StringGrid1;
      case ModelFocus::kForm: return form_.get();
    }
    return nullptr;
  }

  Action NextAction(Random& random, const WorkflowModel& model) {
    Action a;
    a.kind = static_cast<ActionKind>(random.Weighted({24, 6, 1, 30, 30, 3, 4}));
    // A text near the limit is cleaned at once, or it would mostly be typed
    // over first; keep such texts rare, each costs a long cleaning.
    if (a.kind == ActionKind::kLongInput &&
        (!random.OneIn(10) || !model.Enabled(ModelButton::kBitBtn4))) {
      a.kind = ActionKind::kEditInput;
    }
    if (clean_next_) {
      a.kind = ActionKind::kPress;
      a.button = ModelFocus::kBitBtn4;
      a.press = static_cast<PressBy>(random.Below(2));
      clean_next_ = false;
      return a;
    }
    clean_next_ = a.kind == ActionKind::kLongInput;
    switch (a.kind) {
      case ActionKind::kEditInput:
      case ActionKind::kEditOutput:
        a.entry = static_cast<Entry>(random.Below(a.kind == ActionKind::kEditInput ? 8 : 7));
        a.text = RandomText(random, IsTyped(a.entry));
        break;
      case ActionKind::kLongInput:
        a.entry = Entry::kSetPlainText;
        a.text = LongText(random);
        break;
      case ActionKind::kPress: {
        // Mostly an enabled button; "Schließen" rarely, as it ends the window.
        constexpr ModelFocus kButtons[] = {ModelFocus::kBitBtn2, ModelFocus::kBitBtn3,
                                           ModelFocus::kBitBtn4, ModelFocus::kBitBtn5,
                                           ModelFocus::kBitBtn6};
        std::vector<ModelFocus> enabled;
        for (ModelFocus button : kButtons) {
          if (model.CanTakeFocus(button)) enabled.push_back(button);
        }
        if (random.OneIn(40)) {
          a.button = ModelFocus::kBitBtn1;
        } else if (!enabled.empty() && !random.OneIn(4)) {
          a.button = enabled[random.Below(enabled.size())];
        } else {
          a.button = kButtons[random.Below(5)];
        }
        a.press = static_cast<PressBy>(random.Below(2));
        break;
      }
      case ActionKind::kKey: {
        const auto pick = [&random] {
          return static_cast<ModelKey>(random.Weighted({25, 12, 25, 8, 8, 6, 1, 3, 6, 1}));
        };
        a.key = pick();
        // A key that would close the window is drawn again most of the
        // time: a new window costs more than many actions.
        const bool on_close_button = model.window().focus == ModelFocus::kBitBtn1;
        const bool closes =
            a.key == ModelKey::kAltC || (a.key == ModelKey::kC && !IsMemo(model.window().focus)) ||
            (on_close_button && (a.key == ModelKey::kEnter || a.key == ModelKey::kSpace));
        if (closes && !random.OneIn(8)) a.key = ModelKey::kTab;
        break;
      }
      case ActionKind::kClickInto: {
        constexpr ModelFocus kPlaces[] = {ModelFocus::kMemo1, ModelFocus::kMemo2,
                                          ModelFocus::kStringGrid1};
        a.into = kPlaces[random.Below(3)];
        break;
      }
      case ActionKind::kIdle: break;
    }
    return a;
  }

  // The keyboard reaches the window only while it is active; a message box
  // that just closed may have left it inactive, as a window manager would
  // give it back. Activation restores the window's own focus; it sets none.
  void Activate() {
    if (form_->isActiveWindow() || !form_->isVisible()) return;
    form_->activateWindow();
    // qWaitForWindowActive sleeps 10 ms before it looks again; the offscreen
    // platform activates within a few passes of the event loop.
    for (int pass = 0; pass < 10 && !form_->isActiveWindow(); ++pass)
      QCoreApplication::processEvents();
    if (!form_->isActiveWindow()) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
  }

  // A key as the user presses it: to whatever has the focus.
  void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Activate();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no focus in the active window";
    QTest::keyClick(focus, key, modifiers);
  }

  // A mouse click into a memo's text or a grid cell, which moves the focus
  // there as Qt does for a click.
  void ClickInto(QWidget* widget) {
    Activate();
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area != nullptr ? area->viewport() : widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }

  static void Type(QPlainTextEdit* memo, std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const char16_t c = text[i];
      if (c == kTypedBreak) {
        QTest::keyClick(memo, Qt::Key_Return);
        ++i;
      } else if (c >= 0x20 && c < 0x7F) {
        std::size_t end = i;
        while (end < text.size() && text[end] >= 0x20 && text[end] < 0x7F) ++end;
        QTest::keyClicks(memo,
                         QString::fromUtf16(text.data() + i, static_cast<qsizetype>(end - i)));
        i = end;
      } else {
        // QTest::keyClicks knows the keys of ASCII characters only; other
        // characters arrive as the text of a key press, as an input method
        // or a compose sequence delivers them.
        const std::size_t units = (c >= 0xD800 && c <= 0xDBFF) ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown,
                            QString::fromUtf16(text.data() + i, static_cast<qsizetype>(units)),
                            Qt::NoModifier);
        i += units;
      }
    }
  }

  // Returns the message of the box a declined paste opens.
  std::optional<std::string> Edit(const Action& a, WorkflowModel& model) {
    QPlainTextEdit* memo = MemoOf(a);
    const ModelFocus memo_focus =
        a.kind == ActionKind::kEditOutput ? ModelFocus::kMemo2 : ModelFocus::kMemo1;
    std::string& memo_text =
        a.kind == ActionKind::kEditOutput ? model.window().memo2 : model.window().memo1;
    // Typing and pasting start with a click into the memo, which takes the
    // focus there.
    auto click_into_memo = [&] {
      ClickInto(memo);
      model.MousePress(memo_focus);
    };
    const QString text = QString::fromUtf16(a.text.data(), static_cast<qsizetype>(a.text.size()));
    const std::string as_read = MemoTextOf(a.text);
    switch (a.entry) {
      case Entry::kTypeAtEnd:
      case Entry::kTypeAtStart:
      case Entry::kTypeOverAll:
        click_into_memo();
        if (a.entry == Entry::kTypeOverAll) {
          QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
          if (a.text.empty()) QTest::keyClick(memo, Qt::Key_Delete);
        } else {
          QTest::keyClick(memo, a.entry == Entry::kTypeAtEnd ? Qt::Key_End : Qt::Key_Home,
                          Qt::ControlModifier);
        }
        Type(memo, a.text);
        if (a.entry == Entry::kTypeAtEnd) memo_text += as_read;
        if (a.entry == Entry::kTypeAtStart) memo_text = as_read + memo_text;
        if (a.entry == Entry::kTypeOverAll) memo_text = as_read;
        break;
      case Entry::kPasteAtEnd:
      case Entry::kPasteOverAll:
        // Pasting nothing would leave a selection standing; not a case of interest.
        if (a.text.empty()) break;
        QGuiApplication::clipboard()->setText(text);
        click_into_memo();
        QTest::keyClick(memo, a.entry == Entry::kPasteAtEnd ? Qt::Key_End : Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        {
          const std::string after = a.entry == Entry::kPasteAtEnd ? memo_text + as_read : as_read;
          const bool output = memo == form_->Memo2;
          if (after.size() > (output ? kModelOutputPasteBound : kModelInputPasteBound) &&
              after.size() > memo_text.size()) {
            // Declined; the box opens once the event loop runs.
            QCoreApplication::processEvents();
            return std::string(output ? kModelOutputTooLongMessage : kModelTooLongMessage);
          }
          memo_text = after;
        }
        break;
      case Entry::kSetPlainText:
      case Entry::kInsertAtEnd:
        // The user acts only after the event loop has shown what the last
        // command wrote.
        QCoreApplication::processEvents();
        if (a.entry == Entry::kSetPlainText) {
          memo->setPlainText(text);
          memo_text = as_read;
        } else {
          memo->moveCursor(QTextCursor::End);
          memo->insertPlainText(text);
          memo_text += as_read;
        }
        break;
      case Entry::kProgramSetText:
        form_->Memo1->SetText(as_read);
        memo_text = as_read;
        break;
    }
    return std::nullopt;
  }

  // Carries out `a` on the window and on the model; returns what differs
  // afterwards, if anything.
  std::optional<std::string> Perform(const Action& a, WorkflowModel& model) {
    std::vector<std::string> expected_boxes;
    auto press = [&](ModelButton button) {
      if (const auto message = model.Press(button)) {
        expected_boxes.push_back("Achtung: " + *message);
        ++boxes_[*message == kModelEmptyMessage ? 0 : 1];
      }
    };
    BoxAnswerer answerer;
    switch (a.kind) {
      case ActionKind::kEditInput:
      case ActionKind::kLongInput:
      case ActionKind::kEditOutput:
        if (const auto message = Edit(a, model)) {
          expected_boxes.push_back("Achtung: " + *message);
          ++boxes_[1];
        }
        break;
      case ActionKind::kPress: {
        QWidget* button = WidgetOf(a.button);
        // A press moves the focus to an enabled button, then its click
        // runs the command (and "Schließen" closes the window).
        auto click = [&] {
          model.MousePress(a.button);
          if (a.button == ModelFocus::kBitBtn1) {
            model.Close();
          } else if (model.CanTakeFocus(a.button)) {
            press(ButtonAt(a.button));
          }
        };
        switch (a.press) {
          case PressBy::kMouse:
            QTest::mouseClick(button, Qt::LeftButton);
            click();
            break;
          case PressBy::kDoubleClick:
            // What Qt delivers for a double click: press, release, press,
            // double click, release. QTest::mouseDClick alone sends only the
            // double-click event, which leaves a button pressed down. The
            // second click reaches a button that the first may have
            // disabled, or a window it closed.
            QTest::mouseClick(button, Qt::LeftButton);
            click();
            if (model.window().closed) break;
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseDClick(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
            click();
            break;
        }
        break;
      }
      case ActionKind::kKey: {
        // A key that types into a memo goes to the memo's end; the cursor
        // is wherever the user or the program left it.
        if (IsMemo(model.window().focus) && Types(a.key))
          KeyAtFocus(Qt::Key_End, Qt::ControlModifier);
        switch (a.key) {
          case ModelKey::kTab: KeyAtFocus(Qt::Key_Tab); break;
          case ModelKey::kBacktab: KeyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier); break;
          case ModelKey::kEnter: KeyAtFocus(Qt::Key_Return); break;
          case ModelKey::kEscape: KeyAtFocus(Qt::Key_Escape); break;
          case ModelKey::kSpace: KeyAtFocus(Qt::Key_Space); break;
          case ModelKey::kW: KeyAtFocus(Qt::Key_W); break;
          case ModelKey::kC: KeyAtFocus(Qt::Key_C); break;
          case ModelKey::kX: KeyAtFocus(Qt::Key_X); break;
          case ModelKey::kAltW: KeyAtFocus(Qt::Key_W, Qt::AltModifier); break;
          case ModelKey::kAltC: KeyAtFocus(Qt::Key_C, Qt::AltModifier); break;
        }
        if (const auto message = model.Key(a.key)) {
          expected_boxes.push_back("Achtung: " + *message);
          ++boxes_[*message == kModelEmptyMessage ? 0 : 1];
        }
        break;
      }
      case ActionKind::kClickInto:
        ClickInto(WidgetOf(a.into));
        model.MousePress(a.into);
        break;
      case ActionKind::kIdle: QCoreApplication::processEvents(); break;
    }
    if (::testing::Test::HasFatalFailure()) return "the harness could not carry out the action";

    std::ostringstream differences;
    if (answerer.texts() != expected_boxes) {
      differences << "  message boxes: expected " << expected_boxes.size() << ", seen "
                  << answerer.texts().size();
      for (const std::string& text : answerer.texts()) differences << " [" << Show(text) << ']';
      differences << '\n';
    }
    if (model.window().closed || !form_->isVisible()) {
      // Nothing else of a closed window matters.
      if (!model.window().closed) differences << "  the window closed\n";
      if (form_->isVisible()) differences << "  the window is still open\n";
      return differences.str().empty() ? std::nullopt : std::optional(differences.str());
    }
    CompareWindow(model, differences);
    CompareFocus(model.window(), differences);
    if (a.kind == ActionKind::kIdle) CompareWidgets(model.window(), differences);
    if (differences.str().empty()) return std::nullopt;
    return differences.str();
  }

  void CompareWindow(const WorkflowModel& model, std::ostream& out) {
    const VisibleState seen = ReadVisibleState(*form_);
    const VisibleState expected = Expected(model.window());
    auto field = [&out](const char* name, const std::string& want, const std::string& got) {
      if (want != got) out << "  " << name << ": " << ShowDifference(want, got) << '\n';
    };
    field("Memo1", expected.Memo1, seen.Memo1);
    field("Memo2", expected.Memo2, seen.Memo2);
    field("Edit1", expected.Edit1, seen.Edit1);
    field("Edit2", expected.Edit2, seen.Edit2);
    field("panel 1", expected.Panel1, seen.Panel1);
    field("panel 3", expected.Panel3, seen.Panel3);
    field("BitBtn5 caption", expected.LayoutCaption, seen.LayoutCaption);
    for (std::size_t row = 0; row < seen.Counts.size(); ++row) {
      field(("Anzahl row " + std::to_string(row + 1)).c_str(), expected.Counts[row],
            seen.Counts[row]);
    }
    for (std::size_t b = 0; b < seen.Enabled.size(); ++b) {
      if (seen.Enabled[b] != expected.Enabled[b]) {
        out << "  BitBtn" << b + 2 << " enabled: expected " << expected.Enabled[b] << '\n';
      }
    }
    const ModelState& want = model.state();
    field("CleanedText", want.cleaned_text, state_.CleanedText);
    field("CodeString", want.code_string, state_.CodeString);
    field("CurrentLength", std::to_string(want.current_length),
          std::to_string(state_.CurrentLength));
    field("BitCount", std::to_string(want.bit_count), std::to_string(state_.BitCount));
    for (std::size_t slot = 0; slot < want.symbol_counts.size(); ++slot) {
      field(("SymbolCounts slot " + std::to_string(slot)).c_str(),
            std::to_string(want.symbol_counts[slot]), std::to_string(state_.SymbolCounts[slot]));
    }
  }

  // The window's focus (where the next key goes once the window is active).
  void CompareFocus(const ModelWindow& want, std::ostream& out) {
    QWidget* expected = WidgetOf(want.focus);
    QWidget* seen = form_->focusWidget();
    if (seen == expected) return;
    out << "  focus: expected " << NameOf(want.focus) << ", seen ";
    bool named = false;
    for (int f = 0; f <= static_cast<int>(ModelFocus::kForm); ++f) {
      if (WidgetOf(static_cast<ModelFocus>(f)) == seen) {
        out << NameOf(static_cast<ModelFocus>(f));
        named = true;
      }
    }
    if (!named) out << (seen == nullptr ? "none" : seen->metaObject()->className());
    out << '\n';
  }

  // After the event loop ran, the Qt widgets themselves show the same.
  void CompareWidgets(const ModelWindow& want, std::ostream& out) {
    auto field = [&out](const char* name, const std::string& expected, const std::string& seen) {
      if (expected != seen)
        out << "  widget " << name << ": " << ShowDifference(expected, seen) << '\n';
    };
    field("Memo1", want.memo1, WidgetText(*form_->Memo1));
    field("Memo2", want.memo2, WidgetText(*form_->Memo2));
    field("Edit1", want.edit1, platform::ToWin1252(form_->Edit1->QLineEdit::text()));
    field("Edit2", want.edit2, platform::ToWin1252(form_->Edit2->QLineEdit::text()));
    field("panel 1", want.panel1, platform::ToWin1252(form_->StatusBar1->PanelLabel(1)->text()));
    field("panel 3", want.panel3, platform::ToWin1252(form_->StatusBar1->PanelLabel(3)->text()));
    field("BitBtn5", want.layout_caption, platform::ToWin1252(form_->BitBtn5->QPushButton::text()));
  }

  std::array<std::uint64_t, 2> boxes_{};  // empty, too long
  bool clean_next_ = false;
};

TEST_F(RandomSequenceTest, EveryActionLeavesTheWindowAsTheModelSays) {
  const std::uint64_t seed = EnvNumber("TAVIK_RANDOM_SEED", kDefaultSeed);
  const std::uint64_t sequences = EnvNumber("TAVIK_RANDOM_SEQUENCES", kDefaultSequences);
  std::optional<WorkflowModel> model;
  // Every action since the first sequence of this group of sequences.
  std::vector<std::string> log;
  std::uint64_t first_in_window = 0;
  std::uint64_t actions_run = 0;
  std::uint64_t near_limit = 0;
  std::uint64_t closes = 0;
  boxes_ = {};
  for (std::uint64_t i = 0; i < sequences; ++i) {
    if (i % kSequencesPerWindow == 0) {
      NewWindow();
      ASSERT_FALSE(HasFatalFailure());
      model.emplace(form_->Memo1->Text());
      log.clear();
      first_in_window = i;
    }
    Random random(seed + i);
    const std::size_t length = 1 + random.Below(16);
    for (std::size_t step = 0; step <= length; ++step) {
      // Each sequence ends by letting the event loop run, which also
      // compares the Qt widgets themselves.
      const Action action = step == length ? Action{} : NextAction(random, *model);
      // Streamed, not joined with "[" + ...: GCC 12 warns about a memcpy
      // overlap inside libstdc++ for operator+(const char*, std::string&&)
      // that cannot happen (a -Wrestrict false positive, GCC bug 105329).
      std::ostringstream entry;
      entry << '[' << i << "] " << Describe(action);
      log.push_back(entry.str());
      if (action.kind == ActionKind::kLongInput) ++near_limit;
      const std::optional<std::string> failure = Perform(action, *model);
      ++actions_run;
      if (!failure && model->window().closed) {
        // The sequence goes on in a new window, as the user would start the
        // program again.
        ++closes;
        NewWindow();
        ASSERT_FALSE(HasFatalFailure());
        model.emplace(form_->Memo1->Text());
        std::ostringstream reopened;
        reopened << '[' << i << "] the window closed; a new one opens";
        log.push_back(reopened.str());
      }
      if (!failure) continue;
      std::ostringstream message;
      message << "Sequence " << i << " diverged from the model after its action " << step + 1
              << ".\n"
              << "Replay with TAVIK_RANDOM_SEED=" << seed + first_in_window
              << " TAVIK_RANDOM_SEQUENCES=" << i - first_in_window + 1
              << " (the window opens afresh every " << kSequencesPerWindow
              << " sequences and after it closed).\n"
              << "Actions since then, [sequence]:\n";
      for (std::size_t n = 0; n < log.size(); ++n)
        message << "  " << n + 1 << ". " << log[n] << '\n';
      message << "Differences:\n" << *failure;
      FAIL() << message.str();
    }
  }
  std::printf(
      "[ random   ] first seed %llu: %llu sequences, %llu actions, %llu texts near the limit, "
      "%llu empty and %llu overlong inputs refused, %llu windows closed\n",
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(sequences),
      static_cast<unsigned long long>(actions_run), static_cast<unsigned long long>(near_limit),
      static_cast<unsigned long long>(boxes_[0]), static_cast<unsigned long long>(boxes_[1]),
      static_cast<unsigned long long>(closes));
}

}  // namespace
}  // namespace ui::testing
