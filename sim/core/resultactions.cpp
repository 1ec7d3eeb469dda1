// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/resultactions.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/programs.h"
#include "core/programtext.h"

namespace korvel {

namespace results {

namespace {
// Texts shared by rows that show the same kind of result in different menus, so those rows stay
// worded alike.
constexpr const char* kMeshHint = "Produce and view PostScript image of first displaced mesh";
constexpr const char* kFieldHint = "Produce and view a PostScript image of first random field";
constexpr const char* kSummaryHint = "View a summary of the statistical results";
constexpr const char* kMeshStale = "Form has changed. You will be viewing an old displaced mesh.";
constexpr const char* kFieldStale = "Form has changed. You will be viewing an old random field.";
constexpr const char* kSummaryStale = "Form has changed. You will be viewing an old summary.";
}  // namespace

// Fields in order: name, caption, hint, extension, kind, stale warning, missing message, histKind;
// every row built in this file but the histogram ones has histKind 0.
const ResultAction MenuViewMesh{
    "MenuViewMesh", "View Displaced &Mesh", kMeshHint, ".dis", ResultKind::PostScript, kMeshStale,
    "Displaced mesh file (%s.dis) not found. Unable to view mesh. Make sure that plot displaced mesh option is "
    "turned on in data form, then rerun {ENGINE}.",
    0};
// Same name, caption, hint and kind as MenuViewMesh; only the extension "_dis.ps" and the file
// named in its missing message differ.
const ResultAction MenuViewMeshPs{
    "MenuViewMesh", "View Displaced &Mesh", kMeshHint, "_dis.ps", ResultKind::PostScript, kMeshStale,
    "Displaced mesh file (%s_dis.ps) not found. Unable to view mesh. Make sure that plot displaced mesh option is "
    "turned on in data form, then rerun {ENGINE}.",
    0};
// Shares ".fld" and the hint with ViewField; the two differ in name, caption and the field option
// their missing messages name.
const ResultAction MenuViewField{
    "MenuViewField", "View Random &Field", kFieldHint, ".fld", ResultKind::RandomField, kFieldStale,
    "Random field file (%s.fld) not found and so unable to view it. Make sure that FIELDVIEW log-elastic modulus "
    "field option is turned on in data form, then rerun {ENGINE}.",
    0};
const ResultAction MenuViewSummary{"MenuViewSummary", "S&ummary", kSummaryHint, ".stt", ResultKind::Summary,
                                   kSummaryStale, "Results file, %s, not found! Run {ENGINE} before viewing summary.",
                                   0};
const ResultAction ViewFlownet{
    "ViewFlownet", "View &Flownet", "", ".net", ResultKind::PostScript,
    "Form has changed. You will be viewing an old flownet.",
    "Flownet file (%s.net) not found. Unable to view flownet. Make sure that plot flownet option is turned on in "
    "data form, then rerun {ENGINE}.",
    0};
const ResultAction ViewField{
    "ViewField", "View &Random Field", kFieldHint, ".fld", ResultKind::RandomField, kFieldStale,
    "Random field file (%s.fld) not found an so unable to view it. Make sure that FIELDVIEW log-conductivity field "
    "option is turned on in data form, then rerun {ENGINE}.",
    0};
const ResultAction ViewSummary{"ViewSummary", "S&ummary", kSummaryHint, ".stt", ResultKind::Summary, kSummaryStale,
                               "Results file, %s, not found! Run {ENGINE} before viewing summary.", 0};

namespace {
// Builds the six gradient, flux and potential rows, which all have an empty hint, kind PostScript
// and histKind 0; only name, caption, extension and the two messages vary.
constexpr ResultAction GradientField(const char* name, const char* caption, const char* ext, const char* stale,
                                     const char* missing) {
  return {name, caption, "", ext, ResultKind::PostScript, stale, missing, 0};
}
}  // namespace

const ResultAction ViewGradMNFld = GradientField(
    "ViewGradMNFld", "&View Mean Gradient Field", ".gpm", "Form has changed. You will be viewing an old gradient field.",
    "Mean gradient field file (%s.gpm) not found. Unable to view field. Make sure that plot gradient statistics "
    "fields option is turned on in data form, then rerun {ENGINE}.");
const ResultAction ViewGradSDFld = GradientField(
    "ViewGradSDFld", "V&iew Gradient Field SD", ".gps",
    "Form has changed. You will be viewing an old gradient sd field.",
    "Gradient field SD file (%s.gps) not found. Unable to view field. Make sure that plot gradient statistics "
    "fields option is turned on in data form, then rerun {ENGINE}.");
const ResultAction ViewFluxMNFld = GradientField(
    "ViewFluxMNFld", "Vi&ew Mean Flux Field", ".fpm", "Form has changed. You will be viewing an old flux field.",
    "Mean flux field file (%s.fpm) not found. Unable to view field. Make sure that plot gradient statistics fields "
    "option is turned on in data form, then rerun {ENGINE}.");
const ResultAction ViewFluxSDFld = GradientField(
    "ViewFluxSDFld", "Vie&w Flux Field SD", ".fps", "Form has changed. You will be viewing an old flux sd field.",
    "Flux field SD file (%s.fps) not found. Unable to view field. Make sure that plot gradient statistics fields "
    "option is turned on in data form, then rerun {ENGINE}.");
const ResultAction ViewPotMNFld = GradientField(
    "ViewPotMNFld", "View Mean &Potential Field", ".hpm",
    "Form has changed. You will be viewing an old potential field.",
    "Mean potential field file (%s.hpm) not found. Unable to view field. Make sure that plot gradient statistics "
    "fields option is turned on in data form, then rerun {ENGINE}.");
const ResultAction ViewPotSDFld = GradientField(
    "ViewPotSDFld", "View Potential Field &SD", ".hps",
    "Form has changed. You will be viewing an old potential sd field.",
    "Potential field SD file (%s.hps) not found. Unable to view field. Make sure that plot gradient statistics "
    "fields option is turned on in data form, then rerun {ENGINE}.");

}  // namespace results

// The engine placeholder is filled first, then the first "%s" is replaced by baseName. For
// ViewSummary and baseName "run1" this gives "Results file, run1, not found! Run ", then the
// program's engineCaps, then " before viewing summary.".
std::string MissingResultMessage(const ResultAction& action, const ProgramInfo& program, const std::string& baseName) {
  std::string text = FillProgramText(action.missingMessage, program);
  // A plain text replacement, not printf formatting: a "%" in baseName is kept literally, and any
  // later "%s" is left as it is.
  std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, baseName);
  return text;
}

