// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/formwindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <limits>

#include "qt/accessiblenames.h"
#include "qt/actionbinder.h"
#include "qt/bindingfactory.h"
#include "qt/desktopcolors.h"
#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

namespace {

// Room kept for the window's frame and title bar when a window grows to
// its text: it must fit on the screen whole.
constexpr int kFrameAllowance = 48;
// Room kept beside a window for its frame.
constexpr int kFrameWidthAllowance = 16;

// Where a control lies on its window, group boxes it sits in included.
QPoint WindowPosition(const forms::Form& form, const forms::Control& control) {
  QPoint at(control.left(), control.top());
  for (const forms::Control* c = &control; !c->parentName().empty();) {
    c = form.find(c->parentName());
    if (!c) break;
    at += QPoint(c->left(), c->top());
  }
  return at;
}

// Whether a control shows on its window: it and the group boxes it sits in
// are visible.
bool ShownOnWindow(const forms::Form& form, const forms::Control& control) {
  for (const forms::Control* c = &control; c; c = c->parentName().empty() ? nullptr : form.find(c->parentName()))
    if (!c->visible()) return false;
  return true;
}

// The largest window the screen has room for, its frame kept on it.
QSize ScreenRoom(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return screen->availableGeometry().size() - QSize(kFrameWidthAllowance, kFrameAllowance);
}

}  // namespace

FormWindow::FormWindow(forms::Form& form) : form_(form) {
  SyncGuard::Scope scope(guard_);
  if (form_.scrolling()) {
    buildMainWindow();
  } else {
    buildPlainWindow();
  }
  window_->setObjectName(toQt(form_.name()));
  window_->setFont(FormFont());
  window_->installEventFilter(this);
  if (canvas_ != window_.get()) canvas_->installEventFilter(this);
  applyColor();  // before the controls exist, so no palette has to spread to them

  for (const auto& control : form_.controls()) bind(*control);
  for (const auto& binding : bindings_) placeInContainer(*binding);
  for (const auto& binding : bindings_) binding->apply();
  applyTabOrder();
  updateExtent();
  windowChanged(form_);
  form_.setObserver(this);
}

FormWindow::~FormWindow() {
  SyncGuard::Scope scope(guard_);  // focus moving while widgets go away is no user input
  if (form_.observer() == this) form_.setObserver(nullptr);
  window_->removeEventFilter(this);
  window_.reset();
  bindings_.clear();
}

void FormWindow::buildMainWindow() {
  auto* main = new QMainWindow;
  window_.reset(main);
  actions_ = new ActionBinder(form_, main);
  main->menuBar()->setObjectName("MainMenu1");
  actions_->fillMenuBar(*main->menuBar());
  auto* tools = main->addToolBar("Tools");
  tools->setObjectName("ToolBar1");
  tools->setMovable(false);
  tools->setIconSize(QSize(16, 16));
  actions_->fillToolBar(*tools);
  main->statusBar()->setObjectName("StatusBar1");
  // A label rather than a status message: the actions' hints shown while
  // the pointer is over a menu would clear a message.
  auto* status = new QLabel(main->statusBar());
  status->setObjectName("StatusLabel");
  main->statusBar()->addWidget(status, 1);

  scrollBox_ = new QScrollArea(main);
  scrollBox_->setObjectName("ScrollBox1");
  // No tab stop of its own: Tab and Shift+Tab go round the controls only.
  scrollBox_->setFocusPolicy(Qt::NoFocus);
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  canvas_ = new QWidget;
  canvas_->setObjectName("ScrollBox1Canvas");
  canvas_->setAutoFillBackground(true);
  scrollBox_->setWidget(canvas_);
  main->setCentralWidget(scrollBox_);
}

