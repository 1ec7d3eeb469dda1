// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The Qt layer against a toy form: widgets made from the control model,
// program changes shown at once, user input fed back before the events,
// menus and tool bar over the actions, the message boxes, the process
// runner and the printer.
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/forms/form.h"
#include "qt/filefilter.h"
#include "qt/formwindow.h"
#include "qt/qtdialogs.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"

using namespace korvel;
using korvel::qt::FormWindow;

namespace {

// A main window with one control of every kind and a few actions. The
// handlers record what they saw at the moment they fired.
struct ToyForm {
  // The form is named "Form1", and its main window takes that object name. The events vector holds
  // each handler's record in firing order until take() drains it.
  forms::Form form{"Form1"};
  std::vector<std::string> events;

  ToyForm() {
    // Scrolling makes FormWindow build a QMainWindow whose central widget is a scroll box named
    // "ScrollBox1". A form without it gets a plain window, as the plain-form test shows.
    form.setScrolling(true);
    form.setCaption("Toy");
    form.setSize(640, 400);

    auto& nxe = form.add<forms::Edit>("NxeBox");
    nxe.setGeometry(150, 7, 60, 21);
    nxe.setHint("Number of elements");
    // onChange fires after every keystroke with the text stored so far, so typing "42" records
    // "change:4" and then "change:42".
    nxe.onChange = [this, &nxe] { events.push_back("change:" + nxe.text()); };
    // onExit reads the stored text and adds "*" while the box is marked modified, so leaving after
    // typing "42" records "exit:42*".
    nxe.onExit = [this, &nxe] {
      events.push_back(std::string("exit:") + nxe.text() + (nxe.modified() ? "*" : ""));
    };
    // OtherBox has no handlers. The focus tests move to it so that NxeBox, the combo box or the
    // radio group loses focus to a sibling on the same form.
    form.add<forms::Edit>("OtherBox").setGeometry(150, 31, 60, 21);

    auto& label = form.add<forms::Label>("NxeLabel");
    // The 20-pixel width is much narrower than the caption. A left-aligned label grows to its size
    // hint, so the geometry table skips this label and checks the growth separately.
    label.setGeometry(56, 10, 20, 13);
    label.setCaption("Number of elements in x direction:");
    auto& title = form.add<forms::Label>("TitleLabel");
    title.setGeometry(0, 60, 300, 13);
    // A centred label keeps exactly the geometry it is given, (0, 60, 300, 13), and is checked in
    // the table.
    title.setCentered(true);
    title.setCaption("Centred");

    auto& check = form.add<forms::CheckBox>("PltFldCheckBox");
    check.setGeometry(56, 80, 200, 17);
    check.setCaption("Plot first random field?");
    check.onClick = [this, &check] { events.push_back(std::string("click:") + (check.checked() ? "on" : "off")); };

    auto& combo = form.add<forms::ComboBox>("CDistBox");
    combo.setGeometry(150, 100, 120, 21);
    combo.setItems({"deterministic", "normal", "lognormal"});
    // Item 0 starts selected, so one Key_Down moves the choice to "normal" and fires
    // "select:normal".
    combo.setItemIndex(0);
    combo.onClick = [this, &combo] { events.push_back("select:" + combo.text()); };
    combo.onExit = [this] { events.push_back("exit:CDistBox"); };

    auto& radio = form.add<forms::RadioGroup>("TanPhiGroup");
    radio.setGeometry(300, 100, 200, 90);
    radio.setCaption("Friction angle");
    radio.setItems({"phi", "tan(phi)", "a", "b", "c"});
    // With 5 items in 2 columns, items fill down each column first: the first column holds 3 rows
    // (items 0 to 2) and the second holds items 3 and 4.
    radio.setColumns(2);
    radio.onClick = [this, &radio] { events.push_back("select:" + radio.text()); };
    radio.onExit = [this] { events.push_back("exit:TanPhiGroup"); };

    auto& help = form.add<forms::Button>("NumElHelpButton");
    help.setGeometry(8, 10, 40, 16);
    help.setCaption("Help");
    help.onClick = [this] { events.push_back("help"); };

    auto& memo = form.add<forms::Memo>("InfoMemo");
    // A memo becomes a QPlainTextEdit. It is read-only here, but program calls such as addLine
    // still change its text.
    memo.setGeometry(8, 200, 300, 80);
    memo.setReadOnly(true);

    form.add<forms::Panel>("Panel1").setGeometry(320, 200, 100, 30);
    // Group1 ends at 300 + 60 = 360, lower than any other top-level control. That bottom sets the
    // scroll canvas's minimum height of 360.
    auto& group = form.add<forms::GroupBox>("Group1");
    group.setGeometry(8, 300, 200, 60);
    group.setCaption("Loads");
    auto& inner = form.add<forms::Edit>("InnerBox");
    // InnerBox's geometry is relative to Group1, and it becomes a child widget of the group box.
    // Because it lives inside the group, moving it lower does not change the form's scroll extent.
    inner.setParentName("Group1");
    inner.setGeometry(10, 20, 50, 21);

    form.addAction("FileNew", "&New", "Create new data file").onExecute = [this] { events.push_back("new"); };
    auto& save = form.addAction("FileSave", "&Save", "Save the current data file");
    save.onExecute = [this] { events.push_back("save"); };
    // The action starts disabled. QAction::trigger does nothing on a disabled action, so the first
    // save trigger in the menu test records nothing.
    save.setEnabled(false);
    // This action has no onExecute and is used only to fill a menu and the tool bar.
    form.addAction("RunStwall2d", "&Run", "Run stwall2d on current data file");
    // Standard edit actions work on the focused line edit. They are enabled only while that box
    // has a selection.
    form.addAction("EditCut1", "Cu&t", "", "Ctrl+X").setStandard(forms::Action::Standard::Cut);
    form.addAction("EditCopy1", "&Copy", "", "Ctrl+C").setStandard(forms::Action::Standard::Copy);
    // "-" in a menu's list becomes a separator, so the File menu holds three actions with the
    // separator at index 1.
    form.menus() = {{"&File", {"FileNew", "-", "FileSave"}}, {"&Edit", {"EditCut1", "EditCopy1"}},
                    {"&Run", {"RunStwall2d"}}};
    // The tool bar is built as "ToolBar1", shows icons only, and holds these three actions.
    form.toolBar() = {"FileNew", "FileSave", "RunStwall2d"};
  }

