// A real installations store in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "installations/store.h"
#include "parsed_url.h"
#include "temp_folder.h"

class StoreFixture : public ::testing::Test {
 protected:
  // Loads the store from a file that lists these entries, nothing last or starred.
  void use_list(const std::vector<std::string>& list);
  vqn_app_lib::installations::Store& store() { return *store_; }
  vqn_app_lib::installations::Installations stored() { return store_->snapshot(); }

  TempFolder folder_;

 private:
  std::optional<vqn_app_lib::installations::Store> store_;
};
