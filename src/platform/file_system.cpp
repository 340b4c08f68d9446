#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

namespace vk::platform {

std::string hostPath(const std::string& typed) {
  std::string path = typed;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool fileExists(const std::string& name) {
  if (name.empty()) return false;
  std::string n = hostPath(name.substr(0, 80));
  struct stat st {};
  if (stat(n.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & 0222) == 0) return false;  // read-only, whoever asks
  int fd = ::open(n.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> readFileStart(const std::string& typed, std::size_t maxBytes) {
  const std::string name = hostPath(typed);
  struct stat st {};
  if (stat(name.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string out;
  char buf[65536];
  while (out.size() < maxBytes) {
    std::size_t n = std::fread(buf, 1, std::min(sizeof buf, maxBytes - out.size()), f);
    if (n == 0) break;
    out.append(buf, n);
  }
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) return std::nullopt;
  return out;
}

std::optional<std::string> readWholeFile(const std::string& name) {
  return readFileStart(name, std::numeric_limits<std::size_t>::max());
}

namespace {
// A link is followed, so that the file it names is the one replaced.
std::string resolvedTarget(const std::string& name) {
  struct stat st {};
  if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  char* real = realpath(name.c_str(), nullptr);
  if (!real) return name;
  std::string target(real);
  std::free(real);
  return target;
}
}  // namespace

WriteResult writeFileAtomically(const std::string& requested, const std::string& bytes) {
  const std::string name = resolvedTarget(hostPath(requested));
  struct stat st {};
  bool existed = stat(name.c_str(), &st) == 0;
  if (existed && !S_ISREG(st.st_mode)) return WriteResult::OpenFailed;
  // A file nobody may write is read-only, even for the superuser.
  if (existed && (access(name.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)) return WriteResult::OpenFailed;
  std::string temp = name + ".vk-tmp-" + std::to_string(getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, existed ? (st.st_mode & 07777) : 0666);
  if (fd < 0) return WriteResult::OpenFailed;
  std::size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ok = false;
      break;
    }
    done += std::size_t(w);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), name.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return WriteResult::WriteFailed;
  }
  return WriteResult::Ok;
}

std::string executableDirectory() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string p(buf, std::size_t(n));
  auto slash = p.find_last_of('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::optional<std::string> findDataFile(const std::string& name, const std::string& shareDir) {
  std::vector<std::string> candidates = {name};
  std::string exe = executableDirectory();
  if (!exe.empty()) candidates.push_back(exe + "/" + name);
  if (!shareDir.empty()) candidates.push_back(shareDir + "/" + name);
  for (const auto& c : candidates) {
    struct stat st {};
    if (stat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(c.c_str(), R_OK) == 0) return c;
  }
  return std::nullopt;
}

std::uint64_t freeMemoryBytes() {
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || size <= 0) return 0;
  return std::uint64_t(pages) * std::uint64_t(size);
}

void sleepMilliseconds(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace vk::platform
