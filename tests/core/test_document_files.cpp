// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// What the document life cycle guards on disk, on a toy form: a save never
// replaces a file that is not the open document without asking, results
// older than their data file are viewed only after the stale-results
// warning, and a data file of another program opens with one message that
// names it. Also the labels by which another program's file is told.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/documentfiles.h"
#include "core/programs.h"
#include "kit/registry.h"
#include "support/formdriver.h"
#include "support/text.h"
#include "support/toyform.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::FormDriver;
using testing::Lines;
using testing::Shown;
using testing::ToyForm;
using testing::Workspace;

const std::string kCountLine = "Number of parts: . . . . . . . . . . . . . . . .  ";
const std::string kNotOurs = "A file of someone else's\n";

// The toy with gstwall2d's constants (default file stwall2d.dat) and its
// engine in the tools folder.
class Document : public ::testing::Test, public FormDriver<ToyForm> {
 public:
  explicit Document(const char* program = "gstwall2d")
      : FormDriver<ToyForm>(
            [program](Environment& env) { return std::make_unique<ToyForm>(kit::Program(program), env); },
            [program](Workspace& ws) {
              fs::create_directories(ws.dir / "bin");
              Workspace::write(ws.dir / "bin" / kit::Program(program).engine, "");
            }) {}

  std::string Read(const fs::path& p) const { return Workspace::read(ws.dir / p); }
  std::string Abs(const std::string& name) const { return (ws.dir / name).string(); }
  // Saves the toy as name through Save As (no file of that name yet).
  void SaveAsNew(const std::string& name) {
    ws.dialogs.saveAsAnswers.push_back(Abs(name));
    Execute("FileSaveAs");
    Expect({"SaveDialog"});
  }
  void OpenFile(const std::string& name) {
    ws.dialogs.openAnswers.push_back(Abs(name));
    Execute("FileOpen");
    Expect({"OpenDialog"});
  }
};

// ---- replacing a file that is not the open document

TEST_F(Document, ASaveAsksBeforeReplacingAFileThatIsNotTheOpenDocument) {
  const std::string replaceDefault = "Replace: stwall2d.dat already exists. Replace it?";
  struct Case {
    const char* what;
    std::function<void(Document&)> scene;  // before the count is typed
    std::function<void(Document&)> write;  // the operation that writes
    const char* target;                    // the file it writes
    Shown shown;                           // the boxes it shows
    std::deque<bool> replace;
    bool written;
  };
  auto save = [](Document& d) { d.Execute("FileSave"); };
  auto otherFile = [](const char* name) {
    return [name](Document& d) { Workspace::write(d.ws.dir / name, kNotOurs); };
  };
  const Case cases[] = {
      {"Save at start-up over a file of the default name, No", otherFile("stwall2d.dat"), save, "stwall2d.dat",
       {replaceDefault}, {false}, false},
      {"Save at start-up over a file of the default name, Yes", otherFile("stwall2d.dat"), save, "stwall2d.dat",
       {replaceDefault}, {true}, true},
      {"Save through the base-name box over an existing file",
       [](Document& d) {
         Workspace::write(d.ws.dir / "other.dat", kNotOurs);
         d.Type("BasenameBox", "other");
       },
       save, "other.dat", {"Replace: other.dat already exists. Replace it?"}, {false}, false},
      {"Save As over an existing file", otherFile("new.dat"),
       [](Document& d) {
         d.ws.dialogs.saveAsAnswers.push_back(d.Abs("new.dat"));
         d.Execute("FileSaveAs");
       },
       "new.dat", {"SaveDialog", "Replace: " + Abs("new.dat") + " already exists. Replace it?"},
       {false}, false},
      {"Run over a file of the default name: nothing runs", otherFile("stwall2d.dat"),
       [](Document& d) { d.Execute("RunStwall2d"); }, "stwall2d.dat", {replaceDefault}, {false}, false},
      {"the save prompt's Yes over a file of the default name, No: New stops", otherFile("stwall2d.dat"),
       [](Document& d) {
         d.ws.dialogs.saveAnswers = {SaveAnswer::Yes};
         d.Execute("FileNew");
       },
       "stwall2d.dat", {"SavePrompt", replaceDefault}, {false}, false},
      // The open document itself is replaced without a question.
      {"Save of the file opened",
       [](Document& d) {
         d.SaveAsNew("mine.dat");
         d.OpenFile("mine.dat");
       },
       save, "mine.dat", {}, {}, true},
      {"Save As to the name of the file opened",
       [](Document& d) {
         d.SaveAsNew("mine.dat");
         d.OpenFile("mine.dat");
       },
       [](Document& d) {
         d.ws.dialogs.saveAsAnswers.push_back(d.Abs("mine.dat"));
         d.Execute("FileSaveAs");
       },
       "mine.dat", {"SaveDialog"}, {}, true},
      {"a second Save of a file this window wrote", [](Document& d) { d.Execute("FileSave"); }, save, "stwall2d.dat",
       {}, {}, true},
      {"Run after a Save", [](Document& d) { d.Execute("FileSave"); },
       [](Document& d) { d.Execute("RunStwall2d"); }, "stwall2d.dat", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"stwall2d.dat", "other.dat", "new.dat", "mine.dat"}) fs::remove(ws.dir / name);
    Fresh();
    c.scene(*this);
    ws.runner.commands.clear();
    const std::string before = Read(c.target);
    TypeOnly("CountBox", "40");
    ws.dialogs.replaceAnswers = c.replace;
    c.write(*this);
    Expect(c.shown);
    if (c.written) {
      EXPECT_EQ(Lines(Read(c.target)).at(4), kCountLine + "40");
    } else {
      EXPECT_EQ(Read(c.target), before);
      EXPECT_TRUE(ws.runner.commands.empty());
      EXPECT_EQ(form->CountBox.text(), "40");
      EXPECT_TRUE(form->FormChanged);
    }
  }
}

