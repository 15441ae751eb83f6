/*
 * Writes an installations.json holding the given list with null last and standard, then loads a
 * fresh store from that folder.
 */
#include "store_fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

void StoreFixture::use_list(const std::vector<std::string>& list) {
  const nlohmann::json file{{"list", list}, {"last", nullptr}, {"standard", nullptr}};
  std::ofstream(folder_.path() / "installations.json") << file.dump();
  store_.reset();
  store_.emplace(vqn_app_lib::installations::Store::load(folder_.path()));
}
