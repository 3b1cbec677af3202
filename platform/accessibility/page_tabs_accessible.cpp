// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/page_tabs_accessible.h"

#include <QKeySequence>
#include <QPointer>
#include <QTabBar>

namespace platform {
namespace {

// One page's tab: named by its caption without the mnemonic's &, pressed
// to bring its page.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

  // The tab bar pointer turns null when the bar is destroyed, and an index at or past the count
  // means the page is gone. With three tabs index 2 is valid; once one is removed, 2 < 2 fails and
  // the queries below that check this answer with empty values.
  bool isValid() const override { return tabs_ != nullptr && index_ < tabs_->count(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(tabs_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text type) const override {
    if (!isValid()) return {};
    const QString caption = tabs_->tabText(index_);
    switch (type) {
      // The ampersand only marks the mnemonic letter, so "&Code" is read as "Code". The removal
      // works on a copy.
      case QAccessible::Name: return QString(caption).remove(u'&');
      case QAccessible::Accelerator: {
        // A caption such as "&Code" gives Alt+C; one without a mnemonic gives an empty sequence
        // and so an empty string.
        const QKeySequence keys = QKeySequence::mnemonic(caption);
        return keys.isEmpty() ? QString() : keys.toString(QKeySequence::NativeText);
      }
      case QAccessible::Description: return tabs_->tabToolTip(index_);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // tabRect counts from the bar's own corner while accessibility wants screen coordinates; only
    // the corner needs mapping, the size stays.
    const QRect tab = tabs_->tabRect(index_);
    return QRect(tabs_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const bool current = tabs_->currentIndex() == index_;
    state.focusable = true;
    state.selectable = true;
    state.selected = current;
    state.focused = current && tabs_->hasFocus();
    state.disabled = !tabs_->isTabEnabled(index_);
    state.invisible = !tabs_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes the action interface lies at its own address, and Qt
    // turns the void pointer straight back into that type.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction()) tabs_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Guarded, because Qt's accessibility cache holds this object under its own id and not as part
  // of the tab bar.
  QPointer<QTabBar> tabs_;
  int index_;
};

}  // namespace

PageTabsAccessible::PageTabsAccessible(QTabBar* tabs)
    : QAccessibleWidget(tabs, QAccessible::PageTabList) {}

PageTabsAccessible::~PageTabsAccessible() {
  // The tabs have no QObject whose end would remove them from Qt's cache, so the list that
  // registered them also deletes them.
  for (const auto& [index, id] : children_) QAccessible::deleteAccessibleInterface(id);
}

QTabBar* PageTabsAccessible::Tabs() const { return static_cast<QTabBar*>(widget()); }

int PageTabsAccessible::childCount() const { return Tabs()->count(); }

QAccessibleInterface* PageTabsAccessible::child(int index) const {
  if (index < 0 || index >= Tabs()->count()) return nullptr;
  // Tabs are made on first request and kept by index, not by page. That holds when captions or
  // pages change, since a tab looks up its text and state by index at each call. The range check
  // comes first, so an entry past the last tab is not handed out.
  if (const auto found = children_.find(index); found != children_.end()) {
    return QAccessible::accessibleInterface(found->second);
  }
  auto* tab = new PageTabAccessible(Tabs(), index);
  // Registering passes ownership to Qt's cache; only the id is kept here, for later lookups and
  // the destructor.
  children_[index] = QAccessible::registerAccessibleInterface(tab);
  return tab;
}

int PageTabsAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Finds only tabs that child() has already made; any other pointer gives -1.
  for (const auto& [index, id] : children_) {
    if (QAccessible::accessibleInterface(id) == child) return index;
  }
  return -1;
}

QAccessibleInterface* PageTabsAccessible::focusChild() const {
  // With no current tab the index is -1, which child() answers with null.
  return Tabs()->hasFocus() ? child(Tabs()->currentIndex()) : nullptr;
}

QAccessibleInterface* PageTabsAccessible::childAt(int x, int y) const {
  const int index = Tabs()->tabAt(Tabs()->mapFromGlobal(QPoint(x, y)));
  return index >= 0 ? child(index) : nullptr;
}

}  // namespace platform
