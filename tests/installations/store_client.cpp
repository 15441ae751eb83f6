// A process with a store of its own on the data folder named by its one
// argument, as a second start without a shared session bus has. It answers
// "ready" once loaded, then applies the commands of its input, one a line,
// and answers "ok" after each:
//   remember <text> | forget <text> | star <text> | remember-many <count> <prefix>
// "flush" writes what is pending, as the program does at its end, and
// answers "ok" when all is written, else "pending".
#include <iostream>
#include <sstream>
#include <string>

#include "installations/store.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using vqn_app_lib::installations::Store;
  Store store = Store::load(std::filesystem::path(argv[1]));
  std::cout << "ready" << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
    std::string text;
    words >> command >> text;
    bool done = true;
    if (command == "remember") {
      done = store.remember(text).ok();
    } else if (command == "forget") {
      done = store.forget(text).ok();
    } else if (command == "star") {
      done = store.set_standard(text).ok();
    } else if (command == "remember-many") {
      std::string prefix;
      words >> prefix;
      for (int i = 0; i < std::stoi(text); ++i)
        done = store.remember(prefix + std::to_string(i) + ".example").ok() && done;
    } else if (command == "flush") {
      done = store.write_pending_before_exit(std::chrono::seconds(1)).empty();
      std::cout << (done ? "ok" : "pending") << std::endl;
      continue;
    } else {
      return 2;
    }
    std::cout << (done ? "ok" : "refused") << std::endl;
  }
  return 0;
}
