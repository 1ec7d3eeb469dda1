// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// What the document life cycle asks of the files on disk: whether a path is
// the open document, whether a result is older than its data file, and which
// program wrote a data file, told by the labels of its labelled lines.
#pragma once

#include <string>
#include <vector>

#include "core/programs.h"

namespace korvel {

// The label field (columns 1 to 48) of every labelled line after the title,
// without its leader of blanks and dots, in file order. A line of 49
// characters or fewer (a heading, a separator, a line without values) has
// no label.
std::vector<std::string> DataFileLabels(const std::string& text);

// A program with the labels of its default data file.
struct ProgramLabels {
  const ProgramInfo* program;
  std::vector<std::string> labels;
};

// The program whose data file a file with these labels is, when that is a
// program of another engine than reader's: the one whose labels hold more
// of the file's distinct labels than every program of reader's engine does,
// and than every other engine's program. nullptr when the file is as much
// the reader's as anyone's (a damaged file of its own included) or when two
// engines' programs fit equally well.
const ProgramInfo* OtherWriterOf(const std::vector<ProgramLabels>& programs, const ProgramInfo& reader,
                                 const std::vector<std::string>& fileLabels);

// The message of a file of another program, naming it.
std::string OtherProgramsFileMessage(const std::string& path, const ProgramInfo& writer, const ProgramInfo& reader);

// The path made absolute with its folders resolved, to compare two names of
// one file; "" for an empty path.
std::string ResolvedPath(const std::string& path);

// True when both files exist and result was last written before data.
bool OlderThan(const std::string& result, const std::string& data);

// A whole file's bytes; "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace korvel
