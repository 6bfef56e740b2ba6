#pragma once
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <string>

// A test world over an assets folder of its own, filled by the test.
class ContentFixture {
public:
    // Writes `text` to assets/<rel>, creating its folders.
    void Write(const std::string& rel, const std::string& text) {
        const auto file = assets_.path() / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& assets() const { return assets_.path(); }

private:
    static TestWorldOptions Options(const TempDir& dir) {
        TestWorldOptions o;
        o.assetsDir = dir.path();
        return o;
    }
    TempDir assets_;

protected:
    TestWorld w{Options(assets_)};
};
