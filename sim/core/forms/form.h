// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// A window of the control model: its controls and actions by name, its menus
// and tool bar, its caption, size and visibility.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/forms/controls.h"

namespace korvel::forms {

class Action {
 public:
  Action(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  const std::string& hint() const { return hint_; }
  const std::string& shortcut() const { return shortcut_; }
  bool enabled() const { return enabled_; }
  // The platform's standard cut, copy or paste on the focused edit box.
  enum class Standard { None, Cut, Copy, Paste };
  Standard standard() const { return standard_; }
  // What the action does in the frame, for what is drawn and enabled by it
  // (its icon, the Run menu) rather than by its name or caption.
  enum class Role { None, New, Open, Save, SaveAs, PrintSetup, Print, Exit, Run, ViewResult, Documentation, About };
  Role role() const { return role_; }

  Action& setCaption(std::string caption);
  Action& setHint(std::string hint);
  Action& setShortcut(std::string shortcut);
  Action& setStandard(Standard s) { standard_ = s; return *this; }
  Action& setRole(Role r) {
    role_ = r;
    return *this;
  }
  void setEnabled(bool enabled);

  Handler onExecute;
  // Runs the handler when the action is enabled.
  void execute() { if (enabled_ && onExecute) onExecute(); }

 private:
  Form& form_;
  std::string name_, caption_, hint_, shortcut_;
  bool enabled_ = true;
  Standard standard_ = Standard::None;
  Role role_ = Role::None;
};

struct Menu {
  std::string caption;
  std::vector<std::string> actions;  // action names; "-" is a separator
};

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void controlChanged(Control& control) = 0;
  virtual void actionChanged(Action& action) = 0;
  // Caption, size, colour or visibility of the window itself.
  virtual void windowChanged(Form& form) = 0;
};

// The colour of a form that sets none: the face of buttons and dialogs,
// shown in the desktop's own shade of it.
inline constexpr unsigned kFormFace = 0xF0F0F0;

class Form {
 public:
  explicit Form(std::string name) : name_(std::move(name)) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& name() const { return name_; }

  template <class T>
  T& add(const std::string& name) {
    if (find(name)) throw std::logic_error("duplicate control " + name);
    auto control = std::make_unique<T>(*this, name);
    T& ref = *control;
    index_.emplace(name, &ref);
    controls_.push_back(std::move(control));
    return ref;
  }
  Control* find(const std::string& name) const;
  template <class T>
  T& get(const std::string& name) const {
    T* c = dynamic_cast<T*>(find(name));
    if (!c) throw std::logic_error("no control " + name);
    return *c;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  Action& addAction(const std::string& name, const std::string& caption, const std::string& hint = "",
                    const std::string& shortcut = "");
  Action* findAction(const std::string& name) const;
  Action& action(const std::string& name) const;
  const std::vector<std::unique_ptr<Action>>& actions() const { return actions_; }
  // The first action of the given role, or nullptr.
  Action* findAction(Action::Role role) const;

  std::vector<Menu>& menus() { return menus_; }
  const std::vector<Menu>& menus() const { return menus_; }
  std::vector<std::string>& toolBar() { return toolBar_; }
  const std::vector<std::string>& toolBar() const { return toolBar_; }

  const std::string& caption() const { return caption_; }
  int width() const { return width_; }
  int height() const { return height_; }
  unsigned color() const { return color_; }
  bool showing() const { return showing_; }
  // Main windows keep their rows in a vertically scrolling box.
  bool scrolling() const { return scrolling_; }

  void setCaption(const std::string& caption);
  void setSize(int width, int height);
  void setColor(unsigned rgb);
  void setScrolling(bool scrolling) { scrolling_ = scrolling; }

  // Shows the window without modality.
  void show();
  // Closes the window unless closeQuery says it must stay; true when closed.
  bool close();
  // Asked before the window closes; false keeps it open.
  std::function<bool()> closeQuery;

  void setObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

 private:
  std::string name_, caption_;
  int width_ = 400, height_ = 300;
  unsigned color_ = kFormFace;
  bool showing_ = false, scrolling_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  // Controls by name: handlers and readers look them up all the time.
  std::unordered_map<std::string, Control*> index_;
  std::vector<std::unique_ptr<Action>> actions_;
  std::vector<Menu> menus_;
  std::vector<std::string> toolBar_;
  FormObserver* observer_ = nullptr;
};

}  // namespace korvel::forms
