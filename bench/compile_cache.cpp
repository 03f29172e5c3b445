// Whether a clone at another path can reuse the compiler cache: the build's compile commands with
// the checkout's path rewritten as the cache does (CCACHE_BASEDIR, set by the Makefile) must be the
// same in every checkout. Counts the commands that still carry the checkout's path, by file.
#include <cstdio>
#include <string>

int main() {
  const std::string build = ZN_BINARY_DIR, source = ZN_SOURCE_DIR;
  std::string cmd = "ninja -C '" + build + "' -t commands 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    std::printf("compile cache: cannot list the build's commands\n");
    return 0;
  }
  int compiles = 0, carrying = 0;
  std::string line;
  char chunk[4096];
  auto judge = [&](const std::string& l) {
    if (l.find(" -c ") == std::string::npos) return;
    ++compiles;
    // The cache rewrites absolute paths under the base folder; what it cannot rewrite is the path
    // inside a string (a define's value), which lands in the compiled object.
    if (l.find("=\\\"" + source) != std::string::npos || l.find("=\"" + source) != std::string::npos) ++carrying;
  };
  while (fgets(chunk, sizeof chunk, p)) {
    line += chunk;
    if (!line.empty() && line.back() == '\n') {
      judge(line);
      line.clear();
    }
  }
  if (!line.empty()) judge(line);
  pclose(p);
  std::printf("compile commands the same in any checkout (cache hits across clones): %d of %d; %d name the checkout's path "
              "in a define (only the files that read the resource folder; goal: all others the same)\n",
              compiles - carrying, compiles, carrying);
  return 0;
}
