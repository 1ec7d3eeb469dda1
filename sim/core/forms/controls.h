// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A toolkit-free model of the form controls. Program code reads and changes
// control state here; the toolkit layer observes the model and draws it, and
// feeds user input back into it before firing the control's events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel::forms {

class Form;

enum class Kind { Edit, CheckBox, ComboBox, RadioGroup, Label, Button, Memo, Panel, GroupBox };

using Handler = std::function<void()>;

// The window edges a control keeps its distance to when the window is
// resized. Left and right together stretch it; neither keeps it centred in
// the room it had; likewise top and bottom.
enum Anchor : unsigned { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
inline constexpr unsigned kAnchorTopLeft = AnchorLeft | AnchorTop;

class Control {
 public:
  Control(Form& form, Kind kind, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Form& form() const { return form_; }

  const std::string& caption() const { return caption_; }
  const std::string& hint() const { return hint_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  bool tabStop() const { return tabStop_; }
  // The container the control sits in: the form (empty) or a group box.
  const std::string& parentName() const { return parent_; }
  unsigned anchors() const { return anchors_; }

  void setCaption(const std::string& caption);
  void setHint(const std::string& hint);
  void setGeometry(int left, int top, int width, int height);
  void setTop(int top);
  void setLeft(int left);
  void setSize(int width, int height);
  void setVisible(bool visible);
  void setEnabled(bool enabled);
  void setTabStop(bool tabStop);
  void setParentName(const std::string& parent) { parent_ = parent; }
  void setAnchors(unsigned anchors);
  // Shown, enabled and in the tab order together, or none of them.
  void setShown(bool shown);

  Handler onExit, onClick, onChange;

  // Events, fired by the toolkit layer (or by tests) after user input.
  void fireExit() { if (onExit) onExit(); }
  void fireClick() { if (onClick) onClick(); }
  void fireChange() { if (onChange) onChange(); }

 protected:
  void notify();

 private:
  Form& form_;
  Kind kind_;
  std::string name_, caption_, hint_, parent_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true, tabStop_ = true;
  unsigned anchors_ = kAnchorTopLeft;
};

class Edit : public Control {
 public:
  Edit(Form& form, std::string name) : Control(form, Kind::Edit, std::move(name)) {}
  const std::string& text() const { return text_; }
  // Whether the box still shows exactly the text the program last gave it
  // (typing it back counts too): its field then keeps the stored value,
  // which that text may only round.
  bool showsProgramText() const { return programText_ && *programText_ == text_; }
  bool modified() const { return modified_; }
  bool readOnly() const { return readOnly_; }
  // Program change: shown at once, clears the modified mark.
  void setText(const std::string& text);
  void setModified(bool modified) { modified_ = modified; }
  void setReadOnly(bool readOnly);
  // User typing: stores the text, sets the modified mark, fires OnChange.
  void userType(const std::string& text);
  // The program shows a number: `key` names the number and its format.
  // While the box still shows that text untouched, showing the same number
  // again changes nothing, so it need not be formatted again.
  bool showsNumber(uint64_t key) const { return number_ == key && !modified_ && showsProgramText(); }
  void setNumberText(uint64_t key, const std::string& text) {
    setText(text);
    number_ = key;
  }

 private:
  std::string text_;
  std::optional<std::string> programText_;
  std::optional<uint64_t> number_;
  bool modified_ = false, readOnly_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name) : Control(form, Kind::CheckBox, std::move(name)) {}
  bool checked() const { return checked_; }
  void setChecked(bool checked);
  // User click: toggles, then fires OnClick.
  void userClick();

 private:
  bool checked_ = false;
};

// A drop-down list (ComboBox) or a radio group: items and a selected index.
class ItemList : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& items() const { return items_; }
  int itemIndex() const { return itemIndex_; }
  // The selected item's text, or "" when none is selected.
  std::string text() const;
  void setItems(std::vector<std::string> items);
  void setItemIndex(int index);
  // User choice: selects, then fires OnClick (OnExit follows when focus leaves).
  void userSelect(int index);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

class ComboBox : public ItemList {
 public:
  ComboBox(Form& form, std::string name) : ItemList(form, Kind::ComboBox, std::move(name)) {}
};

class RadioGroup : public ItemList {
 public:
  RadioGroup(Form& form, std::string name) : ItemList(form, Kind::RadioGroup, std::move(name)) {}
  int columns() const { return columns_; }
  void setColumns(int columns);

 private:
  int columns_ = 1;
};

class Label : public Control {
 public:
  Label(Form& form, std::string name) : Control(form, Kind::Label, std::move(name)) {}
  bool centered() const { return centered_; }
  void setCentered(bool centered);

 private:
  bool centered_ = false;
};

class Button : public Control {
 public:
  Button(Form& form, std::string name) : Control(form, Kind::Button, std::move(name)) {}
  // Enter presses the default button of its window, Escape the cancel
  // button.
  bool isDefault() const { return default_; }
  bool isCancel() const { return cancel_; }
  void setDefault(bool d) { default_ = d; }
  void setCancel(bool c) { cancel_ = c; }

 private:
  bool default_ = false, cancel_ = false;
};

class Memo : public Control {
 public:
  Memo(Form& form, std::string name) : Control(form, Kind::Memo, std::move(name)) {}
  const std::vector<std::string>& lines() const { return lines_; }
  bool readOnly() const { return readOnly_; }
  const std::string& fontName() const { return fontName_; }
  int fontSize() const { return fontSize_; }
  bool scrollBar() const { return scrollBar_; }
  // The toolkit makes the memo (and its window by as much) large enough to
  // show the whole text in the font it really uses, up to what the screen
  // holds; a taller text scrolls. The model's size is then the least size.
  bool fitsText() const { return fitsText_; }
  unsigned color() const { return color_; }
  void clear();
  void addLine(const std::string& line);
  void setLines(std::vector<std::string> lines);
  void setReadOnly(bool readOnly);
  void setFont(const std::string& name, int size);
  void setScrollBar(bool scrollBar);
  void setFitsText(bool fits);
  void setColor(unsigned rgb);
  // User editing: replaces the lines without notifying the toolkit.
  void userEdit(std::vector<std::string> lines) { lines_ = std::move(lines); }

 private:
  std::vector<std::string> lines_;
  bool readOnly_ = false, scrollBar_ = false, fitsText_ = false;
  std::string fontName_ = "Courier New";
  int fontSize_ = 8;
  unsigned color_ = 0xFFFFFF;
};

class Panel : public Control {
 public:
  Panel(Form& form, std::string name) : Control(form, Kind::Panel, std::move(name)) {}
};

class GroupBox : public Control {
 public:
  GroupBox(Form& form, std::string name) : Control(form, Kind::GroupBox, std::move(name)) {}
};

}  // namespace korvel::forms
