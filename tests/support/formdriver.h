// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Drives a front-end's form without a window, as its user would: a fresh
// form (of a registered front-end, or any form a factory makes) in a
// temporary working folder, typing into a box and leaving it, clicking,
// choosing from a list, executing an action, answering the questions the
// test scripts. Every message the form shows must be taken by the test: a
// question nobody scripted throws (FakeDialogs), and a message nobody took
// or an answer nobody asked for fails the test when the driver goes.
//
//   FormDriver<> d(kit::FindFrontEnd("gstwall2d")->make);
//   d.Type("NxeBox", "0");
//   d.ws.dialogs.reviseAnswers = {true};
//   d.Execute("FileSave");
//   d.Expect({"Revise(Error): You have specified a non-positive number of elements. ..."});
//
// A test fixture can derive from it: class WallForm : public ::testing::Test,
// public FormDriver<stwall2d::TForm1>.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/mainform.h"
#include "support/fakes.h"

namespace korvel::testing {

using Shown = std::vector<std::string>;

template <class F = TForm1Base>
class FormDriver {
 public:
  using Factory = std::function<std::unique_ptr<F>(Environment&)>;

  // prepare readies the working folder before the first form starts (an
  // engine in the tools folder, a settings file of its own).
  explicit FormDriver(Factory make, const std::function<void(Workspace&)>& prepare = {}) : make_(std::move(make)) {
    if (prepare) prepare(ws);
    Fresh();
  }
  // A driver of a form class constructed from the environment alone.
  FormDriver() : FormDriver([](Environment& env) { return std::make_unique<F>(env); }) {}
  virtual ~FormDriver() {
    EXPECT_EQ(ws.dialogs.shown, Shown{}) << "messages the test did not expect";
    const auto& d = ws.dialogs;
    EXPECT_TRUE(d.reviseAnswers.empty() && d.yesNoAnswers.empty() && d.staleAnswers.empty() &&
                d.saveAnswers.empty() && d.replaceAnswers.empty() && d.openAnswers.empty() &&
                d.saveAsAnswers.empty())
        << "answers scripted for questions that were not asked";
  }
  FormDriver(const FormDriver&) = delete;
  FormDriver& operator=(const FormDriver&) = delete;

  // A new main window, as at start-up (the old one goes first); it shows no
  // message.
  F& Fresh() {
    form.reset();
    form = make_(ws.env);
    EXPECT_EQ(ws.dialogs.take(), Shown{}) << "messages at start-up";
    return *form;
  }

  // Typing into a box and leaving it.
  void Type(const std::string& box, const std::string& text) {
    TypeOnly(box, text);
    Leave(box);
  }
  // Typing into a box that keeps the focus.
  void TypeOnly(const std::string& box, const std::string& text) { form->template get<forms::Edit>(box).userType(text); }
  // Leaving a box or list (its exit handler).
  void Leave(const std::string& control) { Find(control).fireExit(); }
  // Clicking a check box or a button.
  void Click(const std::string& control) {
    forms::Control& c = Find(control);
    if (auto* box = dynamic_cast<forms::CheckBox*>(&c))
      box->userClick();
    else
      c.fireClick();
  }
  // Choosing an item of a list or radio group and leaving it.
  void Select(const std::string& list, int index) {
    form->template get<forms::ItemList>(list).userSelect(index);
    Leave(list);
  }
  void Execute(const std::string& action) { form->action(action).execute(); }

  // Writes text to name in the working folder and opens it through the file
  // dialog; returns the messages shown while reading.
  Shown Open(const std::string& text, const std::string& name = "in.dat") {
    Workspace::write(ws.dir / name, text);
    ws.dialogs.openAnswers.push_back((ws.dir / name).string());
    Execute("FileOpen");
    Shown shown = Take();
    EXPECT_EQ(shown.at(0), "OpenDialog");
    shown.erase(shown.begin());
    return shown;
  }
  // Saves as name in the working folder through the file dialog, expecting
  // the messages then after the dialog; returns the text written.
  std::string SaveAs(const std::string& name, const Shown& then = {}) {
    ws.dialogs.saveAsAnswers.push_back((ws.dir / name).string());
    Execute("FileSaveAs");
    Shown expected = {"SaveDialog"};
    expected.insert(expected.end(), then.begin(), then.end());
    Expect(expected);
    return Workspace::read(ws.dir / name);
  }

  // What the controls show.
  const std::string& Text(const std::string& box) const { return form->template get<forms::Edit>(box).text(); }
  bool Checked(const std::string& box) const { return form->template get<forms::CheckBox>(box).checked(); }
  int Item(const std::string& list) const { return form->template get<forms::ItemList>(list).itemIndex(); }
  bool Shows(const std::string& control) const { return Find(control).visible(); }
  bool Enabled(const std::string& control) const { return Find(control).enabled(); }
  int Top(const std::string& control) const { return Find(control).top(); }
  int Height(const std::string& control) const { return Find(control).height(); }

  // The messages and questions shown since the last take, in order
  // (FakeDialogs wording); the test has then seen them.
  Shown Take() { return ws.dialogs.take(); }
  void Expect(const Shown& shown) { EXPECT_EQ(Take(), shown); }

  Workspace ws;
  std::unique_ptr<F> form;

 private:
  forms::Control& Find(const std::string& name) const {
    forms::Control* c = form->find(name);
    if (!c) throw std::logic_error("no control " + name);
    return *c;
  }

  Factory make_;
};

}  // namespace korvel::testing
