// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/forms/form.h"

namespace korvel::forms {

Control::Control(Form& form, Kind kind, std::string name) : form_(form), kind_(kind), name_(std::move(name)) {}

// Without an observer the change is kept but nothing is told. Every setter below reports through
// here, so the toolkit layer redraws from the model.
void Control::notify() {
  if (auto* o = form_.observer()) o->controlChanged(*this);
}

// Setters that compare first skip the notification when nothing changed. setHint, setGeometry and
// setSize notify every time.
void Control::setCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  notify();
}
void Control::setHint(const std::string& hint) {
  hint_ = hint;
  notify();
}
void Control::setGeometry(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notify();
}
void Control::setTop(int top) {
  if (top_ == top) return;
  top_ = top;
  notify();
}
void Control::setLeft(int left) {
  if (left_ == left) return;
  left_ = left;
  notify();
}
void Control::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  notify();
}
void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  notify();
}
void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  notify();
}
void Control::setTabStop(bool tabStop) {
  if (tabStop_ == tabStop) return;
  tabStop_ = tabStop;
  notify();
}
void Control::setAnchors(unsigned anchors) {
  if (anchors_ == anchors) return;
  anchors_ = anchors;
  notify();
}
// Writes all three flags and notifies once, even when none of them changed.
void Control::setShown(bool shown) {
  visible_ = shown;
  enabled_ = shown;
  tabStop_ = shown;
  notify();
}

// The modified mark, programText_ and the number key are reset before the early return. Giving the
// box the text it already shows still makes showsProgramText true and drops any number key, so
// setNumberText must store its key after calling this.
void Edit::setText(const std::string& text) {
  modified_ = false;
  programText_ = text;
  number_.reset();
  if (text_ == text) return;
  text_ = text;
  notify();
}
void Edit::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  notify();
}
// No notify: the toolkit already shows what the user typed. programText_ is kept, so typing the
// program's text back makes showsProgramText true again, while the cleared number key makes
// showsNumber false.
void Edit::userType(const std::string& text) {
  text_ = text;
  number_.reset();
  modified_ = true;
  fireChange();
}

void CheckBox::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  notify();
}
// The new state is stored and drawn before OnClick, so the handler reads the toggled value.
void CheckBox::userClick() {
  checked_ = !checked_;
  notify();
  fireClick();
}

std::string ItemList::text() const {
  // Both -1 and any index past the end give "".
  if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items_.size())) return "";
  return items_[static_cast<std::size_t>(itemIndex_)];
}
void ItemList::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A selection still inside the new list is kept as it is; one past its end becomes -1. With 3
  // items selected at 2 and new items of size 2, the index becomes -1.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  notify();
}
void ItemList::setItemIndex(int index) {
  // Any out-of-range index, such as 5 with 3 items or -7, selects nothing.
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  notify();
}
void ItemList::userSelect(int index) {
  // OnClick fires even when the choice equals the current selection.
  setItemIndex(index);
  fireClick();
}

void RadioGroup::setColumns(int columns) {
  columns_ = columns;
  notify();
}

void Label::setCentered(bool centered) {
  centered_ = centered;
  notify();
}

void Memo::clear() {
  lines_.clear();
  notify();
}
void Memo::addLine(const std::string& line) {
  lines_.push_back(line);
  notify();
}
void Memo::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  notify();
}
void Memo::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  notify();
}
void Memo::setFont(const std::string& name, int size) {
  fontName_ = name;
  fontSize_ = size;
  notify();
}
void Memo::setScrollBar(bool scrollBar) {
  scrollBar_ = scrollBar;
  notify();
}
void Memo::setFitsText(bool fits) {
  fitsText_ = fits;
  notify();
}
void Memo::setColor(unsigned rgb) {
  color_ = rgb;
  notify();
}

Action& Action::setCaption(std::string caption) {
  caption_ = std::move(caption);
  // Caption and hint changes reach the observer through actionChanged. setShortcut does not
  // notify.
  if (auto* o = form_.observer()) o->actionChanged(*this);
  return *this;
}
Action& Action::setHint(std::string hint) {
  hint_ = std::move(hint);
  if (auto* o = form_.observer()) o->actionChanged(*this);
  return *this;
}
Action& Action::setShortcut(std::string shortcut) {
  shortcut_ = std::move(shortcut);
  return *this;
}
void Action::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (auto* o = form_.observer()) o->actionChanged(*this);
}

Control* Form::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : it->second;
}

Action& Form::addAction(const std::string& name, const std::string& caption, const std::string& hint,
                        const std::string& shortcut) {
  // Names are unique per form. The caption and hint are set after the push, so an observer already
  // attached hears of the new action.
  if (findAction(name)) throw std::logic_error("duplicate action " + name);
  actions_.push_back(std::make_unique<Action>(*this, name));
  Action& a = *actions_.back();
  a.setCaption(caption).setHint(hint).setShortcut(shortcut);
  return a;
}

// Linear search in order of addition. The first action of that name wins.
Action* Form::findAction(const std::string& name) const {
  for (const auto& a : actions_) {
    if (a->name() == name) return a.get();
  }
  return nullptr;
}

Action* Form::findAction(Action::Role role) const {
  // The first action added with the role wins. Role::None matches the first action that has no
  // role.
  for (const auto& a : actions_) {
    if (a->role() == role) return a.get();
  }
  return nullptr;
}

Action& Form::action(const std::string& name) const {
  Action* a = findAction(name);
  if (!a) throw std::logic_error("no action " + name);
  return *a;
}

// Window setters notify on every call, changed or not.
void Form::setCaption(const std::string& caption) {
  caption_ = caption;
  if (observer_) observer_->windowChanged(*this);
}
void Form::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (observer_) observer_->windowChanged(*this);
}
void Form::setColor(unsigned rgb) {
  color_ = rgb;
  if (observer_) observer_->windowChanged(*this);
}
void Form::show() {
  showing_ = true;
  if (observer_) observer_->windowChanged(*this);
}
bool Form::close() {
  // A closeQuery that answers false leaves showing_ as it was and tells the observer nothing.
  if (closeQuery && !closeQuery()) return false;
  showing_ = false;
  if (observer_) observer_->windowChanged(*this);
  return true;
}

}  // namespace korvel::forms
