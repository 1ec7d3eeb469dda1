// gstwall2d: the earth-pressure front-end.
#include "core/programs.h"
#include "qt/application.h"
#include "stwall2d/gui/wallfile.h"

// Runs the shared front-end for the program with id gstwall2d, building its window form through
// MakeForm.
int main(int argc, char** argv) {
  return korvel::qt::RunFrontEnd(argc, argv, korvel::Program("gstwall2d"), &korvel::stwall2d::MakeForm);
}