// Only the main window ends the program when it closes. The controls sit
// on a canvas of the form's size in a frameless scrolling area, which
// shows scroll bars only when the screen cannot hold the whole window.
void FormWindow::buildPlainWindow() {
  auto* area = new QScrollArea;
  window_.reset(area);
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  window_->setAutoFillBackground(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  canvas_ = new QWidget;
  canvas_->setAutoFillBackground(true);
  area->setWidget(canvas_);
  actions_ = new ActionBinder(form_, window_.get());
}

ControlBinding& FormWindow::bind(forms::Control& control) {
  bindings_.push_back(MakeBinding(control, canvas_, guard_));
  ControlBinding& binding = *bindings_.back();
  byControl_[&control] = &binding;
  scheduleTabOrder();
  return binding;
}

// A control whose parentName() names a group box (or panel) lives in it.
void FormWindow::placeInContainer(ControlBinding& binding) {
  const std::string& parent = binding.control().parentName();
  if (parent.empty()) return;
  auto it = byControl_.find(form_.find(parent));
  if (it == byControl_.end() || !it->second->container()) return;
  binding.widget()->setParent(it->second->container());
}

QWidget* FormWindow::widget(const std::string& controlName) {
  if (tabOrderPending_) applyTabOrder();
  auto it = byControl_.find(form_.find(controlName));
  return it == byControl_.end() ? nullptr : it->second->widget();
}

QAction* FormWindow::action(const std::string& actionName) const { return actions_->find(actionName); }

void FormWindow::controlChanged(forms::Control& control) {
  auto it = byControl_.find(&control);
  if (it != byControl_.end()) {
    it->second->apply();
  } else {  // added after the window was built
    ControlBinding& binding = bind(control);
    placeInContainer(binding);
    binding.apply();
  }
  updateExtent();
  scheduleTabOrder();  // its row or visibility may have changed
  if (!scrollBox_) applySize();
}

void FormWindow::actionChanged(forms::Action& action) { actions_->update(action); }

// The scrolling box reaches down to the lowest shown control.
void FormWindow::updateExtent() {
  if (!scrollBox_) return;
  int right = 0, bottom = 0;
  for (const auto& binding : bindings_) {
    const QWidget* w = binding->widget();
    if (w->parentWidget() != canvas_ || !binding->control().visible()) continue;
    right = std::max(right, w->geometry().right() + 1);
    bottom = std::max(bottom, w->geometry().bottom() + 1);
  }
  canvas_->setMinimumSize(right, bottom);
}

void FormWindow::windowChanged(forms::Form&) {
  SyncGuard::Scope scope(guard_);
  applyTitle();
  applySize();
  applyColor();
  applyShowing();
}

void FormWindow::applyTitle() {
  scheduleTabOrder();  // the title names a memo that nothing else names
  QString title = toQt(form_.caption());
  if (!documentName_.isEmpty()) title += " - " + documentName_ + "[*]";
  window_->setWindowTitle(title);
  window_->setWindowModified(!documentName_.isEmpty() && documentModified_);
}

void FormWindow::setDocument(const QString& fileName, bool modified) {
  if (fileName == documentName_ && modified == documentModified_) return;
  documentName_ = fileName;
  documentModified_ = modified;
  applyTitle();
}

void FormWindow::showStatus(const QString& text) {
  if (auto* label = window_->findChild<QLabel*>("StatusLabel")) label->setText(text);
}

// Resized only when the size the window should have changes, so a size the
// user chose survives showing the window again. A plain window's canvas
// keeps the whole size; the window, like a main window, keeps to the
// screen's room and scrolls.
void FormWindow::applySize() {
  const QSize whole = QSize(form_.width(), form_.height()) + fitGrowth();
  const QSize room = ScreenRoom(*window_);
  QSize size = whole.boundedTo(room);
  if (!scrollBox_) {
    // Room for the scroll bar across the way the window scrolls, where the
    // screen has it, so that it does not have to scroll the other way too.
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_.get());
    if (size.height() < whole.height()) size.setWidth(std::min(room.width(), whole.width() + bar));
    if (size.width() < whole.width()) size.setHeight(std::min(room.height(), whole.height() + bar));
    // The scrolling area sizes the canvas only when it lays itself out (a
    // hidden one not before it shows); a window the user made larger keeps
    // its larger canvas.
    canvas_->setMinimumSize(whole);
    const auto* area = static_cast<QScrollArea*>(window_.get());
    canvas_->resize(window_->isVisible() ? whole.expandedTo(area->viewport()->size()) : whole);
  }
  if (size != appliedSize_) {
    window_->resize(size);
    appliedSize_ = size;
  }
  placeGrown();
}

// How much larger than the model's size a plain window must be for its
// controls' content to show whole, and still fit on the screen.
QSize FormWindow::fitGrowth() const {
  QSize growth(0, 0);
  if (scrollBox_) return growth;
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().height() - kFrameAllowance - form_.height()
                          : std::numeric_limits<int>::max() / 2;
  for (const auto& binding : bindings_) {
    const forms::Control& c = binding->control();
    if (!c.visible() || !c.parentName().empty()) continue;
    if (auto content = binding->contentSize(c.height() + std::max(0, room)))
      growth = growth.expandedTo(*content - QSize(c.width(), c.height()));
  }
  return growth;
}

// The size of a plain window's canvas: at least the whole form's.
QSize FormWindow::canvasSize() const { return canvas_->size().expandedTo(canvas_->minimumSize()); }

// Controls of a plain window follow its size along their anchors.
void FormWindow::placeGrown() {
  if (scrollBox_) return;
  const QSize growth = canvasSize() - QSize(form_.width(), form_.height());
  for (const auto& binding : bindings_)
    if (binding->control().parentName().empty()) binding->setGrowth(growth);
}

// Deferred, so that a layout that moves many controls orders them once.
void FormWindow::scheduleTabOrder() {
  if (tabOrderPending_) return;
  tabOrderPending_ = true;
  QMetaObject::invokeMethod(this, [this] { applyTabOrder(); }, Qt::QueuedConnection);
}