// Programs that share a default base name (gstsink2d and gstsink3d both
// start on 2rigid.dat) ask before one replaces the other's file.
class SharedDefaultName : public Document {
 public:
  SharedDefaultName() : Document("gstsink3d") {}
};

TEST_F(SharedDefaultName, TheSecondProgramAsksBeforeReplacingTheFirstsFile) {
  Workspace::write(ws.dir / "2rigid.dat", kNotOurs);
  ws.dialogs.replaceAnswers = {false};
  Execute("FileSave");
  Expect({"Replace: 2rigid.dat already exists. Replace it?"});
  EXPECT_EQ(Read("2rigid.dat"), kNotOurs);
}

// ---- results older than their data file

TEST_F(Document, ResultsOlderThanTheDataFileAreViewedAfterTheStaleWarning) {
  const std::string staleMesh = "Stale: Form has changed. You will be viewing an old displaced mesh.";
  const std::string staleSummary = "Stale: Form has changed. You will be viewing an old summary.";
  struct Case {
    const char* what;
    const char* action;
    const char* result;
    int ageSeconds;  // the result's time against the data file's (negative: older)
    bool dataFile;   // whether the data file exists
    std::deque<bool> stale;
    Shown shown;
    Shown commands;
  };
  const Case cases[] = {
      {"mesh older, Cancel", "MenuViewMesh", "stwall2d.dis", -60, true, {false}, {staleMesh}, {}},
      {"mesh older, OK", "MenuViewMesh", "stwall2d.dis", -60, true, {true}, {staleMesh},
       {"/usr/bin/gv stwall2d.dis"}},
      {"mesh newer", "MenuViewMesh", "stwall2d.dis", 60, true, {}, {}, {"/usr/bin/gv stwall2d.dis"}},
      {"mesh without a data file", "MenuViewMesh", "stwall2d.dis", -60, false, {}, {}, {"/usr/bin/gv stwall2d.dis"}},
      {"summary older, Cancel", "MenuViewSummary", "stwall2d.stt", -60, true, {false}, {staleSummary}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"stwall2d.dat", "stwall2d.dis", "stwall2d.stt"}) fs::remove(ws.dir / name);
    Fresh();
    Workspace::write(ws.dir / c.result, "Initial generator seed = 7\nStatistics based on 10 realizations\n");
    if (c.dataFile) {
      Execute("FileSave");
      const auto saved = fs::last_write_time(ws.dir / "stwall2d.dat");
      fs::last_write_time(ws.dir / c.result, saved + std::chrono::seconds(c.ageSeconds));
    }
    form->EnableResultActions();
    ASSERT_FALSE(form->FormChanged);
    ws.dialogs.staleAnswers = c.stale;
    ws.runner.commands.clear();
    Execute(c.action);
    Expect(c.shown);
    EXPECT_EQ(ws.runner.commands, c.commands);
  }
}

// ---- a data file of another program

