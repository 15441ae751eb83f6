// Real processes sharing one installations file, as two starts of the
// program without a shared session bus do.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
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
  // Both pipes are made with O_CLOEXEC, and the child gets only the ends it needs, copied onto fds
  // 0 and 1. The parent then closes the child's ends. Closing from_child[1] is what lets expect()
  // see end of file if the child dies, instead of blocking forever.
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
    // The program path comes from STORE_CLIENT, and the data folder is its only argument.
    char* const arguments[] = {const_cast<char*>(STORE_CLIENT),
                               const_cast<char*>(folder_text.c_str()), nullptr};
    const int failed = posix_spawn(&pid_, STORE_CLIENT, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    if (failed != 0) throw std::runtime_error("spawn");
    // Waits until the child has loaded the store, so later file changes by the test are not part
    // of the load.
    expect("ready");
  }
  // Closing the input gives the child end of file. SIGKILL then ends it whatever it is doing, and
  // waitpid reaps it so no zombie is left.
  ~Client() {
    ::close(input_);
    ::close(output_);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

  void send(const std::string& line) const {
    const std::string text = line + "\n";
    // An ASSERT in a void method ends only this call; the test goes on and records the failure.
    ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Waits for the answer to each command sent.
  void expect(const std::string& answer) const {
    // Reads one byte at a time so nothing past the newline is used up. On end of file the partial
    // line is compared, and any mismatch throws, which fails the test.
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

// util-linux's flock holding the lock of a folder until the object goes.
class LockHolder {
 public:
  // Spawns util-linux flock on the folder, running a shell that prints "held" once the lock is
  // taken and then sleeps. Reading those four bytes makes the constructor return only after the
  // lock is held. answer has a fifth, zeroed byte so it ends as a C string.
  explicit LockHolder(const fs::path& folder) {
    int from_child[2];
    if (::pipe2(from_child, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    // A group of its own: ending it ends the command flock runs too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With no group given, the child leads a new process group whose id is pid_. This is why
    // kill(-pid_) reaches both flock and the sleep it runs.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const std::string folder_text = folder.string();
    const char* arguments[] = {"flock", folder_text.c_str(),        "sh",
                               "-c",    "echo held; exec sleep 60", nullptr};
    const int failed = posix_spawnp(&pid_, "flock", &actions, &attributes,
                                    const_cast<char* const*>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(from_child[1]);
    if (failed != 0) throw std::runtime_error("spawn flock");
    char answer[5] = {};
    const bool held = ::read(from_child[0], answer, 4) == 4 && std::string(answer) == "held";
    ::close(from_child[0]);
    if (!held) throw std::runtime_error("flock did not take the lock");
  }
  ~LockHolder() { release(); }
  // Setting pid_ to -1 makes a second call, and the destructor after an explicit release, do
  // nothing.
  void release() {
    if (pid_ < 0) return;
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// A missing file reads as an empty string, which from_json refuses, so the result is nullopt.
std::optional<Installations> file_data(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return Installations::from_json(content.str());
}

class StoreProcesses : public testing::Test {
 protected:
  // Members are set up in the order they are declared, so temp_ exists before folder_ and file_
  // are built from it.
  TempFolder temp_;
  fs::path folder_ = temp_.path() / "de.morvanti.vqn";
  fs::path file_ = folder_ / "installations.json";
};

// Both clients load the same file, and each change is applied to what the file holds at that
// moment. b's entry therefore survives a's later forget and star. The result is list [b, a1] with
// old gone, last b (b remembered after a1), and standard a1.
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

// The folder does not exist at the start. 150 entries from each client must add up to 300, so
// neither write overwrote the other's entries.
TEST_F(StoreProcesses, WritersAtTheSameTimeLoseNothing) {
  Client a(folder_);
  Client b(folder_);
  a.send("remember-many 150 https://a-");
  b.send("remember-many 150 https://b-");
  a.expect("ok");
  b.expect("ok");
  a.run("flush");
  b.run("flush");
  const std::optional<Installations> data = file_data(file_);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->list.size(), 300u);
}

// Writers exclude each other whatever stands where the lock file used to be.
TEST_F(StoreProcesses, WritersExcludeEachOtherWhateverStandsBesideTheList) {
  const fs::path lock_file = folder_ / "installations.json.lock";
  // Each case puts something other than a plain file at the .lock path: a folder, a link with
  // nothing behind it, or a file with no permissions. Four writers adding 100 entries each must
  // still leave 400.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"a folder", [&] { fs::create_directory(lock_file); }},
      {"a link", [&] { fs::create_symlink(temp_.path() / "elsewhere", lock_file); }},
      {"a file nobody may open",
       [&] {
         std::ofstream(lock_file).close();
         fs::permissions(lock_file, fs::perms::none);
       }},
  };
  for (const auto& [name, make] : cases) {
    // Starts each case from an empty folder, so the entries of one case do not count in the next.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    make();
    std::array<std::unique_ptr<Client>, 4> writers;
    for (auto& writer : writers) writer = std::make_unique<Client>(folder_);
    for (int i = 0; i < 4; ++i)
      writers[i]->send("remember-many 100 https://w" + std::to_string(i) + "-");
    for (const auto& writer : writers) writer->expect("ok");
    for (const auto& writer : writers) writer->run("flush");
    const std::optional<Installations> data = file_data(file_);
    ASSERT_TRUE(data) << name;
    EXPECT_EQ(data->list.size(), 400u) << name;
  }
}

// While flock holds the folder, each change answers ok within a second and the file keeps its old
// content. The one-second flush bound then runs out and answers "pending". After release, the four
// changes are applied in order. remember a, star a, then forget a, which clears last and standard
// too, then remember b. The file ends as [b, old] with last b and no standard.
TEST_F(StoreProcesses, WhileAnotherProcessHoldsTheLockChangesWaitAndAreWrittenInOrder) {
  fs::create_directories(folder_);
  std::ofstream(file_) << R"({"list":["https://old.example"]})";
  Client writer(folder_);
  LockHolder holder(folder_);

  const auto start = std::chrono::steady_clock::now();
  writer.run("remember https://a.example");
  writer.run("star https://a.example");
  writer.run("forget https://a.example");
  writer.run("remember https://b.example");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
      << "no change waits for the lock";
  EXPECT_EQ(file_data(file_), (Installations{List{"https://old.example"}, {}, {}}));
  // At the end, the bound passes and what is not written is said.
  writer.send("flush");
  writer.expect("pending");

  holder.release();
  writer.run("flush");
  EXPECT_EQ(
      file_data(file_),
      (Installations{List{"https://b.example", "https://old.example"}, "https://b.example", {}}));
}

// A file system of its own, for as long as the object lives; none where this
// user may not mount one.
class SmallFileSystem {
 public:
  // A 64 KiB tmpfs over the folder. mount fails for an unprivileged user, and mounted() then tells
  // the test to skip.
  explicit SmallFileSystem(const fs::path& where) : where_(where) {
    fs::create_directories(where);
    mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallFileSystem() {
    // MNT_DETACH unmounts even while files on it are still open.
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path where_;
  bool mounted_ = false;
};

TEST_F(StoreProcesses, ChangesOnAFullDiskArePendingUntilThereIsRoom) {
  const SmallFileSystem disk(folder_);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  Client writer(folder_);
  writer.run("remember https://a.example");
  {
    // Writes 4096-byte blocks until a write fails, so the file system has no room left.
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::array<char, 4096> block{};
    while (filler.write(block.data(), block.size())) {
    }
  }
  // Both changes answer ok while no write succeeds, and the file keeps the state from before the
  // disk filled.
  writer.run("remember https://b.example");
  writer.run("star https://b.example");
  EXPECT_EQ(file_data(file_), (Installations{List{"https://a.example"}, "https://a.example", {}}));
  writer.send("flush");
  writer.expect("pending");

  fs::remove(folder_ / "filler");
  writer.run("flush");
  EXPECT_EQ(file_data(file_), (Installations{List{"https://b.example", "https://a.example"},
                                             "https://b.example", "https://b.example"}));
}

TEST_F(StoreProcesses, TemporaryFilesOfKilledWritersAreRemovedAtTheNextWrite) {
  // The fixed seed makes the kill delays the same on every run. Each writer is killed at some
  // point in its first 20 ms, often in the middle of a write.
  std::mt19937 random(11);
  for (int round = 0; round < 10; ++round) {
    Client writer(folder_);
    writer.send("remember-many 100000 https://w-");
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    ::kill(writer.pid(), SIGKILL);
  }
  Client last(folder_);
  // One successful write after the killed writers must remove every temporary file they left
  // behind, going by the ".tmp-" names checked below.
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
