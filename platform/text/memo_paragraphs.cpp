// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/memo_paragraphs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/text/memo_wrap.h"
#include "platform/text/win1252.h"

namespace platform {

// Rides on its paragraph: Qt deletes it with the paragraph (also when a
// change merges two paragraphs or the document is cleared), and it takes
// its paragraph out of the count as it goes.
class MemoParagraphs::Paragraph : public QTextBlockUserData {
 public:
  explicit Paragraph(MemoParagraphs& owner) : owner_(&owner) {}
  ~Paragraph() override { SetOverBudget(false); }

  void SetOverBudget(bool over) {
    if (owner_ == nullptr || over == over_) return;
    over_ = over;
    if (over) {
      ++owner_->over_budget_;
    } else {
      --owner_->over_budget_;
    }
  }
  // The owner goes first when the memo is destroyed.
  void Detach() { owner_ = nullptr; }

 private:
  MemoParagraphs* owner_;
  bool over_ = false;
};

MemoParagraphs::MemoParagraphs(QTextDocument& document) : document_(document) { Update(0, 0); }

MemoParagraphs::~MemoParagraphs() {
  for (QTextBlock block = document_.firstBlock(); block.isValid(); block = block.next()) {
    if (auto* paragraph = dynamic_cast<Paragraph*>(block.userData())) paragraph->Detach();
  }
}

void MemoParagraphs::Update(int position, int added) {
  const int end = position + added;
  QTextBlock block = document_.findBlock(position);
  if (!block.isValid()) block = document_.lastBlock();
  // Up to and with the paragraph that starts at `end`: a change that ends
  // with a paragraph break leaves the text after it in a paragraph of its
  // own, which may not carry the data of the paragraph it came from.
  for (; block.isValid() && block.position() <= end; block = block.next()) {
    const std::uint64_t cost = WordWrapCost(Utf16View(block.text()));
    auto* paragraph = dynamic_cast<Paragraph*>(block.userData());
    if (paragraph == nullptr) {
      paragraph = new Paragraph(*this);
      block.setUserData(paragraph);
    }
    paragraph->SetOverBudget(!WordWrapAffordable(cost));
    block.layout()->setCacheEnabled(block.length() >= kCachedParagraphLength);
  }
}

}  // namespace platform
