// gstwall2d as its main() starts it, except that it quits as soon as its
// main window is shown and idle (for bench_startup).
#include <QApplication>

#include "core/programs.h"
#include "idle_report.h"
#include "qt/application.h"
#include "qt/formwindow.h"
#include "stwall2d/gui/wallfile.h"

int main(int argc, char** argv) {
  const korvel::ProgramInfo& program = korvel::Program("gstwall2d");
  QApplication app(argc, argv);
  korvel::qt::SetUpApplication(app, program);
  app.setQuitOnLastWindowClosed(false);
  korvel::qt::FrontEndApp frontEnd(program, &korvel::stwall2d::MakeForm);
  korvel::bench::ReportWhenIdle(frontEnd.mainWindow().window());
  frontEnd.show();
  return app.exec();
}
