// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/application.h"

#include <QApplication>
#include <QEvent>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "core/mainform.h"
#include "core/printwin.h"
#include "core/runstatus.h"
#include "core/summarywin.h"
#include "qt/fonts.h"
#include "qt/formwindow.h"
#include "qt/qtdialogs.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"
#include "qt/resultswindow.h"
#include "qt/toolicons.h"

namespace korvel::qt {

namespace {

// Ends the message loop once the main window's form has closed, whatever
// other windows are still open.
class QuitWhenClosed : public QObject {
 public:
  explicit QuitWhenClosed(forms::Form& form) : form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !form_.showing()) QCoreApplication::quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  forms::Form& form_;
};

}  // namespace

// Stands in as the observer of a secondary form until the form is first
// shown, then builds its window, which observes the form from then on. The
// window reads the whole model state when built, so changes before that
// need no forwarding.
class LazyWindow : public forms::FormObserver {
 public:
  explicit LazyWindow(forms::Form& form) : form_(form) {
    form_.setObserver(this);
    windowChanged(form_);
  }
  ~LazyWindow() override {
    window_.reset();
    if (form_.observer() == this) form_.setObserver(nullptr);
  }
  LazyWindow(const LazyWindow&) = delete;
  LazyWindow& operator=(const LazyWindow&) = delete;

  const forms::Form& form() const { return form_; }
  FormWindow& window() {
    if (!window_) window_ = std::make_unique<FormWindow>(form_);
    return *window_;
  }

  void controlChanged(forms::Control&) override {}
  void actionChanged(forms::Action&) override {}
  void windowChanged(forms::Form&) override {
    if (form_.showing()) window();
  }

 private:
  forms::Form& form_;
  std::unique_ptr<FormWindow> window_;
};

FrontEndApp::FrontEndApp(const ProgramInfo& program, const Headless::Factory& make, OtherWriterLookup otherWriter)
    : printer_(std::make_unique<QtPrinter>()),
      dialogs_(std::make_unique<QtDialogs>(*printer_)),
      runner_(std::make_unique<QtProcessRunner>()),
      ownEnv_(std::make_unique<Environment>(
          Environment{PathStyle::Native(), *dialogs_, *runner_, *printer_, true, std::move(otherWriter)})) {
  SetApplicationTitle(program);
  createWindows(make, *ownEnv_);
}

FrontEndApp::FrontEndApp(const ProgramInfo& program, const Headless::Factory& make, Environment& env) {
  SetApplicationTitle(program);
  createWindows(make, env);
}

void FrontEndApp::createWindows(const Headless::Factory& make, Environment& env) {
  form_ = make(env);
  main_ = std::make_unique<FormWindow>(*form_);
  followDocument();
  form_->onRunFinished = [this](TForm1Base::RunOutcome outcome) {
    const QTime now = QTime::currentTime();
    const std::string text = RunFinishedText(outcome, now.hour(), now.minute());
    if (!text.empty()) main_->showStatus(QString::fromStdString(text));
  };
  others_.push_back(std::make_unique<LazyWindow>(form_->helpWindow()));
  others_.push_back(std::make_unique<LazyWindow>(form_->summaryWindow()));
  others_.push_back(std::make_unique<LazyWindow>(form_->printWindow()));
  if (THistWindow* hist = form_->histWindow()) {
    others_.push_back(std::make_unique<LazyWindow>(*hist));
    hist->openResults = [this](const SampleAnalysis& analysis) {
      results_ = std::make_unique<ResultsWindow>(analysis);
      results_->show();
    };
  }
}

// The title names the data file and marks it modified. FormChanged is a
// plain field that every handler sets, so the window looks at the document
// a few times a second rather than being told.
void FrontEndApp::followDocument() {
  if (form_->program().minimalFrame) return;  // no document commands: the caption alone
  constexpr int kLookEveryMs = 200;
  auto look = [this] {
    const std::string& path = form_->DataFileName;
    // The file name without its folder (a Windows-style path may use either slash).
    const std::size_t cut = path.find_last_of(form_->env().style.windows() ? "\\/" : "/");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    main_->setDocument(QString::fromStdString(name), form_->FormChanged);
  };
  look();
  documentTimer_ = std::make_unique<QTimer>();
  QObject::connect(documentTimer_.get(), &QTimer::timeout, look);
  documentTimer_->start(kLookEveryMs);
}

FrontEndApp::~FrontEndApp() {
  documentTimer_.reset();
  results_.reset();
  others_.clear();
  main_.reset();
  form_.reset();
}

FormWindow* FrontEndApp::windowOf(const forms::Form& form) {
  if (&main_->form() == &form) return main_.get();
  for (const auto& w : others_)
    if (&w->form() == &form) return &w->window();
  return nullptr;
}

void FrontEndApp::show() { form_->show(); }

void FrontEndApp::start(const std::vector<std::string>& arguments) {
  show();
  if (!arguments.empty() && !form_->program().minimalFrame) form_->OpenDataFile(arguments.front());
}

void SetApplicationTitle(const ProgramInfo& program) {
  QApplication::setApplicationName(QString::fromStdString(program.appTitle));
  QApplication::setWindowIcon(ApplicationIcon());
}

// The application keeps the desktop's font and style: message boxes, file
// dialogs and the progress dialog show in them; only the form windows take
// the forms' font (FormWindow).
void SetUpApplication(QApplication&, const ProgramInfo& program) {
  SetApplicationTitle(program);
  InstallFontSubstitutes();
}

int RunFrontEnd(int argc, char** argv, const ProgramInfo& program, const Headless::Factory& make,
                OtherWriterLookup otherWriter) {
  // QApplication takes its own options out of argc and argv: what is left
  // after the program's name are the front-end's arguments.
  QApplication app(argc, argv);
  SetUpApplication(app, program);
  app.setQuitOnLastWindowClosed(false);
  FrontEndApp frontEnd(program, make, std::move(otherWriter));
  QuitWhenClosed quit(frontEnd.form());
  frontEnd.mainWindow().window()->installEventFilter(&quit);
  frontEnd.start(std::vector<std::string>(argv + 1, argv + argc));
  return app.exec();
}

}  // namespace korvel::qt
