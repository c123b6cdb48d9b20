// kolvane-convert as a coprocess: the real program between two pipes, sent one line or
// record at a time, each answer read before the next is written. Without --line-buffered
// the answers wait for the input's end (or a full block), and are the same.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolvane {
namespace {

// How long an answer may take before the test gives up rather than hang: far more than a
// sanitized program on a busy machine needs, since the test waits for the answer itself.
constexpr int kAnswerCapMs = 120'000;

// The program with its standard input and output on pipes, its standard error in a file.
class Coprocess {
 public:
  Coprocess(const std::vector<std::string>& args, const std::string& locale) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    err_ = std::tmpfile();
    if (!err_) throw std::runtime_error("tmpfile");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err_), STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(KOLVANE_CONVERT_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::string lc_all = "LC_ALL=" + locale, lang = "LANG=" + locale;
    char* envp[] = {lc_all.data(), lang.data(), nullptr};
    const int spawned =
        posix_spawn(&pid_, KOLVANE_CONVERT_PATH, &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    to_program_ = in[1];
    from_program_ = out[0];
    if (spawned != 0) throw std::runtime_error("posix_spawn");
  }

  ~Coprocess() {
    CloseInput();
    if (from_program_ >= 0) close(from_program_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    std::fclose(err_);
  }

  Coprocess(const Coprocess&) = delete;
  Coprocess& operator=(const Coprocess&) = delete;

  bool Send(const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t n = write(to_program_, text.data() + sent, text.size() - sent);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  void CloseInput() {
    if (to_program_ >= 0) close(to_program_);
    to_program_ = -1;
  }

  // The next line the program writes, with its "\n" (and what came with it in the same
  // read), or nullopt when the output ends or the cap passes first.
  std::optional<std::string> ReadLine() {
    for (;;) {
      if (const std::size_t nl = pending_.find('\n'); nl != std::string::npos) {
        std::string line = pending_.substr(0, nl + 1);
        pending_.erase(0, nl + 1);
        return line;
      }
      if (!ReadMore()) return std::nullopt;
    }
  }

  // Everything the program writes until its output ends, then its exit status (-1 when it
  // did not exit normally).
  int Finish(std::string& rest) {
    CloseInput();
    while (ReadMore()) {
    }
    rest = std::move(pending_);
    pending_.clear();
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Errors() {
    std::string text;
    std::rewind(err_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err_)) > 0;) {
      text.append(buffer, n);
    }
    return text;
  }

 private:
  // Waits for output (at most the cap) and adds it to `pending_`; false at its end.
  bool ReadMore() {
    pollfd ready{from_program_, POLLIN, 0};
    int polled;
    do {
      polled = poll(&ready, 1, kAnswerCapMs);
    } while (polled < 0 && errno == EINTR);
    if (polled <= 0) {
      ADD_FAILURE() << "no answer from the program within " << kAnswerCapMs / 1000 << " s";
      return false;
    }
    char buffer[4096];
    ssize_t n;
    do {
      n = read(from_program_, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int to_program_ = -1;
  int from_program_ = -1;
  std::FILE* err_ = nullptr;
  std::string pending_;
};

struct Exchange {
  std::string sent;
  std::string answer;
};

struct CoprocessCase {
  const char* name;
  std::vector<std::string> args;  // --line-buffered is added
  std::string locale;
  std::vector<Exchange> exchanges;
  int status;
  std::string error;  // a text standard error must hold, or nothing to look for
};

const std::vector<CoprocessCase>& Cases() {
  static const std::vector<CoprocessCase> cases = {
      {"lines",
       {"--plain", "-", "EUR", "FRF"},
       "C.UTF-8",
       {{"1\n", "6.56\n"}, {"2.5\n", "16.40\n"}, {"abc\n", "\n"}, {"100\r\n", "655.96\n"}},
       1,
       "ligne 3 : 'abc'"},
      {"lines in the user's form",
       {"-", "FRF"},
       "fr_FR.UTF-8",
       {{"655,96\n", "100,00\n"}, {"6\u202F559,57\n", "1\u202F000,00\n"}},
       0,
       {}},
      {"lines of a year's money",
       {"--plain", "--year", "2001", "--to-year", "2011", "-", "FRF"},
       "C.UTF-8",
       {{"1000\n", "181.50\n"}, {"1\n", "0.18\n"}},
       0,
       {}},
      {"a table",
       {"--plain", "--column", "2", "EUR", "FRF"},
       "C.UTF-8",
       {{"a,1\n", "a,6.56\n"}, {"b,2.5,x\n", "b,16.40,x\n"}, {"\n", "\n"}, {"c\n", "c\n"}},
       1,
       "enregistrement 4"},
      // A first record shorter than a UTF-8 byte order mark is answered too.
      {"a table's first short record",
       {"--plain", "--tsv", "--column", "1", "EUR", "FRF"},
       "C.UTF-8",
       {{"1\n", "6.56\n"}, {"2\tz\r\n", "13.12\tz\r\n"}},
       0,
       {}},
      {"a table with a header",
       {"--delimiter", ";", "--header", "--column", "prix", "--append", "FRF"},
       "fr_FR.UTF-8",
       {{"nom;prix\n", "nom;prix;EUR\n"},
        {"pain;\"6,56\"\n", "pain;\"6,56\";1,00\n"},
        {"lait;655,96\n", "lait;655,96;100,00\n"}},
       0,
       {}},
  };
  return cases;
}

class CoprocessTest : public ::testing::Test {
 protected:
  // A program that has ended makes writes to its pipe fail instead of killing the test.
  void SetUp() override { previous_ = signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { signal(SIGPIPE, previous_); }

 private:
  sighandler_t previous_ = SIG_DFL;
};

TEST_F(CoprocessTest, LineBufferedAnswersEachLineBeforeTheNextIsSent) {
  for (const CoprocessCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--line-buffered");
    Coprocess program(args, c.locale);
    for (const Exchange& exchange : c.exchanges) {
      ASSERT_TRUE(program.Send(exchange.sent)) << exchange.sent;
      const std::optional<std::string> answer = program.ReadLine();
      ASSERT_TRUE(answer.has_value()) << "no answer to " << exchange.sent;
      EXPECT_EQ(*answer, exchange.answer) << exchange.sent;
    }
    std::string rest;
    EXPECT_EQ(program.Finish(rest), c.status) << program.Errors();
    EXPECT_EQ(rest, "");
    EXPECT_NE(program.Errors().find(c.error), std::string::npos) << program.Errors();
  }
}

TEST_F(CoprocessTest, WithoutTheOptionAPipeGetsTheSameAnswersAtTheEnd) {
  for (const CoprocessCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Coprocess program(c.args, c.locale);
    std::string all_sent, all_answers;
    for (const Exchange& exchange : c.exchanges) {
      all_sent += exchange.sent;
      all_answers += exchange.answer;
    }
    ASSERT_TRUE(program.Send(all_sent));
    std::string output;
    EXPECT_EQ(program.Finish(output), c.status) << program.Errors();
    EXPECT_EQ(output, all_answers);
    EXPECT_NE(program.Errors().find(c.error), std::string::npos) << program.Errors();
  }
}

}  // namespace
}  // namespace kolvane
