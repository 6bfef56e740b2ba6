/*
 * Checks that HTTP requests for jar:file: addresses are answered from the application package on
 * disk, and that no address can reach a file outside it. The fixture builds a small package in a
 * temporary folder and starts a world on it. Get sends a request, steps one frame and returns the
 * answer.
 */
#include "engine/device/PackageReader.h"
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace eng;

namespace {

// The application package of a world: its entries live under <assets>/package.
class PackageReaderTest : public ::testing::Test {
protected:
    // The directories come first because ofstream does not create them. Each stream is a temporary
    // that closes at the end of its statement, so the text is on disk before a test reads it.
    PackageReaderTest() {
        std::filesystem::create_directories(dir.path() / "package" / "assets" / "sub");
        std::ofstream(dir.path() / "package" / "assets" / "a.txt") << "alpha";
        std::ofstream(dir.path() / "package" / "assets" / "sub" / "b.txt") << "beta";
        // Beside the package, not in it.
        std::ofstream(dir.path() / "secret.txt") << "secret";
    }
    static TestWorldOptions Options(const TempDir& d) {
        TestWorldOptions o;
        o.assetsDir = d.path();
        return o;
    }
    std::string Url(const std::string& entry) const { return "jar:file://" + Application::dataPath() + "!/" + entry; }
    // The callback writes to a local, which works because the answer must arrive within the single
    // Step made here and not before it.
    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> got;
        HttpClient::Get(url, [&](const HttpResponse& r) { got = r; });
        EXPECT_FALSE(got) << "answered before a frame passed";
        w.Step();
        EXPECT_TRUE(got);
        return got.value_or(HttpResponse{});
    }

    // Must stay before w, whose options read its path. It also outlives the world, so the files
    // are still there while the engine shuts down.
    TempDir dir;
    TestWorld w{Options(dir)};
};

} // namespace

TEST_F(PackageReaderTest, EntriesReadWithoutNetworkOrFakes) {
    // With no network, a good answer can only come from the package.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    HttpResponse r = Get(Url("assets/a.txt"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text(), "alpha");
    // Dot segments are allowed as long as the path stays inside: this one comes down to
    // assets/sub/b.txt.
    EXPECT_EQ(Get(Url("assets/./sub/../sub/b.txt")).text(), "beta");
    EXPECT_EQ(HttpClient::requestedUrls().size(), 2u);

    // A missing entry is an ordinary answer the caller falls back from.
    r = Get(Url("assets/none.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0) << w.log().Dump();
    // A directory is not a readable entry.
    EXPECT_FALSE(Get(Url("assets/sub")).ok);
}

TEST_F(PackageReaderTest, AddressesThatLeaveThePackageAreRefused) {
    std::error_code ec;
    // The error code keeps a platform that forbids symlinks from throwing; the link check below is
    // then skipped.
    std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "package" / "assets" / "link.txt", ec);
    struct Case {
        std::string url;
        const char* reason;
    };
    // Climbing is judged on the whole path: the third address goes down two levels and up three,
    // ending beside the package.
    const std::vector<Case> cases = {
        {Url("../secret.txt"), "climbs out"},
        {Url("assets/../../secret.txt"), "climbs out"},
        {Url("assets/sub/../../../secret.txt"), "climbs out"},
        {Url("/" + (dir.path() / "secret.txt").string()), "relative"},
        {Url(""), "relative"},
        {"jar:file://" + Application::dataPath() + "/assets/a.txt", "!/"},
        {"jar:file://!/assets/a.txt", "no package"},
    };
    for (const auto& c : cases) {
        w.log().Clear();
        const HttpResponse r = Get(c.url);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.url << ": " << r.error;
        EXPECT_EQ(w.log().Count(LogLevel::Warning, "refused"), 1) << c.url;
    }
    if (!ec) {
        const HttpResponse r = Get(Url("assets/link.txt"));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("climbs out"), std::string::npos) << r.error;
    }
}

TEST(PackageReaderAddressTest, OnlyJarFileAddressesArePackageReads) {
    EXPECT_TRUE(PackageReader::IsPackageUrl("jar:file:///x.apk!/assets/a"));
    EXPECT_FALSE(PackageReader::IsPackageUrl("file:///x/a"));
    // The prefix counts only at the start of the address.
    EXPECT_FALSE(PackageReader::IsPackageUrl("http://jar:file://"));
    std::string error;
    // On failure Resolve returns an empty path and puts the reason in error.
    EXPECT_TRUE(PackageReader::Resolve("http://x/a", &error).empty());
    EXPECT_FALSE(error.empty());
}
