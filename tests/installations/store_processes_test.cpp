// Real processes sharing one installations file, as two starts of the
// program without a shared session bus do.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "installations/installations.h"
#include "installations_printer.h"
#include "temp_folder.h"

namespace vqn_app_lib::installations {
namespace {

namespace fs = std::filesystem;
using List = std::vector<std::string>;

// A running store_client, ended and reaped with the object.
class Client {
 public:
  explicit Client(const fs::path& folder) {
    int to_child[2];
    int from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0)
      throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    const std::string folder_text = folder.string();
    char* const arguments[] = {const_cast<char*>(STORE_CLIENT),
                               const_cast<char*>(folder_text.c_str()), nullptr};
    const int failed = posix_spawn(&pid_, STORE_CLIENT, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    if (failed != 0) throw std::runtime_error("spawn");
    expect("ready");
  }
  ~Client() {
    ::close(input_);
    ::close(output_);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  void send(const std::string& line) const {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Waits for the answer to each command sent.
  void expect(const std::string& answer) const {
    std::string line;
    char c = 0;
    while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
    if (line != answer) throw std::runtime_error("client answered '" + line + "'");
  }
  void run(const std::string& line) const {
    send(line);
    expect("ok");
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

std::optional<Installations> file_data(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return Installations::from_json(content.str());
}

class StoreProcesses : public testing::Test {
 protected:
  TempFolder temp_;
  fs::path folder_ = temp_.path() / "de.morvanti.vqn";
  fs::path file_ = folder_ / "installations.json";
};

TEST_F(StoreProcesses, NeitherUndoesTheOthersChange) {
  fs::create_directories(folder_);
  std::ofstream(file_) << R"({"list":["https://old.example"]})";
  Client a(folder_);
  Client b(folder_);

  a.run("remember https://a1.example");
  b.run("remember https://b.example");
  a.run("forget https://old.example");
  a.run("star https://a1.example");
  EXPECT_EQ(file_data(file_), (Installations{List{"https://b.example", "https://a1.example"},
                                             "https://b.example", "https://a1.example"}));
}

TEST_F(StoreProcesses, WritersAtTheSameTimeLoseNothing) {
  Client a(folder_);
  Client b(folder_);
  a.send("remember-many 150 https://a-");
  b.send("remember-many 150 https://b-");
  a.expect("ok");
  b.expect("ok");
  const std::optional<Installations> data = file_data(file_);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->list.size(), 300u);
}

TEST_F(StoreProcesses, TemporaryFilesOfKilledWritersAreRemovedAtTheNextWrite) {
  std::mt19937 random(11);
  for (int round = 0; round < 10; ++round) {
    Client writer(folder_);
    writer.send("remember-many 100000 https://w-");
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    ::kill(writer.pid(), SIGKILL);
  }
  Client last(folder_);
  last.run("remember https://last.example");

  const std::optional<Installations> data = file_data(file_);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->list.front(), "https://last.example");
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace vqn_app_lib::installations