  // Returns the recorded events and leaves the list empty, so each check sees only what happened
  // since the last call.
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

template <class W>
W* Find(FormWindow& window, const char* name) {
  // qobject_cast yields null both for a missing name and for a widget of another class.
  auto* w = qobject_cast<W*>(window.widget(name));
  // qFatal aborts the whole test run instead of failing one test, so a null pointer never reaches
  // the caller.
  if (!w) qFatal("no widget %s of the expected class", name);
  return w;
}

// Answers the next modal box from inside its event loop.
void WhenModal(std::function<void(QWidget*)> act) {
  // The zero-delay timer is queued before the caller starts the modal call. It runs inside the
  // dialog's own event loop once that loop spins.
  QTimer::singleShot(0, [act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else {
      // No modal widget is up yet, so the wait is re-armed for the next pass of the event loop.
      // act is captured by value so each new timer has its own copy.
      WhenModal(act);
    }
  });
}

std::string Text(const QString& s) { return s.toStdString(); }

// Whether the process with this id has ended (a zombie has).
bool Ended(const QString& pid) {
  // Every running process has a stat file under /proc, so a file that cannot be opened means the
  // process is gone.
  QFile stat("/proc/" + pid + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  // The state letter follows the command name in parentheses. The last ')' is searched for because
  // the name itself may contain one.
  const int close = text.lastIndexOf(')');
  // The state is two characters after that parenthesis. For "1234 (sleep) Z ...", the ')' is at
  // index 11 and the letter at index 13 is "Z".
  return close < 0 || text.mid(close + 2, 1) == "Z";
}

// A scrolling form one short screenful high, with a box at its top.
void StartTall(forms::Form& form) {
  form.setScrolling(true);
  // A 300-by-200 form is one short screenful, so any control placed at y = 500 or lower lies
  // beyond the first view and must widen the scroll extent.
  form.setSize(300, 200);
  form.add<forms::Edit>("TopBox").setGeometry(10, 10, 60, 21);
}

}  // namespace

// Each test gets a fresh ToyForm and its FormWindow. The window is bound to the form's model, so
// changes on either side show up on the other.
class BindingTest : public QObject {
  Q_OBJECT

 private:
  // toy must outlive window, because the window is built over toy->form.
  std::unique_ptr<ToyForm> toy;
  std::unique_ptr<FormWindow> window;

  // The form is shown through the model, and the test waits until the window is active. Focus and
  // key events reach widgets reliably only in an active window.
  void showWindow() {
    toy->form.show();
    QVERIFY(QTest::qWaitForWindowActive(window->window()));
  }

 private slots:
  void init() {
    toy = std::make_unique<ToyForm>();
    // The FormWindow builds every widget from the form at construction. Tests that do not call
    // showWindow inspect widgets that exist but are not shown.
    window = std::make_unique<FormWindow>(toy->form);
  }
  void cleanup() {
    // The window is destroyed before the form it is bound to.
    window.reset();
    toy.reset();
  }