TEST_F(Document, AFileOfAnotherProgramOpensWithOneMessageNamingIt) {
  // Files holding "LOADING:" are gstsink2d's here; the lookup is told the
  // reader and the file's text.
  std::vector<std::string> askedBy;
  ws.env.otherWriter = [&askedBy](const ProgramInfo& reader, const std::string& text) -> const ProgramInfo* {
    askedBy.push_back(reader.id);
    return text.find("LOADING:") != std::string::npos ? &kit::Program("gstsink2d") : nullptr;
  };
  Type("CountBox", "40");
  Type("JobTitleBox", "Mine");
  Execute("FileSave");
  const std::string foreign = "Stochastic Settlement\nEcho input data to stats file (t/f)? . . . . . .  t\n"
                              "LOADING:\nNumber of parts: . . . . . . . . . . . . . . . .  9\n";
  const Shown shown = Open(foreign, "sink.dat");
  EXPECT_EQ(shown, Shown{"Error: " + Abs("sink.dat") +
                         " is a data file of gstsink2d, not of gstwall2d. Please open it with gstsink2d."});
  EXPECT_EQ(askedBy, std::vector<std::string>{"gstwall2d"});
  // The form stays at its defaults, names and all; the file's name is kept
  // as after a file that cannot be opened.
  EXPECT_EQ(form->CountBox.text(), "3");
  EXPECT_EQ(form->JobTitle, "Active Earth Pressure Analysis");
  EXPECT_EQ(form->BaseName, "stwall2d");
  EXPECT_EQ(form->DataFileName, Abs("sink.dat"));
  EXPECT_FALSE(form->FormChanged);
  // Saving there would replace the other program's file: asked first.
  ws.dialogs.replaceAnswers = {false};
  Execute("FileSave");
  Expect({"Replace: " + Abs("sink.dat") + " already exists. Replace it?"});
  EXPECT_EQ(Read("sink.dat"), foreign);

  // A damaged file of this program keeps its own messages only.
  EXPECT_EQ(Open("", "empty.dat"), Shown{"Error: Input file is empty. Using defaults."});
  EXPECT_EQ(Open("Mine\n", "short.dat"),
            Shown{"Error: Input file ends before 'echo data' flag. Using defaults for remainder of data."});
  EXPECT_EQ(form->JobTitle, "Mine");
  EXPECT_EQ(form->BaseName, Abs("short"));
}

// ---- telling a program's file by its labels

TEST(DataFileLabels, AreTheLabelFieldsOfTheLabelledLinesWithoutTheirLeaders) {
  const std::string text =
      "Title . . . . . . . . . . . . . . . . . . . . . . . . . with dots\n"
      "Echo input data to stats file (t/f)? . . . . . .  t\n"
      "Report progress to standard output (t/f)?. . . .  t\n"
      "\n"
      "LOADING:\n"
      "--------\n"
      "Number of rigid footings (max 5) . . . . . . . .  2\n"
      "1: x-start, x-end, y-start, y-end, load, sd . .  24 28 17 21 1.000000 0.000000\n"
      "A description that fills all forty-eight columns  7\n"
      "No value text on this line . . . . . . . . . . .\n"
      "Show random field as background [log?] [prop?] .  t t c\r\n";
  EXPECT_EQ(DataFileLabels(text), (std::vector<std::string>{
                                      "Echo input data to stats file (t/f)?",
                                      "Report progress to standard output (t/f)?",
                                      "Number of rigid footings (max 5)",
                                      "1: x-start, x-end, y-start, y-end, load, sd",
                                      "A description that fills all forty-eight columns",
                                      "Show random field as background [log?] [prop?]",
                                  }));
}

TEST(OtherWriter, IsTheProgramOfAnotherEngineWhoseLabelsTheFileCarriesBest) {
  // gstbank2d and gstbank share an engine; the others each have their own.
  const std::vector<ProgramLabels> programs = {
      {&kit::Program("gstbank2d"), {"h1", "h2", "bank1", "bank2", "bank3"}},
      {&kit::Program("gstbank"), {"h1", "h2", "bank1", "gradient"}},
      {&kit::Program("gstsink2d"), {"h1", "h2", "sink1", "sink2"}},
      {&kit::Program("gstsink3d"), {"h1", "h2", "sink1", "sink3"}},
  };
  struct Case {
    const char* reader;
    std::vector<std::string> file;
    const char* writer;  // nullptr: none named
  };
  const Case cases[] = {
      {"gstbank2d", {"h1", "h2", "sink1", "sink2"}, "gstsink2d"},
      {"gstbank2d", {"h1", "h2", "sink1", "sink2", "garbled"}, "gstsink2d"},
      {"gstsink2d", {"h1", "h2", "sink1", "sink3"}, "gstsink3d"},
      {"gstsink3d", {"h1", "h2", "bank1", "bank2", "bank3"}, "gstbank2d"},
      // A file of the reader's, cut short or damaged, is its own.
      {"gstbank2d", {"h1", "h2", "bank1"}, nullptr},
      {"gstbank2d", {"h1", "h2"}, nullptr},
      {"gstsink3d", {"h1", "h2", "sink1", "garbled"}, nullptr},
      // A file of another program of the same engine reads as the reader's.
      {"gstbank2d", {"h1", "h2", "bank1", "gradient"}, nullptr},
      // Two other programs fit equally well: none is named.
      {"gstbank2d", {"h1", "h2", "sink1"}, nullptr},
      {"gstbank2d", {"x", "y"}, nullptr},
      {"gstbank2d", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader + std::string(" reading ") + testing::Join(c.file));
    const ProgramInfo* writer = OtherWriterOf(programs, kit::Program(c.reader), c.file);
    EXPECT_STREQ(writer ? writer->id : nullptr, c.writer);
  }
}

}  // namespace
}  // namespace korvel
