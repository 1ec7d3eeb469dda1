#include "qt/application.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "core/helpwin.h"
#include "core/histwin.h"
#include "core/mainform.h"
#include "core/printwin.h"
#include "core/summarywin.h"
#include "qt/fonts.h"
#include "qt/formwindow.h"
#include "qt/qtdialogs.h"
#include "qt/qtprinter.h"
#include "qt/qtprocessrunner.h"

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

FrontEndApp::FrontEndApp(const ProgramInfo& program, const Headless::Factory& make)
    : printer_(std::make_unique<QtPrinter>()),
      dialogs_(std::make_unique<QtDialogs>(*printer_)),
      runner_(std::make_unique<QtProcessRunner>()),
      ownEnv_(std::make_unique<Environment>(Environment{PathStyle::Native(), *dialogs_, *runner_, *printer_})) {
  SetApplicationTitle(program);
  createWindows(make, *ownEnv_);
}

FrontEndApp::FrontEndApp(const ProgramInfo& program, const Headless::Factory& make, Environment& env) {
  SetApplicationTitle(program);
  createWindows(make, env);
}

void FrontEndApp::createWindows(const Headless::Factory& make, Environment& env) {
  form_ = make(env);
  windows_.push_back(std::make_unique<FormWindow>(*form_));
  windows_.push_back(std::make_unique<FormWindow>(form_->helpWindow()));
  windows_.push_back(std::make_unique<FormWindow>(form_->summaryWindow()));
  windows_.push_back(std::make_unique<FormWindow>(form_->printWindow()));
  if (THistWindow* hist = form_->histWindow()) windows_.push_back(std::make_unique<FormWindow>(*hist));
}

FrontEndApp::~FrontEndApp() {
  windows_.clear();
  form_.reset();
}

FormWindow* FrontEndApp::windowOf(const forms::Form& form) const {
  for (const auto& w : windows_)
    if (&w->form() == &form) return w.get();
  return nullptr;
}

void FrontEndApp::show() { form_->show(); }

void SetApplicationTitle(const ProgramInfo& program) {
  QApplication::setApplicationName(QString::fromStdString(program.appTitle));
}

void SetUpApplication(QApplication& app, const ProgramInfo& program) {
  SetApplicationTitle(program);
  InstallFontSubstitutes();
  app.setFont(FormFont());
}

int RunFrontEnd(int argc, char** argv, const ProgramInfo& program, const Headless::Factory& make) {
  QApplication app(argc, argv);
  SetUpApplication(app, program);
  app.setQuitOnLastWindowClosed(false);
  FrontEndApp frontEnd(program, make);
  QuitWhenClosed quit(frontEnd.form());
  frontEnd.mainWindow().window()->installEventFilter(&quit);
  frontEnd.show();
  return app.exec();
}

}  // namespace korvel::qt