// Returned unchanged: no placeholder is filled here, and none of the shared stale warnings
// contains one.
std::string StaleResultWarning(const ResultAction& action) { return action.staleWarning; }

// Built at run time for each histogram: kind Histogram, the same stale warning for all, no missing
// message, and histKind passed through.
ResultAction HistogramAction(const char* name, const char* caption, const char* hint, const char* extension,
                             int histKind) {
  return {name,
          caption,
          hint,
          extension,
          ResultKind::Histogram,
          "Form has changed. You will be viewing an old histogram.",
          nullptr,
          histKind};
}

namespace {

// When stat fails the stamp keeps exists false and all figures zero, so an absent file and one
// that cannot be examined look alike.
FileStamp Stamp(const std::string& path) {
  FileStamp stamp;
  stamp.path = path;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  // Seconds and nanoseconds combined into one count: tv_sec 2 with tv_nsec 500 gives 2000000500.
  auto nanoseconds = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
  stamp.exists = true;
  stamp.size = static_cast<long long>(st.st_size);
  stamp.modified = nanoseconds(st.st_mtim);
  // The status-change time moves on any write or metadata change, and the inode differs after a
  // replace by rename, so both catch rewrites that keep size and modification time.
  stamp.changed = nanoseconds(st.st_ctim);
  stamp.inode = static_cast<unsigned long long>(st.st_ino);
  return stamp;
}

// Compares every recorded figure but not the path; two stamps of absent files compare equal since
// all their figures are zero.
bool SameFile(const FileStamp& a, const FileStamp& b) {
  return a.exists == b.exists && a.size == b.size && a.modified == b.modified && a.changed == b.changed &&
         a.inode == b.inode;
}

}  // namespace

// One stamp per distinct path: rows sharing an extension, such as MenuViewSummary and ViewSummary
// with ".stt", give a single stamp, in the order first met.
ResultFileStamps StampResultFiles(const std::string& baseName, const std::vector<ResultAction>& actions) {
  ResultFileStamps stamps;
  for (const ResultAction& action : actions) {
    const std::string path = baseName + action.extension;
    if (std::none_of(stamps.begin(), stamps.end(), [&](const FileStamp& s) { return s.path == path; }))
      stamps.push_back(Stamp(path));
  }
  return stamps;
}

// A path is listed when it exists now and any figure differs: created (absent before), replaced
// (new inode) or written. A file the run deleted is not listed.
std::vector<std::string> RewrittenFiles(const ResultFileStamps& before) {
  std::vector<std::string> files;
  for (const FileStamp& old : before) {
    const FileStamp now = Stamp(old.path);
    if (now.exists && !SameFile(old, now)) files.push_back(old.path);
  }
  return files;
}

// Uses program.engine, not the engineCaps that fills "{ENGINE}" in the missing messages.
std::string RunCancelledMessage(const ProgramInfo& program) {
  return "The run of " + std::string(program.engine) +
         " was cancelled before it finished. The result files it wrote are incomplete, so they cannot be viewed "
         "until a run completes.";
}

}  // namespace korvel