  void widgetsCarryNamesKindsAndGeometry() {
    struct Row {
      const char* name;
      const char* className;
      // An empty rectangle marks a control whose widget may grow past the model's geometry, so its
      // geometry is not compared.
      QRect geometry;  // empty: grown to fit, checked below
    };
    const Row rows[] = {
        {"NxeBox", "QLineEdit", {150, 7, 60, 21}},        {"CDistBox", "QComboBox", {150, 100, 120, 21}},
        {"TanPhiGroup", "QGroupBox", {300, 100, 200, 90}}, {"TitleLabel", "QLabel", {0, 60, 300, 13}},
        {"NumElHelpButton", "QPushButton", {8, 10, 40, 16}}, {"InfoMemo", "QPlainTextEdit", {8, 200, 300, 80}},
        {"Panel1", "QFrame", {320, 200, 100, 30}},         {"Group1", "QGroupBox", {8, 300, 200, 60}},
        {"InnerBox", "QLineEdit", {10, 20, 50, 21}},       {"NxeLabel", "QLabel", {}},
        {"PltFldCheckBox", "QCheckBox", {}},
    };
    for (const Row& row : rows) {
      QWidget* w = window->widget(row.name);
      QVERIFY2(w, row.name);
      QCOMPARE(w->objectName(), QString(row.name));
      QVERIFY2(w->inherits(row.className), row.name);
      // Only rows with a non-empty rectangle must match the model's geometry exactly.
      if (!row.geometry.isEmpty()) QCOMPARE(w->geometry(), row.geometry);
    }
    // A left-aligned label and a check box grow to hold their captions.
    auto* label = Find<QLabel>(*window, "NxeLabel");
    // The label keeps its model position while its width grows. The model width of 20 is smaller
    // than its size hint.
    QCOMPARE(label->pos(), QPoint(56, 10));
    QVERIFY(label->width() >= label->sizeHint().width());
    // The check box's band was 200, and its widget is at least that wide.
    QVERIFY(Find<QCheckBox>(*window, "PltFldCheckBox")->width() >= 200);

    QCOMPARE(window->widget("InnerBox")->parentWidget(), window->widget("Group1"));
    QCOMPARE(window->widget("NxeBox")->toolTip(), QString("Number of elements"));
    QCOMPARE(Find<QGroupBox>(*window, "TanPhiGroup")->title(), QString("Friction angle"));
    // A centred label gets horizontal centring in its alignment.
    QCOMPARE(Find<QLabel>(*window, "TitleLabel")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // A combo box is a fixed list with no free text entry.
    QCOMPARE(Find<QComboBox>(*window, "CDistBox")->isEditable(), false);
    QCOMPARE(Find<QComboBox>(*window, "CDistBox")->currentText(), QString("deterministic"));

    auto* main = qobject_cast<QMainWindow*>(window->window());
    QVERIFY(main);
    QCOMPARE(main->objectName(), QString("Form1"));
    QCOMPARE(main->windowTitle(), QString("Toy"));
    // The scroll box is the main window's central widget. Its inner widget is the canvas that
    // holds the controls.
    QCOMPARE(window->scrollBox()->objectName(), QString("ScrollBox1"));
    QCOMPARE(main->centralWidget(), window->scrollBox());
    // The scrolling area reaches to the lowest control (the group box).
    QCOMPARE(window->scrollBox()->widget()->minimumHeight(), 360);
  }

  // Whatever band the form gives it, a left-aligned label is as wide as the
  // band or its caption, whichever is wider, and keeps the band's height
  // when a line fits in it.
  void labelsAreAsWideAsTheirBandOrCaption() {
    auto& label = toy->form.get<forms::Label>("NxeLabel");
    auto* shown = Find<QLabel>(*window, "NxeLabel");
    const QSize caption = shown->sizeHint();
    // Bands run from 5 pixels narrower than the caption to 40 wider. For a caption 200 wide, a
    // band of 195 gives width 200 and a band of 230 gives width 230.
    for (int band = caption.width() - 5; band <= caption.width() + 40; ++band) {
      // The band is 3 pixels taller than one line, so the label keeps the band's height.
      label.setGeometry(56, 10, band, caption.height() + 3);
      QCOMPARE(shown->size(), QSize(std::max(band, caption.width()), caption.height() + 3));
    }
    // A band 2 pixels shorter than a line is raised to the caption's own height.
    label.setGeometry(56, 10, caption.width() + 40, caption.height() - 2);
    QCOMPARE(shown->height(), caption.height());

    // A check box likewise, at the height the form gives it.
    auto& check = toy->form.get<forms::CheckBox>("PltFldCheckBox");
    auto* box = Find<QCheckBox>(*window, "PltFldCheckBox");
    // The second caption is short and the third is longer than any band, so the max rule is
    // checked on both sides.
    for (const char* text : {"Plot first random field?", "Mw", "A rather longer caption than any band"}) {
      check.setCaption(text);
      const int needed = box->sizeHint().width();
      for (int band = needed - 5; band <= needed + 40; ++band) {
        check.setGeometry(20, 40, band, 17);
        // The height stays the form's 17 pixels, while the width is the larger of the band and the
        // caption's need.
        QCOMPARE(box->size(), QSize(std::max(band, needed), 17));
      }
    }
  }

  // Group boxes and radio groups set their caption in the frame line, whose
  // top is 7 pixels down, and their rows start one pixel inside the frame;
  // the controls inside keep the application's style.
  void groupCaptionsSitInTheFrameLine() {
    for (const char* name : {"Group1", "TanPhiGroup"}) {
      auto* box = Find<QGroupBox>(*window, name);
      // The contents rectangle is inset by 1 pixel on the left, right and bottom, and by 8 at the
      // top. The frame line lies at 7, so contents start one pixel below it.
      QCOMPARE(box->contentsRect(), box->rect().adjusted(1, 8, -1, -1));
      // No style sheet is used to place the caption, so widgets inside keep the application style.
      QVERIFY(box->styleSheet().isEmpty());
    }
    QCOMPARE(window->widget("InnerBox")->style(), QApplication::style());
  }

  // A form of the usual colour shares the application's palette; another
  // colour is the window's own until the form takes the usual one again.
  void formColourSharesTheApplicationPalette() {
    QWidget* canvas = window->scrollBox()->widget();
    // WA_SetPalette is unset while the canvas inherits the application palette, as it does for the
    // usual colour.
    QVERIFY(!canvas->testAttribute(Qt::WA_SetPalette));
    // 0xFFFF00 is given as red, green and blue bytes, so it shows as QColor(0xFF, 0xFF, 0x00).
    toy->form.setColor(0xFFFF00);
    QCOMPARE(canvas->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(window->window()->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    // Window text is set to black together with the yellow background, so text stays readable
    // under any desktop theme.
    QCOMPARE(canvas->palette().color(QPalette::WindowText), QColor(Qt::black));  // set with it, whatever the theme
    // Going back to kFormFace drops the window's own palette, so the canvas again follows the
    // application's palette.
    toy->form.setColor(forms::kFormFace);
    QVERIFY(!canvas->testAttribute(Qt::WA_SetPalette));
    QCOMPARE(canvas->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
  }

  // Each program-side change is checked on the widget right after the call, with no event
  // processing in between. The test ends by checking that none of them fired a handler.
  void programChangesShowAtOnceWithoutEvents() {
    auto& f = toy->form;
    f.get<forms::Edit>("NxeBox").setText("16");
    QCOMPARE(Find<QLineEdit>(*window, "NxeBox")->text(), QString("16"));
    f.get<forms::Edit>("NxeBox").setReadOnly(true);
    QVERIFY(Find<QLineEdit>(*window, "NxeBox")->isReadOnly());

    f.get<forms::CheckBox>("PltFldCheckBox").setChecked(true);
    QVERIFY(Find<QCheckBox>(*window, "PltFldCheckBox")->isChecked());

    f.get<forms::ComboBox>("CDistBox").setItemIndex(2);
    QCOMPARE(Find<QComboBox>(*window, "CDistBox")->currentText(), QString("lognormal"));
    f.get<forms::ComboBox>("CDistBox").setItems({"one", "two"});
    QCOMPARE(Find<QComboBox>(*window, "CDistBox")->count(), 2);
    // Replacing a combo box's items clears its selection, so the index is -1 rather than a
    // carried-over 2.
    QCOMPARE(Find<QComboBox>(*window, "CDistBox")->currentIndex(), -1);

    auto& radio = f.get<forms::RadioGroup>("TanPhiGroup");
    radio.setItemIndex(1);
    QVERIFY(window->window()->findChild<QRadioButton*>("TanPhiGroup_1")->isChecked());
    // Index -1 leaves no radio item checked, which an exclusive Qt button group would not allow
    // from the user side.
    radio.setItemIndex(-1);
    for (auto* b : window->widget("TanPhiGroup")->findChildren<QRadioButton*>()) QVERIFY(!b->isChecked());

    auto& memo = f.get<forms::Memo>("InfoMemo");
    memo.addLine("first");
    memo.addLine("");
    memo.addLine("third");
    // Each addLine adds one line, and an empty line is kept: three lines join to "first\n\nthird".
    QCOMPARE(Find<QPlainTextEdit>(*window, "InfoMemo")->toPlainText(), QString("first\n\nthird"));
    memo.setLines({"other"});
    QCOMPARE(Find<QPlainTextEdit>(*window, "InfoMemo")->toPlainText(), QString("other"));
    memo.setFont("Courier New", 8);
    // The Courier New request yields a fixed-pitch font, whichever font the platform substitutes.
    QVERIFY(QFontInfo(Find<QPlainTextEdit>(*window, "InfoMemo")->font()).fixedPitch());
    // The face colour is the desktop's window colour; any other colour is
    // shown as it is, with a text colour that reads on it.
    auto* shown = Find<QPlainTextEdit>(*window, "InfoMemo");
    memo.setColor(forms::kFormFace);
    // The face colour maps the memo's base to the desktop's window colour, not its base colour,
    // and its text to the matching window text.
    QCOMPARE(shown->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
    QCOMPARE(shown->palette().color(QPalette::Text), QApplication::palette().color(QPalette::WindowText));
    memo.setColor(0xFFFF00);
    QCOMPARE(shown->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(shown->palette().color(QPalette::Text), QColor(Qt::black));
    // On a dark navy background, the text colour switches to white.
    memo.setColor(0x000080);
    QCOMPARE(shown->palette().color(QPalette::Text), QColor(Qt::white));

    auto& nxe = f.get<forms::Edit>("NxeBox");
    nxe.setTop(40);
    QCOMPARE(window->widget("NxeBox")->y(), 40);
    nxe.setHint("changed");
    QCOMPARE(window->widget("NxeBox")->toolTip(), QString("changed"));
    nxe.setEnabled(false);
    QVERIFY(!window->widget("NxeBox")->isEnabled());
    nxe.setVisible(false);
    QVERIFY(window->widget("NxeBox")->isHidden());
    nxe.setShown(true);
    QVERIFY(!window->widget("NxeBox")->isHidden());
    // A tab-stop control takes focus by tab and click. Turning tab stop off leaves click focus
    // only.
    QCOMPARE(window->widget("NxeBox")->focusPolicy(), Qt::StrongFocus);
    nxe.setTabStop(false);
    QCOMPARE(window->widget("NxeBox")->focusPolicy(), Qt::ClickFocus);

    f.get<forms::Label>("NxeLabel").setCaption("Elements:");
    QCOMPARE(Find<QLabel>(*window, "NxeLabel")->text(), QString("Elements:"));
    f.get<forms::Edit>("InnerBox").setTop(500);
    // InnerBox sits inside Group1, so moving it to 500 leaves the extent at 360.
    QCOMPARE(window->scrollBox()->widget()->minimumHeight(), 360);  // inside its group box
    f.get<forms::GroupBox>("Group1").setTop(600);
    // Group1 moved to top 600 now ends at 600 + 60 = 660.
    QCOMPARE(window->scrollBox()->widget()->minimumHeight(), 660);

    f.setCaption("Renamed");
    QCOMPARE(window->window()->windowTitle(), QString("Renamed"));
    // Program changes fire no onChange, onClick or onExit handlers.
    QVERIFY(toy->take().empty());
  }

  void typingThenLeavingFiresExitWithTheTextStored() {
    showWindow();
    auto* nxe = Find<QLineEdit>(*window, "NxeBox");
    nxe->setFocus();
    // keyClicks sends one key per character, so onChange fires once per keystroke.
    QTest::keyClicks(nxe, "42");
    // Moving focus to a sibling counts as leaving NxeBox, which fires onExit with the stored text.
    window->widget("OtherBox")->setFocus();
    const std::vector<std::string> expected{"change:4", "change:42", "exit:42*"};
    QCOMPARE(toy->take(), expected);
  }

  void focusLostToAnotherWindowOrPopupIsNoExit_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("exits");
    // Focus lost to another window, a popup or the menu bar is not leaving the box, so no exit
    // fires.
    QTest::newRow("active window") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("popup") << int(Qt::PopupFocusReason) << false;
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << false;
    // Tab and mouse focus changes count as leaving, so exactly one exit event is expected.
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
  }
  void focusLostToAnotherWindowOrPopupIsNoExit() {
    QFETCH(int, reason);
    QFETCH(bool, exits);
    showWindow();
    window->widget("NxeBox")->setFocus();
    // The focus reason is passed explicitly because the binding decides from it whether the move
    // is an exit.
    window->widget("OtherBox")->setFocus(static_cast<Qt::FocusReason>(reason));
    QCOMPARE(toy->take().size(), exits ? 1u : 0u);
  }

  void checkBoxClickStoresStateThenFiresClick() {
    showWindow();
    auto* box = Find<QCheckBox>(*window, "PltFldCheckBox");
    // Clicking 8 pixels in, at mid-height, lands on the indicator. Each click toggles the state,
    // stores it in the model, and then fires onClick.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    const std::vector<std::string> expected{"click:on", "click:off", "click:on"};
    QCOMPARE(toy->take(), expected);
    // After three clicks both the widget and the model are checked.
    QVERIFY(box->isChecked());
    QVERIFY(toy->form.get<forms::CheckBox>("PltFldCheckBox").checked());
  }

  void listChoicesSelectThenFireClickAndLeavingFiresExit() {
    showWindow();
    auto* combo = Find<QComboBox>(*window, "CDistBox");
    combo->setFocus();
    // Key_Down on the focused combo box selects the next item. The model index is stored before
    // onClick reads the text, so the record is "select:normal".
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(toy->form.get<forms::ComboBox>("CDistBox").itemIndex(), 1);

    auto* tan = window->window()->findChild<QRadioButton*>("TanPhiGroup_1");
    // The mouse click on the second radio item stores index 1 before onClick runs.
    QTest::mouseClick(tan, Qt::LeftButton, {}, QPoint(6, tan->height() / 2));
    QCOMPARE(toy->form.get<forms::RadioGroup>("TanPhiGroup").itemIndex(), 1);
    // Moving inside the group is no exit; leaving it is.
    window->window()->findChild<QRadioButton*>("TanPhiGroup_0")->setFocus(Qt::TabFocusReason);
    // Leaving the group as a whole fires its single exit.
    window->widget("OtherBox")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> expected{"select:normal", "exit:CDistBox", "select:tan(phi)",
                                            "exit:TanPhiGroup"};
    QCOMPARE(toy->take(), expected);
  }

  void radioItemsRunDownTheColumns() {
    auto* grid = qobject_cast<QGridLayout*>(window->widget("TanPhiGroup")->layout());
    QVERIFY(grid);
    // Items fill down each column: with 5 items in 2 columns, the first column holds 3 rows.
    const QPoint cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};  // (row, column) of items 0..4
    for (int i = 0; i < 5; ++i) {
      auto* b = window->window()->findChild<QRadioButton*>(QString("TanPhiGroup_%1").arg(i));
      int row, column, rowSpan, columnSpan;
      grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
      QCOMPARE(QPoint(row, column), cells[i]);
    }
    // With one column, every item stacks in a single column, so item 4 lands at row 4.
    toy->form.get<forms::RadioGroup>("TanPhiGroup").setColumns(1);
    auto* last = window->window()->findChild<QRadioButton*>("TanPhiGroup_4");
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(last), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(row, column), QPoint(4, 0));
  }

  void menusAndToolBarTriggerTheActions() {
    auto* main = qobject_cast<QMainWindow*>(window->window());
    QStringList titles;
    for (QAction* a : main->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Run"}));
    // The File menu is found by its object name "FileMenu" among the menu bar's children.
    auto* fileMenu = main->menuBar()->findChild<QMenu*>("FileMenu");
    QVERIFY(fileMenu);
    QCOMPARE(fileMenu->actions().size(), 3);
    QVERIFY(fileMenu->actions()[1]->isSeparator());

    auto* tools = main->findChild<QToolBar*>("ToolBar1");
    QVERIFY(tools);
    QCOMPARE(tools->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(tools->actions().size(), 3);
    // Every tool bar action carries an icon, since the bar shows icons only.
    for (QAction* a : tools->actions()) QVERIFY(!a->icon().isNull());

    QAction* fileNew = window->action("FileNew");
    QCOMPARE(fileNew, main->findChild<QAction*>("FileNew"));
    QCOMPARE(fileNew->text(), QString("&New"));
    QCOMPARE(fileNew->statusTip(), QString("Create new data file"));
    // The hint string serves as both the status tip and the tool tip.
    QCOMPARE(fileNew->toolTip(), QString("Create new data file"));
    fileNew->trigger();

    QAction* save = window->action("FileSave");
    QVERIFY(!save->isEnabled());
    // This trigger is ignored because the action is disabled, so only one "save" is recorded.
    save->trigger();
    // Enabling and renaming through the model show on the existing QAction at once.
    toy->form.action("FileSave").setEnabled(true);
    QVERIFY(save->isEnabled());
    save->trigger();
    toy->form.action("FileSave").setCaption("&Keep");
    QCOMPARE(save->text(), QString("&Keep"));
    const std::vector<std::string> expected{"new", "save"};
    QCOMPARE(toy->take(), expected);
  }

  void standardEditActionsWorkOnTheFocusedBox() {
    showWindow();
    QAction* cut = window->action("EditCut1");
    QAction* copy = window->action("EditCopy1");
    QCOMPARE(cut->shortcut(), QKeySequence("Ctrl+X"));
    // Cut starts disabled because no box has focus and a selection.
    QVERIFY(!cut->isEnabled());

    toy->form.get<forms::Edit>("NxeBox").setText("1234");
    auto* nxe = Find<QLineEdit>(*window, "NxeBox");
    nxe->setFocus();
    // Focus alone does not enable the action; a selection is also needed.
    QVERIFY(!cut->isEnabled());  // nothing selected
    nxe->setSelection(0, 2);
    QVERIFY(cut->isEnabled());
    QVERIFY(copy->isEnabled());
    cut->trigger();
    // Cutting characters 0 to 1 of "1234" leaves "34". The edit passes back to the model and marks
    // it modified.
    QCOMPARE(nxe->text(), QString("34"));
    QCOMPARE(toy->form.get<forms::Edit>("NxeBox").text(), std::string("34"));
    QVERIFY(toy->form.get<forms::Edit>("NxeBox").modified());
    QVERIFY(!cut->isEnabled());
    window->widget("NumElHelpButton")->setFocus();
    nxe->selectAll();
    // The selection is still in NxeBox, but the focus is on the button, so Copy stays disabled.
    QVERIFY(!copy->isEnabled());  // the focus is elsewhere
  }

  void closingAsksTheModelOnce() {
    int asked = 0;
    bool allow = false;
    // closeQuery counts how many times it is asked and returns allow, which the test flips between
    // closes.
    toy->form.closeQuery = [&] {
      ++asked;
      return allow;
    };
    showWindow();
    // A close from the window side asks the model once. The refusal keeps both the window and the
    // model showing.
    QVERIFY(!window->window()->close());  // the user's close, refused
    QCOMPARE(asked, 1);
    QVERIFY(window->window()->isVisible());
    QVERIFY(toy->form.showing());

    allow = true;
    // A close from the model side asks the same query once, not a second time through the window.
    QVERIFY(toy->form.close());  // the program's close
    QCOMPARE(asked, 2);
    QVERIFY(!window->window()->isVisible());

    toy->form.show();
    QVERIFY(window->window()->isVisible());
    // The third ask comes from the window close after re-showing, and it leaves the model not
    // showing.
    QVERIFY(window->window()->close());
    QCOMPARE(asked, 3);
    QVERIFY(!toy->form.showing());
  }

  void plainFormsAreWindowsOfTheModelsSize() {
    forms::Form form("PrintWindow");
    form.setCaption("Print Data File");
    form.setSize(588, 450);
    form.add<forms::Memo>("PrintMemo").setGeometry(0, 0, 580, 380);
    FormWindow plain(form);
    // Without scrolling, the window is a plain top-level widget with no QMainWindow and no scroll
    // box.
    QVERIFY(!qobject_cast<QMainWindow*>(plain.window()));
    QVERIFY(plain.window()->isWindow());
    QVERIFY(!plain.scrollBox());
    // The window takes the model's 588-by-450 size exactly.
    QCOMPARE(plain.window()->size(), QSize(588, 450));
    QVERIFY(plain.window()->isAncestorOf(plain.widget("PrintMemo")));
    // Building the window does not show it; only the model's show() does.
    QVERIFY(!plain.window()->isVisible());
    form.show();
    QVERIFY(plain.window()->isVisible());
    QVERIFY(form.close());
    QVERIFY(!plain.window()->isVisible());
  }

  // A control hidden when the window is built and shown later shows what
  // was set meanwhile, in its place in the tab order and the stacking order.
  void controlsShownLateKeepTheirTabAndStackingPlace() {
    forms::Form form("Late");
    form.setSize(300, 200);
    auto& first = form.add<forms::Edit>("FirstBox");
    first.setGeometry(10, 10, 60, 21);
    auto& late = form.add<forms::Edit>("LateBox");
    late.setGeometry(10, 40, 60, 21);
    // LateBox is hidden when the window is built, but it still gets its widget then.
    late.setVisible(false);
    auto& last = form.add<forms::Edit>("LastBox");
    // LastBox overlaps LateBox between x 40 and 70 and was added later, so it stacks above it.
    last.setGeometry(40, 40, 60, 21);  // overlaps LateBox, and lies above it
    auto& never = form.add<forms::Label>("NeverLabel");
    never.setVisible(false);
    FormWindow plain(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(plain.window()));

    // Text and enabled changes made while hidden must appear once the box is shown.
    late.setText("typed while hidden");
    late.setEnabled(false);
    late.setEnabled(true);
    late.setVisible(true);
    auto* lateBox = Find<QLineEdit>(plain, "LateBox");
    QVERIFY(lateBox->isVisible());
    QCOMPARE(lateBox->text(), QString("typed while hidden"));
    QCOMPARE(lateBox->geometry(), QRect(10, 40, 60, 21));

    auto nextFocusable = [](QWidget* w) {
      // Focus-chain steps skip widgets that take no focus, such as labels and frames, to reach the
      // next focusable control.
      do w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus);
      return w;
    };
    // The late box keeps its place between FirstBox and LastBox in the tab order, as in the
    // model's order.
    QCOMPARE(nextFocusable(plain.widget("FirstBox")), lateBox);
    QCOMPARE(nextFocusable(lateBox), plain.widget("LastBox"));
    // Point (50, 50) lies in both boxes, and LastBox stays on top even though LateBox was shown
    // later.
    QCOMPARE(plain.window()->childAt(50, 50), plain.widget("LastBox"));

    // A control that has never been shown already has a widget, and it follows caption changes.
    auto* neverLabel = Find<QLabel>(plain, "NeverLabel");  // asked for before it is ever shown
    QVERIFY(!neverLabel->isVisible());
    never.setCaption("now");
    QCOMPARE(neverLabel->text(), QString("now"));
  }

  // Every control has its widget once the window is built, whether shown,
  // hidden, inside a hidden container or below the first screenful of a
  // scrolling form; members sit in their container's widget, and showing a
  // container or a member later shows what was set while hidden.
  void everyControlIsBuiltWithItsWindow() {
    forms::Form form("Groups");
    form.setScrolling(true);
    form.setSize(400, 300);
    // Adds a group box at the given rectangle and visibility, and returns it so later steps can
    // show it.
    auto addGroup = [&](const char* name, QRect at, bool visible) -> forms::GroupBox& {
      auto& group = form.add<forms::GroupBox>(name);
      group.setGeometry(at.x(), at.y(), at.width(), at.height());
      group.setVisible(visible);
      return group;
    };
    // Adds an edit inside the named group at coordinates relative to that group.
    auto addMember = [&](const char* name, const char* group, QRect at, bool visible) -> forms::Edit& {
      auto& edit = form.add<forms::Edit>(name);
      edit.setParentName(group);
      edit.setGeometry(at.x(), at.y(), at.width(), at.height());
      edit.setVisible(visible);
      return edit;
    };
    auto& late = addGroup("LateGroup", {10, 10, 200, 100}, false);
    auto& inner = addMember("InnerBox", "LateGroup", {10, 20, 50, 21}, true);
    auto& hiddenInner = addMember("HiddenInnerBox", "LateGroup", {10, 50, 50, 21}, false);
    addGroup("ShownGroup", {220, 10, 150, 100}, true);
    auto& lateMember = addMember("LateMember", "ShownGroup", {10, 30, 100, 21}, false);
    // LowGroup lies below the 300-pixel form and is the lowest control, so it sets the scroll
    // extent.
    addGroup("LowGroup", {10, 500, 200, 80}, true);
    addMember("LowBox", "LowGroup", {10, 30, 50, 21}, true);
    FormWindow window(form);
    auto made = [&](const char* name) { return window.window()->findChild<QWidget*>(name); };
    struct Member {
      const char *name, *container;
    };
    for (const Member& m : {Member{"InnerBox", "LateGroup"}, Member{"HiddenInnerBox", "LateGroup"},
                            Member{"LateMember", "ShownGroup"}, Member{"LowBox", "LowGroup"}}) {
      // Every member and container has a widget before the form is ever shown, including those in
      // the hidden group.
      QVERIFY2(made(m.name) && made(m.container), m.name);
      QCOMPARE(made(m.name)->parentWidget(), made(m.container));
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(window.window()));
    QVERIFY(!made("LateGroup")->isVisible());
    QVERIFY(!made("LateMember")->isVisible());
    // The extent is 580, from LowGroup's 500 + 80. Hidden groups such as LateGroup do not reach
    // lower.
    QCOMPARE(window.scrollBox()->widget()->minimumHeight(), 580);

    inner.setText("typed while hidden");
    // Showing the group shows its visible member with the text set while hidden. A member hidden
    // on its own stays hidden.
    late.setVisible(true);
    QVERIFY(made("InnerBox")->isVisible());
    QCOMPARE(made("InnerBox")->geometry(), QRect(10, 20, 50, 21));
    QCOMPARE(Find<QLineEdit>(window, "InnerBox")->text(), QString("typed while hidden"));
    QVERIFY(!made("HiddenInnerBox")->isVisible());
    hiddenInner.setVisible(true);
    QVERIFY(made("HiddenInnerBox")->isVisible());
    // A member shown late inside an already-visible group appears at its relative geometry.
    lateMember.setVisible(true);
    QVERIFY(made("LateMember")->isVisible());
    QCOMPARE(made("LateMember")->geometry(), QRect(10, 30, 100, 21));
  }

  // A parent name that names no group box or panel leaves the control on
  // the form itself, where it counts for the scroll extent.
  void onlyContainersHoldMembers() {
    forms::Form form("Tall");
    StartTall(form);
    // LowBox is an edit, not a group box or panel, so it cannot hold members.
    form.add<forms::Edit>("LowBox").setGeometry(10, 500, 60, 21);
    auto& lower = form.add<forms::Edit>("LowerBox");
    // The parent name LowBox is not a container, so LowerBox stays a top-level control on the
    // canvas.
    lower.setParentName("LowBox");
    lower.setGeometry(10, 700, 60, 21);
    FormWindow tall(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(tall.window()));
    // As a top-level control, LowerBox ends at 700 + 21 = 721, which sets the extent.
    QCOMPARE(tall.scrollBox()->widget()->minimumHeight(), 721);
    QWidget* box = tall.widget("LowerBox");
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), tall.scrollBox()->widget());
    QCOMPARE(box->geometry(), QRect(10, 700, 60, 21));
  }

  void fileFiltersTranslate() {
    struct Case {
      const char* filter;
      QStringList expected;
    };
    // Filters come as "name|patterns" pairs. "*.*" becomes "*", a name without patterns gets them
    // appended in parentheses, and ";" becomes a space.
    const Case cases[] = {
        {"Data files (*.dat)|*.dat|All files (*.*)|*.*", {"Data files (*.dat)", "All files (*)"}},
        {"Data files|*.dat|All files|*.*", {"Data files (*.dat)", "All files (*)"}},
        {"Texts|*.txt;*.stt", {"Texts (*.txt *.stt)"}},
        {"", {}},
        {"dangling|", {}},
    };
    for (const Case& c : cases) QCOMPARE(qt::QtNameFilters(c.filter), c.expected);
  }

  void messageBoxesCarryCaptionIconAndButtons() {
    // QtDialogs is built over a QtPrinter, which only has to outlive the dialogs here.
    qt::QtPrinter printer;
    qt::QtDialogs dialogs(printer);
    struct Seen {
      QString caption, text;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QMessageBox::StandardButtons buttons;
      bool appModal = false;
    } seen;
    // Arms WhenModal before each call. The modal box is read into seen and then answered with the
    // given button, so the blocking call returns.
    auto answer = [&](QMessageBox::StandardButton button) {
      WhenModal([&seen, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->windowModality() == Qt::ApplicationModal && !box->parent()};
        box->button(button)->click();
      });
    };

    answer(QMessageBox::Ok);
    dialogs.showError("Unable to open x.dat");
    QCOMPARE(seen.caption, QString("Error"));
    QCOMPARE(seen.text, QString("Unable to open x.dat"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.appModal);

    answer(QMessageBox::No);
    // With true, askRevise shows a Warning box; with false, it shows a Critical "Error" box. Yes
    // means revise.
    QVERIFY(!dialogs.askRevise("Too few? Do you wish to revise this?", true));
    QCOMPARE(seen.caption, QString("Warning"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    answer(QMessageBox::Yes);
    QVERIFY(dialogs.askRevise("Bad. Do you wish to revise this?", false));
    QCOMPARE(seen.caption, QString("Error"));
    QCOMPARE(seen.icon, QMessageBox::Critical);

    answer(QMessageBox::Cancel);
    // confirmStale answers false on Cancel and offers Ok and Cancel under a Warning caption.
    QVERIFY(!dialogs.confirmStale("Form has changed. You will be viewing an old flownet."));
    QCOMPARE(seen.caption, QString("Warning"));
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    answer(QMessageBox::Cancel);
    // askSave maps the three buttons to SaveAnswer values, with Cancel and No checked here.
    QCOMPARE(dialogs.askSave(), SaveAnswer::Cancel);
    QCOMPARE(seen.caption, QString("File Save"));
    QCOMPARE(seen.text, QString("File has been modified. Save it?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    answer(QMessageBox::No);
    QCOMPARE(dialogs.askSave(), SaveAnswer::No);

    answer(QMessageBox::No);
    // askYesNo takes its caption from the caller and returns true only for Yes.
    QVERIFY(!dialogs.askYesNo("Mesh Plot", "Do you wish to use default x- and y- magnifications?"));
    QCOMPARE(seen.caption, QString("Mesh Plot"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(seen.appModal);
    answer(QMessageBox::Yes);
    QVERIFY(dialogs.askYesNo("Mesh Plot", "Do you wish to use default x- and y- magnifications?"));

    // conversionError uses the application display name as its caption, so it is set first.
    QApplication::setApplicationDisplayName("GStwall2D");
    answer(QMessageBox::Ok);
    dialogs.conversionError("'1x' is not a valid integer value");
    QCOMPARE(seen.caption, QString("GStwall2D"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
  }

  void fileDialogsTakeTitleFilterAndSuffix() {
    qt::QtPrinter printer;
    qt::QtDialogs dialogs(printer);
    QTemporaryDir dir;
    QString title;
    QStringList filters;
    // The file dialog is answered from inside its own loop. Its title, filters and suffix are
    // recorded before a file name without extension is chosen.
    WhenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QVERIFY(dialog);
      title = dialog->windowTitle();
      filters = dialog->nameFilters();
      QCOMPARE(dialog->defaultSuffix(), QString("dat"));
      dialog->selectFile(dir.filePath("run"));
      // The cast to QDialog calls QDialog's accept.
      static_cast<QDialog*>(dialog)->accept();
    });
    auto chosen = dialogs.saveFileName({"Save file", "Data files (*.dat)|*.dat|All files (*.*)|*.*", "dat"},
                                       "stwall2d.dat", Text(dir.path()));
    QCOMPARE(title, QString("Save file"));
    QCOMPARE(filters, QStringList({"Data files (*.dat)", "All files (*)"}));
    QVERIFY(chosen);
    // The default suffix "dat" is appended to the chosen "run", giving run.dat in the folder
    // passed as the start directory.
    QCOMPARE(QString::fromStdString(*chosen), dir.filePath("run.dat"));

    // A rejected dialog leaves openFileName with no value.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QVERIFY(!dialogs.openFileName({"Open file", "Data files|*.dat", "dat"}));
  }

  void processRunnerReportsStatus() {
    qt::QtProcessRunner runner;
    // run returns the program's exit status, here 3. Output on stdout and stderr does not change
    // it.
    QCOMPARE(runner.run({"/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, "", "sh"}), 3);
    QCOMPARE(runner.run({"/bin/sh", {"-c", "exit 0"}, "", "sh"}), 0);
    // A missing executable is reported as kNotStarted rather than as an exit status.
    QCOMPARE(runner.run({"/nonexistent/engine", {"x.dat"}, "", "/nonexistent/engine x.dat"}),
             qt::QtProcessRunner::kNotStarted);
    // Arguments are passed as they are, never through a shell.
    QTemporaryDir dir;
    // The argument "a; b" arrives unchanged as $1, because sh receives it as an argument. The test
    // passes only if no shell splits it at the semicolon. The working folder is the temporary
    // directory, so "ok" lands there.
    QCOMPARE(runner.run({"/bin/sh", {"-c", "test \"$1\" = 'a; b' && touch ok", "sh", "a; b"}, Text(dir.path()), "sh"}),
             0);
    QVERIFY(QFile::exists(dir.filePath("ok")));
  }

  void processRunnerShowsOutputAndCancels() {
    qt::QtProcessRunner runner;
    // A zero show delay makes the progress dialog appear at once, so WhenModal can find it.
    runner.setShowDelay(0);
    QString command, output;
    WhenModal([&](QWidget* w) {
      // The progress dialog holds a label with the command text and a view with the program's
      // output.
      QCOMPARE(w->objectName(), QString("ProgressDialog"));
      command = w->findChild<QLabel*>("ProgressCommand")->text();
      auto* view = w->findChild<QPlainTextEdit*>("ProgressOutput");
      // Wait for the program's first line, then cancel.
      auto* poll = new QTimer(w);
      QObject::connect(poll, &QTimer::timeout, w, [&output, w, view, poll] {
        if (!view->toPlainText().contains("started")) return;
        poll->stop();
        output = view->toPlainText();
        // Clicking Cancel ends the still-sleeping program. exec makes sleep replace the shell, so
        // the process group has just that process.
        w->findChild<QPushButton*>("ProgressCancel")->click();
      });
      poll->start(10);
    });
    const int status = runner.run({"/bin/sh", {"-c", "echo started; exec sleep 30"}, "", "sh -c sleep"});
    // A cancelled run returns kCancelled instead of an exit status.
    QCOMPARE(status, qt::QtProcessRunner::kCancelled);
    QCOMPARE(command, QString("sh -c sleep"));
    QCOMPARE(output, QString("started\n"));
  }

  // Cancel ends what the program started too: it runs in a process group
  // of its own, and the whole group is ended.
  void processRunnerCancelEndsTheWholeGroup() {
    QTemporaryDir dir;
    qt::QtProcessRunner runner;
    runner.setShowDelay(0);
    WhenModal([](QWidget* w) {
      auto* view = w->findChild<QPlainTextEdit*>("ProgressOutput");
      auto* poll = new QTimer(w);
      QObject::connect(poll, &QTimer::timeout, w, [w, view, poll] {
        if (!view->toPlainText().contains("started")) return;
        poll->stop();
        w->findChild<QPushButton*>("ProgressCancel")->click();
      });
      poll->start(10);
    });
    const int status =
        runner.run({"/bin/sh", {"-c", "sleep 60 & echo $! > child; echo started; wait"}, Text(dir.path()), "sh"});
    QCOMPARE(status, qt::QtProcessRunner::kCancelled);
    // lastCause records why the run ended.
    QCOMPARE(runner.lastCause(), std::string("ended when cancelled"));
    QFile file(dir.filePath("child"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString child = QString::fromLatin1(file.readAll()).trimmed();
    // Ending the group kills the background sleep too. Its end is polled for up to 3 s, and a
    // zombie counts as ended.
    QTRY_VERIFY_WITH_TIMEOUT(Ended(child), 3000);
  }

  // Why a program failed stands on the last line of the window's log, and
  // the runner tells it for the line under the run's message.
  void processRunnerLogsWhyAProgramFailed() {
    const struct {
      const char* script;
      const char* cause;
    } cases[] = {
        {"echo out; sleep 0.3; exit 3", "exit status 3"},
        {"echo out; sleep 0.3; kill -SEGV $$", "killed by signal SIGSEGV"},
    };
    for (const auto& c : cases) {
      qt::QtProcessRunner runner;
      runner.setShowDelay(0);
      QString log;
      WhenModal([&log](QWidget* w) {
        auto* view = w->findChild<QPlainTextEdit*>("ProgressOutput");
        // The log is copied on every text change, so it still holds the final text after the
        // dialog closes.
        QObject::connect(view, &QPlainTextEdit::textChanged, w, [&log, view] { log = view->toPlainText(); });
      });
      QVERIFY(runner.run({"/bin/sh", {"-c", c.script}, "", "sh"}) != 0);
      QCOMPARE(runner.lastCause(), std::string(c.cause));
      // The log is the program's output followed by the cause line, so "out\nexit status 3\n" for
      // the first case.
      QCOMPARE(log, QString("out\n") + c.cause + "\n");
    }
    QTemporaryDir dir;
    QFile plain(dir.filePath("engine"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // The script is written without the execute permission, so starting it fails even though its
    // content would exit 0.
    plain.write("#!/bin/sh\nexit 0\n");
    plain.close();
    qt::QtProcessRunner runner;
    QCOMPARE(runner.run({Text(plain.fileName()), {}, "", "engine"}), qt::QtProcessRunner::kNotStarted);
    // The start failure reports the system's reason, here Permission denied.
    QCOMPARE(runner.lastCause(), std::string("cannot be executed: Permission denied"));
  }

  // The engine is named by its full path at the head of the log, and the
  // runner keeps the program's last lines for the failure message.
  void processRunnerAnnouncesTheEngineAndKeepsItsLastLines() {
    qt::QtProcessRunner runner;
    runner.setShowDelay(0);
    QString log;
    WhenModal([&log](QWidget* w) {
      auto* view = w->findChild<QPlainTextEdit*>("ProgressOutput");
      log = view->toPlainText();
      // The text is read once when the dialog appears, so an announce line already in the view is
      // caught, and then on every change.
      QObject::connect(view, &QPlainTextEdit::textChanged, w, [&log, view] { log = view->toPlainText(); });
    });
    Command engine{"/bin/sh", {"-c", "echo one; echo two >&2; sleep 0.3; exit 3"}, "", "sh"};
    // announce is printed as the first log line, before any program output.
    engine.announce = "Engine: /bin/sh";
    QCOMPARE(runner.run(engine), 3);
    QVERIFY(runner.lastStarted());
    // stdout and stderr lines appear in the log in the order written, followed by the cause line.
    QCOMPARE(log, QString("Engine: /bin/sh\none\ntwo\nexit status 3\n"));
    // lastOutput keeps the program's own lines without the announce or cause lines.
    QCOMPARE(runner.lastOutput(), (std::vector<std::string>{"one", "two"}));
    QCOMPARE(runner.run({"/nonexistent/engine", {}, "", "engine"}), qt::QtProcessRunner::kNotStarted);
    // lastStarted is reset by each run, so a failed start reports false.
    QVERIFY(!runner.lastStarted());
  }

  // A viewer is started in its folder and left running: no window, no
  // waiting; one that cannot be started says why.
  void processRunnerStartsViewersWithoutWaitingOrAWindow() {
    QTemporaryDir dir;
    qt::QtProcessRunner runner;
    runner.setShowDelay(0);
    QElapsedTimer clock;
    clock.start();
    // start returns 0 once the viewer is launched, and creates "opened" in the given folder.
    QCOMPARE(runner.start({"/bin/sh", {"-c", "touch opened; sleep 2"}, Text(dir.path()), "sh"}), 0);
    // The viewer sleeps 2 s, so returning in under 1.5 s shows that start did not wait for it.
    QVERIFY2(clock.elapsed() < 1500, "waited for the viewer");
    // No progress dialog is visible after start, because viewers run without a window.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!(w->objectName() == "ProgressDialog" && w->isVisible()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("opened")), 3000);
    QVERIFY(runner.start({"/nonexistent/gv", {"graph1.ps"}, "", "/nonexistent/gv graph1.ps"}) != 0);
    // A missing viewer gives a non-zero result, and lastCause carries the system's "No such file
    // or directory" text.
    QVERIFY2(runner.lastCause().find("No such file or directory") != std::string::npos, runner.lastCause().c_str());
  }

  // A child left in the background with the output open does not hold the
  // window once the program has ended.
  void processRunnerReturnsWhenTheProgramEndsThoughAChildHoldsItsOutput() {
    QTemporaryDir dir;
    qt::QtProcessRunner runner;
    QElapsedTimer clock;
    clock.start();
    // The background sleep keeps the output open after the shell ends. run must still return 0
    // when the shell exits, not when the output closes.
    QCOMPARE(runner.run({"/bin/sh", {"-c", "sleep 60 & echo $! > child; echo done"}, Text(dir.path()), "sh"}), 0);
    QVERIFY2(clock.elapsed() < 5000, "waited for the background child");
    QFile file(dir.filePath("child"));
    // The leftover sleep is killed so it does not outlive the test. If its pid file is missing,
    // nothing is done.
    if (file.open(QIODevice::ReadOnly)) ::kill(QString::fromLatin1(file.readAll()).trimmed().toInt(), SIGKILL);
  }

  void printerReplaysDrawOpsIntoPdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("job.pdf");
    qt::QtPrinter printer;
    // setPdfOutput sends the job to a PDF file, so no printer or print dialog is needed.
    printer.setPdfOutput(Text(pdf));
    auto metrics = printer.choose();
    QVERIFY(metrics);
    QVERIFY(metrics->dpiY >= 300);
    // A page taller than nine inches at the reported resolution fits a Letter or A4 page.
    QVERIFY(metrics->pageHeight > metrics->dpiY * 9);  // a Letter or A4 page
    // L is the height of a 10-point line with 20% spacing in device pixels. At 300 dpi, 10 * 300 /
    // 72 = 41, 41 * 12 / 10 = 49.
    const int L = 10 * metrics->dpiY / 72 * 12 / 10;
    PrintJob job{"STWALL2D", "Courier New", 10, 10 * metrics->dpiY / 72, {}};
    // The first page holds a centred title, an indented line at 3/4 inch and a rule. The second
    // page holds one line, so two pages must come out.
    job.pages.push_back({{{DrawOp::Kind::CenteredText, 0, L, metrics->pageWidth, 2 * L, "STWALL2D"},
                          {DrawOp::Kind::Text, metrics->dpiX * 3 / 4, 5 * L, 0, 0, "Job title line"},
                          {DrawOp::Kind::Rule, 0, 8 * L, metrics->pageWidth, 8 * L + 20, ""}}});
    job.pages.push_back({{{DrawOp::Kind::Text, metrics->dpiX * 3 / 4, 4 * L, 0, 0, "Page two text"}}});
    printer.print(job);
    QVERIFY(QFile::exists(pdf));

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The PDF's text is checked only when pdftotext is installed; otherwise the test is skipped
    // after checking the file exists.
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished());
    // pdftotext separates pages with form feeds, so splitting on '\f' gives one entry per page.
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains("STWALL2D"));
    QVERIFY(pages[0].contains("Job title line"));
    QVERIFY(pages[1].contains("Page two text"));
  }
};

// QTEST_MAIN makes a QApplication, which the widget tests need, and runs every private slot as a
// test.
QTEST_MAIN(BindingTest)
#include "test_binding.moc"
