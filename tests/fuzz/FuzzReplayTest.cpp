// Replays every saved fuzz case through its harness (the fuzz/ folder), so that an input that once crashed a
// reader keeps being tried by the normal test command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Each harness's entry point, renamed for this binary (see CMakeLists.txt).
#define FUZZ_HARNESS(name) extern "C" int FuzzOne_##name(const uint8_t* data, size_t size);
#include "FuzzHarnesses.inc"
#undef FUZZ_HARNESS

namespace {

struct Harness {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

const std::vector<Harness>& Harnesses() {
#define FUZZ_HARNESS(name) {#name, FuzzOne_##name},
    static const std::vector<Harness> all = {
#include "FuzzHarnesses.inc"
    };
#undef FUZZ_HARNESS
    return all;
}

// Cases of faults whose fixes are not in yet, as "<harness>/<file>" lines ('#' starts a comment).
std::set<std::string> KnownFailing() {
    std::set<std::string> known;
    std::ifstream in(fs::path(TANKGAME_FUZZ_CASES_DIR) / "known-failing.txt");
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        if (std::string word; words >> word) known.insert(word);
    }
    return known;
}

class FuzzReplay : public ::testing::TestWithParam<Harness> {};

} // namespace

TEST_P(FuzzReplay, EverySavedCaseRunsClean) {
    const Harness& h = GetParam();
    const fs::path dir = fs::path(TANKGAME_FUZZ_CASES_DIR) / h.name;
    ASSERT_TRUE(fs::is_directory(dir)) << "no case folder " << dir;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no cases in " << dir;

    const std::set<std::string> known = KnownFailing();
    int skipped = 0;
    for (const fs::path& file : files) {
        if (known.count(std::string(h.name) + "/" + file.filename().string())) {
            ++skipped;
            continue;
        }
        // Printed first: a case that crashes ends the process before any assertion could name it.
        std::printf("replaying %s\n", file.string().c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(h.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << file;
    }
    if (skipped) std::printf("%d known failing case(s) of %s skipped\n", skipped, h.name);
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplay, ::testing::ValuesIn(Harnesses()),
                         [](const ::testing::TestParamInfo<Harness>& info) { return std::string(info.param.name); });