// Orders the focus chain by the screen: a row is the controls whose first
// lines lie within half a row step of each other (boxes sit a little higher
// than the labels and check boxes beside them, radio groups higher still);
// rows run from the top, each from the left.
void FormWindow::applyTabOrder() {
  tabOrderPending_ = false;
  struct Stop {
    QPoint at;
    int line;  // the middle of the control's first line
    ControlBinding* binding;
  };
  std::vector<Stop> stops;
  for (const auto& binding : bindings_) {
    if (binding->focusWidgets().empty()) continue;
    const forms::Control& c = binding->control();
    const QPoint at = WindowPosition(form_, c);
    stops.push_back({at, FirstLine(QRect(at, QSize(c.width(), c.height()))), binding.get()});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.line < b.line; });
  std::vector<int> rows(stops.size());
  for (std::size_t i = 0, start = 0; i < stops.size(); ++i) {
    if (stops[i].line - stops[start].line > kRowTolerance) start = i;
    rows[i] = static_cast<int>(start);
  }
  std::vector<std::size_t> order(stops.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (rows[a] != rows[b]) return rows[a] < rows[b];
    return stops[a].at.x() < stops[b].at.x();
  });
  QWidget* previous = nullptr;
  for (std::size_t i : order) {
    for (QWidget* w : stops[i].binding->focusWidgets()) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  applyNames();  // the labels beside a box may have moved or changed too
}

// Names the boxes, lists and memos for screen readers by the controls around
// them.
void FormWindow::applyNames() {
  std::vector<PlacedControl> placed;
  placed.reserve(form_.controls().size());
  for (const auto& c : form_.controls()) {
    const auto it = byControl_.find(c.get());
    placed.push_back({c.get(), QRect(WindowPosition(form_, *c), QSize(c->width(), c->height())),
                      ShownOnWindow(form_, *c), it == byControl_.end() ? nullptr : it->second->widget()});
  }
  NameInputs(placed, toQt(form_.caption()));
}

// Enter presses the focused button, or else the window's default button;
// Escape presses its cancel button. Only keys that no control took get here.
bool FormWindow::pressButtonFor(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const bool escape = key.key() == Qt::Key_Escape;
  if ((!enter && !escape) || (key.modifiers() & ~Qt::KeypadModifier)) return false;
  if (enter) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && window_->isAncestorOf(focused) && focused->isEnabled()) {
      focused->click();
      return true;
    }
  }
  for (const auto& binding : bindings_) {
    if (binding->control().kind() != forms::Kind::Button) continue;
    const auto& button = static_cast<const forms::Button&>(binding->control());
    if (!(enter ? button.isDefault() : button.isCancel()) || !button.visible() || !button.enabled()) continue;
    if (auto* push = qobject_cast<QPushButton*>(binding->widget())) {
      push->click();
      return true;
    }
  }
  return false;
}

// The usual face colour is the desktop's window colour, as on the classic
// desktop: such a window keeps the application's palette. A palette of its
// own would be copied into every control below it. Any other colour comes
// with the text colour that reads on it (desktopcolors.h).
void FormWindow::applyColor() {
  const TextColors colors = OnDesktop(form_.color(), QApplication::palette());
  for (QWidget* w : {window_.get(), canvas_}) {
    if (form_.color() == forms::kFormFace) {
      if (w->testAttribute(Qt::WA_SetPalette)) w->setPalette(QPalette());
      continue;
    }
    const QPalette& shown = w->palette();
    if (w->testAttribute(Qt::WA_SetPalette) && shown.color(QPalette::Window) == colors.background &&
        shown.color(QPalette::WindowText) == colors.text)
      continue;
    QPalette palette = shown;
    palette.setColor(QPalette::Window, colors.background);
    palette.setColor(QPalette::WindowText, colors.text);
    w->setPalette(palette);
  }
}

void FormWindow::applyShowing() {
  if (form_.showing()) {
    if (window_->isVisible()) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
  } else if (window_->isVisible() && !closingByUser_) {
    // The model has closed the form (and asked closeQuery already).
    closingFromModel_ = true;
    window_->close();
    closingFromModel_ = false;
  }
}

// A close by the user goes through the model, which asks closeQuery; a
// close that the model began has been asked already.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_ && event->type() == QEvent::Resize) placeGrown();
  // Colours taken from the desktop's palette follow it when it changes.
  if (watched == window_.get() &&
      (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange))
    applyColor();
  if (watched == window_.get() && event->type() == QEvent::KeyPress && pressButtonFor(*static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == window_.get() && event->type() == QEvent::Close && !closingFromModel_) {
    closingByUser_ = true;
    const bool closed = form_.close();
    closingByUser_ = false;
    if (!closed) {
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvel::qt
