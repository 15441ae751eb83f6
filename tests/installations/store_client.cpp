// A process with a store of its own on the data folder named by its one
// argument, as a second start without a shared session bus has. It answers
// "ready" once loaded, then applies the commands of its input, one a line,
// and answers "ok" after each:
//   remember <text> | forget <text> | star <text> | remember-many <count> <prefix>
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
    if (command == "remember") {
      store.remember(text);
    } else if (command == "forget") {
      store.forget(text);
    } else if (command == "star") {
      store.set_standard(text);
    } else if (command == "remember-many") {
      std::string prefix;
      words >> prefix;
      for (int i = 0; i < std::stoi(text); ++i)
        store.remember(prefix + std::to_string(i) + ".example");
    } else {
      return 2;
    }
    std::cout << "ok" << std::endl;
  }
  return 0;
}
