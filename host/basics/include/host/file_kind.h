// What the desktop knows of a local file before it hands the file to a
// default program.
#pragma once

#include <string>
#include <vector>

namespace host {

struct ContentType {
  std::string name;  // e.g. "application/pdf"
  // The desktop's own verdict that a file of this type could run as a
  // program or script. It says so of every text.
  bool can_be_executable = false;
};

struct FileKind {
  bool regular = false;  // a regular file, links followed
  bool folder = false;
  bool executable_bit = false;
  // Each type the desktop guesses for the file: from its name and first
  // bytes, and from its name alone where the name is known to it; for a
  // link, from the name of the file it leads to as well.
  std::vector<ContentType> types;
};

}  // namespace host
