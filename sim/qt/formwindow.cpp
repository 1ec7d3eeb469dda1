#include "qt/formwindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <algorithm>

#include "qt/actionbinder.h"
#include "qt/bindingfactory.h"
#include "qt/fonts.h"
#include "qt/textconv.h"

namespace korvel::qt {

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

  for (const auto& control : form_.controls()) bind(*control);
  for (const auto& binding : bindings_) placeInContainer(*binding);
  for (const auto& binding : bindings_) binding->apply();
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

  scrollBox_ = new QScrollArea(main);
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  canvas_ = new QWidget;
  canvas_->setObjectName("ScrollBox1Canvas");
  canvas_->setAutoFillBackground(true);
  scrollBox_->setWidget(canvas_);
  main->setCentralWidget(scrollBox_);
}

// Only the main window ends the program when it closes.
void FormWindow::buildPlainWindow() {
  window_ = std::make_unique<QWidget>(nullptr, Qt::Window);
  window_->setAttribute(Qt::WA_QuitOnClose, false);
  window_->setAutoFillBackground(true);
  actions_ = new ActionBinder(form_, window_.get());
  canvas_ = window_.get();
}

ControlBinding& FormWindow::bind(forms::Control& control) {
  bindings_.push_back(MakeBinding(control, canvas_, guard_));
  ControlBinding& binding = *bindings_.back();
  byControl_[&control] = &binding;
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

QWidget* FormWindow::widget(const std::string& controlName) const {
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
  window_->setWindowTitle(toQt(form_.caption()));
  // Resized only when the model's size changes, so a size the user chose
  // survives showing the window again.
  const QSize size(form_.width(), form_.height());
  if (size != appliedSize_) {
    window_->resize(size);
    appliedSize_ = size;
  }
  applyColor();
  applyShowing();
}

void FormWindow::applyColor() {
  const QColor color = QColor::fromRgb(form_.color());
  for (QWidget* w : {window_.get(), canvas_}) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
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
